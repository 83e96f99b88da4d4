/*
 * Aiming and firing share one condition, but a request also waits until the target is within the
 * fire angle, so turning can begin well before shooting.
 */
#include "actors/ai/behaviours/behave_attack_ranged.h"

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"

void BehaveAttackRanged::OnUpdate() {
  if (ShouldAim()) FaceTarget();
}

void BehaveAttackRanged::OnFixedUpdate() {
  if (ShouldAim() &&
      Math::Angle(_ownerBrain->_pTargetInfo()._dirToTarget, _ownerBrain->_pOurForward()) <= _cFireAngle) {
    _ownerBrain->RequestAttackRanged();
  }
}

bool BehaveAttackRanged::ShouldAim() const { return !_pOwnerActor()->_pIsPlayer() && _ownerBrain->_pHasTargetValid(); }
