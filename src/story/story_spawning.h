#pragma once

#include "platform/scene/scene_object.h"

// How the story puts copies of templates into the scene.
namespace StorySpawning {

// Nobody keeps the copy: an effect removes itself. Without a template nothing happens.
void ShowEffect(Handle<SceneObject> effect, Vector3 position, Quaternion rotation);
void ShowEffect(Handle<SceneObject> effect, Handle<SceneObject> place, Vector3 offset = Math::ZERO);

// The object goes to its new parent's origin and takes its layer, so that the camera shows both or neither.
void Seat(SceneObject& object, SceneObject& parent);
// The same with a new copy.
SceneObject& Attach(SceneObject& original, SceneObject& parent);

}  // namespace StorySpawning
