#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animated_value.h"
#include "platform/animation/animation_clip.h"

// Ties clips to the objects that they move, mixes them into one pose and sets it. Each ClipDriver owns one.
class PoseMixer {
 public:
  // Clips are numbered in the order added. A track that leads nowhere is logged and left out.
  void AddClip(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

  // Lays a clip over what has been mixed so far. The weight counts only for values that both set.
  void Mix(size_t clip, float time, float weight = 1);
  // Sets what has been mixed, leaves everything else alone, and begins a new pose.
  void Apply();

 private:
  struct Channel {
    AnimatedValue target;
    Vector4 value{};
    bool isMixed = false;
  };

  struct BoundTrack {
    std::span<const Keyframe> keys;
    size_t channel;
    bool holdsAngles;
    bool isFlag;  // which changes only when its key comes, not half way there
    size_t cursor = 0;
  };

  struct BoundClip {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<BoundTrack> tracks{};
  };

  BoundTrack Bind(const AnimationTrack& track, SceneObject& object);

  std::vector<Channel> _channels;
  std::vector<BoundClip> _clips;
};
