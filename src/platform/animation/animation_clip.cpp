/*
 * Takes a clip's length from each track's last key, so keys must be in time order.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

float AnimationClip::Length() const {
  constexpr float SHORTEST = 0.001f;
  float length = SHORTEST;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
  return length;
}
