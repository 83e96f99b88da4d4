#pragma once

#include "actors/ai/brain/behave_base.h"

// Faces the brain's target, and requests a ranged attack while it is roughly ahead. The player aims for itself.
class BehaveAttackRanged : public BehaveBase {
 public:
  int _pBehaviourType() const override { return EBehaviourCore::ATTACK_RANGED; }
  bool _pShouldUpdate() const override { return BehaveBase::_pShouldUpdate() && HasTakenSides(); }

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  static constexpr float _cFireAngle = 25;

  bool ShouldAim() const;
};
