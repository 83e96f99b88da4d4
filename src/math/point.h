#pragma once

#include <cstdint>
#include <functional>

#include "platform/reflect/reflect.h"

// A cell of a grid. Arithmetic works component by component, and division truncates towards zero.
struct Point {
  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator*(Point o) const { return {x * o.x, y * o.y}; }
  constexpr Point operator/(Point o) const { return {x / o.x, y / o.y}; }
  constexpr Point operator*(int32_t factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(int32_t divisor) const { return {x / divisor, y / divisor}; }
  bool operator==(const Point&) const = default;

  // The product, which wraps around.
  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
  }

  int32_t x = 0;
  int32_t y = 0;

  VELTO_RECORD(Point, x, y)
};

template <>
struct std::hash<Point> {
  size_t operator()(Point point) const { return static_cast<size_t>(point.GetHashCode()); }
};
