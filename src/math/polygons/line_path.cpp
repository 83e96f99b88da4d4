/*
 * Derives the shape of a vertex chain and draws it. After an edit, CheckProperties stores whether
 * the polygon is simple, then whether it is convex and which way it winds. TriangulatePolygon
 * relies on those stored results: it refuses a polygon that is not simple, and ClipFirstEar needs
 * the winding to tell a corner that sticks out from one that points in. The tests work on local x
 * and y, while the gizmos use scene positions.
 */
#include "math/polygons/line_path.h"

#include <algorithm>

#include "math/math_helper.h"
#include "math/sim_eq_solver.h"
#include "math/triangle_tests.h"
#include "platform/base/log.h"
#include "platform/geometry/random.h"
#include "platform/render/gizmos.h"

Vector3 LinePath::GenerateNewVertexPos(int beforeIndex) const {
  const std::vector<Vertex>& vertices = Vertices();
  const int count = NumVertices();
  if (count == 0) return Math::ZERO;
  if (count == 1) return vertices[0].LocalPos() + Math::RIGHT;
  // An index that does not exist means appending, so the step goes beyond the last vertex even on
  // a closed path.
  if (!HasVertex(beforeIndex)) return GenerateNewVertexPos(vertices[count - 2], vertices[count - 1], 1);
  if (beforeIndex == 0 && !_isClosed) return GenerateNewVertexPos(vertices[0], vertices[1], -1);
  // With 4 vertices and index 0 on a closed path, this pairs vertex 3 with vertex 0, the ends of
  // the closing edge.
  return GenerateNewVertexPos(vertices[(beforeIndex + count - 1) % count], vertices[beforeIndex], 0);
}

Vector3 LinePath::GenerateNewVertexPos(const Vertex& cv1, const Vertex& cv2, int relPos) {
  const float along = relPos > 0 ? 2 : relPos < 0 ? -1 : 0.5f;
  return MathHelper::LerpVector3(0, cv1.LocalPos(), 1, cv2.LocalPos(), along);
}

float LinePath::GetVertexAngleSign(Vector2 u, Vector2 v, bool isRelative) const {
  const float sign = Math::Sign(glm::dot(v, GetPerpVector(u)));
  return isRelative && _polygonDirection != 0 ? sign * _polygonDirection : sign;
}

std::vector<int> LinePath::TriangulatePolygon(bool isRandomize) const {
  if (!_isSimplePolygon) return {};
  const int count = NumVertices();
  const int offset = isRandomize ? Random::Int(0, count) : 0;
  std::vector<int> remaining(count);
  for (int i = 0; i < count; ++i) remaining[i] = (offset + i) % count;

  std::vector<int> triangles;
  while (remaining.size() > 3) {
    if (!ClipFirstEar(remaining, triangles)) {
      Log::Warning("[LinePath.Triangulate] Failed to find ear");
      break;
    }
  }
  // After a full run these are the last three vertices: a square gives one ear and this triangle,
  // so six indices. After a failed run, more vertices remain and only the first three are used.
  triangles.insert(triangles.end(), remaining.begin(), remaining.begin() + 3);
  return triangles;
}

void LinePath::DrawGizmos(bool isSelected) {
  for (int edge = 0; edge < NumEdges(); ++edge) {
    const Vector3 a = Vertices()[edge].ScenePos();
    const Vector3 b = Vertices()[(edge + 1) % NumVertices()].ScenePos();
    // Set again for each edge, because DrawEdgeDetails can leave another colour behind.
    Gizmos::SetColor(GIZMO_COLOUR.WithAlpha(isSelected ? 1 : GIZMO_UNSELECTED_ALPHA));
    Gizmos::DrawLine(a, b);
    if (isSelected) DrawEdgeDetails(a, b);
  }
}

void LinePath::OnEditorRefresh() {
  while (NumVertices() < _minVertices()) AddVertex();
}

void LinePath::CheckProperties() {
  // The convexity check reads the result of this one, so it has to come second.
  CheckSimplePolygon();
  CheckConvexPolygon();
}

void LinePath::CheckSimplePolygon() {
  _isSimplePolygon = Is2d() && _isClosed && NumVertices() >= 3 && !HasCrossingEdges();
}

bool LinePath::HasCrossingEdges() const {
  const int count = NumVertices();
  const auto isOnEdge = [](float along) { return MathHelper::IsInClosedRange(along, 0, 1); };
  MathHelper::SimEqSolver solver;
  for (int i = 0; i < count - 2; ++i) {
    // The closing edge is a neighbour of the first.
    const int end = i == 0 ? count - 1 : count;
    // Neighbouring edges share a vertex, which would count as a crossing, so the search starts two
    // edges on. With 4 vertices it compares edges 0 and 2, then 1 and 3.
    for (int j = i + 2; j < end; ++j) {
      // Solves for how far along each edge the two lines meet. Both shares within 0 to 1, ends
      // included, mean a crossing, so edges that merely touch count too.
      const Vector2 first = FlatEdge(i), second = FlatEdge(j), gap = FlatPos(j) - FlatPos(i);
      const auto crossing = solver.Solve({first.x, -second.x, gap.x, first.y, -second.y, gap.y});
      if (crossing && std::ranges::all_of(*crossing, isOnEdge)) return true;
    }
  }
  return false;
}

void LinePath::CheckConvexPolygon() {
  _isConvexPolygon = false;
  _polygonDirection = 0;
  if (!_isSimplePolygon) return;

  float totalTurn = 0;
  bool turnsLeft = false, turnsRight = false;
  for (int edge = 0; edge < NumVertices(); ++edge) {
    const Vector2 in = FlatEdge(edge), out = FlatEdge(edge + 1);
    // Asking the cross product keeps rounding in the angle from making a corner of a straight run.
    const bool isStraight = MathHelper::Vector2Cross(in, out) == 0 && glm::dot(in, out) > 0;
    const float turn = isStraight ? 0 : GetVertexAngleSign(in, out, false) * Math::Angle(in, out);
    turnsLeft |= turn < 0;
    turnsRight |= turn > 0;
    totalTurn += turn;
  }
  // An L shape walked clockwise has five right quarter turns and one left. The mixed signs make it
  // not convex, while the sum of four right turns still gives +1 for the direction.
  _isConvexPolygon = !(turnsLeft && turnsRight);
  _polygonDirection = Math::Sign(totalTurn);
}

bool LinePath::ClipFirstEar(std::vector<int>& remaining, std::vector<int>& triangles) const {
  const size_t count = remaining.size();
  for (size_t i = 0; i < count; ++i) {
    const int before = remaining[(i + count - 1) % count], tip = remaining[i], after = remaining[(i + 1) % count];
    const Vector2 a = FlatPos(before), b = FlatPos(tip), c = FlatPos(after);
    const auto blocksEar = [&](int other) {
      return other != before && other != tip && other != after &&
             VeltoPhysics::Collision2d::TriangleContainsPoint(a, b, c, FlatPos(other), false);
    };
    // A corner that turns against the polygon's winding is no ear, nor is one whose triangle holds
    // another remaining vertex, since cutting it off would cover ground outside the polygon.
    if (GetVertexAngleSign(b - a, c - b, true) < 0 || std::ranges::any_of(remaining, blocksEar)) continue;

    triangles.insert(triangles.end(), {before, tip, after});
    remaining.erase(remaining.begin() + i);
    return true;
  }
  return false;
}

// An arrowhead at the middle of the edge and, on a flat path, the lines of its width.
void LinePath::DrawEdgeDetails(Vector3 a, Vector3 b) const {
  constexpr int ARROW_RAYS = 6;
  const Vector3 along = Math::Normalized(b - a);
  const Vector3 side = Is2d() ? glm::cross(Owner().Forward(), along) : MathHelper::GeneratePerpVector3(along);
  const Vector3 third = Is2d() ? Owner().Forward() : glm::cross(along, side);

  const float arrowLength = 0.1f * glm::distance(a, b);
  // Half an arrow length past the middle, so the head is centred on it: on an edge of length 10
  // the tip lies at 5.5 and the rays reach back to 4.5.
  const Vector3 tip = (a + b + along * arrowLength) / 2.0f;
  const Vector3 ray = (third / 2.0f - along) * arrowLength;
  for (int i = 0; i < ARROW_RAYS; ++i) {
    Gizmos::DrawLine(tip, tip + MathHelper::RotateVector3(ray, along, 2 * Math::PI * i / ARROW_RAYS));
  }

  if (!Is2d() || _radius <= 0) return;
  Gizmos::SetColor(GIZMO_EDGE_COLOUR);
  for (const float offset : {_radius, -_radius}) Gizmos::DrawLine(a + side * offset, b + side * offset);
}
