#include "core/util/invoke_extensions.h"

#include "platform/base/error.h"
#include "platform/reflect/type.h"
#include "platform/time/time.h"

namespace Extensions {

std::string ReflectedName(Component& mb, ErasedMember method) {
  for (const Type* type = mb.Reflect().GetType(); type; type = type->base) {
    for (const Method& listed : type->methods) {
      if (listed.member == method) return std::string(listed.name);
    }
  }
  throw Error("The method to call is not in the VELTO_REFLECT of " + mb.ToString());
}

Routine _Invoke_TimeScaleIndependent(DInvokedFunction method, float time) {
  const float end = Time::RealNow() + time;
  while (Time::RealNow() < end) co_await NextFrame{};
  method();
}

Routine _Invoke_AfterFrames(DInvokedFunction method, int frames) {
  const int start = Time::Frame();
  while (Time::Frame() - start < frames) co_await NextFrame{};
  method();
}

RoutineHandle Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time) {
  return mb.StartRoutine(_Invoke_TimeScaleIndependent(std::move(method), time));
}

RoutineHandle Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames) {
  return mb.StartRoutine(_Invoke_AfterFrames(std::move(method), frames));
}

}  // namespace Extensions
