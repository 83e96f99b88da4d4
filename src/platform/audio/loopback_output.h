#pragma once

#include <utility>
#include <vector>

#include "platform/audio/openal_output.h"
#include "platform/geometry/vector.h"

// Makes the real mix on the run's clock and keeps it, so that a test can hear what a player would.
class LoopbackOutput final : public OpenALOutput {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  LoopbackOutput();

  // What was mixed since it was last taken: x is the left channel and y the right.
  std::vector<Vector2> TakeMix() { return std::exchange(_mix, {}); }

 protected:
  void OnTimePassed(double realSeconds) override;

 private:
  std::vector<Vector2> _mix;
  double _framesOwed = 0;
};
