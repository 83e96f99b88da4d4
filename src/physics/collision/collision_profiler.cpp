/*
 * Passes reports from static calls to the one registered component, which hands them to its
 * profiler. They are dropped unless that component is switched on and its profiler exists.
 * Creation makes the profiler, enabling registers the component, the first frame sets the switch,
 * and each GUI pass while it is on draws and clears what was gathered.
 */
#include "physics/collision/collision_profiler.h"

#include "platform/engine/application.h"

void CollisionProfiler::SetEnabled(bool isWantEnabled) {
  // Switching off never makes an instance.
  if (isWantEnabled && !*_instance) {
    SceneObject::Create("collision_profiler").AddComponent<CollisionProfiler>()._isMadeOnDemand = true;
  }
  // Read again, as a component just made registers itself when it is enabled.
  const Handle<CollisionProfiler> instance = *_instance;
  if (!instance) return;
  instance->_isEnabled = isWantEnabled;
  // Or its first frame would undo the request.
  if (instance->_isMadeOnDemand) instance->_isStartEnabled = isWantEnabled;
}

bool CollisionProfiler::IsShowAccumulated() { return *_instance && (*_instance)->_isShowAccumulated(); }

void CollisionProfiler::IsShowAccumulated(bool isShowAccumulated) {
  if (*_instance) (*_instance)->_isShowAccumulated(isShowAccumulated);
}

void CollisionProfiler::BeginSection(std::string_view label) {
  if (IsEnabled()) (*_instance)->_BeginSection(label);
}

void CollisionProfiler::EndSection(bool isDumpToConsole) {
  if (IsEnabled()) (*_instance)->_EndSection(isDumpToConsole);
}

void CollisionProfiler::SetInt(std::string_view data, int value) {
  if (IsEnabled()) (*_instance)->_SetInt(data, value);
}

void CollisionProfiler::Increment(std::string_view data) {
  if (IsEnabled()) (*_instance)->_Increment(data);
}

std::string CollisionProfiler::Dump() { return *_instance ? (*_instance)->_Dump() : ""; }

void CollisionProfiler::_Reset() {
  if (_profiler) _profiler->Reset();
}

void CollisionProfiler::_Finalize() {
  if (_profiler) _profiler->FinalizeFrame();
}

void CollisionProfiler::_BeginSection(std::string_view label) {
  if (_profiler) _profiler->BeginSection(label);
}

void CollisionProfiler::_EndSection(bool isDumpToConsole) {
  if (_profiler) _profiler->EndSection(isDumpToConsole);
}

void CollisionProfiler::_SetInt(std::string_view data, int value) {
  if (_profiler) _profiler->SetInt(data, value);
}

void CollisionProfiler::_Increment(std::string_view data) {
  if (_profiler) _profiler->Increment(data);
}

std::string CollisionProfiler::_Dump() { return _profiler ? _profiler->Dump() : ""; }

void CollisionProfiler::_isShowAccumulated(bool isShowAccumulated) {
  if (_profiler) _profiler->IsShowAccumulated(isShowAccumulated);
}

void CollisionProfiler::OnCreated() { _profiler.emplace(_maxSections); }

void CollisionProfiler::OnEnabled() {
  // A later component does not displace the first, and takes over only if it is enabled again
  // after the first has gone.
  if (!*_instance) *_instance = this;
}

void CollisionProfiler::OnDisabled() {
  // A component that is not the registered one must leave the registration alone.
  if (_instance->Get() == this) *_instance = nullptr;
}

void CollisionProfiler::OnFirstFrame() {
  // Whatever was reported before the first frame is left out of it.
  _Reset();
  _isEnabled = _isStartEnabled;
}

void CollisionProfiler::OnGUI() {
  if (!_isEnabled) return;
  // The frame is closed before it is drawn, and cleared only afterwards so that the next one
  // starts from nothing.
  _Finalize();
  _profiler->RenderGui(Rect::FromCorners({0, 0}, Display::Size()).Grown(-_outputBorder));
  _Reset();
}
