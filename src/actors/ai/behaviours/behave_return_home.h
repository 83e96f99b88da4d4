#pragma once

#include "actors/ai/behaviours/behave_with_states.h"

// Walks to the brain's home position, once there is one, and then pops itself or takes its owner out of the game.
class BehaveReturnHome : public BehaveWithStates {
 public:
  enum STATE { RH_UNSET, RH_MOVING, RH_FINISHED, NUM_RH_STATES };

  int _pBehaviourType() const override { return EBehaviourCore::RETURN_HOME; }
  void _pDestroyOnArrival(bool destroyOnArrival) { _destroyOnArrival = destroyOnArrival; }

 protected:
  void UpdateState() override;
  void EnterState() override;
  void OnShutdown() override;

 private:
  void UpdateUnset();
  void UpdateMoving();

  bool _destroyOnArrival = false;
  Vector3 _homePos;
};
