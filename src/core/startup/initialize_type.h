#pragma once

#include "platform/reflect/enums.h"

namespace VeltoEngine {

// When a component sets itself up: as it wakes, on its first frame, or only when its owner asks.
enum class EInitializeType { AWAKE, START, MANUAL };
VELTO_ENUM(EInitializeType, AWAKE, START, MANUAL)

}  // namespace VeltoEngine
