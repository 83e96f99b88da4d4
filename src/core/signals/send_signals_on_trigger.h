#pragma once

#include "core/signals/signal_sender.h"
#include "platform/collision/collider.h"

// Sends its signals when something on the named layer enters its object's trigger.
class SendSignalsOnTrigger : public Component {
 public:
  SignalSender signals;
  std::string layer;

 protected:
  void OnCreated() override { _layer = Layers::Find(layer); }

  void OnTriggerEntered(Collider& other) override {
    if (other.Owner().Layer() == _layer) signals.SendSignals(*this);
  }

 private:
  int _layer = -1;

  VELTO_REFLECT(SendSignalsOnTrigger, Component, signals, layer)
};
