#pragma once

#include "platform/reflect/enums.h"

// The quality tier chosen for the device.
enum class Fidelity { High, Normal, Low, Count, None };
VELTO_ENUM(Fidelity, High, Normal, Low, Count, None)
