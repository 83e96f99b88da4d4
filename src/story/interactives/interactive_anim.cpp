/*
 * Plays one clip at a time and tells from its normalizedTime whether it is unplayed, running or
 * finished. OnTriggered chooses by that time, and Tick watches it to play the stop sound once for
 * each play.
 */
#include "story/interactives/interactive_anim.h"

#include "platform/base/error.h"
#include "platform/text/format.h"
#include "story/story_sounds.h"

void InteractiveAnim::OnCreated() {
  InteractionTrigger::OnCreated();
  if (!_animation) _animation = GetComponent<ClipPlayer>();
}

ClipPlayer::State& InteractiveAnim::GetAnim(int index) const {
  auto& clips = _animation->States();
  if (index < 0 || index >= std::ssize(clips)) throw Error(Format("{} has no clip {}", Owner().Path(), index));
  return clips[index];
}

void InteractiveAnim::OnTriggered() {
  InteractionTrigger::OnTriggered();
  const double time = GetAnim(_animIndex).normalizedTime;
  if (time > 0 && time < 1) return;
  if (time >= 1) {
    // With 3 clips, index 2 is followed by 0. The next clip may still stand at its end from an
    // earlier round, and so its time goes back to 0.
    _animIndex = (_animIndex + 1) % static_cast<int>(_animation->States().size());
    GetAnim(_animIndex).normalizedTime = 0;
  }
  if (_doSFXOnPlay) StorySounds::Play(_sfxOnInteract);
  _animation->Play(GetAnim(_animIndex).Name());
  _hasDoneStopSFX = false;
}

void InteractiveAnim::Tick() {
  InteractionTrigger::Tick();
  // The flag starts as true, which keeps the stop sound silent until a first clip has been played.
  if (_hasDoneStopSFX || GetAnim(_animIndex).normalizedTime < 1) return;
  _hasDoneStopSFX = true;
  if (_doSFXOnStop) StorySounds::Play(_sfxOnStop);
}
