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
  realDelta = static_cast<float>(realSeconds);
  // Only game time is cut short: a stall must not throw the game forward, but what waits on real time waited.
  const double capped = std::min(realSeconds, LONGEST_FRAME);
  delta = _frameDelta = static_cast<float>(capped) * scale;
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
