#pragma once

#include "platform/geometry/color.h"
#include "platform/reflect/enums.h"
#include "platform/reflect/reflect.h"

// What a magic object can unlock. The names are part of the stored keys.
// clang-format off
enum class Unlockables {
  DRESS_01, DRESS_02, DRESS_05, DRESS_06, DRESS_07, DRESS_08, DRESS_10, DRESS_12,
  BALLOON_RED, BALLOON_GREEN, BALLOON_YELLOW, FLOWER_PURPLE, FLOWER_GREEN, FIDDLER_MUSIC_2, FIDDLER_MUSIC_3
};
VELTO_ENUM(Unlockables,
  DRESS_01, DRESS_02, DRESS_05, DRESS_06, DRESS_07, DRESS_08, DRESS_10, DRESS_12,
  BALLOON_RED, BALLOON_GREEN, BALLOON_YELLOW, FLOWER_PURPLE, FLOWER_GREEN, FIDDLER_MUSIC_2, FIDDLER_MUSIC_3)
// clang-format on

// A colour that is on offer only once its item is unlocked.
struct ColourLock {
  Unlockables _lock{};
  Color _colour;

  VELTO_RECORD(ColourLock, _lock, _colour)
};
