#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

// One destination of a signal: the method `action` on every component of `receiver` that has it.
struct ReceiverItem {
  enum class ArgType { None, String };
  VELTO_NESTED_ENUM(ArgType, None, String)

  void SendSignal(Component& sender) const;
  // To be run by the sender. It carries its own copy of this item.
  Routine SendWithDelay(Component& sender) const;

  Handle<SceneObject> receiver;
  std::string action = "OnSignal";
  float delay = 0;             // seconds of game time
  bool receiveSender = false;  // passes a Handle<Component>, in place of any other argument
  ArgType altArgType = ArgType::None;
  std::string stringArg{};

  VELTO_RECORD(ReceiverItem, receiver, action, delay, receiveSender, altArgType, stringArg)
};

// The wiring from one component to other objects, set in the scene. It is a field of the component that sends.
class SignalSender {
 public:
  // Activates the sender's object, without which it could not run the delayed deliveries.
  void SendSignals(Component& sender);

  bool onlyOnce = false;
  std::vector<ReceiverItem> receivers;

 private:
  bool _hasFired = false;

  VELTO_RECORD(SignalSender, onlyOnce, receivers)
};
