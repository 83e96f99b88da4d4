#pragma once

#include <memory>

#include "platform/animation/clip_list.h"
#include "platform/scene/component.h"

// Lets a copy of a model know its clips. The model loader puts one on the root and on each top node, which share the
// list.
class ModelClips : public Component {
 public:
  std::shared_ptr<ClipList> list;

  VELTO_REFLECT(ModelClips, Component, list)
};
