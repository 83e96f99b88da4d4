/*
 * Passes each call on to the current run's Clock and keeps no state of its own; the setters hold
 * their values within limits.
 */
#include "platform/time/time.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace Time {
namespace {

// Together these bound the number of fixed steps in one frame.
constexpr float LARGEST_SCALE = 100;
// A frame adds at most 1/3 s times 100 to the backlog, which makes about 333,333 steps of this
// length.
constexpr float SHORTEST_FIXED_STEP = 1e-4f;

}  // namespace

float Now() { return static_cast<float>(Clock::Current().time); }
float Delta() { return Clock::Current().delta; }
float RealNow() { return static_cast<float>(Clock::Current().realTime); }
float RealDelta() { return Clock::Current().realDelta; }
int Frame() { return Clock::Current().frame; }
float Scale() { return Clock::Current().scale; }
// A negative scale or NaN fails the comparison and pauses the game.
void SetScale(float scale) { Clock::Current().scale = scale > 0 ? std::min(scale, LARGEST_SCALE) : 0; }
float FixedStep() { return Clock::Current().fixedStep; }
// The order of the arguments matters: std::max returns the first one when the second is NaN.
void SetFixedStep(float seconds) { Clock::Current().fixedStep = std::max(SHORTEST_FIXED_STEP, seconds); }

}  // namespace Time
