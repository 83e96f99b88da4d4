/*
 * Sets the object's local rotation at each tick from three sine waves of the clock, replacing
 * whatever rotation it had.
 */
#include "story/props/balloon_sway.h"

#include "platform/geometry/random.h"
#include "platform/time/time.h"

void BalloonSway::OnCreated() {
  _phaseX = Random::Float();
  _phaseY = Random::Float();
  _phaseZ = Random::Float();
}

void BalloonSway::Tick() {
  const auto angle = [this](float speed, float phase) {
    // The phase shifts the clock in seconds. With a range of 10 and a speed of 0.5, a swing takes
    // 2 seconds and peaks at 10 degrees when time plus phase is 0.5.
    return _range * std::sin(2 * Math::PI * speed * (Time::Now() + phase));
  };
  Owner().SetLocalEulerAngles({angle(_speedX, _phaseX), angle(_speedY, _phaseY), angle(_speedZ, _phaseZ)});
}
