#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/ai/allegiance.h"
#include "actors/ai/brain/behaviour_ids.h"
#include "actors/ai/paths/vcs_info.h"
#include "actors/ai/target_info.h"
#include "core/data/json/json_node.h"

class BehaveBase;
class Knowledge;
class PathNodeGroup;
namespace KnowledgeSystem {
class KnowledgeSystemBase;
}

// Decides what an actor does; the actor owns and drives it. Its knowledge system picks a target, and then the top
// behaviour of each of its four stacks runs, giving move orders and requesting attacks.
// A subclass sets the allegiance, arrival range and default behaviours, and carries out the attacks.
class BrainActorBase : public Trackable {
 public:
  explicit BrainActorBase(Handle<ActorBase> ownerActor);
  ~BrainActorBase() override;

  Handle<ActorBase> _pOwnerActor() const { return _ownerActor; }
  const JsonNode& _pDataBrain() const { return _brainData; }
  virtual EAllegiance _pAllegiance() const { return _allegiance; }
  virtual void _pAllegiance(EAllegiance allegiance) { _allegiance = allegiance; }

  // The brain does nothing before Initialise, or after ShutDown or its owner's death.
  void Initialise();
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDrawGizmos();
  virtual void OnOwnerDeath();
  void ShutDown();
  // When the owner is destroyed.
  void Kill();

  // As of the last physics step.
  Vector3 _pOurPos() const { return _ourPos; }
  Vector3 _pOurForward() const { return _ourForward; }
  bool _pIsMoving() const;
  virtual float _pSpeedNormalised() const;
  float _pArrivalRange() const { return _arrivalRange; }
  void _pArrivalRange(float range) { _arrivalRange = range; }
  Vector3 _pDestinationPos() const { return _destinationPos; }
  void _pDestinationPos(Vector3 position) { _destinationPos = position; }
  virtual bool _pIsAtCurrentDestination() const { return _isAtDestination; }
  // The world's origin means that there is none.
  Vector3 _pHomePosition() const { return _homePosition; }
  void _pHomePosition(Vector3 position) { _homePosition = position; }
  // These two reach only a living owner.
  virtual void IssueMoveOrder(Vector3 destination, float speedNormalised);
  void StopAllMovement(bool force = false);

  int _pIdActorBestTarget() const { return _idActorBestTarget; }
  void _pIdActorBestTarget(int idActor);
  bool _pHasTarget() const;
  virtual bool _pHasTargetValid() const { return _pHasTarget() && _ownerActor; }
  TargetInfo _pTargetInfo() const { return _targetInfo; }
  void UpdateTarget();
  void UpdateTargetInfo();
  // Added to the threat of a known actor.
  virtual float ScoreKnowledgeBrainSpecific(const Knowledge& /*knowledge*/) const { return 0; }

  virtual bool _pHasAttacksRanged() const { return false; }
  virtual bool _pHasAttacksMelee() const { return false; }
  virtual bool _pAllowAmmoReflection() const { return false; }
  bool _pAttackRequestedMelee() const { return _attackRequestedMelee != 0; }
  void RequestAttackRanged() { _attackRequestedRanged = true; }
  void RequestAttackMelee(int meleeId) { _attackRequestedMelee = meleeId; }

  // Pauses the stack's top, or with `replace` pops it. None when nothing was pushed, as when the id already tops any
  // of the stacks. Set the behaviour up at once through the result: after it is popped it may serve another actor.
  Handle<BehaveBase> PushBehaviour(int behaviour, EBType type, bool replace);
  // This form pops a top with the same id instead of giving way to it.
  Handle<BehaveBase> PushBehaviour(std::shared_ptr<BehaveBase> behaviour, EBType type, bool replace);
  // Only a top can be popped.
  void PopBehaviour(int behaviour, EBType type);
  // Empties the stack.
  void RemoveBehaviour(EBType type);
  // Leaves a stack alone when its top is the default.
  void RevertToDefaultBehaviours(EBType type);
  int GetCurrentBehaviourFromType(EBType type) const;
  Handle<BehaveBase> _pMoveBehaviour() const;

  // A subclass extends both for the ids that it adds. What is unknown is logged, and gives NONE or null.
  virtual int GetBehaviourEnumFromNameString(std::string_view name) const;
  virtual std::shared_ptr<BehaveBase> CreateBehaviour(int behaviour) const;

  // Puts the owner on the group's head node and sets it walking, above whatever the MOVE stack holds.
  bool VogonConstructorScriptEnter(Handle<PathNodeGroup> group);
  bool VogonConstructorScriptPushBehaviour(int behaviour, bool replace);
  // The node that the walk reached becomes home.
  void VogonConstructorScriptExit();
  // None before the first walk.
  Handle<VcsInfo> _pVcsInfo() { return _vcsInfo ? &*_vcsInfo : nullptr; }

 protected:
  static constexpr size_t _cStartingNumOfBehaviours = 4;

  virtual void CreateAndInitialiseKnowledge();
  // An override calls this first, and then names its defaults.
  virtual void LookUpDefaultBehaviours();
  virtual void UpdateDefaultLookDirection();
  // An override acts on the requests, and then calls this to clear them.
  virtual void UpdateAttacks();

  int _attackRequestedMelee = 0;  // 0 for none
  bool _attackRequestedRanged = false;
  std::array<int, size_t(EBType::NUM_BTYPE)> _defaultBehaviours{};  // by EBType
  std::unique_ptr<KnowledgeSystem::KnowledgeSystemBase> _knowledgeSystem;

 private:
  // The top is last.
  using Stack = std::vector<std::shared_ptr<BehaveBase>>;

  // Null when the stack is empty or there is no such stack. A share keeps a behaviour alive while it pops itself.
  std::shared_ptr<BehaveBase> Top(EBType type) const;
  std::optional<EBType> FindStackToppedBy(int behaviour, EBType among) const;
  void RunTops(void (BehaveBase::*step)());
  void PopTop(EBType type);
  void PauseTop(EBType type);
  void PutOnTop(std::shared_ptr<BehaveBase> behaviour, EBType type);
  bool HasLivingOwner() const;
  bool IsWithinArrivalRange(Vector3 position) const;

  Handle<ActorBase> _ownerActor;
  JsonNode _brainData;
  EAllegiance _allegiance = EAllegiance::NEUTRAL;
  bool _shouldUpdate = false;
  std::vector<Stack> _behaviour;  // by EBType, once initialised

  int _idActorBestTarget = 0;
  bool _hadTarget = false;
  TargetInfo _targetInfo;

  Vector3 _ourPos;
  Vector3 _ourForward;
  Vector3 _destinationPos;
  Vector3 _homePosition;
  float _arrivalRange = 0;
  bool _isAtDestination = false;
  std::optional<VcsInfo> _vcsInfo;
};
