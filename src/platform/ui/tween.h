#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

// Moves something between two values on real time. It is enabled exactly while it plays, so one that a scene leaves
// enabled plays by itself, and disabling one stops it where it is.
class Tween : public Component {
 public:
  enum class Curve { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT };
  VELTO_NESTED_ENUM(Curve, LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT)

  // Both go on from where it is.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }

  // 0 at the start and 1 at the end. Setting it shows at once.
  float Factor() const { return _factor; }
  void SetFactor(float factor);

  // At either end, after the handler that the scene names. The tween is disabled by then, and may be played again.
  Event<>& Finished() { return _finished; }

 protected:
  virtual void Apply(float blend) = 0;
  void Animate() override;

 private:
  void Play(bool isForward);

  float _duration = 0.5f;  // seconds
  Curve _curve = Curve::EASE_IN_OUT;
  std::string _onFinished;  // a name for UI::CallHandler

  Event<> _finished;
  float _factor = 0;
  bool _isForward = true;

  VELTO_REFLECT(Tween, Component, _duration, _curve, _onFinished, PlayForward, PlayReverse)
};
