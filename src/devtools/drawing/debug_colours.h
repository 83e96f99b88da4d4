#pragma once

#include "platform/geometry/color.h"

namespace Colors {
// The developer tools' yellow, which is a little warmer than the pure one.
inline constexpr Color WARM_YELLOW{1, 0.92156863f, 0.015686275f};
}  // namespace Colors
