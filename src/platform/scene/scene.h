#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

// Searches among the active objects, in hierarchy order. They walk the whole scene, so keep what they find.
namespace Scene {

// Inactive ones too. Good until the hierarchy changes.
std::span<SceneObject* const> Roots();

// By name, or by a path of names; a leading "/" means that it starts at a root.
Handle<SceneObject> FindObject(std::string_view path);
std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag);

// Disabled components count, and so do those that have yet to wake.
template <class T>
Handle<T> Find() {
  for (SceneObject* root : Roots()) {
    if (!root->IsActive()) continue;
    if (const Handle<T> found = root->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Handle<T>> FindAll() {
  std::vector<Handle<T>> all;
  for (SceneObject* root : Roots()) {
    if (!root->IsActive()) continue;
    for (const Handle<T>& found : root->GetComponentsInChildren<T>()) all.push_back(found);
  }
  return all;
}

}  // namespace Scene

// Copies a template or a live object with its children and their reflected fields. References inside it then point
// into the copy. The copy is named after the original, followed by "(Clone)", and wakes once it is in place.
SceneObject& Instantiate(SceneObject& original, Handle<SceneObject> parent = nullptr);  // at the same local pose
SceneObject& Instantiate(SceneObject& original, Vector3 position, Quaternion rotation);

// A copy of the object alone, which stays outside the scene, and asleep, until it is given a parent.
SceneObject& CopyWithoutChildren(SceneObject& original);

// The copying alone: an empty object outside the scene takes everything of the original but its name.
void CopyInto(SceneObject& original, SceneObject& copy);

// For each of these objects outside the scene, whether anything else refers into it or its children: a reflected field
// of a component elsewhere, or of an asset that such a field holds. What refers from inside one of them counts only
// when that one is referred to in turn. It walks every object there is, so keep it for rare occasions.
std::vector<bool> AreReferenced(std::span<SceneObject* const> tops);
