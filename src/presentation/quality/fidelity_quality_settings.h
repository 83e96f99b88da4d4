#pragma once

#include "platform/reflect/reflect.h"

enum class EShadowQuality { None = 0, Blob = 5, Realtime = 10 };
VELTO_ENUM(EShadowQuality, None, Blob, Realtime)

// What one quality tier asks of the engine.
struct FidelityQualitySettings {
  void Select() const;

  int _maxQueuedFrames = 0;
  EShadowQuality _shadows = EShadowQuality::None;
  int _qualityLevel = 0;
  float _fixedDeltaTime = -1;  // 0 or less keeps the step as it is

  VELTO_RECORD(FidelityQualitySettings, _maxQueuedFrames, _shadows, _qualityLevel, _fixedDeltaTime)
};
