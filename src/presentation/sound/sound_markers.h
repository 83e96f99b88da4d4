#pragma once

#include "platform/scene/component.h"

// Components that a scene may carry as labels. They do nothing.

class SoundEffectAtPos : public Component {
  VELTO_REFLECT(SoundEffectAtPos, Component)
};

class StreamingAudio : public Component {
  VELTO_REFLECT(StreamingAudio, Component)
};
