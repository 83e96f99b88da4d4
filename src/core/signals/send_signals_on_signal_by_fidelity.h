#pragma once

#include "core/services/core_hooks.h"
#include "core/signals/signal_counter.h"

// Like SendSignalsOnSignal, with one set of signals for the low quality tier and one for the others.
class SendSignalsOnSignalByFidelity : public SignalCounter {
 public:
  SignalSender lowSignals;
  SignalSender highSignals;

 protected:
  SignalSender& SignalsToSend() override {
    return CoreHooks::Current().CurrentFidelity() == Fidelity::Low ? lowSignals : highSignals;
  }

  VELTO_REFLECT(SendSignalsOnSignalByFidelity, SignalCounter, lowSignals, highSignals)
};
