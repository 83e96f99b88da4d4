/*
 * Turns the flat settings of a set into a Tween for one direction: the delays from the scene and
 * from code are added up, and a marker object's position replaces the matching vector. Length()
 * then gives the running time of that Tween.
 */
#include "navigation/screens/screen_object_transition_widget_properties.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace {

// The marker is read on each call, so one that has moved gives its new place the next time In() or
// Out() runs.
Vector3 PlaceOf(Handle<SceneObject> marker, Vector3 otherwise) { return marker ? marker->LocalPosition() : otherwise; }

}  // namespace

float ScreenObjectTransitionWidgetProperties::Tween::Length() const {
  const auto endOf = [](const auto& channel) { return channel.isAdjusted ? channel.delay + channel.duration : 0; };
  // With colour at delay 0.2 and position at delay 0, both lasting 0.5, the result is 0.7. With
  // nothing adjusted it is 0, and the leading 0.0f keeps negative delays from giving a negative
  // length.
  return std::max({0.0f, endOf(color), endOf(position), endOf(scale)});
}

auto ScreenObjectTransitionWidgetProperties::In() const -> Tween {
  return {autoTweenInOnScreenTransition,
          {adjustsColorIn, colorInDelay + _additionalDelayColorIn, colorInDuration, onColorEasing, onColorStart,
           onColorEnd},
          {adjustsPositionIn, positionInDelay + _additionalDelayPosIn, positionInDuration, onPositionEasing,
           PlaceOf(onScreenLocalTransformStart, onScreenLocalPosStart),
           PlaceOf(onScreenLocalTransformEnd, onScreenLocalPosEnd)},
          {adjustsScaleIn, scaleInDelay + _additionalDelayScaleIn, scaleInDuration, onScaleEasing,
           onScreenLocalScaleStart, onScreenLocalScaleEnd}};
}

auto ScreenObjectTransitionWidgetProperties::Out() const -> Tween {
  return {autoTweenOutOnScreenTransition,
          {adjustsColorOut, colorOutDelay + _additionalDelayColorOut, colorOutDuration, offColorEasing, offColorStart,
           offColorEnd},
          {adjustsPositionOut, positionOutDelay + _additionalDelayPosOut, positionOutDuration, offPositionEasing,
           PlaceOf(offScreenLocalTransformStart, offScreenLocalPosStart),
           PlaceOf(offScreenLocalTransformEnd, offScreenLocalPosEnd)},
          {adjustsScaleOut, scaleOutDelay + _additionalDelayScaleOut, scaleOutDuration, offScaleEasing,
           offScreenLocalScaleStart, offScreenLocalScaleEnd}};
}
