/*
 * Copies object hierarchies, finds which hierarchies are still referred to, and looks up active
 * objects by path or tag. Copying and the reference search both walk the reflected fields of
 * components recursively, branching on the kind of each type. A copy is built outside the scene
 * and enters it only through World::Place, which Instantiate calls last. Both helper classes keep
 * their state for one operation and are then thrown away.
 */
#include "platform/scene/scene.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/base/error.h"
#include "platform/base/type_name.h"
#include "platform/content/asset.h"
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
    // Starts only when every object and component has its twin in _copies; otherwise a reference
    // to a later one would keep pointing at the original.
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
      // typeid on a reference gives the dynamic class, so the twin is of the component's real
      // class and not of a base.
      const Type* type = Types::Find(typeid(source));
      if (!type) throw Error("Cannot copy " + component->ToString() + ": its class is not registered");
      Component& twin = copy.AddComponent(*type);
      twin.SetEnabled(component->IsEnabled());
      _copies[component.get()] = &twin;
      _components.emplace_back(component.get(), &twin);
    }
    // The children are then missing from _copies too, so a field that refers to one of them goes
    // on referring to the original's child.
    if (_children == Children::LEFT_OUT) return;
    for (SceneObject* child : original.Children()) {
      CopyStructure(*child, World::Current().CreateOutside(child->Name(), &copy));
    }
  }

  void CopyValue(const Value& from, const Value& to) {
    const Type& type = *from.GetType();
    if (type.kind == TypeKind::REFERENCE) {
      Trackable* target = type.getTarget(from.Data());
      // A target inside the copied hierarchy is swapped for its twin, and one outside is kept. If
      // a door refers to its own knob and to a lamp elsewhere, the copy refers to the new knob and
      // the same lamp. Null is not in the map, so it stays null.
      const auto copy = _copies.find(target);
      type.setTarget(to.Data(), copy == _copies.end() ? target : copy->second);
    } else if (type.kind == TypeKind::LIST || type.kind == TypeKind::OPTIONAL) {
      const size_t count = type.count(from.Data());
      // The target's list may have another length, so it is resized first to give each source
      // element a counterpart to be copied into.
      type.resize(to.Data(), count);
      for (size_t i = 0; i < count; ++i) CopyValue(from.Element(i), to.Element(i));
    } else if (type.kind == TypeKind::CLASS) {
      for (const Field& field : type.fields) CopyValue(field.In(from), field.In(to));
      // Fields of base classes are not among type.fields, so each level of the inheritance chain
      // is copied in its turn.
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

// Finds, for a set of hierarchies outside the scene, those that something refers into, as a marking collector would:
// every object outside them is a start, and each one found refers onwards.
class ReferenceSearch {
 public:
  // Does the whole search. Say the tops are A, B and C, a scene component refers to A, A refers to
  // B, and C only to itself. The scene marks A, searching A marks B, and C is never searched, so
  // the result is true, true, false.
  explicit ReferenceSearch(std::span<SceneObject* const> tops) : _isReferenced(tops.size()) {
    for (size_t i = 0; i < tops.size(); ++i) {
      // Maps each object and component to the index of its top, since a reference to any part
      // counts for the whole hierarchy.
      tops[i]->ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& object) {
        _hierarchyOf[&object] = i;
        for (const auto& component : object.Components()) _hierarchyOf[component.get()] = i;
      });
    }
    for (const auto& object : World::Current().Objects()) {
      // Doomed objects are no starting points, so what they alone refer to does not count as
      // referenced.
      if (!_hierarchyOf.contains(object.get()) && !object->IsDoomed()) SearchComponents(*object);
    }
    while (!_found.empty()) {
      SceneObject* top = tops[_found.back()];
      _found.pop_back();
      top->ForEachObject(Include::INACTIVE_TOO, [&](SceneObject& object) { SearchComponents(object); });
    }
  }

  // Moves the result out, hence callable only on an expiring search.
  std::vector<bool> IsReferenced() && { return std::move(_isReferenced); }

 private:
  void SearchComponents(SceneObject& object) {
    for (const auto& component : object.Components()) Search(component->Reflect());
  }

  void Search(const Value& value) {
    const Type& type = *value.GetType();
    switch (type.kind) {
      case TypeKind::REFERENCE: return Reach(type.getTarget(value.Data()));
      case TypeKind::ASSET: {
        const std::shared_ptr<Asset> asset = type.getAsset(value.Data());
        // An asset is searched the first time it is met. This saves work when many fields share it
        // and ends the recursion when assets refer to each other in a circle.
        if (asset && _searchedAssets.insert(asset.get()).second) {
          if (const Value inside = Value::ViewObject(*asset)) Search(inside);
        }
        return;
      }
      case TypeKind::LIST:
      case TypeKind::OPTIONAL: {
        const TypeKind elements = type.element().kind;
        // Search finds nothing in elements of these kinds, so a long list of them is skipped
        // without visiting each one.
        if (elements == TypeKind::INTEGER || elements == TypeKind::ENUM || elements == TypeKind::PLAIN) return;
        for (size_t i = 0, count = type.count(value.Data()); i < count; ++i) Search(value.Element(i));
        return;
      }
      case TypeKind::CLASS:
        for (const Field& field : type.fields) Search(field.In(value));
        if (type.base) Search(value.AsBase());
        return;
      default: return;
    }
  }

  void Reach(const Trackable* target) {
    const auto hierarchy = _hierarchyOf.find(target);
    // Ignores null and targets outside the hierarchies. One already marked is not queued again, so
    // each enters _found at most once and the loop ends even when hierarchies refer to each other.
    if (hierarchy == _hierarchyOf.end() || _isReferenced[hierarchy->second]) return;
    _isReferenced[hierarchy->second] = true;
    _found.push_back(hierarchy->second);
  }

  std::unordered_map<const Trackable*, size_t> _hierarchyOf;
  std::unordered_set<const Asset*> _searchedAssets;
  std::vector<bool> _isReferenced;
  std::vector<size_t> _found;
};

template <class Visit>
void ForEachActiveObject(Visit visit) {
  for (SceneObject* root : Scene::Roots()) {
    // ForEachObject visits its starting object unconditionally and tests only the children's
    // flags, so an inactive root has to be skipped here.
    if (root->IsActive()) root->ForEachObject(Include::ACTIVE, visit);
  }
}

}  // namespace

namespace Scene {

std::span<SceneObject* const> Roots() { return World::Current().Roots(); }

Handle<SceneObject> FindObject(std::string_view path) {
  const bool startsAtRoot = path.starts_with('/');
  // The bool counts as 1 or 0 characters. "/Castle/Door" becomes "Castle/Door", whose first name
  // "Castle" must then belong to a root; without the slash any active object named "Castle" can be
  // the start.
  path.remove_prefix(startsAtRoot);
  const size_t slash = path.find('/');

  Handle<SceneObject> found;
  ForEachActiveObject([&](SceneObject& start) {
    if (found || start.Name() != path.substr(0, slash) || (startsAtRoot && start.Parent())) return;
    const Handle<SceneObject> end = slash == std::string_view::npos ? start : start.Find(path.substr(slash + 1));
    // SceneObject::Find also passes through inactive objects, so the end is tested here. If it
    // fails, the walk goes on to later objects with the same first name.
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
  // Set before Place, so that components waking there already see the final pose.
  copy.SetPose(position, rotation);
  World::Current().Place(copy, nullptr);
  return copy;
}

SceneObject& CopyWithoutChildren(SceneObject& original) { return CloneOutside(original, LEFT_OUT); }

void CopyInto(SceneObject& original, SceneObject& copy) { HierarchyCopier(COPIED).Copy(original, copy); }

std::vector<bool> AreReferenced(std::span<SceneObject* const> tops) { return ReferenceSearch(tops).IsReferenced(); }
