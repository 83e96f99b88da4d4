/*
 * Advances a factor from 0 to 1 or back, and hands its eased value to Apply. Playing enables the
 * component, and Animate disables it at the end.
 */
#include "platform/ui/tween.h"

#include "platform/time/time.h"
#include "platform/ui/ui.h"

namespace {

float Ease(Tween::Curve curve, float t) {
  switch (curve) {
    case Tween::Curve::EASE_IN: return t * t;
    case Tween::Curve::EASE_OUT: return t * (2 - t);
    case Tween::Curve::EASE_IN_OUT: return t * t * (3 - 2 * t);
    case Tween::Curve::LINEAR: break;
  }
  return t;
}

}  // namespace

void Tween::SetFactor(float factor) {
  _factor = Math::Clamp01(factor);
  Apply(Ease(_curve, _factor));
}

void Tween::Play(bool isForward) {
  _isForward = isForward;
  SetFactor(_factor);
  SetEnabled(true);
}

void Tween::Animate() {
  const float end = _isForward ? 1 : 0;
  // With a duration of 0.5, a frame of 0.1 seconds moves the factor by 0.2. A duration of 0 jumps
  // to the end.
  SetFactor(_duration > 0 ? Math::MoveTowards(_factor, end, Time::RealDelta() / _duration) : end);
  if (_factor != end) return;

  // Comes before the handlers, so that one which plays the tween again is not undone.
  SetEnabled(false);
  UI::CallHandler(*this, _onFinished);
  _finished.Raise();
}
