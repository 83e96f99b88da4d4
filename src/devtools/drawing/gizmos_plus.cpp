/*
 * Draws arcs, arrows, boxes, rectangles and circles as gizmo lines. No function here sets a
 * colour, so the caller must do so first. Closed outlines of four corners go through DrawLoop, and
 * curves through DrawSweep.
 */
#include "devtools/drawing/gizmos_plus.h"

#include <algorithm>
#include <array>

#include "platform/render/gizmos.h"

namespace GizmosPlus {
namespace {

constexpr float ARC_POINTS_PER_UNIT = 4;

using Loop = std::array<Vector3, 4>;

void DrawLoop(const Loop& loop) {
  for (size_t i = 0; i < loop.size(); ++i) Gizmos::DrawLine(loop[i], loop[(i + 1) % loop.size()]);
}

// Turns the spoke about the Y axis in equal steps, in degrees, and joins the ends. With 0 segments
// or fewer the loop never runs, so nothing is divided by 0.
void DrawSweep(Vector3 centre, Vector3 spoke, float firstYaw, float sweep, int segments) {
  const auto point = [&](int index) {
    return centre +
           Math::Euler(0, firstYaw + sweep * static_cast<float>(index) / static_cast<float>(segments), 0) * spoke;
  };
  for (int i = 0; i < segments; ++i) Gizmos::DrawLine(point(i), point(i + 1));
}

}  // namespace

void DrawArc(Vector3 centre, Vector3 direction, float angle, float distance) {
  // An angle of 90 at distance 2 gives 12.57, so 12 points and 11 segments, from -45 to 45 about
  // the direction. The floor of 2 points leaves at least one segment.
  const int points = std::max(Math::TruncateToInt(angle * Math::DEG_TO_RAD * distance * ARC_POINTS_PER_UNIT), 2);
  DrawSweep(centre, direction * distance, -angle / 2, angle, points - 1);
}

void DrawArrow(Vector3 position, Vector3 forward, Vector3 right, float shaftWidth, float headWidth, float headLength,
               float length) {
  // Added on one side and subtracted on the other, so each width is half of what is seen.
  const Vector3 shaft = right * shaftWidth;
  const Vector3 head = right * headWidth;
  const Vector3 neck = position + forward * (length - headLength);
  const Vector3 tip = position + forward * length;
  Gizmos::DrawLine(position + shaft, neck + shaft);
  Gizmos::DrawLine(position - shaft, neck - shaft);
  Gizmos::DrawLine(position - shaft, position + shaft);
  Gizmos::DrawLine(neck + shaft, neck + head);
  Gizmos::DrawLine(neck - shaft, neck - head);
  Gizmos::DrawLine(neck + head, tip);
  Gizmos::DrawLine(neck - head, tip);
}

void DrawBoundingBox(Vector3 position, Quaternion rotation, const Bounds& bounds) {
  const Vector3 min = bounds.Min(), max = bounds.Max();
  const auto loopAt = [&](float y) {
    Loop loop{{{min.x, y, min.z}, {min.x, y, max.z}, {max.x, y, max.z}, {max.x, y, min.z}}};
    // The box turns about position, the origin of its bounds, and not about its own centre.
    for (Vector3& corner : loop) corner = rotation * corner + position;
    return loop;
  };
  const Loop top = loopAt(max.y), bottom = loopAt(min.y);
  DrawLoop(top);
  DrawLoop(bottom);
  // Both loops list their corners in the same order, so equal indices stand one above the other.
  for (size_t i = 0; i < top.size(); ++i) Gizmos::DrawLine(top[i], bottom[i]);
}

void drawRect(Vector3 start, const Rect& rect) {
  // The rect's y becomes world Z. Of start only the height is used, so the rect is not moved by
  // its x and z.
  const auto corner = [&](float x, float z) { return Vector3(x, start.y, z); };
  DrawLoop({corner(rect.x, rect.y), corner(rect.XMax(), rect.y), corner(rect.XMax(), rect.YMax()),
            corner(rect.x, rect.YMax())});
}

void drawCircle(Vector3 centre, float radius, int segments) {
  DrawSweep(centre, Math::FORWARD * radius, 0, 360, segments);
}

}  // namespace GizmosPlus
