/*
 * Turns the owner in the update and requests attacks in the fixed update, where the target must be
 * both in reach and ahead.
 */
#include "actors/ai/behaviours/behave_attack_melee.h"

#include "actors/ai/brain/brain_actor_base.h"
#include "core/data/global_defines.h"
#include "platform/geometry/random.h"
#include "platform/time/time.h"

void BehaveAttackMelee::OnUpdate() {
  // A brain with ranged attacks leaves the aiming to those.
  if (!_ownerBrain->_pHasAttacksRanged() && _ownerBrain->_pHasTargetValid()) FaceTarget();
}

void BehaveAttackMelee::OnFixedUpdate() {
  if (!_ownerBrain->_pHasTargetValid() || !IsTargetInReach()) return;
  // The delay holds only away from the destination: with 3 seconds, a request at 10 blocks the
  // next until 13. An owner that has arrived asks again in each fixed update.
  if (!_ownerBrain->_pIsAtCurrentDestination() && Time::Now() - _timeOfLastRequest < _movingAttackDelay) return;
  _timeOfLastRequest = Time::Now();
  // Ids count from 1, and the last of several is never drawn.
  _ownerBrain->RequestAttackMelee(Random::Int(1, _numMeleeAttacks));
}

bool BehaveAttackMelee::IsTargetInReach() const {
  using GameDefines::GlobalDefines::IsApproximately;
  constexpr float FACING_TOLERANCE = 0.15f;
  const TargetInfo target = _ownerBrain->_pTargetInfo();
  const Vector3 forward = _ownerBrain->_pOurForward();
  // Height is not compared. With a forward x of 0.6, a direction x of 0.7 passes and 0.8 fails.
  return target._distToTarget <= _rangeMelee && IsApproximately(target._dirToTarget.x, forward.x, FACING_TOLERANCE) &&
         IsApproximately(target._dirToTarget.z, forward.z, FACING_TOLERANCE);
}
