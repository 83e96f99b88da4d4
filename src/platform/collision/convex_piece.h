#pragma once

#include <array>
#include <optional>

#include "platform/geometry/vector.h"

// The hull of a few points in the world, swollen by a radius. A sphere, a capsule, a box and a triangle are one each.
struct ConvexPiece {
  struct Overlap {
    Vector3 normal;  // the shortest way out
    float depth;
  };

  // How this piece lies in the other; none when they are apart.
  std::optional<Overlap> OverlapWith(const ConvexPiece& other) const;

  std::array<Vector3, 8> points{};
  int count = 0;
  float radius = 0;
};
