/*
 * Breaks wire shapes into straight segments and sends each through DrawLine, which looks up the
 * line function to use. Shapes open a BeginShape scope, and scopes nest. When the outermost one
 * closes, the chosen line function is dropped, so a choice lasts for one whole shape, however many
 * lines it has. The choice and the nesting count are shared by all the shapes of a run.
 */
#include "devtools/drawing/debug_draw.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/render/gizmos.h"
#include "platform/render/immediate.h"
#include "platform/scene/transform.h"

namespace DebugDraw {
namespace {

constexpr int BOX_CORNERS = 8;
constexpr int FEWEST_RING_SEGMENTS = 4;

// In the order of EDrawLineFunc.
constexpr DDrawLineFunc _drawLineFuncs[] = {nullptr, DrawLine_Debug, DrawLine_Gizmos};
constexpr EDrawLineFunc _defaultDrawLineFunc = EDrawLineFunc::Debug;
RunLocal<EDrawLineFunc> _overrideDrawLineFunc;
RunLocal<int> _drawLineOverrideLock;  // how many shapes are being drawn, one inside the other

// Bit 2 of a corner's number is its side along X, bit 1 along Y and bit 0 along Z.
Vector3 CornerSigns(int corner) { return {corner & 4 ? 1 : -1, corner & 2 ? 1 : -1, corner & 1 ? 1 : -1}; }

// The centre goes through TransformPoint, but the offset is first multiplied by the world scale
// and then turned as a direction. At scale 2 an offset of (1, 1, 1) becomes (2, 2, 2) before it is
// turned.
Vector3 Place(Vector3 centre, Vector3 offset, const Transform* transform) {
  if (!transform) return centre + offset;
  return transform->TransformPoint(centre) + transform->TransformDirection(offset * transform->WorldScale());
}

void DrawMappedLine(Vector3 from, Vector3 to, Color colour, const DTransformPoint& transformPoint) {
  // The test matters because calling an empty std::function throws.
  DrawLine(transformPoint ? transformPoint(from) : from, transformPoint ? transformPoint(to) : to, colour);
}

// Calls visit(from, to) for each segment of a level ring, starting at +Z.
void ForEachRingSegment(Vector3 centre, float radius, float arcLength, const auto& visit) {
  // The negated form also turns away NaN, which a test for <= 0 would let through to the division
  // below.
  if (!(arcLength > 0)) return;
  // Radius 1 with arc length 0.5 gives 12.57, so 13 segments. Radius 0.1 would give 2, which is
  // raised to 4.
  const int count = std::max(Math::CeilToInt(radius * 2 * Math::PI / arcLength), FEWEST_RING_SEGMENTS);
  const auto point = [&](int index) {
    const float angle = static_cast<float>(index) * 2 * Math::PI / static_cast<float>(count);
    return centre + Vector3(std::sin(angle), 0, std::cos(angle)) * radius;
  };
  // The last segment ends at index count, a full turn, which closes the ring.
  for (int i = 0; i < count; ++i) visit(point(i), point(i + 1));
}

}  // namespace

void _setOverrideDrawLineFunc(EDrawLineFunc func) {
  // A second choice is refused even if it equals the first. Null passes this test, so _OnEnd can
  // clear the choice without a warning.
  if (func != EDrawLineFunc::Null && *_overrideDrawLineFunc != EDrawLineFunc::Null) {
    Log::Warning("Override draw-line function already set");
    return;
  }
  *_overrideDrawLineFunc = func;
}

DDrawLineFunc _drawLineFunc() {
  const bool isOverridden = *_overrideDrawLineFunc != EDrawLineFunc::Null;
  // Entry 0 of the table is nullptr, but Null is swapped for the default before the lookup.
  return _drawLineFuncs[static_cast<size_t>(isOverridden ? *_overrideDrawLineFunc : _defaultDrawLineFunc)];
}

void _OnBegin() { ++*_drawLineOverrideLock; }

// Stops at 0, so an end without a begin cannot make the count negative and upset the shapes that
// follow.
void _OnEnd() {
  *_drawLineOverrideLock = std::max(*_drawLineOverrideLock - 1, 0);
  if (*_drawLineOverrideLock == 0) _setOverrideDrawLineFunc(EDrawLineFunc::Null);
}

void DrawLine(Vector3 start, Vector3 end, Color colour) {
  // A line on its own is a shape and uses up the chosen function. Inside a larger shape the count
  // stays above 0, so the choice survives for the next line.
  const auto shape = BeginShape();
  _drawLineFunc()(start, end, colour);
}

void DrawLine_Debug(Vector3 a, Vector3 b, Color colour) { Immediate::DrawLine(a, b, colour); }

void DrawLine_Gizmos(Vector3 a, Vector3 b, Color colour) {
  Gizmos::SetColor(colour);
  Gizmos::DrawLine(a, b);
}

void DrawPlane(Vector3 position, Vector3 normal, float size, Color colour, std::optional<Vector3> forwardHint,
               float res) {
  const auto shape = BeginShape();
  // Builds two axes in the plane. Normal (0, 1, 0) with hint (0, 0, 1) gives right (1, 0, 0) and
  // forward (0, 0, 1).
  const Vector3 right = Math::Normalized(glm::cross(normal, forwardHint.value_or(Math::FORWARD)));
  const Vector3 forward = Math::Normalized(glm::cross(right, normal));
  // A hint parallel to the normal spans no plane, so nothing is drawn.
  if (forward == Math::ZERO || !(res > 0)) return;

  // Size 5 and res 2 give start -2 and 2 gaps: lines at -2, 0 and 2, each running from -2 to 3.
  // Rounding start to a multiple of res is what puts a line at 0.
  const float start = -std::trunc(size * 0.5f / res) * res;
  const int gaps = Math::FloorToInt(size / res);
  for (const auto& [across, along] : {std::pair(right, forward), std::pair(forward, right)}) {
    for (int i = 0; i <= gaps; ++i) {
      const Vector3 middle = position + across * (start + static_cast<float>(i) * res);
      DrawLine(middle + along * start, middle + along * (start + size), colour);
    }
  }
}

void DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
               std::optional<Vector3> forwardHint, float res) {
  // The normal must have length 1 for this to land on the plane. Position (0, 5, 0), normal (0, 1,
  // 0) and distance 2 move it down by 3, to (0, 2, 0).
  DrawPlane(position - normal * (glm::dot(position, normal) - distance), normal, size, colour, forwardHint, res);
}

void DrawPlane4(Vector3 position, Vector4 plane, float size, Color colour, std::optional<Vector3> forwardHint,
                float res) {
  // The plane holds the points where dot(normal, p) + w is 0, so its distance along the normal is
  // -w.
  DrawPlane(position, Vector3(plane), -plane.w, size, colour, forwardHint, res);
}

void DrawBox(Vector3 centre, Vector3 extents, Color colour, const Transform* transform) {
  const auto shape = BeginShape();
  const auto point = [&](int corner) { return Place(centre, CornerSigns(corner) * extents, transform); };
  for (const int axisBit : {1, 2, 4}) {
    for (int corner = 0; corner < BOX_CORNERS; ++corner) {
      // An edge joins two corners that differ in one bit. Starting only where that bit is clear
      // draws each of the 12 edges once.
      if (!(corner & axisBit)) DrawLine(point(corner), point(corner | axisBit), colour);
    }
  }
}

void DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour, const Transform* transform) {
  const auto shape = BeginShape();
  for (const Vector3& direction : {-Math::RIGHT, Math::RIGHT, -Math::UP, Math::UP, -Math::FORWARD, Math::FORWARD}) {
    const Vector3 spike = Place(position, direction * outerRadius, transform);
    for (int corner = 0; corner < BOX_CORNERS; ++corner) {
      const Vector3 signs = CornerSigns(corner);
      // Four of the eight corners lie on a spike's own side, so each spike gets four lines.
      if (glm::dot(signs, direction) > 0) DrawLine(spike, Place(position, signs * innerRadius, transform), colour);
    }
  }
}

void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const DTransformPoint& transformPoint) {
  const auto shape = BeginShape();
  const Vector3 rise = Math::UP * height;
  // The lower ring sits half the height below the centre, and each of its segments also yields the
  // upper one and an upright.
  ForEachRingSegment(centre - rise / 2.0f, radius, arcLength, [&](Vector3 from, Vector3 to) {
    DrawMappedLine(from, to, colour, transformPoint);
    DrawMappedLine(from + rise, to + rise, colour, transformPoint);
    DrawMappedLine(from, from + rise, colour, transformPoint);
  });
}

void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour, const DTransformPoint& transformPoint) {
  const auto shape = BeginShape();
  const float x = width / 2, z = height / 2;
  // Listed in order round the rectangle, so joining each to the next draws the sides and no
  // diagonal. The height runs along Z.
  const Vector3 corners[] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
  for (int i = 0; i < 4; ++i)
    DrawMappedLine(centre + corners[i], centre + corners[(i + 1) % 4], colour, transformPoint);
}

void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour, const DTransformPoint& transformPoint) {
  const auto shape = BeginShape();
  ForEachRingSegment(centre, radius, arcLength,
                     [&](Vector3 from, Vector3 to) { DrawMappedLine(from, to, colour, transformPoint); });
}

}  // namespace DebugDraw
