/*
 * Cuts a flat polygon into triangles and uses their areas as weights for random points.
 * Triangulate fills the index list and CalculateArea the matching list of signed areas, where
 * entry n belongs to indices 3n to 3n + 2. Queries and drawing go through FindTriangle or
 * ForEachTriangle, which skip triangles whose vertices no longer exist. Moving a vertex either
 * measures its triangles again or marks the areas dirty.
 */
#include "math/polygons/poly_area.h"

#include "core/util/triangle_lists.h"
#include "math/math_helper.h"
#include "math/triangle_tests.h"
#include "platform/base/log.h"
#include "platform/geometry/random.h"
#include "platform/render/gizmos.h"
#include "platform/render/immediate.h"

namespace Collision2d = VeltoPhysics::Collision2d;

template <class Match>
int PolyArea::FindTriangle(Match match) const {
  return Extensions::FindTriangle(_triangles, [&](int triangle, int a, int b, int c) {
    return HasVertex(a) && HasVertex(b) && HasVertex(c) && match(triangle, a, b, c);
  });
}

template <class Action>
void PolyArea::ForEachTriangle(Action action) const {
  FindTriangle([&](int triangle, int a, int b, int c) {
    action(triangle, a, b, c);
    // Never reporting a match keeps the search going through the whole list.
    return false;
  });
}

std::string PolyArea::_pLogTag() const { return Format("[PolyArea:{}] ", Name()); }

void PolyArea::Triangulate(bool isRandomize) {
  _triangles = TriangulatePolygon(isRandomize);
  CalculateArea();
}

void PolyArea::CalculateArea(const TriangleFilter& triFilter) {
  _totalArea = 0;
  if (_triangles.empty()) return;

  std::vector<float> areas(_triangles.size() / 3);
  // Stored areas can be kept only if they belong to a list of the same length; otherwise the
  // filter is ignored and every whole triangle is measured.
  const bool isFiltered = triFilter && _triAreas.size() == areas.size();
  ForEachTriangle([&](int triangle, int a, int b, int c) {
    // The old list is read here while the new one fills, so it is replaced only after the loop.
    // Kept areas are added up again too, as the total restarted at 0.
    areas[triangle] = isFiltered && !triFilter(triangle, a, b, c) ? _triAreas[triangle] : SignedArea(a, b, c);
    AddToTotalArea(triangle, areas[triangle]);
  });
  _triAreas = std::move(areas);
  _isAreaCalcDirty = false;
}

int PolyArea::ChooseRandomTriangle() const {
  const auto weightOf = [&](int triangle) {
    return triangle < std::ssize(_triAreas) ? std::abs(_triAreas[triangle]) : 0;
  };
  // The stored total may still include triangles that have lost a vertex.
  float total = 0;
  ForEachTriangle([&](int triangle, int, int, int) { total += weightOf(triangle); });
  if (_totalArea == 0 || total == 0) return -1;

  const float chosen = Random::Float(0, total);
  float sum = 0;
  // With areas 1 and 3 and a draw of 2.5, the running sum passes 1 and stops at 4, choosing
  // triangle 1. Both passes add the same weights in the same order, so even a draw equal to the
  // total finds a triangle.
  return FindTriangle([&](int triangle, int, int, int) { return chosen <= (sum += weightOf(triangle)); });
}

Vector3 PolyArea::ChooseRandomPoint() const {
  const int triangle = ChooseRandomTriangle();
  if (triangle < 0) return Owner().Position();

  Vector3 sum;
  float totalWeight = 0;
  for (const int corner : std::span(_triangles).subspan(3 * triangle, 3)) {
    const float weight = Random::Float();
    sum += weight * ScenePos(corner);
    totalWeight += weight;
  }
  // Dividing by the sum makes the weights add up to 1, which keeps the point within the triangle.
  return sum / totalWeight;
}

bool PolyArea::DoesContainScenePoint(Vector3 point) const {
  const Vector2 flat = Owner().InverseTransformPoint(point);
  const auto contains = [&](int, int a, int b, int c) {
    // Clipping a straight corner yields a triangle without area, which is left out of the
    // containment test.
    const bool hasArea = MathHelper::Vector2Cross(FlatPos(b) - FlatPos(a), FlatPos(c) - FlatPos(a)) != 0;
    return hasArea && Collision2d::TriangleContainsPoint(FlatPos(a), FlatPos(b), FlatPos(c), flat, false);
  };
  return FindTriangle(contains) >= 0;
}

bool PolyArea::DoesOverlapSceneRect(const Rect& rect, const std::function<Vector2(Vector3)>& transformTo2D) const {
  const auto mapped = [&](int vertIndex) { return transformTo2D(ScenePos(vertIndex)); };
  const auto overlaps = [&](int, int a, int b, int c) {
    return Collision2d::TriangleOverlapsRect(mapped(a), mapped(b), mapped(c), rect);
  };
  return transformTo2D && FindTriangle(overlaps) >= 0;
}

void PolyArea::ProcessTriangles(const std::function<void(int a, int b, int c)>& action) const {
  if (action) ForEachTriangle([&](int, int a, int b, int c) { action(a, b, c); });
}

void PolyArea::DrawGizmos(bool isSelected) {
  if (!isSelected || !_pIsTriangulated()) return LinePath::DrawGizmos(isSelected);

  Gizmos::SetColor(GIZMO_EDGE_COLOUR);
  ForEachTriangle([&](int, int a, int b, int c) {
    // Swaps the callback's own copies, so only the drawn winding flips and the stored triangles
    // stay as they are.
    if (_isFlipDebugRender) std::swap(a, b);
    Immediate::DrawTriangle(ScenePos(a), ScenePos(b), ScenePos(c), GIZMO_COLOUR * 0.25f);
    Gizmos::DrawLine(ScenePos(a), ScenePos(b));
    Gizmos::DrawLine(ScenePos(b), ScenePos(c));
    Gizmos::DrawLine(ScenePos(c), ScenePos(a));
  });
}

void PolyArea::OnCreated() {
  // Both settings come before the base call, which works out the polygon's properties; a path that
  // is not flat and closed would not count as simple.
  Is2d(true);
  IsClosed(true);
  LinePath::OnCreated();
}

void PolyArea::OnFirstFrame() {
  if (_pIsTriangulated()) return;
  Log::Warning(_pLogTag() + "Triangulating at run-time", &Owner());
  Triangulate(false);
}

void PolyArea::OnVertexPositionChanged(int vertIndex) {
  if (_isAreaCalcActive) {
    // Only triangles with the moved vertex as a corner are measured again.
    CalculateArea([=](int, int a, int b, int c) { return a == vertIndex || b == vertIndex || c == vertIndex; });
  } else {
    _isAreaCalcDirty = true;
  }
}

float PolyArea::SignedArea(int a, int b, int c) const {
  // Clockwise corners (0, 0), (0, 2) and (2, 2) give a cross product of 4 along forward, so an
  // area of +2.
  return 0.5f * glm::dot(glm::cross(ScenePos(a) - ScenePos(b), ScenePos(c) - ScenePos(b)), Owner().Forward());
}

void PolyArea::AddToTotalArea(int triangle, float area) {
  if (_totalArea != 0 && Math::Sign(area) != Math::Sign(_totalArea)) {
    Log::Warning(Format("{}Inconsistent vertex order in triangle {}", LOG_TAG, triangle), &Owner());
    // The first area that is not 0 sets the sign. With a total of 5, an area of -2 is added as 2,
    // making 7, while its stored entry stays -2.
    area = -area;
  }
  _totalArea += area;
}
