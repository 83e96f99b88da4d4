#pragma once

#include <vector>

#include "actors/ai/allegiance.h"
#include "actors/ai/brain/behaviour_ids.h"
#include "platform/base/handle.h"
#include "platform/base/run_local.h"
#include "platform/geometry/vector.h"

class ActorBase;
class BrainActorBase;

// One thing that a brain can be doing. The BehavePool and the stack that it is on share its ownership. An instance
// serves one actor after another, so OnShutdown must forget what belonged to the last, and be harmless twice.
// After anything that may pop it, such as Finish, a push or the owner's death, it has no brain.
class BehaveBase : public Trackable {
 public:
  BehaveBase();
  BehaveBase(const BehaveBase&) = delete;
  BehaveBase& operator=(const BehaveBase&) = delete;
  ~BehaveBase() override;

  // Every instance, in use or not.
  static const std::vector<BehaveBase*>& _pListBehaves() { return *_behaves; }

  // The behaviour id of its class.
  virtual int _pBehaviourType() const = 0;
  // Unique to this instance.
  int _pIdBehave() const { return _idBehave; }
  EBType _pBType() const { return _type; }
  void _pBType(EBType type) { _type = type; }
  Handle<BrainActorBase> _pOwnerBrain() const { return _ownerBrain; }
  // Also copies the brain's allegiance.
  void _pOwnerBrain(Handle<BrainActorBase> brain);
  bool _pHasOwner() const { return static_cast<bool>(_pOwnerActor()); }
  Handle<ActorBase> _pOwnerActor() const;
  virtual bool _pIsVcsBehaviour() const { return false; }
  virtual bool _pShouldPauseOnBuildPointActive() const { return true; }
  // While this holds there is a brain with a living owner, which the three update hooks may rely on.
  virtual bool _pShouldUpdate() const;

  // Each time that it is pushed.
  virtual void InitialiseData() {}
  virtual void OnDrawGizmos() {}
  void Update();
  void FixedUpdate();
  void LateUpdate();
  void Pause();
  void UnPause();
  void Shutdown();
  // Pops the first top of the brain's stacks that has this behaviour's id.
  virtual void Finish();

 protected:
  virtual void OnUpdate() = 0;
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnPause() {}
  virtual void OnUnPause() {}
  virtual void OnShutdown() {}

  // Copied only by an update, so a behaviour that needs a side and found none stays idle until it is pushed again.
  bool HasTakenSides() const { return _ownerAllegiance != EAllegiance::NEUTRAL; }
  // Turns the owner towards the point that its brain aims at.
  void FaceTarget() const;

  Vector3 _ourPosCurrent;
  Vector3 _ourPosLast;
  Vector3 _ourForward;
  EAllegiance _ownerAllegiance = EAllegiance::NEUTRAL;
  Handle<BrainActorBase> _ownerBrain;

 private:
  static inline RunLocal<int> _nextIdBehave;
  static inline RunLocal<std::vector<BehaveBase*>> _behaves;

  const int _idBehave = (*_nextIdBehave)++;
  EBType _type = EBType::NUM_BTYPE;
  bool _paused = false;
};
