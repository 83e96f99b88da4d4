#pragma once

#include <cstdint>
#include <optional>

#include "platform/time/date_time.h"

// The run's clocks. The engine advances them once a frame; game code reads them through Time.
class Clock {
 public:
  static constexpr double LONGEST_FRAME = 1.0 / 3;

  static Clock& Current();

  void BeginFrame(double realSeconds);
  // True while another fixed step is due. Until it answers false, the delta is that of the fixed step.
  bool BeginFixedStep();

  // From now on the date moves only with the frames.
  void SetManualDate(DateTime utc);
  std::optional<DateTime> ManualDate() const;

  // Kept in double precision so that long runs do not drift.
  double time = 0;
  double realTime = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  int frame = 0;

 private:
  float _frameDelta = 0;
  double _fixedStepBacklog = 0;
  std::optional<DateTime> _manualDate;
  double _manualDateSetAt = 0;
};
