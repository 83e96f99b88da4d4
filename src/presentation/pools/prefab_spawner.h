#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

class PrefabSpawnerInstance;

// Hands out instances of templates from caches that grow as needed, and takes them back. The caches go with the scene
// that holds the spawner's object; the lists of spawned objects by tag last for the run.
namespace PrefabSpawner {

using Objects = std::vector<Handle<SceneObject>>;

// Made on first use, from the template "PrefabSpawner" if there is one. None is made once the run is ending.
Handle<PrefabSpawnerInstance> Instance();

// An active instance without a parent. None when there is no such template.
Handle<SceneObject> Spawn(Handle<SceneObject> prefab, Vector3 position, Quaternion rotation);
Handle<SceneObject> Spawn(std::string_view resourceName, Vector3 position, Quaternion rotation);
// Parks an object that was spawned, and destroys any other.
void Destroy(Handle<SceneObject> object);

// One instance in each frame. The caller starts the routine on a component of its own.
Routine PrePopulateCache(Handle<SceneObject> prefab, int minimumCount);
Routine PrePopulateCache(std::string resourceName, int minimumCount);

// One cache in each frame, the newest first. Instances in use are destroyed too.
void EmptyCache(std::function<void()> onComplete = {});
Routine EmptyCacheCoroutine(std::function<void()> onComplete = {});
// At once.
void EmptyObjectFromCache(Handle<SceneObject> prefab);
// Parked and in use.
int numObjectsCached();

// These three leave an untagged object alone.
void AddObjectToTaglist(Handle<SceneObject> object);
void removeObjectFromTaglist(Handle<SceneObject> object);
void changeTagOnObject(Handle<SceneObject> object, std::string newTag);

// An object that is found switched off leaves its list for good. Of several tags, the last comes first.
Objects FindSceneObjectsWithTag(std::string_view tag);
Objects FindSceneObjectsWithTag(std::span<const std::string> tags);
// Appends.
void FindSceneObjectsWithTags(std::span<const std::string> tags, Objects& found);
// Points at the tag's own list, which lasts for the run and shows later changes.
void FindSceneObjectsWithTag(std::string_view tag, const Objects*& list);

}  // namespace PrefabSpawner
