#pragma once

#include <optional>

#include "devtools/logging/on_screen_log.h"
#include "platform/scene/component.h"

// Puts the tools that need an owner within reach, for the developer scene: it feeds and draws an on-screen log, and
// gives the debug menu a switch for the hierarchy viewer.
class DeveloperOverlays : public Component {
 protected:
  void OnCreated() override;
  void OnGUI() override { _onScreenLog->DrawLog(*_logData); }

 private:
  int _numLines = 34;
  int _partMessageLength = 80;

  // None until it wakes.
  std::optional<LogData> _logData;
  std::optional<OnScreenLog> _onScreenLog;

  VELTO_REFLECT(DeveloperOverlays, Component, _numLines, _partMessageLength)
};
