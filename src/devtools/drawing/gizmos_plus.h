#pragma once

#include "platform/geometry/quaternion.h"
#include "platform/geometry/shapes.h"

// More shapes for OnDrawGizmos, in the current gizmo colour. Angles are degrees.
namespace GizmosPlus {

// About the vertical, half of the angle to each side of the direction.
void DrawArc(Vector3 centre, Vector3 direction, float angle, float distance);
// A flat outline. The widths count from the centre line, and an arrow shorter than its head turns inside out.
void DrawArrow(Vector3 position, Vector3 forward, Vector3 right, float shaftWidth, float headWidth, float headLength,
               float length);
void DrawBoundingBox(Vector3 position, Quaternion rotation, const Bounds& bounds);

// Both lie level. The rectangle gives x and z itself, and takes only its height from the start.
void drawRect(Vector3 start, const Rect& rect);
void drawCircle(Vector3 centre, float radius, int segments = 30);

}  // namespace GizmosPlus
