#include "platform/scene/scene.h"

#include <unordered_map>

#include "platform/base/error.h"
#include "platform/base/type_name.h"
#include "platform/reflect/type.h"
#include "platform/scene/world.h"

namespace {

// Copies in two passes, since a field may refer to an object further on.
class HierarchyCopier {
 public:
  enum class Children { COPIED, LEFT_OUT };

  explicit HierarchyCopier(Children children) : _children(children) {}

  void Copy(SceneObject& original, SceneObject& copy) {
    CopyStructure(original, copy);
    for (const auto& [from, to] : _components) CopyValue(from->Reflect(), to->Reflect());
  }

 private:
  void CopyStructure(SceneObject& original, SceneObject& copy) {
    _copies[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());

    for (const auto& component : original.Components()) {
      const Component& source = *component;
      const Type* type = Types::Find(typeid(source));
      if (!type) throw Error("Cannot copy " + component->ToString() + ": its class is not registered");
      Component& twin = copy.AddComponent(*type);
      twin.SetEnabled(component->IsEnabled());
      _copies[component.get()] = &twin;
      _components.emplace_back(component.get(), &twin);
    }
    if (_children == Children::LEFT_OUT) return;
    for (SceneObject* child : original.Children()) {
      CopyStructure(*child, World::Current().CreateOutside(child->Name(), &copy));
    }
  }

  void CopyValue(const Value& from, const Value& to) {
    const Type& type = *from.GetType();
    if (type.kind == TypeKind::REFERENCE) {
      Trackable* target = type.getTarget(from.Data());
      const auto copy = _copies.find(target);
      type.setTarget(to.Data(), copy == _copies.end() ? target : copy->second);
    } else if (type.kind == TypeKind::LIST || type.kind == TypeKind::OPTIONAL) {
      const size_t count = type.count(from.Data());
      type.resize(to.Data(), count);
      for (size_t i = 0; i < count; ++i) CopyValue(from.Element(i), to.Element(i));
    } else if (type.kind == TypeKind::CLASS) {
      for (const Field& field : type.fields) CopyValue(field.In(from), field.In(to));
      if (type.base) CopyValue(from.AsBase(), to.AsBase());
    } else {
      to.Assign(from);
    }
  }

  Children _children;
  std::unordered_map<const Trackable*, Trackable*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

using enum HierarchyCopier::Children;

SceneObject& CloneOutside(SceneObject& original, HierarchyCopier::Children children = COPIED) {
  SceneObject& copy = World::Current().CreateOutside(original.Name() + "(Clone)");
  HierarchyCopier(children).Copy(original, copy);
  return copy;
}

template <class Visit>
void ForEachActiveObject(Visit visit) {
  for (SceneObject* root : Scene::Roots()) {
    if (root->IsActive()) root->ForEachObject(Include::ACTIVE, visit);
  }
}

}  // namespace

namespace Scene {

std::span<SceneObject* const> Roots() { return World::Current().Roots(); }

Handle<SceneObject> FindObject(std::string_view path) {
  const bool startsAtRoot = path.starts_with('/');
  path.remove_prefix(startsAtRoot);
  const size_t slash = path.find('/');

  Handle<SceneObject> found;
  ForEachActiveObject([&](SceneObject& start) {
    if (found || start.Name() != path.substr(0, slash) || (startsAtRoot && start.Parent())) return;
    const Handle<SceneObject> end = slash == std::string_view::npos ? start : start.Find(path.substr(slash + 1));
    if (end && end->IsActive()) found = end;
  });
  return found;
}

std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Handle<SceneObject>> found;
  ForEachActiveObject([&](SceneObject& object) {
    if (object.Tag() == tag) found.emplace_back(object);
  });
  return found;
}

}  // namespace Scene

SceneObject& Instantiate(SceneObject& original, Handle<SceneObject> parent) {
  SceneObject& copy = CloneOutside(original);
  World::Current().Place(copy, parent.Get());
  return copy;
}

SceneObject& Instantiate(SceneObject& original, Vector3 position, Quaternion rotation) {
  SceneObject& copy = CloneOutside(original);
  copy.SetPose(position, rotation);
  World::Current().Place(copy, nullptr);
  return copy;
}

SceneObject& CopyWithoutChildren(SceneObject& original) { return CloneOutside(original, LEFT_OUT); }

void CopyInto(SceneObject& original, SceneObject& copy) { HierarchyCopier(COPIED).Copy(original, copy); }
