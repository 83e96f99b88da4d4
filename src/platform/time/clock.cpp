#include "platform/time/clock.h"

#include <algorithm>

#include "platform/base/run_local.h"

Clock& Clock::Current() {
  static RunLocal<Clock> clock;
  return *clock;
}

void Clock::BeginFrame(double realSeconds) {
  ++frame;
  realTime += realSeconds;
  const double capped = std::min(realSeconds, LONGEST_FRAME);
  realDelta = static_cast<float>(capped);
  delta = _frameDelta = realDelta * scale;
  time += capped * scale;
  _fixedStepBacklog += capped * scale;
}

bool Clock::BeginFixedStep() {
  const bool isDue = _fixedStepBacklog >= fixedStep;
  if (isDue) _fixedStepBacklog -= fixedStep;
  delta = isDue ? fixedStep : _frameDelta;
  return isDue;
}

void Clock::SetManualDate(DateTime utc) {
  _manualDate = utc;
  _manualDateSetAt = realTime;
}

std::optional<DateTime> Clock::ManualDate() const {
  if (!_manualDate) return std::nullopt;
  return _manualDate->AddSeconds(realTime - _manualDateSetAt);
}
