/*
 * Turns the ratio that InteractiveMotion hands over into a pose, measured from the recorded
 * _startingPos. Jump, slide and rattle are back at rest at ratio 1, and the inherited finish then
 * resets them. Move and ascend override that finish and so stay where they end.
 */
#include "story/interactives/canned_motions.h"

#include "core/util/scene_extensions.h"
#include "story/interactives/sfx_trigger.h"

void InteractiveJump::ShowMotion(float ratio) {
  // Half a sine wave: 0 at the start, the full height at ratio 0.5 and 0 again at 1.
  Owner().SetLocalPosition(_startingPos + Math::UP * (_jumpHeight * std::sin(Math::PI * ratio)));
}

void InteractiveSlide::ShowMotion(float ratio) {
  Owner().SetLocalPosition(_startingPos + _slidePositionChange * Swing(ratio, _numSwings));
}

void InteractiveRattle::OnMotionStarted() {
  _pivot = SceneObject::Create("RattlePivot", Owner().Parent());
  _pivot->SetLocalPosition(Owner().LocalPosition() + _rattlePivotOffset);
  Owner().SetParent(_pivot);
}

void InteractiveRattle::ShowMotion(float ratio) {
  _pivot->SetLocalEulerAngles({0, 0, _rattleMaxDegrees * Swing(ratio, _numSwings)});
}

void InteractiveRattle::ResetObject() {
  if (_pivot) {
    // The old parent must be back before the base reset, which writes the starting pose as a local
    // one.
    Owner().SetParent(_pivot->Parent(), Keep::LOCAL_POSE);
    Extensions::hardDestroySceneObject(_pivot);
  }
  InteractiveMotion::ResetObject();
}

void InteractiveMove::OnMotionStarted() {
  // Read once, so a target that moves during the motion is not followed.
  if (_moveTarget) _targetPosition = _moveTarget->Position();
}

void InteractiveMove::ShowMotion(float ratio) {
  Owner().SetPosition(Easing::Ease(_ascensionEasing, ratio, 1, _startingPos, _targetPosition));
}

void InteractiveMove::OnMotionFinished() {
  if (_triggerOnDestination) _triggerOnDestination->Trigger();
}

void InteractiveAscend::ShowMotion(float ratio) {
  const Vector3 top = _startingPos + Math::Normalized(_ascentDirection) * _ascensionHeight;
  Owner().SetPosition(Easing::Ease(_ascensionEasing, ratio, 1, _startingPos, top));
}
