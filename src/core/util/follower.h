#pragma once

#include <algorithm>

// A value that chases a target, at one unit in `upTime` seconds when rising and in `downTime` when falling.
// A time of 0 jumps.
struct Follower {
  Follower(float secondsUp, float secondsDown) : upTime(secondsUp), downTime(secondsDown) {}

  void Update(float deltaTime) {
    if (value < target) {
      value = upTime == 0 ? target : std::min(value + deltaTime / upTime, target);
    } else if (value > target) {
      value = downTime == 0 ? target : std::max(value - deltaTime / downTime, target);
    }
  }

  float upTime;
  float downTime;
  float value = 0;
  float target = 0;
};
