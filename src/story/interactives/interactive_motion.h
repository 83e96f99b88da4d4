#pragma once

#include "story/interactives/interaction_trigger.h"

// A trigger that answers with a canned motion of a fixed length. Any reset ends it.
class InteractiveMotion : public InteractionTrigger {
 public:
  void ResetObject() override;

 protected:
  void Tick() override;
  void OnTriggered() override;

  // Otherwise a trigger during the motion does nothing at all.
  virtual bool CanRestart() const { return true; }
  virtual float MotionTime() const = 0;
  virtual void OnMotionStarted() {}
  // From 0 to 1.
  virtual void ShowMotion(float ratio) = 0;
  virtual void OnMotionFinished() { ResetObject(); }

  // Between -1 and 1, in that many full cycles.
  static float Swing(float ratio, int numSwings);

 private:
  bool _isMoving = false;
  float _timer = 0;

  VELTO_REFLECT(InteractiveMotion, InteractionTrigger)
};
