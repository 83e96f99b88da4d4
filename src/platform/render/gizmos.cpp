/*
 * Breaks shapes down into lines and triangles for Immediate, in the one colour that the pass
 * holds. RunPass resets that state and runs the GIZMOS step, during which drawing takes effect.
 * The shapes end in DrawLine or DrawQuad, which are where a call outside the pass is dropped.
 */
#include "platform/render/gizmos.h"

#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"
#include "platform/render/immediate.h"
#include "platform/scene/world.h"

namespace Gizmos {
namespace {

constexpr int CIRCLE_STEPS = 16;

struct Pass {
  Color color = Colors::WHITE;
  bool isRunning = false;
};
RunLocal<Pass> pass;

// The coordinates, counted round from that axis.
Vector3 FromAxis(int axis, float along, Vector2 across) {
  // For axis 1, along is y, across.x is z and across.y is x.
  Vector3 point;
  point[axis] = along;
  point[(axis + 1) % 3] = across.x;
  point[(axis + 2) % 3] = across.y;
  return point;
}

Vector2 OnCircle(int step) {
  const float angle = 2 * Math::PI * static_cast<float>(step) / CIRCLE_STEPS;
  return {std::sin(angle), std::cos(angle)};
}

// The corners must go round the outline, since the split into triangles runs from a to c.
void DrawQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  if (!pass->isRunning) return;
  Immediate::DrawTriangle(a, b, c, pass->color);
  Immediate::DrawTriangle(a, c, d, pass->color);
}

}  // namespace

Color CurrentColor() { return pass->color; }
void SetColor(Color color) { pass->color = color; }

void DrawLine(Vector3 from, Vector3 to) {
  if (pass->isRunning) Immediate::Draw(Immediate::Line{from, to, pass->color, true});
}

void DrawWireCube(Vector3 center, Vector3 size) {
  for (int axis = 0; axis < 3; ++axis) {
    // Four edges run along each axis, twelve in all.
    for (const Vector2& edge : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
      DrawLine(center + FromAxis(axis, -1, edge) * size / 2.0f, center + FromAxis(axis, 1, edge) * size / 2.0f);
    }
  }
}

void DrawCube(Vector3 center, Vector3 size) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](float u, float v) { return center + FromAxis(axis, side, {u, v}) * size / 2.0f; };
      DrawQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
  }
}

void DrawWireSphere(Vector3 center, float radius) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto point = [&](int step) { return center + FromAxis(axis, 0, OnCircle(step)) * radius; };
    for (int step = 0; step < CIRCLE_STEPS; ++step) DrawLine(point(step), point(step + 1));
  }
}

void DrawSphere(Vector3 center, float radius) {
  const auto point = [&](int down, int round) {
    return center + FromAxis(1, OnCircle(down).y, OnCircle(round) * OnCircle(down).x) * radius;
  };
  // Half the circle's steps lead from pole to pole: step 0 has y = 1, step 4 has y = 0 and step 8
  // has y = -1. At the poles one side of the quad shrinks to a point.
  for (int down = 0; down < CIRCLE_STEPS / 2; ++down) {
    for (int round = 0; round < CIRCLE_STEPS; ++round) {
      DrawQuad(point(down, round), point(down, round + 1), point(down + 1, round + 1), point(down + 1, round));
    }
  }
}

void RunPass() {
  *pass = {.isRunning = true};
  // However the step below ends, later calls must draw nothing.
  const ScopeExit end([] { pass->isRunning = false; });
  World::Current().RunStep(FrameStep::GIZMOS);
}

}  // namespace Gizmos
