#include "core/util/timed_destroyer.h"

#include "core/services/core_hooks.h"
#include "platform/engine/application.h"
#include "platform/time/time.h"

void TimedDestroyer::startTimer() {
  _startTime = Time::Now();
  _shrinkVector = Vector3(Owner().LocalScale().x) / shrinkTime;
}

void TimedDestroyer::startTimer(float seconds, bool shrinks) {
  time = seconds;
  doShrink = shrinks;
  startTimer();
}

void TimedDestroyer::destroy() {
  if (!Application::IsPlaying()) {
    Owner().DestroyNow();
  } else if (const Handle<IObjectRecycler> recycler = CoreHooks::Current().objectRecycler) {
    recycler->Recycle(Owner());
  } else {
    Owner().Destroy();
  }
}

void TimedDestroyer::OnEnabled() {
  if (startTimerOnAwake) startTimer();
}

void TimedDestroyer::Tick() {
  if (_startTime == NOT_STARTED || Time::Now() <= _startTime + time) return;
  if (doShrink && shrinkTime > 0) {
    Owner().SetLocalScale(Owner().LocalScale() - _shrinkVector * Time::Delta());
    if (Owner().LocalScale().x > 0) return;
  }
  destroy();
}
