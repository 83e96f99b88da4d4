#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"

// Owns every scene object of the run, and makes the components' calls. This is the platform's side of the scene: game
// code goes through SceneObject, Component and Scene.
class World {
 public:
  static World& Current();

  // An object outside the scene, where nothing wakes: a template, or something that is still being put together.
  SceneObject& CreateOutside(std::string name, SceneObject* parent = nullptr);
  // Makes it the parent's last child, or a root of the scene, and wakes what has become active.
  void Place(SceneObject& object, SceneObject* parent);
  // Makes them roots. All can be found before the first wakes.
  void PlaceTogether(std::span<SceneObject* const> objects);

  std::span<SceneObject* const> Roots() const { return _roots; }
  // Those in the scene and those outside it, in no order.
  std::span<const std::unique_ptr<SceneObject>> Objects() const { return _objects; }
  size_t ObjectCount() const { return _objects.size(); }

  void UpdateActivity(SceneObject& object);
  void UpdateSteps(Component& component);

  void RunFirstFrames();
  void RunStep(FrameStep step);
  void SendTriggerEntered(SceneObject& object, Collider& other);
  void SendFocusChanged(bool hasFocus);
  void SendPauseChanged(bool isPaused);
  void SendQuit();

  void DestroyLater(Trackable& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
  // Every component gets its last calls before any handle empties.
  void DestroyNow(const std::vector<SceneObject*>& objects);
  void DestroyNow(Component& component);
  void DestroyUnkeptRoots();
  void DestroyAllRoots();
  // Destroys what was doomed and frees the memory of all that is gone. No callback may be under way.
  void FinishDestruction();

 private:
  // A component that stops leaves a gap, so a pass that is under way is never disturbed.
  struct StepList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void Link(SceneObject& object, SceneObject* parent);
  void Unlink(SceneObject& object);
  void MarkActivity(SceneObject& object, std::vector<Component*>& affected);
  void Bury(SceneObject& object);
  void CloseGaps();
  template <void (Component::*Callback)()>
  void RunStep(const StepList& list);
  template <class Call>
  void Broadcast(const std::vector<Handle<Component>>& components, Call call);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::array<StepList, size_t(FrameStep::COUNT)> _steps;
  std::vector<Handle<Component>> _awaitingFirstFrame;
  std::vector<Handle<Trackable>> _doomed;
  std::vector<std::unique_ptr<Trackable>> _graveyard;
};
