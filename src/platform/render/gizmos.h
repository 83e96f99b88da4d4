#pragma once

#include <string_view>

#include "platform/geometry/color.h"

// Markers for editor mode, made of Immediate's lines and triangles. Outside OnDrawGizmos they draw nothing.
namespace Gizmos {

// White at the start of each pass.
Color CurrentColor();
void SetColor(Color color);

void DrawLine(Vector3 from, Vector3 to);
void DrawWireCube(Vector3 center, Vector3 size);
void DrawCube(Vector3 center, Vector3 size);
void DrawWireSphere(Vector3 center, float radius);
void DrawSphere(Vector3 center, float radius);

// The render device's step: calls every OnDrawGizmos.
void RunPass();

}  // namespace Gizmos
