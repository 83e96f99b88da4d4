/*
 * Takes scene objects through their life: created outside, linked into the hierarchy, woken,
 * stepped, ended and freed. Activity changes first settle the flags of a whole hierarchy and then
 * refresh its components. UpdateSteps sorts running components into the first-frame queue or the
 * lists that RunStep walks. Destruction makes the last calls and expires handles at once, but
 * parks the memory in _graveyard, so raw pointers held further up the stack stay valid until
 * FinishDestruction.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/scene/scene.h"

World& World::Current() {
  static RunLocal<World> world;
  return *world;
}

SceneObject& World::CreateOutside(std::string name, SceneObject* parent) {
  SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name)));
  object._storageIndex = _objects.size() - 1;
  if (parent) Link(object, parent);
  return object;
}

void World::Place(SceneObject& object, SceneObject* parent) {
  Link(object, parent);
  UpdateActivity(object);
}

void World::PlaceTogether(std::span<SceneObject* const> objects) {
  std::vector<Component*> affected;
  for (SceneObject* object : objects) {
    Link(*object, nullptr);
    MarkActivity(*object, affected);
  }
  for (Component* component : affected) component->Refresh();
}

void World::Link(SceneObject& object, SceneObject* parent) {
  // What leaves a hierarchy that survives scene loads goes on surviving them.
  object._isKept = !parent && object.Root()._isKept;
  // Root() above climbs through the old parent, so the link may be cut only now.
  Unlink(object);
  object._parent = parent;
  object._isSceneRoot = !parent;
  (parent ? parent->_children : _roots).push_back(&object);
  // The local values stay as they were, so under a new parent the object's world pose may change.
  object.MarkMoved();
}

void World::Unlink(SceneObject& object) {
  if (!object._parent && !object._isSceneRoot) return;
  // From the back, where the short-lived ones are.
  std::vector<SceneObject*>& siblings = object._parent ? object._parent->_children : _roots;
  // base() points one past the match: for B in {A, B, C} it points at C, and one back is B.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
  object._parent = nullptr;
  object._isSceneRoot = false;
}

void World::UpdateActivity(SceneObject& object) {
  std::vector<Component*> affected;
  MarkActivity(object, affected);
  for (Component* component : affected) component->Refresh();
}

void World::MarkActivity(SceneObject& object, std::vector<Component*>& affected) {
  const bool isUnderActive = object._parent ? object._parent->_isActive : object._isSceneRoot;
  const bool isActive = isUnderActive && object._isActiveSelf && !object._isDying;
  // An unchanged object changes nothing below it: switching on a child of an inactive parent
  // leaves it inactive, and the walk ends here.
  if (std::exchange(object._isActive, isActive) == isActive) return;
  for (const auto& component : object._components) affected.push_back(component.get());
  for (SceneObject* child : object._children) MarkActivity(*child, affected);
}

void World::UpdateSteps(Component& component) {
  // A component that stops and starts again before its first frame may be queued twice;
  // RunFirstFrames skips the repeat.
  if (component._isRunning && !component._hadFirstFrame) _awaitingFirstFrame.emplace_back(component);
  const bool shouldStep = component._isRunning && component._hadFirstFrame;
  if (std::exchange(component._isStepping, shouldStep) == shouldStep) return;

  for (size_t step = 0; step < _steps.size(); ++step) {
    // Bit n of _frameSteps stands for step n: 5 (binary 101) joins lists 0 and 2.
    if (!(component._frameSteps >> step & 1)) continue;
    StepList& list = _steps[step];
    if (shouldStep) {
      component._stepPositions[step] = static_cast<uint32_t>(list.components.size());
      list.components.push_back(&component);
    } else {
      // Erasing here would shift later components away from their stored positions; CloseGaps
      // mends both together.
      list.components[component._stepPositions[step]] = nullptr;
      list.hasGaps = true;
    }
  }
}

void World::CloseGaps() {
  for (size_t step = 0; step < _steps.size(); ++step) {
    StepList& list = _steps[step];
    if (!std::exchange(list.hasGaps, false)) continue;
    std::erase(list.components, nullptr);
    // In {A, null, C}, C moves from 2 to 1; with its old position, stopping it later would clear
    // the wrong slot.
    for (uint32_t i = 0; i < list.components.size(); ++i) list.components[i]->_stepPositions[step] = i;
  }
}

void World::RunFirstFrames() {
  // By index, with the size read anew, since a first frame may start components that join the
  // queue and run in this same pass.
  for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
    Component* component = _awaitingFirstFrame[i].Get();
    if (!component || !component->_isRunning || component->_hadFirstFrame || component->IsDoomed()) continue;
    // Set before UpdateSteps, which would otherwise queue the component again instead of adding it
    // to its step lists.
    component->_hadFirstFrame = true;
    UpdateSteps(*component);
    Guarded(component, [&] { component->OnFirstFrame(); });
  }
  _awaitingFirstFrame.clear();
}

// The count is taken up front, so a component that joins during the pass waits for the next one,
// and indexing survives the list's growth.
template <void (Component::*Callback)()>
void World::RunStep(const StepList& list) {
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (Component* component = list.components[i]) Guarded(component, [&] { (component->*Callback)(); });
  }
}

void World::RunStep(FrameStep step) {
  const StepList& list = _steps.at(size_t(step));
  switch (step) {
    case FrameStep::FIXED_TICK: return RunStep<&Component::FixedTick>(list);
    case FrameStep::TICK: return RunStep<&Component::Tick>(list);
    case FrameStep::ANIMATE: return RunStep<&Component::Animate>(list);
    case FrameStep::LATE_TICK: return RunStep<&Component::LateTick>(list);
    case FrameStep::GUI: return RunStep<&Component::OnGUI>(list);
    case FrameStep::GIZMOS: return RunStep<&Component::OnDrawGizmos>(list);
    case FrameStep::COUNT: return;
  }
}

template <class Call>
void World::Broadcast(const std::vector<Handle<Component>>& components, Call call) {
  for (const Handle<Component>& component : components) {
    // Checked right before each call, since an earlier receiver may have destroyed or switched off
    // a later one.
    if (!component || component->_life != Component::Life::AWAKE || !component->_owner->_isActive) continue;
    Guarded(component.Get(), [&] { call(*component); });
  }
}

void World::SendTriggerEntered(SceneObject& object, Collider& other) {
  Broadcast(object.GetComponents<Component>(), [&](Component& component) { component.OnTriggerEntered(other); });
}

void World::SendFocusChanged(bool hasFocus) {
  Broadcast(Scene::FindAll<Component>(), [&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::SendPauseChanged(bool isPaused) {
  Broadcast(Scene::FindAll<Component>(), [&](Component& component) { component.OnPauseChanged(isPaused); });
}

void World::SendQuit() {
  Broadcast(Scene::FindAll<Component>(), [](Component& component) { component.OnQuit(); });
}

void World::DestroyNow(const std::vector<SceneObject*>& objects) {
  std::vector<SceneObject*> dying;
  std::vector<Component*> components;
  for (SceneObject* top : objects) {
    top->ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& object) {
      // An object reached twice, or already being destroyed further up the stack, is collected
      // once.
      if (std::exchange(object._isDying, true)) return;
      object._isDoomed = true;
      object._isActive = false;
      dying.push_back(&object);
      for (const auto& component : object._components) components.push_back(component.get());
    });
  }
  for (Component* component : components) component->Refresh();
  for (Component* component : components) component->End();
  for (auto object = dying.rbegin(); object != dying.rend(); ++object) Bury(**object);
}

void World::Bury(SceneObject& object) {
  // Children that are still here were put under it by one of the last calls, or are being destroyed further up the
  // stack, and will be buried there.
  if (!object._children.empty()) DestroyNow(std::vector(object._children));
  while (!object._children.empty()) Unlink(*object._children.back());

  Unlink(object);
  object.ExpireHandles();
  for (const auto& component : object._components) component->ExpireHandles();

  // The last object fills the hole: with five, burying index 1 moves index 4 there, and its
  // _storageIndex becomes 1. Burying the last one swaps it with itself.
  std::swap(_objects[object._storageIndex], _objects.back());
  _objects[object._storageIndex]->_storageIndex = object._storageIndex;
  _graveyard.push_back(std::move(_objects.back()));
  _objects.pop_back();
}

void World::DestroyNow(Component& component) {
  if (component._life == Component::Life::ENDED) return;
  component._isDoomed = true;
  component.End();
  component.ExpireHandles();

  auto& siblings = component._owner->_components;
  // Searched for after End, whose calls may have changed the list.
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  _graveyard.push_back(std::move(*owned));
  siblings.erase(owned);
}

void World::DestroyUnkeptRoots() {
  // A copy, since burying a root takes it out of _roots.
  std::vector<SceneObject*> unkept = _roots;
  std::erase_if(unkept, [](const SceneObject* root) { return root->_isKept; });
  DestroyNow(unkept);
}

void World::DestroyAllRoots() {
  // A last call may make new objects; one that does so every time must not hold up quitting.
  constexpr int MOST_ROUNDS = 16;
  for (int round = 0; round < MOST_ROUNDS && !_roots.empty(); ++round) DestroyNow(std::vector(_roots));
  FinishDestruction();
}

void World::FinishDestruction() {
  // By index and with a copied handle, since last calls may doom more, which can move the contents
  // of _doomed; the additions are destroyed in this same loop.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    const Handle<Trackable> doomed = _doomed[i];
    if (const auto object = doomed.As<SceneObject>()) DestroyNow({object.Get()});
    if (const auto component = doomed.As<Component>()) DestroyNow(*component);
  }
  _doomed.clear();
  while (!_graveyard.empty()) {
    const std::unique_ptr<Trackable> last = std::move(_graveyard.back());
    _graveyard.pop_back();
  }
  // No pass is under way here, so stored positions may shift.
  CloseGaps();
}
