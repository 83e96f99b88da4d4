#pragma once

#include "platform/scene/component.h"

// Does nothing, and is known so that scenes which hold it load. FrameRateMonitor shows the frame rate.
class FPSCounter : public Component {
  VELTO_REFLECT(FPSCounter, Component)
};
