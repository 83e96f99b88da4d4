#pragma once

#include <string>
#include <vector>

#include "platform/animation/keyframe.h"
#include "platform/content/asset.h"

// The keyframes of one value of one object.
struct AnimationTrack {
  // From the object that plays the clip.
  std::string path = ".";
  // "position", "rotation", "scale", "active", or a component's class and member, such as "Light.color".
  // A rotation is three angles, which may count whole turns, or the x, y, z and w of a quaternion.
  std::string property{};
  std::vector<Keyframe> keys{};
  // Set for a model's tracks, since a scene may use just a part of the model.
  bool mayLackObject = false;

  VELTO_RECORD(AnimationTrack, path, property, keys)
};

// A named motion, from a model or written in JSON. Animators and clip players share it, and it never changes once
// one of them has taken it.
class AnimationClip : public Asset {
 public:
  // In seconds, up to the last key. Always above 0.
  float Length() const;

  std::vector<AnimationTrack> tracks;
  bool loops = false;

  VELTO_REFLECT(AnimationClip, Asset, tracks, loops)
};
