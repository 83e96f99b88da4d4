/*
 * Shifts and paces the states of a ClipPlayer once, on the first frame. A random offset is drawn
 * for each state separately.
 */
#include "presentation/scene/animation_offsetter.h"

#include "platform/animation/clip_player.h"
#include "platform/geometry/random.h"

void AnimationOffsetter::OnFirstFrame() {
  const Handle<ClipPlayer> player = GetComponent<ClipPlayer>();
  if (!player) return;
  for (ClipPlayer::State& state : player->States()) {
    state.normalizedTime = _randomOffset ? Random::Float() : offset;
    state.speed = timescale;
  }
}
