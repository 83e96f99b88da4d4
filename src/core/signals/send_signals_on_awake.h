#pragma once

#include "core/signals/signal_sender.h"

// Sends its signals as it wakes.
class SendSignalsOnAwake : public Component {
 public:
  SignalSender signals;

 protected:
  void OnCreated() override { signals.SendSignals(*this); }

  VELTO_REFLECT(SendSignalsOnAwake, Component, signals)
};
