#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

class AnimationClip;

// Plays one of its clips, drawn at random, as it wakes and whenever it is enabled. It adds a ClipPlayer if it must.
class AnimateOnEnable : public Component {
 protected:
  void OnCreated() override { PlayRandomClip(); }
  void OnEnabled() override { PlayRandomClip(); }

 private:
  void PlayRandomClip();

  std::vector<std::shared_ptr<AnimationClip>> onEnableAnims;

  VELTO_REFLECT(AnimateOnEnable, Component, onEnableAnims)
};
