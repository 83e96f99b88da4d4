/*
 * Turns whatever a routine awaits into a Wait stored in its RoutineState, which the scheduler
 * tests before it resumes the coroutine. The await_transform overloads run before the coroutine
 * suspends, so the Wait is already in place when control returns to the scheduler.
 */
#include "platform/scene/routine.h"

#include "platform/scene/scheduler.h"
#include "platform/time/clock.h"

using Promise = Routine::promise_type;

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->hasEnded;
}

void RoutineHandle::Stop() const {
  if (const auto state = _state.lock()) state->End();
}

Promise::Pause Promise::await_transform(NextFrame) {
  _state->wait = RoutineState::Wait{.afterFrame = Clock::Current().frame};
  return {};
}

Promise::Pause Promise::await_transform(EndOfFrame) {
  _state->wait = RoutineState::Wait{.isForEndOfFrame = true};
  return {};
}

Promise::Pause Promise::await_transform(Seconds seconds) {
  const Clock& clock = Clock::Current();
  _state->wait = RoutineState::Wait{.afterFrame = clock.frame, .time = clock.time + seconds.duration};
  return {};
}

Promise::Pause Promise::await_transform(const RoutineHandle& other) {
  return Until([other] { return !other.IsRunning(); });
}

Promise::Nested Promise::await_transform(Routine&& inner) {
  Promise& promise = inner._frame.promise();
  promise._state = _state;
  // The inner frame becomes the innermost and remembers the one it displaced, so the scheduler can
  // go back to that one when the inner is done. No Wait is set, which lets the inner start without
  // losing a frame.
  promise._outer = std::exchange(_state->innermost, inner._frame);
  return {inner._frame};
}

void Promise::Nested::await_resume() const {
  // Runs as the outer routine resumes, so an error from the inner one surfaces at its co_await and
  // can be caught there.
  if (inner.promise()._error) std::rethrow_exception(inner.promise()._error);
}

Promise::Pause Promise::Until(std::function<bool()> isOver) {
  // A condition already met neither suspends the routine nor leaves a Wait behind.
  if (isOver()) return {.isOver = true};
  _state->wait = RoutineState::Wait{.isOver = std::move(isOver)};
  return {};
}
