#pragma once

#include <cmath>

#include "platform/geometry/color.h"

// Between a Color and amounts of light, which add up and are what model files store.
namespace Srgb {

inline float FromLinear(float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; }
inline float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

// Alpha passes through.
inline Color FromLinear(Vector4 v) { return {FromLinear(v.r), FromLinear(v.g), FromLinear(v.b), v.a}; }
inline Vector3 ToLinear(Color color) { return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)}; }

}  // namespace Srgb
