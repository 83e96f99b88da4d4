/*
 * Holds the settings of one transition set and hands them out as a Tween, which has the same shape
 * for both directions. In() and Out() build it from the public fields, which are listed for
 * reflection, plus the additional delays, which are not. Code that runs a tween can thus treat
 * colour, position and scale as three like channels, whichever fields they came from.
 */
#pragma once

#include <string>

#include "math/easing.h"
#include "platform/base/handle.h"
#include "platform/geometry/color.h"
#include "platform/geometry/vector.h"
#include "platform/reflect/reflect.h"

class SceneObject;

// One named way for a ScreenObjectTransitionWidget to come and go. "On" and "in" are the way in; "off" and "out" are
// the way out. Times are seconds of real time.
struct ScreenObjectTransitionWidgetProperties {
  // In() and Out() fill these fields by position, so their order matters: a swap of the two
  // floats, or of start and end, would still compile and give a wrong tween.
  template <class T>
  struct Channel {
    bool isAdjusted;
    float delay;
    float duration;
    Easing::EaseType easing;
    T start;
    T end;
  };

  // The settings of one direction, as they stand at this moment.
  struct Tween {
    // Until the last of the adjusted channels ends.
    float Length() const;

    // The set's autoTweenInOnScreenTransition or autoTweenOutOnScreenTransition, by direction.
    bool isAutomatic;
    Channel<Color> color;
    Channel<Vector3> position;
    Channel<Vector3> scale;
  };

  // Both return a copy, so a later change to a delay, a colour or a marker shows only in the next
  // Tween taken.
  Tween In() const;
  Tween Out() const;

  // What code adds to the delays that the scene sets.
  float _pAdditionalDelayPosIn() const { return _additionalDelayPosIn; }
  float _pAdditionalDelayPosOut() const { return _additionalDelayPosOut; }
  float _pAdditionalDelayColorIn() const { return _additionalDelayColorIn; }
  float _pAdditionalDelayColorOut() const { return _additionalDelayColorOut; }
  float _pAdditionalDelayScaleIn() const { return _additionalDelayScaleIn; }
  float _pAdditionalDelayScaleOut() const { return _additionalDelayScaleOut; }
  // Replaces the earlier extra delay instead of adding to it: with positionInDelay at 0.3, passing
  // 0.2 and then 0.1 gives In() a delay of 0.4.
  void _pAdditionalDelayPosIn(float delay) { _additionalDelayPosIn = delay; }
  void _pAdditionalDelayPosOut(float delay) { _additionalDelayPosOut = delay; }
  void _pAdditionalDelayColorIn(float delay) { _additionalDelayColorIn = delay; }
  void _pAdditionalDelayColorOut(float delay) { _additionalDelayColorOut = delay; }
  void _pAdditionalDelayScaleIn(float delay) { _additionalDelayScaleIn = delay; }
  void _pAdditionalDelayScaleOut(float delay) { _additionalDelayScaleOut = delay; }

  std::string setName = "Default";
  bool autoTweenInOnScreenTransition = true;
  bool autoTweenOutOnScreenTransition = true;
  // This flag and the next are not carried in a Tween, so code that needs them has to read them
  // from the set.
  bool setFullAlphaBeforeTweenIn = true;
  bool setZeroAlphaAfterTweenOut = true;

  // Off by default, as for colour and scale, so a new set has a Length() of 0 both ways until a
  // channel is switched on.
  bool adjustsPositionIn = false, adjustsPositionOut = false;
  Vector3 onScreenLocalPosStart, onScreenLocalPosEnd;
  Vector3 offScreenLocalPosStart, offScreenLocalPosEnd;
  // Where one is set, its local position stands for the matching vector.
  Handle<SceneObject> onScreenLocalTransformStart, onScreenLocalTransformEnd;
  Handle<SceneObject> offScreenLocalTransformStart, offScreenLocalTransformEnd;
  Easing::EaseType onPositionEasing = Easing::EaseType::Linear, offPositionEasing = Easing::EaseType::Linear;
  float positionInDelay = 0, positionOutDelay = 0;
  float positionInDuration = 0.5f, positionOutDuration = 0.5f;

  bool adjustsColorIn = false, adjustsColorOut = false;
  // The default colours fade white from transparent to opaque on the way in and back on the way
  // out, so switching the flags on is enough for a plain fade.
  Color onColorStart = Colors::WHITE.WithAlpha(0), onColorEnd = Colors::WHITE;
  Color offColorStart = Colors::WHITE, offColorEnd = Colors::WHITE.WithAlpha(0);
  Easing::EaseType onColorEasing = Easing::EaseType::Linear, offColorEasing = Easing::EaseType::Linear;
  float colorInDelay = 0, colorOutDelay = 0;
  float colorInDuration = 0.5f, colorOutDuration = 0.5f;

  bool adjustsScaleIn = false, adjustsScaleOut = false;
  Vector3 onScreenLocalScaleStart, onScreenLocalScaleEnd;
  Vector3 offScreenLocalScaleStart, offScreenLocalScaleEnd;
  Easing::EaseType onScaleEasing = Easing::EaseType::Linear, offScaleEasing = Easing::EaseType::Linear;
  float scaleInDelay = 0, scaleOutDelay = 0;
  float scaleInDuration = 0.5f, scaleOutDuration = 0.5f;

 private:
  // Left out of VELTO_RECORD below: these start at 0 and are set through the methods above.
  float _additionalDelayPosIn = 0, _additionalDelayPosOut = 0;
  float _additionalDelayColorIn = 0, _additionalDelayColorOut = 0;
  float _additionalDelayScaleIn = 0, _additionalDelayScaleOut = 0;

  VELTO_RECORD(ScreenObjectTransitionWidgetProperties, setName, autoTweenInOnScreenTransition,
               autoTweenOutOnScreenTransition, setFullAlphaBeforeTweenIn, setZeroAlphaAfterTweenOut, adjustsPositionIn,
               adjustsPositionOut, onScreenLocalPosStart, onScreenLocalPosEnd, offScreenLocalPosStart,
               offScreenLocalPosEnd, onScreenLocalTransformStart, onScreenLocalTransformEnd,
               offScreenLocalTransformStart, offScreenLocalTransformEnd, onPositionEasing, offPositionEasing,
               positionInDelay, positionOutDelay, positionInDuration, positionOutDuration, adjustsColorIn,
               adjustsColorOut, onColorStart, onColorEnd, offColorStart, offColorEnd, onColorEasing, offColorEasing,
               colorInDelay, colorOutDelay, colorInDuration, colorOutDuration, adjustsScaleIn, adjustsScaleOut,
               onScreenLocalScaleStart, onScreenLocalScaleEnd, offScreenLocalScaleStart, offScreenLocalScaleEnd,
               onScaleEasing, offScaleEasing, scaleInDelay, scaleOutDelay, scaleInDuration, scaleOutDuration)
};
