#pragma once

#include "core/startup/initialisation_object.h"

// The start-up job for a hosting web page's boot parameters. This platform has no such page, so it finishes at once.
class WebGLBootParams : public InitialisationObject {
 public:
  static constexpr char LOG_TAG[] = "[WebGLBootParams] ";
  static constexpr char DEFAULT_JAVASCRIPT_GET_BOOT_PARAMS[] = "GetBootParams";
  static constexpr char DEFAULT_EDITOR_BOOT_PARAMS[] = "lang=EN";

  void startInitialising() override { _currentState = InitialisationState::FINISHED; }

 private:
  std::string _editorBootParams = DEFAULT_EDITOR_BOOT_PARAMS;

  VELTO_REFLECT(WebGLBootParams, InitialisationObject, _editorBootParams)
};
