/*
 * Forwards the pooling calls to a single PrefabSpawnerInstance, made on demand, and keeps lists of
 * the spawned objects by tag beside it. A spawn by name first turns the name into a template; both
 * kinds of spawn then take an object from the spawner and list it under its tag. Destroy goes the
 * other way, off the list first and then back to the spawner. The searches read the lists and drop
 * stale entries as they go.
 */
#include "presentation/pools/prefab_spawner.h"

#include <algorithm>
#include <map>

#include "platform/base/run_local.h"
#include "platform/content/resources.h"
#include "platform/engine/application.h"
#include "platform/scene/scene.h"
#include "presentation/pools/prefab_spawner_instance.h"

namespace PrefabSpawner {
namespace {

constexpr std::string_view SPAWNER_NAME = "PrefabSpawner";

struct TagKeeper {
  Objects objectsWithTag;
};

// Instance() tests this handle to decide whether a spawner must be made, so a new one follows when
// the old object has gone with its scene.
RunLocal<Handle<SceneObject>> prefabSpawnerInstance;
RunLocal<Handle<PrefabSpawnerInstance>> prefabSpawnerScript;
// Callers keep pointers to the lists, so entries neither move nor go.
RunLocal<std::map<std::string, TagKeeper, std::less<>>> objectsWithTags;
// Spares a spawn by name the building of a path.
RunLocal<std::map<std::string, Handle<SceneObject>, std::less<>>> resourcesPrefabs;

// A failed load is not stored, so the next call for that name tries again.
Handle<SceneObject> FindPrefab(std::string_view resourceName) {
  if (const auto found = resourcesPrefabs->find(resourceName); found != resourcesPrefabs->end()) return found->second;
  const Handle<SceneObject> prefab = Resources::LoadTemplate(resourceName);
  if (prefab) resourcesPrefabs->emplace(resourceName, prefab);
  return prefab;
}

// Either way the result carries the component: a template that lacks it has one added.
PrefabSpawnerInstance& MakeSpawner() {
  const Handle<SceneObject> prefab = Resources::LoadTemplate(SPAWNER_NAME);
  SceneObject& object = prefab ? Instantiate(*prefab) : SceneObject::Create(std::string(SPAWNER_NAME));
  const Handle<PrefabSpawnerInstance> own = object.GetComponent<PrefabSpawnerInstance>();
  return own ? *own : object.AddComponent<PrefabSpawnerInstance>();
}

bool IsTagged(Handle<SceneObject> object) { return object && object->Tag() != SceneObject::UNTAGGED; }

// Looks up by view and builds a string only when the tag is new. A tag that nothing bears yet gets
// an empty list, so a caller can hold a pointer to it before the first object arrives.
Objects& ListOf(std::string_view tag) {
  const auto found = objectsWithTags->find(tag);
  return (found != objectsWithTags->end() ? found->second : (*objectsWithTags)[std::string(tag)]).objectsWithTag;
}

// Changes the stored list itself, so a search made while someone walks the same list can
// invalidate their iterators.
Objects& PrunedListOf(std::string_view tag) {
  Objects& list = ListOf(tag);
  std::erase_if(list, [](Handle<SceneObject> object) { return !object || !object->IsActiveSelf(); });
  return list;
}

void ListUnderItsTag(Handle<SceneObject> object) {
  Objects& list = ListOf(object->Tag());
  if (std::ranges::find(list, object) == list.end()) list.push_back(object);
}

}  // namespace

// The spawner is initialised before it is returned, because its caches are set up under the group
// that initialise() stores. While the application is not playing, this returns whatever handle is
// left, which may be null.
Handle<PrefabSpawnerInstance> Instance() {
  if (!*prefabSpawnerInstance && Application::IsPlaying()) {
    *prefabSpawnerScript = MakeSpawner();
    *prefabSpawnerInstance = (*prefabSpawnerScript)->Owner();
    (*prefabSpawnerScript)->initialise();
  }
  return *prefabSpawnerScript;
}

// Listing comes after the object has been switched on. A tagged object that hands itself back
// while waking is therefore still listed, until the next search for its tag drops it as inactive.
Handle<SceneObject> Spawn(Handle<SceneObject> prefab, Vector3 position, Quaternion rotation) {
  if (!prefab || !Instance()) return nullptr;
  const Handle<SceneObject> instance = Instance()->Spawn(prefab, position, rotation);
  AddObjectToTaglist(instance);
  return instance;
}

Handle<SceneObject> Spawn(std::string_view resourceName, Vector3 position, Quaternion rotation) {
  return Spawn(FindPrefab(resourceName), position, rotation);
}

// The object leaves its list first, while its tag can still be read. Without a spawner there is
// nowhere to park it, so it is destroyed.
void Destroy(Handle<SceneObject> object) {
  removeObjectFromTaglist(object);
  if (Instance()) {
    Instance()->Destroy(object);
  } else if (object) {
    object->Destroy();
  }
}

Routine PrePopulateCache(Handle<SceneObject> prefab, int minimumCount) {
  if (prefab && Instance()) co_await Instance()->PrePopulateCache(prefab, minimumCount);
}

// Takes the name by value, since a routine outlives the call that starts it and a view could
// dangle by the time it is read.
Routine PrePopulateCache(std::string resourceName, int minimumCount) {
  co_await PrePopulateCache(FindPrefab(resourceName), minimumCount);
}

void EmptyCache(std::function<void()> onComplete) {
  if (Instance()) {
    Instance()->EmptyCache(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

// The inner routine gets an empty callback because onComplete is called here, once, whether or not
// there was a spawner to empty.
Routine EmptyCacheCoroutine(std::function<void()> onComplete) {
  if (Instance()) {
    Routine emptying = Instance()->EmptyCacheCoroutine({});
    co_await std::move(emptying);
  }
  if (onComplete) onComplete();
}

void EmptyObjectFromCache(Handle<SceneObject> prefab) {
  if (Instance()) Instance()->EmptyObjectFromCache(prefab);
}

int numObjectsCached() { return Instance() ? Instance()->NumObjectsCached() : 0; }

void AddObjectToTaglist(Handle<SceneObject> object) {
  if (IsTagged(object)) ListUnderItsTag(object);
}

void removeObjectFromTaglist(Handle<SceneObject> object) {
  if (IsTagged(object)) std::erase(ListOf(object->Tag()), object);
}

// The old tag leads to the list that holds the object, so the removal has to come before SetTag.
void changeTagOnObject(Handle<SceneObject> object, std::string newTag) {
  if (!IsTagged(object)) return;
  removeObjectFromTaglist(object);
  object->SetTag(std::move(newTag));
  ListUnderItsTag(object);
}

Objects FindSceneObjectsWithTag(std::string_view tag) { return PrunedListOf(tag); }

Objects FindSceneObjectsWithTag(std::span<const std::string> tags) {
  Objects found;
  FindSceneObjectsWithTags(tags, found);
  return found;
}

// Walks the tags backwards: for {"a", "b"} it appends b's objects and then a's. A tag given twice
// adds its objects twice.
void FindSceneObjectsWithTags(std::span<const std::string> tags, Objects& found) {
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
    const Objects& list = PrunedListOf(*tag);
    found.insert(found.end(), list.begin(), list.end());
  }
}

// Prunes only at this call. Through the pointer, objects switched off later stay visible until
// another search for the tag.
void FindSceneObjectsWithTag(std::string_view tag, const Objects*& list) { list = &PrunedListOf(tag); }

}  // namespace PrefabSpawner
