/*
 * Runs coroutines and delayed calls on behalf of components. Start runs a routine up to its first
 * wait; after that ResumeWaiting continues it whenever its Wait is over, at one of two points in
 * the frame. RunDueCalls runs the scheduled actions in order of due time. Routines and actions may
 * start, stop, schedule or cancel others while they run, which is why the loops here avoid holding
 * on to iterators.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace {

// Sixty frames of 1/60 s must reach one second, whichever way the sum rounds.
bool HasCome(double time) { return Clock::Current().time >= time - 1e-6; }

bool IsOver(const RoutineState::Wait& wait) {
  // Seconds{0} awaited in frame 10 is over in frame 11 at the earliest. The condition comes last,
  // so it is called only once frame and time have been reached.
  return Clock::Current().frame > wait.afterFrame && HasCome(wait.time) && (!wait.isOver || wait.isOver());
}

}  // namespace

void RoutineState::End() {
  hasEnded = true;
  // A coroutine must not be destroyed while it runs. A routine that stops itself is therefore only
  // marked, and Execute calls End again after it has suspended.
  if (isExecuting) return;
  wait.reset();
  std::exchange(outermost, std::nullopt);  // moved out first: its destructors may stop this routine again
}

Scheduler& Scheduler::Current() {
  static RunLocal<Scheduler> scheduler;
  return *scheduler;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  state->innermost = routine._frame;
  state->innermost.promise()._state = state.get();
  state->outermost = std::move(routine);
  // Listed before it first runs, so that StopRoutines can already reach it from within that first
  // step.
  _routines.push_back(state);
  Execute(*state);
  return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (size_t i = 0, count = _routines.size(); i < count; ++i) {
    if (_routines[i]->owner.Id() == owner.Id()) _routines[i]->End();
  }
}

void Scheduler::ResumeWaiting(bool isEndOfFrame) {
  // Resuming may start routines and so grow the vector, hence the index and a count taken
  // beforehand; new ones wait for the next call. The states live behind shared pointers, so
  // `state` survives a reallocation. Ended entries are erased only after the loop, which keeps the
  // indices valid.
  for (size_t i = 0, count = _routines.size(); i < count; ++i) {
    RoutineState& state = *_routines[i];
    if (state.wait && state.wait->isForEndOfFrame == isEndOfFrame && IsOver(*state.wait)) Execute(state);
  }
  std::erase_if(_routines, [](const auto& state) { return state->hasEnded; });
}

// Entering and leaving a nested routine both come back here without a wait, so the loop goes straight on.
void Scheduler::Execute(RoutineState& state) {
  state.wait.reset();
  state.isExecuting = true;
  while (!state.wait && !state.hasEnded) {
    const Routine::Frame frame = state.innermost;
    frame.resume();
    if (!frame.done()) continue;
    state.innermost = frame.promise()._outer;
    // Back to the outer routine, whose await_resume rethrows the inner one's error. Only an error
    // that leaves the outermost routine is reported below.
    if (state.innermost) continue;
    state.hasEnded = true;
    if (const std::exception_ptr error = frame.promise()._error) {
      Guarded(state.owner.Get(), [&] { std::rethrow_exception(error); });
    }
  }
  state.isExecuting = false;
  if (state.hasEnded) state.End();
}

bool Scheduler::DelayedCall::Matches(const Component& caller, std::optional<std::string_view> wantedName) const {
  return owner.Id() == caller.Id() && (!wantedName || name == *wantedName);
}

void Scheduler::Schedule(Component& owner, std::string name, float delay, float interval,
                         std::function<void()> action) {
  // A negative delay counts as none. The current _pass keeps a call scheduled by a running action
  // out of that same pass, so an action that reschedules itself cannot keep RunDueCalls from
  // returning.
  _calls.push_back({owner, std::move(name), Clock::Current().time + std::max(0.0f, delay), interval,
                    std::make_shared<std::function<void()>>(std::move(action)), _pass});
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
  std::erase_if(_calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

bool Scheduler::IsScheduled(const Component& owner, std::optional<std::string_view> name) const {
  return std::ranges::any_of(_calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::RunDueCalls() {
  ++_pass;
  while (true) {
    std::erase_if(_calls, [](const DelayedCall& call) { return !call.owner; });
    // false sorts before true, so calls allowed in this pass come first, the earliest due in
    // front. If the smallest is barred or not yet due, nothing is left to run.
    const auto next = std::ranges::min_element(
        _calls, {}, [&](const DelayedCall& call) { return std::pair(call.notInPass == _pass, call.time); });
    if (next == _calls.end() || next->notInPass == _pass || !HasCome(next->time)) return;

    // Copied because the action may schedule or cancel calls, even its own, which would invalidate
    // `next`. The shared pointer keeps the function alive while it runs.
    const Handle<Component> owner = next->owner;
    const auto action = next->action;
    if (next->interval > 0) {
      // Missed repeats are not made up one by one: due at 10.0 with interval 0.5, but run at 12.0,
      // it is next due at 12.0 and not 10.5. Barring it from this pass limits it to one run per
      // pass.
      next->time = std::max(next->time + next->interval, Clock::Current().time);
      next->notInPass = _pass;
    } else {
      _calls.erase(next);
    }
    Guarded(owner.Get(), *action);
  }
}
