#pragma once

#include "core/signals/signal_sender.h"
#include "core/startup/initialisation_object.h"

// A start-up job that sends its signals once its prerequisites have finished.
class SignalsInitialiser : public InitialisationObject {
 public:
  void startInitialising() override {
    signals.SendSignals(*this);
    _currentState = InitialisationState::FINISHED;
  }

  SignalSender signals;

  VELTO_REFLECT(SignalsInitialiser, InitialisationObject, signals)
};
