#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "presentation/pools/object_instantiator.h"

namespace VeltoEngine {

// Gets objects from an instantiator, places them, and keeps track of them until they or its owner want them despawned.
// Any notice may itself spawn or despawn.
class ObjectSpawner : public Component {
 public:
  class IOwner {
   public:
    virtual ~IOwner() = default;
    virtual void OnSpawned(SceneObject& object) = 0;
    virtual void OnDespawn(SceneObject& object) = 0;
    // Asked for every object in every frame.
    virtual bool IsWantDespawn(SceneObject& object) = 0;
  };

  // For a component of a spawned object.
  class ISpawnObject {
   public:
    virtual ~ISpawnObject() = default;
    virtual void OnSpawned() = 0;
    virtual void OnDespawn() = 0;
    virtual bool _pIsWantDespawn() const = 0;
  };

  class ISpawnPoints {
   public:
    virtual ~ISpawnPoints() = default;
    // The position comes in as the spawner's own. False declines, which ends the batch.
    virtual bool ChooseSpawnPoint(Vector3& position) = 0;
  };

  class SimpleSpawnPoint : public ISpawnPoints {
   public:
    explicit SimpleSpawnPoint(Vector3 pos = Math::ZERO) : _pos(pos) {}
    bool ChooseSpawnPoint(Vector3& position) override {
      position = _pos;
      return true;
    }

   private:
    Vector3 _pos;
  };

  using DOnSpawned = std::function<void(SceneObject&)>;

  // Called on waking. It forgets what was spawned before.
  void Initialize();
  bool _pIsValid() const { return static_cast<bool>(_objectInstantiatorInt); }

  Handle<SceneObject> SpawnObject(Vector3 position);
  void SpawnObjects(int count, Vector3 position, const DOnSpawned& onSpawned = {});
  // Null stands for the default spawn points, and without those for the spawner's own position.
  void SpawnObjects(int count, ISpawnPoints* spawnPoints, const DOnSpawned& onSpawned = {});

  void DespawnObject(Handle<SceneObject> object);
  // What the notices spawn meanwhile stays.
  void DespawnAll();

 protected:
  void OnCreated() override { Initialize(); }
  void Tick() override { UpdateObjects(); }

 private:
  static constexpr std::string_view LOG_TAG = "[ObjectSpawner] ";

  struct ObjectData {
    Handle<SceneObject> _sceneObject;
    Handle<ISpawnObject> _spawnObject;
  };

  void Compose();
  bool IsValidOrWarn() const;
  void WarnOfFailure(std::string_view text) const;
  Handle<SceneObject> SpawnObjectInt(Vector3 position, const DOnSpawned& onSpawned);
  // False when the object is not listed.
  bool TryDespawn(Handle<SceneObject> object);
  void NotifyDespawn(const ObjectData& data);
  void UpdateObjects();
  bool IsWantDespawn(const ObjectData& data);
  bool IsListed(Handle<SceneObject> object) const;

  Handle<SceneObject> _owner;
  Handle<SceneObject> _objectInstantiator;
  Handle<SceneObject> _objectContainer;  // becomes the parent of what is spawned
  Handle<SceneObject> _defaultSpawnPoints;
  bool _isFailedSpawnError = false;  // whether a failure to spawn is logged

  Handle<IOwner> _ownerInt;
  Handle<IObjectInstantiator> _objectInstantiatorInt;
  Handle<ISpawnPoints> _defaultSpawnPointsInt;
  bool _isCheckRespawn = false;
  std::vector<ObjectData> _objects;
  std::vector<ObjectData> _objectsToAsk;  // the frame's copy, kept for its memory

  VELTO_REFLECT(ObjectSpawner, Component, _owner, _objectInstantiator, _objectContainer, _defaultSpawnPoints,
                _isFailedSpawnError, DespawnAll)
};

}  // namespace VeltoEngine
