/*
 * Binds each track to a channel, one for each distinct value that clips move, so clips that move
 * the same value meet there. Mix gathers values in the channels without touching the scene, and
 * Apply then sets those that were mixed and clears their marks for the next pose.
 */
#include "platform/animation/pose_mixer.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"

void PoseMixer::AddClip(std::shared_ptr<const AnimationClip> clip, SceneObject& root) {
  BoundClip& bound = _clips.emplace_back(BoundClip{std::move(clip)});
  for (const AnimationTrack& track : bound.clip->tracks) {
    const Handle<SceneObject> object = root.Find(track.path);
    if (!object && track.mayLackObject) continue;
    try {
      // Caught just below, so one bad track is logged and the others still bind.
      if (!object) throw Error("there is no such object");
      bound.tracks.push_back(Bind(track, *object));
    } catch (const Error& error) {
      Log::Error(Format("The clip \"{}\" of {} cannot set \"{}\" of \"{}\": {}", bound.clip->Name(), root.Path(),
                        track.property, track.path, error.what()),
                 &root);
    }
  }
}

PoseMixer::BoundTrack PoseMixer::Bind(const AnimationTrack& track, SceneObject& object) {
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
    throw Error("it needs keys, in order of time");
  }
  const AnimatedValue target(object, track.property);
  const size_t channel = std::ranges::find(_channels, target, &Channel::target) - _channels.begin();
  if (channel == _channels.size()) _channels.push_back({target});
  // The keys are not copied: the span points into the clip, which BoundClip keeps alive. A
  // rotation whose first key has fewer than 4 numbers is read as angles.
  return {track.keys, channel, target.IsRotation() && track.keys.front().value.count < 4, target.IsFlag()};
}

void PoseMixer::Mix(size_t clip, float time, float weight) {
  for (BoundTrack& track : _clips[clip].tracks) {
    Vector4 value = SampleKeys(track.keys, time, track.cursor, track.isFlag);
    if (track.holdsAngles) {
      const Quaternion rotation = Math::Euler(value);
      value = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    Channel& channel = _channels[track.channel];
    // The first clip to reach a channel sets it outright, whatever its weight. A later one blends:
    // 10, then 20 at weight 0.25, gives 12.5.
    if (std::exchange(channel.isMixed, true)) {
      // A quaternion and its negative are the same rotation, so flipping the sign when the dot
      // product is negative makes the blend take the shorter way.
      const bool isLongWayRound = channel.target.IsRotation() && glm::dot(channel.value, value) < 0;
      value = Math::Lerp(channel.value, isLongWayRound ? -value : value, weight);
    }
    channel.value = value;
  }
}

void PoseMixer::Apply() {
  // By index, since what a track activates may add a clip.
  for (size_t i = 0; i < _channels.size(); ++i) {
    if (std::exchange(_channels[i].isMixed, false)) _channels[i].target.Set(_channels[i].value);
  }
}
