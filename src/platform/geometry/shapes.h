#pragma once

#include <optional>

#include "platform/geometry/vector.h"

// On the screen it counts from the bottom left, in the GUI from the top left.
struct Rect {
  static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.0f; }
  // The far edges are outside.
  bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
  bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
  // Without width or height when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  // By that much on every side.
  Rect Grown(float margin) const { return FromCorners(Min() - margin, Max() + margin); }
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

// A box along the axes. Its faces count as inside.
struct Bounds {
  static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  bool Contains(Vector3 point) const { return Overlaps({point, Math::ZERO}); }
  bool Overlaps(const Bounds& other) const;
  void Include(Vector3 point) { Include(Bounds{point, Math::ZERO}); }
  void Include(const Bounds& other);
  // The smallest box around this one after the transform.
  Bounds Transformed(const Matrix4& matrix) const;
  bool operator==(const Bounds&) const = default;

  Vector3 center;
  Vector3 extents;  // half the size
};

struct Ray {
  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(Math::Normalized(towards)) {}

  Vector3 PointAt(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction;
};

// The points p with dot(normal, p) + distance = 0.
struct Plane {
  static Plane Through(Vector3 point, Vector3 normal);

  // Positive on the side that the normal points to.
  float DistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }
  // How far along the ray the plane lies; none when the ray runs beside it or away from it.
  std::optional<float> Raycast(const Ray& ray) const;

  Vector3 normal;
  float distance = 0;
};
