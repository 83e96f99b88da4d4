#pragma once

#include "core/signals/signal_sender.h"

// The base of components that send once they have received `signalCount` signals, and again at every later one.
class SignalCounter : public Component {
 public:
  void OnSignal();

  int signalCount = 1;
  int signalsReceived = 0;

 protected:
  void OnCreated() override { signalsReceived = 0; }

  virtual SignalSender& SignalsToSend() = 0;

  VELTO_REFLECT(SignalCounter, Component, signalCount, OnSignal)
};
