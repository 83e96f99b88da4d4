/*
 * Implements the scene's nodes: their place in the hierarchy, path lookup, adding components,
 * messages and destruction. An object changes its own flags and local pose, but leaves linking,
 * waking and destroying to World. Adding a component takes two steps, Attach and then Release,
 * with room in between to set its fields. Questions about the whole hierarchy, such as Root, Path
 * and IsTemplate, are answered by recursing through the parents.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/reflect/type_of.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  SceneObject& object = World::Current().CreateOutside(std::move(name));
  World::Current().Place(object, parent.Get());
  return object;
}

void SceneObject::SetLayer(int layer) {
  if (!Layers::IsValid(layer)) return Log::Error(Format("There is no layer {}", layer), this);
  _layer = layer;
}

std::string SceneObject::Path() const { return (_parent ? _parent->Path() : "") + "/" + _name; }

void SceneObject::SetActive(bool isActive) {
  // exchange yields the old flag, so setting the same value again does not reach World.
  if (std::exchange(_isActiveSelf, isActive) != isActive) World::Current().UpdateActivity(*this);
}

// Only the top object's _isSceneRoot decides, so every object below it asks upwards.
bool SceneObject::IsTemplate() const { return _parent ? _parent->IsTemplate() : !_isSceneRoot; }

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
  if (_isDying || parent.Get() == _parent) return;
  // IsWithin is true for the object itself, so this also refuses making it its own parent. Either
  // case would close a loop and the recursions through parents would never end.
  if (parent && parent->IsWithin(*this)) {
    return Log::Error(Format("Cannot put {} under {}, which is part of it", Path(), parent->Path()), this);
  }
  // Must come before Place, because Position, Rotation and WorldScale still have to be worked out
  // from the old parent. With LOCAL_POSE the local values stay, so the object moves along with its
  // new parent.
  if (keep == Keep::WORLD_POSE) {
    const Vector3 scale = WorldScale();
    const Vector3 parentScale = parent ? parent->WorldScale() : Math::ONE;
    _localPosition = parent ? parent->InverseTransformPoint(Position()) : Position();
    _localRotation = Math::Normalized(parent ? Math::Inverse(parent->Rotation()) * Rotation() : Rotation());
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's scale
      // is 0 no local value could restore it, so the old one stays.
      if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
    }
  }
  World::Current().Place(*this, parent.Get());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto goOn = [&](SceneObject& next) -> Handle<SceneObject> {
    return slash == std::string_view::npos ? next : next.Find(path.substr(slash + 1));
  };

  if (step == ".") return goOn(*this);
  if (step == "..") return _parent ? goOn(*_parent) : nullptr;
  Handle<SceneObject> found;
  if (step == "**") {
    ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& object) { found = found ? found : goOn(object); });
  }
  for (SceneObject* child : _children) {
    // With several children of the same name, one where the rest of the path leads nowhere does
    // not end the search; the next is tried.
    if (!found && child->_name == step) found = goOn(*child);
  }
  return found;
}

Component& SceneObject::AddComponent(const Type& type) {
  std::unique_ptr<Trackable> created = type.createObject ? type.createObject() : nullptr;
  auto* component = dynamic_cast<Component*>(created.get());
  // `created` still owns the object here, so one that is no component is destroyed by the throw.
  // Ownership passes on only after this check.
  if (!component) throw Error(type.name + " cannot be added as a component");
  Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())), *type.id, type.frameSteps);
  Release(*component);
  return *component;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const std::type_info& reflected, uint32_t frameSteps) {
  const Component& attached = *component;
  const Type* type = Types::Find(typeid(attached));
  // A class that is not registered itself falls back to the type the caller named, which for the
  // template AddComponent is T::Reflected.
  component->_type = type ? type : Types::Find(reflected);
  if (!component->_type) throw Error(FullTypeName(reflected) + " is not registered");
  component->_owner = this;
  component->_frameSteps = frameSteps;
  _components.push_back(std::move(component));
}

void SceneObject::Release(Component& component) {
  if (component._life == Component::Life::HELD) component._life = Component::Life::ASLEEP;
  component.Refresh();
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
  const std::string name(method);  // a receiver may change the caller's text
  bool wasReceived = false;
  // Walks a list of handles instead of _components, because a receiver may add or destroy
  // components; those destroyed meanwhile are skipped.
  for (const Handle<Component>& component : GetComponents<Component>()) {
    if (!component) continue;
    const bool succeeded = Guarded(component.Get(), [&] { wasReceived |= component->Reflect().Call(name, argument); });
    // A method that throws never gets to set the flag above, yet it did receive the message.
    wasReceived |= !succeeded;
  }
  return wasReceived;
}

bool SceneObject::SendMessage(std::string_view method, std::string text) {
  return SendMessage(method, Value::View(text));
}

bool SceneObject::SendMessage(std::string_view method, Component& sender) {
  Handle<Component> handle = sender;
  return SendMessage(method, Value::View(handle));
}

void SceneObject::Destroy() {
  // The flag is set at once, so IsDoomed is true for this object and its descendants while they
  // still exist.
  if (!std::exchange(_isDoomed, true)) World::Current().DestroyLater(*this);
}

void SceneObject::DestroyNow() { World::Current().DestroyNow({this}); }
