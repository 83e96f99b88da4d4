#pragma once

#include <algorithm>
#include <cstdint>

// Stops at the ends of the 32-bit range: amounts come from storage and from long absences, and may be anything.
constexpr int32_t SaturatingAdd(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}
