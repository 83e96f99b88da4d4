/*
 * Makes copies of templates, either loose in the scene or seated under a parent.
 */
#include "story/story_spawning.h"

#include "core/util/scene_extensions.h"

namespace StorySpawning {

void ShowEffect(Handle<SceneObject> effect, Vector3 position, Quaternion rotation) {
  if (effect) Instantiate(*effect, position, rotation);
}

void ShowEffect(Handle<SceneObject> effect, Handle<SceneObject> place, Vector3 offset) {
  // The place must exist if the effect does. The offset is added as it is, not turned with the
  // place.
  if (effect) Instantiate(*effect, place->Position() + offset, place->Rotation());
}

void Seat(SceneObject& object, SceneObject& parent) {
  // Keeping the local pose and then clearing position and rotation leaves the object's own local
  // scale.
  object.SetParent(parent, Keep::LOCAL_POSE);
  object.SetLocalPosition(Math::ZERO);
  object.SetLocalRotation(Math::IDENTITY);
  Extensions::SetLayerRecursively(object, parent.Layer());
}

SceneObject& Attach(SceneObject& original, SceneObject& parent) {
  SceneObject& copy = Instantiate(original, parent);
  Seat(copy, parent);
  return copy;
}

}  // namespace StorySpawning
