#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"

// The clips of one model, held once for its root, each of its top nodes and all their copies.
class ClipList : public Asset {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;

  VELTO_REFLECT(ClipList, Asset, clips)
};
