#pragma once

#include <vector>

#include "actors/ai/actor_base.h"

// A part of another actor with a brain of its own, such as a turret. It takes no damage, lives as long as the nearest
// actor above it does, stays where it was mounted and can turn within set ranges.
class ActorChild : public ActorBase {
 public:
  static constexpr float _cMoveLookDirAngle = 2.5f;
  static constexpr float OFFSET_LOOK_AT_POS = 50;

  static const std::vector<Handle<ActorChild>>& _pListActorChildChars() { return *_actorChilds; }
  // By the actor's id, not the child's.
  static Handle<ActorChild> FindActorChild(int idActor) { return FindActor(idActor).As<ActorChild>(); }

  int _pIdActorChildChar() const { return _idActorChildChar; }
  Handle<ActorBase> _pParentActor() const { return _parentActor; }
  bool _pIsAlive() const override;

  void OnDeath(bool quiet) override;
  virtual void FindAndRegisterWithParentActor();
  virtual void OnTeleport() { ResetLookDirection(/*force=*/true); }
  // Wishes to look straight ahead; with `force`, turns there at once.
  void ResetLookDirection(bool force);
  // Brings the rotation back into its ranges. A subclass calls this after aiming.
  void UpdateLookAtPos();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Tick() override;
  std::unique_ptr<BrainActorBase> CreateBrainForActorTypeClass() override;

  bool _forwardDirectionInverted = false;  // the model faces backwards
  // The least and the greatest local angle, between -180 and 180.
  Vector2 _xRotRange;
  Vector2 _yRotRange;
  Vector2 _zRotRange;
  bool _needToRegisterOnUse = true;

  Vector3 _currentRotation;
  Vector3 _originalForwardLocal;
  Vector3 _originalRightLocal;
  Vector3 _lookAtPosActual;
  Vector3 _lookAtPosDesired;

 private:
  static inline RunLocal<int> _nextIdActorChild;
  static inline RunLocal<std::vector<Handle<ActorChild>>> _actorChilds;

  Handle<ActorBase> _parentActor;
  int _idActorChildChar = 0;
  Vector3 _localPosition;

  VELTO_REFLECT(ActorChild, ActorBase, _forwardDirectionInverted, _xRotRange, _yRotRange, _zRotRange,
                _needToRegisterOnUse)
};
