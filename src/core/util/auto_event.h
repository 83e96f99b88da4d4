#pragma once

#include "platform/base/event.h"

namespace VeltoEngine {

// An event as an object that its owner can hand out: listeners join _pCallbacks, and the owner calls OnEvent.
template <class... Args>
class AutoEvent {
 public:
  Event<Args...>& _pCallbacks() { return _callbacks; }
  void OnEvent(Args... args) const { _callbacks.Raise(args...); }

 private:
  Event<Args...> _callbacks;
};

}  // namespace VeltoEngine
