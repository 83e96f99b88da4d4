#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

// Lets a copy of a model know its clips. The model loader puts one on the root and on each top node.
class ModelClips : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;

  VELTO_REFLECT(ModelClips, Component, clips)
};
