#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ai/allegiance.h"
#include "core/data/global_defines.h"
#include "core/data/json/json_node.h"
#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

class ActorChild;
class BrainActorBase;
class MovementSystemBase;
class SquadBase;

// Something with health and an allegiance, which others find by its id. It owns a brain and a movement system, and
// drives them in that order. A subclass makes those two, and connects the brain's orders to its own way of moving.
class ActorBase : public Component {
 public:
  using DOnDeath = Event<ActorBase&>;
  using DOnTakeDamage = Event<ActorBase&>;
  using DOnTakeDamageStatic = Event<int /*idActor*/, float /*amount*/, EAllegiance>;
  // Ids only grow, so this is also the order in which the actors woke.
  using Registry = std::map<int, Handle<ActorBase>>;

  static constexpr int NO_ID = GameDefines::GlobalDefines::INVALID_ID;
  static constexpr float HEALTH_MAX_DEFAULT = 100;
  static constexpr float DEBUG_SPHERE_RADIUS = 0.25f;

  ActorBase();
  ~ActorBase() override;

  // None when there is no such template, or no actor on it.
  static Handle<ActorBase> CreateActor(std::string_view templateName, Vector3 position,
                                       Quaternion rotation = Math::IDENTITY);
  static Handle<ActorBase> FindActor(int idActor);
  // Walk a copy when the loop may make or destroy an actor.
  static const std::vector<int>& _pActorIds();
  static const Registry& _pDictActors() { return *_actorsDict; }

  // Fatal damage raises neither of the damage events.
  static DOnTakeDamageStatic& _pOnTakeDamageAnyActor() { return *_onTakeDamageAnyActor; }
  DOnTakeDamage& _pOnTakeDamageSpecificActor() { return _onTakeDamageSpecificActor; }
  DOnDeath& _pOnDeath() { return _onDeath; }

  int _pIdActor() const { return _idActor; }
  const JsonNode& _pDataActor() const { return _dataActor; }
  bool _pIsChild() const { return _isChildActor; }
  bool _pHasChildrenActors() const { return !_childrenActors.empty(); }
  bool _pIsInUse() const { return _inUse; }
  bool _pIsInCameraViewPart() const { return _isInCameraViewPart; }
  bool _pIsInCameraViewFull() const { return _isInCameraViewFull; }
  virtual bool _pIsPlayer() const { return _isPlayer; }
  virtual void _pIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }
  virtual bool _pIsAlive() const { return _alive && Owner().IsActive(); }
  // Whether others may sense it.
  virtual bool _pIsTargetable() const { return false; }
  virtual bool _pShouldDestroyOnDeath() const { return true; }

  float _pHealth() const { return _healthCurrent; }
  // Kept between 0 and the maximum. Writing 0 does not kill.
  void _pHealth(float health);
  virtual float _pHealthMax() const { return _healthMaxBase; }
  float _pHealthNormalised() const { return _pHealthMax() > 0 ? _healthCurrent / _pHealthMax() : 0; }

  virtual Vector3 _pPosition() const { return Owner().Position(); }
  virtual void _pPosition(Vector3 position) { Owner().SetPosition(position); }
  // Writing an axis turns the actor; a vector without a direction leaves it as it is.
  virtual Vector3 _pForward() const { return Owner().Forward(); }
  virtual void _pForward(Vector3 forward);
  virtual Vector3 _pRight() const { return Owner().Right(); }
  virtual void _pRight(Vector3 right);
  virtual Vector3 _pUp() const { return Owner().Up(); }
  virtual void _pUp(Vector3 up);
  // Where others aim.
  Vector3 _pTargetPos() const { return _targetMarker ? _targetMarker->Position() : _pPosition(); }
  Quaternion _pTargetRot() const { return (_targetMarker ? *_targetMarker : Owner()).Rotation(); }
  virtual Vector3 _pLookOrigin() const { return _lookOrigin ? _lookOrigin->Position() : _pTargetPos(); }

  // Measured over the last frame in which time passed.
  Vector3 _pVelocity() const { return _actorVelocity; }
  float _pSpeed() const { return _speedCurrent; }
  virtual bool _pIsMoving() const;

  // Null when the actor has none; otherwise they last as long as it does.
  BrainActorBase* _pBrain() const { return _brain.get(); }
  MovementSystemBase* _pMovementSystem() const { return _movementSystem.get(); }
  virtual EAllegiance _pAllegiance() const;
  bool _pHasTarget() const;
  bool _pHasTargetValid() const;

  bool _pIsMemberOfSquad() const { return static_cast<bool>(_squad); }
  Handle<SquadBase> _pSquad() const { return _squad; }
  // Leaves the old squad. To join a new one, use SquadBase::AddMember.
  void _pSquad(Handle<SquadBase> squad);

  // Brings the actor and its children to life. A child is initialised several times over.
  virtual void Initialise();
  void CreateAndInitialiseBrain();
  void CreateAndInitialiseMovementSystem();
  virtual void RegisterChildActor(Handle<ActorChild> child);
  virtual void Teleport(Vector3 position, Vector3 direction);

  // Everything after the amount is for subclasses. The dead take no damage.
  virtual void TakeDamage(float amount, Vector3 pos, Vector3 normal, int damagerActorId, bool quiet, int damageType);
  // A quiet death leaves nothing behind.
  virtual void OnDeath(bool quiet);
  virtual void OnChildActorDeath(ActorChild& /*child*/) {}
  // Destroys the actor's object.
  virtual void ReturnActor();

  // The brain's orders. The actor may change the position to one that it can reach.
  virtual void IssueMoveOrder(Vector3& /*position*/, float /*speedNormalised*/) {}
  virtual void StopAllMovement() {}

 protected:
  void OnCreated() override;
  void OnFirstFrame() override { Initialise(); }
  void OnDestroyed() override;
  void Tick() override;
  void FixedTick() override;
  void LateTick() override;
  void OnDrawGizmos() override;

  virtual JsonNode LookUpDataForActorTypeClass() { return nullptr; }
  virtual std::unique_ptr<BrainActorBase> CreateBrainForActorTypeClass();
  virtual std::unique_ptr<MovementSystemBase> CreateMovementSystemForActorTypeClass();
  virtual void NotifySpawnControllerOfDeathOrDespawn() {}
  // The place to keep the two camera flags current.
  virtual void UpdateInCameraView() {}

  float _healthMaxBase = HEALTH_MAX_DEFAULT;  // when negative, damage is ignored
  Handle<SceneObject> _targetMarker;
  Handle<SceneObject> _lookOrigin;
  std::vector<std::string> _prefabsOnDeath;  // names of templates
  Handle<SquadBase> _initialSquad;
  bool _renderDebugInfoActor = false;
  bool _renderDebugInfoBehaviours = false;
  bool _renderDebugInfoKnowledge = false;
  bool _isPlayer = false;

  bool _isChildActor = false;
  bool _isInCameraViewPart = true;
  bool _isInCameraViewFull = true;
  // At the end of the previous frame.
  Vector3 _actorLastForward;
  Vector3 _actorLastPos;

 private:
  void RememberPose();
  void MeasureVelocity();
  void SpawnPrefabsOnDeath() const;

  static inline RunLocal<int> _nextIdActor;
  static inline RunLocal<Registry> _actorsDict;
  static inline RunLocal<std::vector<int>> _actorsIds;
  static inline RunLocal<bool> _actorListDirty;
  static inline RunLocal<DOnTakeDamageStatic> _onTakeDamageAnyActor;

  int _idActor = NO_ID;
  bool _alive = true;
  bool _inUse = true;
  bool _firstUpdate = false;
  float _healthCurrent = 0;
  float _speedCurrent = 0;
  Vector3 _actorVelocity;
  JsonNode _dataActor;
  Handle<SquadBase> _squad;
  std::unique_ptr<BrainActorBase> _brain;
  std::unique_ptr<MovementSystemBase> _movementSystem;
  std::vector<Handle<ActorChild>> _childrenActors;  // those that are destroyed stay listed
  DOnDeath _onDeath;
  DOnTakeDamage _onTakeDamageSpecificActor;

  VELTO_REFLECT(ActorBase, Component, _healthMaxBase, _targetMarker, _lookOrigin, _prefabsOnDeath, _initialSquad,
                _renderDebugInfoActor, _renderDebugInfoBehaviours, _renderDebugInfoKnowledge, _isPlayer)
};
