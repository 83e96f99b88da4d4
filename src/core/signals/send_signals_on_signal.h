#pragma once

#include "core/signals/signal_counter.h"

// Passes a signal on, or joins several into one.
class SendSignalsOnSignal : public SignalCounter {
 public:
  SignalSender signals;

 protected:
  SignalSender& SignalsToSend() override { return signals; }

  VELTO_REFLECT(SendSignalsOnSignal, SignalCounter, signals)
};
