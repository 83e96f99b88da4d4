#pragma once

#include "platform/reflect/enums.h"

// The side that an actor fights on.
enum class EAllegiance { PLAYER, ENEMY, NEUTRAL };
VELTO_ENUM(EAllegiance, PLAYER, ENEMY, NEUTRAL)
