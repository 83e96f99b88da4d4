#pragma once

#include "core/signals/signal_sender.h"

// Sends its signals when a screen is about to change. The argument of both calls is the state before the change.
class SendSignalsOnGUIEvent : public Component {
 public:
  enum class GUIEvent { None, ScreenActivated, ScreenDeactivated, Both };
  VELTO_NESTED_ENUM(GUIEvent, None, ScreenActivated, ScreenDeactivated, Both)

  void SendOnScreenActivated(bool isActive) {
    if (guiEvent != GUIEvent::ScreenDeactivated && (!isActive || always)) signals.SendSignals(*this);
  }

  void SendOnScreenDeactivated(bool isActive) {
    if (guiEvent != GUIEvent::ScreenActivated && (isActive || always)) signals.SendSignals(*this);
  }

  GUIEvent guiEvent = GUIEvent::None;  // which acts like Both
  bool always = false;
  SignalSender signals;

  VELTO_REFLECT(SendSignalsOnGUIEvent, Component, guiEvent, always, signals, SendOnScreenActivated,
                SendOnScreenDeactivated)
};
