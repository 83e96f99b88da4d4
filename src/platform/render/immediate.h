#pragma once

#include <span>

#include "platform/geometry/color.h"

// Plain lines and triangles in the world, for this frame only. Every camera that sees layer 0 draws them.
namespace Immediate {

struct Line {
  Vector3 from, to;
  Color color;
  bool isGizmo = false;
};

struct Triangle {
  Vector3 a, b, c;
  Color color;
};

void Draw(const Line& line);
void Draw(const Triangle& triangle);
inline void DrawLine(Vector3 from, Vector3 to, Color color) { Draw(Line{from, to, color}); }
inline void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) { Draw(Triangle{a, b, c, color}); }

// Those of this frame, also in a headless run. Between frames, those of the last one until more are drawn.
std::span<const Line> Lines();
std::span<const Triangle> Triangles();

// The render device's steps.
void BeginFrame();
void EndFrame();

}  // namespace Immediate
