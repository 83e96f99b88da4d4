#pragma once

#include "platform/scene/component.h"

// Marks where a streamed movie would be shown. This platform streams none.
class StreamingVideo : public Component {
  VELTO_REFLECT(StreamingVideo, Component)
};
