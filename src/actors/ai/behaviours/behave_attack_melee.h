#pragma once

#include "actors/ai/brain/behave_base.h"

// Faces the brain's target, and requests a melee attack while it is close and straight ahead. It is idle until a
// subclass says how many attacks there are.
class BehaveAttackMelee : public BehaveBase {
 public:
  int _pBehaviourType() const override { return EBehaviourCore::ATTACK_MELEE; }
  bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && _pHasMeleeAttacks(); }
  bool _pHasMeleeAttacks() const { return _numMeleeAttacks > 0; }
  bool _pHasSpecialAttack() const { return _specialAttackIndex != -1; }

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;

  int _numMeleeAttacks = 0;
  int _specialAttackIndex = -1;
  float _rangeMelee = 5;
  float _movingAttackDelay = 3;  // seconds between requests while the owner is away from its destination

 private:
  bool IsTargetInReach() const;

  float _timeOfLastRequest = 0;
};
