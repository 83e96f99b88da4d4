#pragma once

#include "platform/scene/component.h"

// Removes its object some game time after its timer starts, shrinking it away first if asked. It resets nothing, so a
// recycled object comes back at the scale it shrank to.
class TimedDestroyer : public Component {
 public:
  void startTimer();
  void startTimer(float seconds, bool shrinks);
  // Hands the object back to the spawner that it came from, if any.
  void destroy();

  bool startTimerOnAwake = false;  // and whenever it is enabled
  float time = 0;
  bool doShrink = false;
  float shrinkTime = 0.2f;

 protected:
  void OnCreated() override { OnEnabled(); }
  void OnEnabled() override;
  void Tick() override;

 private:
  static constexpr float NOT_STARTED = -1;

  float _startTime = NOT_STARTED;
  Vector3 _shrinkVector;  // scale lost per second

  VELTO_REFLECT(TimedDestroyer, Component, startTimerOnAwake, time, doShrink, shrinkTime, destroy)
};
