#pragma once

#include <functional>
#include <string>

#include "platform/base/erased_member.h"
#include "platform/scene/component.h"

// Delayed calls on a component.
namespace Extensions {

using DInvokedFunction = std::function<void()>;

// The name that the component's VELTO_REFLECT gives a method. Raises an Error when it is not listed there.
std::string ReflectedName(Component& mb, ErasedMember method);

// The component's own calls by name, on game time, with the name taken from the method so that it cannot be misspelt.
template <std::derived_from<Component> T>
void InvokeRepeating(Component& mb, void (T::*method)(), float time, float repeatRate) {
  mb.InvokeRepeating(ReflectedName(mb, ErasedMember(method)), time, repeatRate);
}

template <std::derived_from<Component> T>
void InvokeRepeating(Component& mb, void (T::*method)(), float interval) {
  InvokeRepeating(mb, method, interval, interval);
}

template <std::derived_from<Component> T>
void Invoke(Component& mb, void (T::*method)(), float time) {
  mb.Invoke(ReflectedName(mb, ErasedMember(method)), time);
}

template <std::derived_from<Component> T>
void CancelInvoke(Component& mb, void (T::*method)()) {
  mb.CancelInvoke(ReflectedName(mb, ErasedMember(method)));
}

// Routines that wait for real seconds or for frames, and then call. With nothing to wait for they call at once.
Routine _Invoke_TimeScaleIndependent(DInvokedFunction method, float time);
Routine _Invoke_AfterFrames(DInvokedFunction method, int frames);

// Start those routines on the component.
RoutineHandle Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time);
RoutineHandle Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames);

}  // namespace Extensions
