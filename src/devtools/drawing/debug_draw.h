#pragma once

#include <functional>
#include <optional>

#include "platform/base/scope_exit.h"
#include "platform/geometry/color.h"
#include "platform/geometry/quaternion.h"

class Transform;

// Lines, wire shapes and filled shapes in the world, for this frame only. It draws in every build: callers that want a
// switch ask DebugRenderSettings first. A resolution, arc length or edge length that is not above 0 draws nothing.
namespace DebugDraw {

enum class EDrawLineFunc { Null, Debug, Gizmos };

using DDrawLineFunc = void (*)(Vector3 a, Vector3 b, Color colour);
// If there is one, every point of a shape passes through it.
using DTransformPoint = std::function<Vector3(Vector3)>;

inline constexpr float DefaultPlaneRes = 1;

// Chooses how the next shape's lines are drawn, in place of Debug. A second choice before that shape is refused with a
// warning; Null takes the choice back.
void _setOverrideDrawLineFunc(EDrawLineFunc func);
inline void DrawLineFunc(EDrawLineFunc func) { _setOverrideDrawLineFunc(func); }
DDrawLineFunc _drawLineFunc();

// All that is drawn between these two counts as one shape. They nest.
void _OnBegin();
void _OnEnd();
[[nodiscard]] inline auto BeginShape() {
  _OnBegin();
  return ScopeExit(_OnEnd);
}

void DrawLine(Vector3 start, Vector3 end, Color colour);
void DrawLine_Debug(Vector3 a, Vector3 b, Color colour);
void DrawLine_Gizmos(Vector3 a, Vector3 b, Color colour);

// A grid with a line every `res`. One of them passes through the position, so the grid may be off-centre.
void DrawPlane(Vector3 position, Vector3 normal, float size, Color colour, std::optional<Vector3> forwardHint = {},
               float res = DefaultPlaneRes);
// These two first move the position onto the plane.
void DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
               std::optional<Vector3> forwardHint = {}, float res = DefaultPlaneRes);
void DrawPlane4(Vector3 position, Vector4 plane, float size, Color colour, std::optional<Vector3> forwardHint = {},
                float res = DefaultPlaneRes);

// In the transform's space, if there is one.
void DrawBox(Vector3 centre, Vector3 extents, Color colour, const Transform* transform = nullptr);
void DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour,
              const Transform* transform = nullptr);

void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const DTransformPoint& transformPoint = {});
void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour,
                     const DTransformPoint& transformPoint = {});
void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour,
                  const DTransformPoint& transformPoint = {});

// Whether the filled shapes below can be drawn. Each leaves out a face or an outline whose colour has no alpha.
bool CheckMaterial();
void DrawTriImmediate(Vector3 c0, Vector3 c1, Vector3 c2, Color faceColour, Color edgeColour,
                      const DTransformPoint& transformPoint = {});
void DrawQuadImmediate(Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3, Color faceColour, Color edgeColour,
                       const DTransformPoint& transformPoint = {});
// Part of a ring in the XY plane, with angles in radians from +X. It has at most 64 points, whatever the edge length.
void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const DTransformPoint& transformPoint = {});

}  // namespace DebugDraw
