#pragma once

#include "platform/geometry/vector.h"

namespace VeltoPhysics {

// A floor or a wall: the points p with dot(normal, p) = distance. It is a type of its own because the distance of a
// Plane has the other sign.
struct SurfacePlane {
  static SurfacePlane Through(Vector3 point, Vector3 normal) { return {normal, glm::dot(point, normal)}; }

  // Negative behind the surface.
  float HeightOf(Vector3 point) const { return glm::dot(point, normal) - distance; }
  Vector3 Project(Vector3 point) const { return point - HeightOf(point) * normal; }

  Vector3 normal;
  float distance = 0;
};

}  // namespace VeltoPhysics
