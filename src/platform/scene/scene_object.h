#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/reflect/value.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

class Component;

enum class Include { ACTIVE, INACTIVE_TOO };
enum class Keep { WORLD_POSE, LOCAL_POSE };

// A named node of the scene with a transform, children and components. The scene owns it; hold it by Handle.
// A template is a SceneObject too, one that stands outside the scene and so is never found or woken.
class SceneObject final : public Trackable, public Transform {
 public:
  static constexpr std::string_view UNTAGGED = "Untagged";

  // A new active object at its parent's origin, or at the world's.
  static SceneObject& Create(std::string name, Handle<SceneObject> parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  // Logs an error and keeps the layer when the number is none.
  void SetLayer(int layer);
  // "/Castle/Door/Knob"
  std::string Path() const;
  std::string ToString() const override { return _name + " (SceneObject)"; }

  bool IsActiveSelf() const { return _isActiveSelf; }
  // In the scene, with its own flag and that of every ancestor set.
  bool IsActive() const { return _isActive; }
  // Components wake, and are enabled or disabled, inside this call.
  void SetActive(bool isActive);
  bool IsTemplate() const;

  Handle<SceneObject> Parent() const { return _parent; }
  SceneObject& Root();
  // Good until the hierarchy changes: walk a copy when the loop may change it.
  std::span<SceneObject* const> Children() const { return _children; }
  // Makes it the last child; none makes it a root. An object's own descendant is refused with an error.
  void SetParent(Handle<SceneObject> parent, Keep keep = Keep::WORLD_POSE);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  // Follows names joined by "/", active or not. "." stays, ".." goes up and "**" skips any number of levels.
  Handle<SceneObject> Find(std::string_view path);

  // Visits this object and then its descendants, depth first. The visit must not change the hierarchy.
  template <class Visit>
  void ForEachObject(Include include, Visit&& visit) {
    visit(*this);
    for (SceneObject* child : _children) {
      if (include == Include::INACTIVE_TOO || child->_isActiveSelf) child->ForEachObject(include, visit);
    }
  }

  // On an active object the component wakes inside this call, after `prepare` has set its fields.
  template <class T, class Prepare = void (*)(T&)>
  T& AddComponent(Prepare prepare = [](T&) {}) {
    auto owned = std::make_unique<T>();
    T& component = *owned;
    Attach(std::move(owned), typeid(typename T::Reflected), T::template FrameStepsOf<T>());
    prepare(component);
    Release(component);
    return component;
  }
  Component& AddComponent(const Type& type);

  // In the order added. Good until one is added or destroyed.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  // T may be a base class or an interface. "In children" begins with this object, "in parents" too.
  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    CollectComponents(found);
    return found;
  }

  template <class T>
  Handle<T> GetComponentInChildren(Include include = Include::ACTIVE) {
    Handle<T> found;
    ForEachObject(include, [&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Include include = Include::ACTIVE) {
    std::vector<Handle<T>> found;
    ForEachObject(include, [&](SceneObject& object) { object.CollectComponents(found); });
    return found;
  }

  template <class T>
  Handle<T> GetComponentInParents() const {
    const Handle<T> own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParents<T>();
  }

  // Calls the reflected method of that name on every component that has one, disabled or not, and says whether any did.
  bool SendMessage(std::string_view method, const Value& argument = {});
  bool SendMessage(std::string_view method, std::string text);
  bool SendMessage(std::string_view method, Component& sender);

  // The root of this object's hierarchy survives the loading of a single scene.
  void KeepAcrossScenes() { Root()._isKept = true; }

  // At the end of the frame, with its children. Harmless twice.
  void Destroy();
  // Handles empty at once; the memory stays until the end of the frame, so a running method can finish.
  void DestroyNow();
  // It, or an ancestor, is about to be destroyed.
  bool IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

 private:
  friend class World;

  explicit SceneObject(std::string name);

  // The component stays asleep between these two.
  void Attach(std::unique_ptr<Component> component, const std::type_info& reflected, uint32_t frameSteps);
  void Release(Component& component);

  template <class T>
  void CollectComponents(std::vector<Handle<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  std::string _name;
  std::string _tag{UNTAGGED};
  std::vector<std::unique_ptr<Component>> _components;
  size_t _storageIndex = 0;
  int _layer = 0;
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isSceneRoot = false;
  bool _isKept = false;
  bool _isDoomed = false;
  bool _isDying = false;  // its destruction has begun
};
