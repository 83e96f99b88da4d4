#pragma once

#include "actors/ai/brain/behave_base.h"

// The frame of the behaviours that move their owner: a state machine over the subclass's STATE enumeration, whose first
// member means unset. Pausing and shutting down return to that state and stop the owner, so whoever runs the behaviour
// next begins with a fresh move order.
class BehaveWithStates : public BehaveBase {
 protected:
  static constexpr int UNSET = 0;
  // Seconds before an owner that is standing still is sent after its target again.
  static constexpr float _cTimeBeforePathRePlan = 1.5f;

  virtual void UpdateState() = 0;
  // The entry action of the state that has just become current. In UNSET there may be no brain.
  virtual void EnterState() = 0;

  // The entry action may pop the behaviour, so nothing may follow this call.
  void SwitchToState(int state);
  // At full speed.
  void CreateMovementTowards(Vector3 point);
  // True once the owner has set off since the last move order, and then come to a halt. Ask in every update.
  bool HasStoppedAfterMoving();
  bool IsStalled() const;

  void OnUpdate() override;
  void OnPause() override { ReturnToUnset(); }
  void OnShutdown() override { ReturnToUnset(); }

  int _stateCurrent = UNSET;
  float _timerBehaviour = 0;  // seconds, over all its uses
  float _timerState = 0;

 private:
  void ReturnToUnset();

  bool _hasMoved = false;
};
