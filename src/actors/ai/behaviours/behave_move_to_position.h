#pragma once

#include "actors/ai/behaviours/behave_with_states.h"

// Walks to the point that it is given after being pushed, and then pops itself.
class BehaveMoveToPosition : public BehaveWithStates {
 public:
  enum STATE { MTP_UNSET, MTP_MOVING, MTP_FINISHED, NUM_MTP_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::MOVE_TO_POSIITON; }
  // The world's origin means no point, and the behaviour waits for one.
  void _pMoveToPos(Vector3 point) { _moveToPos = point; }
  // Healing counts too.
  void _pFiniahOnDamage(bool finishOnDamage) { _finishOnDamage = finishOnDamage; }
  void _pFiniahOnThreat(bool finishOnThreat) { _finishOnThreat = finishOnThreat; }

  void InitialiseData() override;

 protected:
  void UpdateState() override;
  void EnterState() override;
  void OnShutdown() override;

 private:
  bool IsInterrupted() const;
  void UpdateUnset();
  void UpdateMoving();

  bool _finishOnDamage = false;
  bool _finishOnThreat = false;
  float _healthOnStart = 0;
  Vector3 _moveToPos;
};
