/*
 * Draws filled triangles, quads and ring sectors, each with an optional outline. Triangles and
 * quads share DrawPolygon, while a sector plots its two arcs into one fixed buffer, places them,
 * then fills the band between them. Lines go straight to Immediate, so the line function chosen in
 * DebugDraw does not affect them, yet a shape drawn on its own still uses that choice up. Without
 * the shader nothing is drawn.
 */
#include <algorithm>
#include <array>
#include <span>

#include "devtools/drawing/debug_draw.h"
#include "platform/base/log.h"
#include "platform/render/immediate.h"
#include "platform/render/shader.h"

namespace DebugDraw {
namespace {

constexpr int _vertexBufferSize = 64;

using Points = std::span<const Vector3>;

void MapPoints(std::span<Vector3> points, const DTransformPoint& transformPoint) {
  if (!transformPoint) return;
  for (Vector3& point : points) point = transformPoint(point);
}

void DrawStrip(Points points, Color colour) {
  // The strip is left open, and a single point draws nothing.
  for (size_t i = 1; i < points.size(); ++i) Immediate::DrawLine(points[i - 1], points[i], colour);
}

void DrawPolygon(std::span<Vector3> corners, Color faceColour, Color edgeColour,
                 const DTransformPoint& transformPoint) {
  const auto shape = BeginShape();
  if (!CheckMaterial()) return;
  // Changes the corners in place, before both the face and the outline are drawn from them. The
  // callers pass arrays of their own.
  MapPoints(corners, transformPoint);
  if (faceColour.a > 0) {
    // A fan from corner 0: a quad becomes (0, 1, 2) and (0, 2, 3). This fills the outline properly
    // only if the corners are convex and in order.
    for (size_t i = 2; i < corners.size(); ++i) {
      Immediate::DrawTriangle(corners[0], corners[i - 1], corners[i], faceColour);
    }
  }
  if (edgeColour.a > 0) {
    DrawStrip(corners, edgeColour);
    Immediate::DrawLine(corners.back(), corners.front(), edgeColour);
  }
}

// How many points a sector's two arcs get: at least one each, and together no more than the buffer holds.
std::pair<int, int> CountArcPoints(float innerEdges, float outerEdges) {
  // An arc has one more point than edges, and abs allows for a negative sweep. The counts stay
  // floats until they are known to fit, as converting a float too large for int is undefined.
  const float wantedInner = std::ceil(std::abs(innerEdges)) + 1;
  const float wantedOuter = std::ceil(std::abs(outerEdges)) + 1;
  if (wantedInner + wantedOuter <= _vertexBufferSize) return {int(wantedInner), int(wantedOuter)};

  // Shrinks both arcs in proportion. Wanting 51 and 101 points gives a ratio of 0.505, then 42
  // outer and 21 inner, 63 in all.
  const float ratio = wantedInner / wantedOuter;
  const int outer = std::max(Math::FloorToInt(_vertexBufferSize / (ratio + 1)), 1);
  const int inner = std::max(Math::FloorToInt(ratio * static_cast<float>(outer)), 1);
  if (inner <= _vertexBufferSize - outer) return {inner, outer};

  // Reached when the outer count was raised to 1: wanting 1000 inner and 1 outer ends as 63 and 1.
  Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Vertex buffer still too small after attempted fix");
  const int fittingOuter = std::min(outer, _vertexBufferSize - 1);
  return {_vertexBufferSize - fittingOuter, fittingOuter};
}

void PlotArc(std::span<Vector3> points, float radius, float startAngle, float sweep) {
  // A lone point sits at startAngle, and the test avoids dividing by 0.
  const float step = points.size() > 1 ? sweep / static_cast<float>(points.size() - 1) : 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const float angle = startAngle + step * static_cast<float>(i);
    points[i] = Vector3(std::cos(angle), std::sin(angle), 0) * radius;
  }
}

// Walks along the outer arc, while the inner one keeps pace.
void FillBetween(Points inner, Points outer, Color colour) {
  // With 3 inner and 5 outer points the ratio is 0.6, and the inner index goes 0, 1, 2, 2. Each
  // step of either arc adds one triangle, here 2 + 4.
  const float ratio = static_cast<float>(inner.size()) / static_cast<float>(outer.size());
  const size_t lastInner = inner.size() - 1;
  size_t previous = 0;
  for (size_t m = 0; m + 1 < outer.size(); ++m) {
    const float abreast = ratio * static_cast<float>(m);
    if (abreast >= static_cast<float>(inner.size())) {
      Log::Warning(Format("[DebugDraw.DrawCircleSectorImmediate] Inner vertex overflow for outer vertex {}", m));
      return;
    }
    const size_t i = std::min<size_t>(Math::CeilToInt(abreast), lastInner);
    if (i != previous) Immediate::DrawTriangle(outer[m], inner[previous], inner[i], colour);
    Immediate::DrawTriangle(outer[m], inner[i], outer[m + 1], colour);
    previous = i;
  }
  // Closes the end when the inner walk stops short. With 3 points on each arc the loop reaches
  // inner point 1, and this adds the triangle up to point 2.
  if (previous != lastInner) Immediate::DrawTriangle(outer.back(), inner[previous], inner.back(), colour);
}

}  // namespace

bool CheckMaterial() { return Shader::Find("DebugDrawShader") != nullptr; }

void DrawTriImmediate(Vector3 c0, Vector3 c1, Vector3 c2, Color faceColour, Color edgeColour,
                      const DTransformPoint& transformPoint) {
  std::array corners{c0, c1, c2};
  DrawPolygon(corners, faceColour, edgeColour, transformPoint);
}

void DrawQuadImmediate(Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3, Color faceColour, Color edgeColour,
                       const DTransformPoint& transformPoint) {
  std::array corners{c0, c1, c2, c3};
  DrawPolygon(corners, faceColour, edgeColour, transformPoint);
}

void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const DTransformPoint& transformPoint) {
  const auto shape = BeginShape();
  if (!CheckMaterial() || !(maxEdgeLength > 0)) return;

  const float sweep = endAngle - startAngle;
  // Angle times radius is the arc's length. A sweep of pi at radius 2 with edges of 0.5 needs 13
  // edges, so 14 points.
  const auto [innerCount, outerCount] =
      CountArcPoints(sweep * innerRadius / maxEdgeLength, sweep * outerRadius / maxEdgeLength);
  std::array<Vector3, _vertexBufferSize> buffer;
  const std::span<Vector3> points = std::span(buffer).first(innerCount + outerCount);
  // Both spans look into the same buffer, so the loop over points below places both arcs.
  const std::span<Vector3> inner = points.first(innerCount), outer = points.last(outerCount);
  PlotArc(inner, innerRadius, startAngle, sweep);
  PlotArc(outer, outerRadius, startAngle, sweep);
  // The mapping comes after this, so transformPoint receives points already turned and moved.
  for (Vector3& point : points) point = rotation * point + position;
  MapPoints(points, transformPoint);

  if (fillColour.a > 0) FillBetween(inner, outer, fillColour);
  if (edgeColour.a > 0) {
    DrawStrip(inner, edgeColour);
    DrawStrip(outer, edgeColour);
    // These two lines join the arcs at the start and end angles, which closes the outline.
    Immediate::DrawLine(inner.front(), outer.front(), edgeColour);
    Immediate::DrawLine(inner.back(), outer.back(), edgeColour);
  }
}

}  // namespace DebugDraw
