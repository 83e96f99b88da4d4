/*
 * Carries a component through waking, enabling, disabling and ending, and passes its routines and
 * delayed calls to the scheduler. Changes of state meet in Refresh, which compares what should run
 * with what does and makes the calls that are due.
 */
#include "platform/scene/component.h"

#include <memory_resource>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/reflect/type.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace {

std::pmr::memory_resource& ComponentMemory() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();  // a pool would hide a use after free
#else
  // Never destroyed, so components deleted while the program exits can still give their memory
  // back. The pool has no lock: components must be created and deleted on one thread.
  static auto& pool = *new std::pmr::unsynchronized_pool_resource;
  return pool;
#endif
}

}  // namespace

void* Component::operator new(size_t size) { return ComponentMemory().allocate(size); }
void Component::operator delete(void* memory, size_t size) { ComponentMemory().deallocate(memory, size); }

void Component::SetEnabled(bool isEnabled) {
  // A change made inside OnCreated needs no call here, as the Refresh that is waking the component
  // reads the flag afterwards.
  if (std::exchange(_isEnabled, isEnabled) != isEnabled && _life == Life::AWAKE) Refresh();
}

void Component::Destroy() {
  if (!std::exchange(_isDoomed, true)) World::Current().DestroyLater(*this);
}

void Component::DestroyNow() { World::Current().DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_owner->IsActive() || _life == Life::ENDED) {
    Log::Error(Format("Cannot start a routine on {}, which is inactive", ToString()), this);
    return {};
  }
  _hasStartedRoutines = true;
  return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasStartedRoutines, false)) Scheduler::Current().StopRoutines(*this);
}

void Component::InvokeRepeating(std::string name, float delay, float interval) {
  Schedule(name, delay, interval, [this, name] {
    // The method is looked up at each call, so a wrong name raises its error when the call falls
    // due, not when it is scheduled.
    if (!Reflect().Call(name, {})) throw Error(Format("There is no method \"{}\" to call", name));
  });
}

void Component::Schedule(std::string name, float delay, float interval, std::function<void()> action) {
  Scheduler::Current().Schedule(*this, std::move(name), delay, interval, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Current().Cancel(*this, name); }
void Component::CancelAllInvokes() { Scheduler::Current().Cancel(*this, std::nullopt); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::Current().IsScheduled(*this, name); }

Value Component::Reflect() { return {*_type, _type->fromTrackable(this)}; }

std::string Component::ToString() const { return Format("{} ({})", Name(), FullTypeName(typeid(*this))); }

void Component::Refresh() {
  if (_life == Life::ASLEEP && _owner->IsActive()) {
    _life = Life::WAKING;
    Guarded(this, [&] { OnCreated(); });
    // OnCreated may have ended the component, and ENDED must not be turned back into AWAKE.
    if (_life == Life::WAKING) _life = Life::AWAKE;
  }
  // Comes before the early return below, because a disabled component can have routines while its
  // running state does not change.
  if (!_owner->IsActive()) StopAllRoutines();

  const bool shouldRun = _life == Life::AWAKE && _isEnabled && _owner->IsActive();
  // The new state is stored before the callbacks, so a Refresh from inside one finds nothing left
  // to do unless something changed again.
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  World::Current().UpdateSteps(*this);
  Guarded(this, [&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::End() {
  // With ENDED set first, Refresh finds that the component should not run and calls OnDisabled
  // ahead of OnDestroyed, and StartRoutine refuses new routines from either.
  const Life before = std::exchange(_life, Life::ENDED);
  Refresh();
  StopAllRoutines();
  if (before == Life::WAKING || before == Life::AWAKE) Guarded(this, [&] { OnDestroyed(); });
}
