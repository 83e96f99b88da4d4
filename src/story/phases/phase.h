#pragma once

#include "platform/reflect/enums.h"

// The five acts of the story. In a list of phases and in a reset, ANY stands for all of them.
enum class Phase { ANY, PHASE_1, PHASE_2, PHASE_3, PHASE_4, PHASE_5 };
VELTO_ENUM(Phase, ANY, PHASE_1, PHASE_2, PHASE_3, PHASE_4, PHASE_5)

// What the princess wishes for.
// clang-format off
enum class ThoughtBubbleContents {
  NONE, EXCLAMATION, DRESS, WIG, PRESENT_DRAGON, HORSE_BRUSH, CARROT, BALLOON_STAR, BALLON_HEART, FLOWERS, PRINCE,
  MUSIC, PRESENT_BOW, PRESENT_MASK, PRESENT_PURSE
};
VELTO_ENUM(ThoughtBubbleContents,
  NONE, EXCLAMATION, DRESS, WIG, PRESENT_DRAGON, HORSE_BRUSH, CARROT, BALLOON_STAR, BALLON_HEART, FLOWERS, PRINCE,
  MUSIC, PRESENT_BOW, PRESENT_MASK, PRESENT_PURSE)
// clang-format on
