/*
 * Draws a ball at the object's position and an arrow outline along its forward direction, both in
 * the chosen colour.
 */
#include "devtools/drawing/arrow.h"

#include "devtools/drawing/debug_colours.h"
#include "devtools/drawing/gizmos_plus.h"
#include "platform/render/gizmos.h"

namespace {

constexpr float BALL_RADIUS = 0.2f;
// Both widths run from the centre line to one side, so the shaft is 1.2 across and the head 1.8.
constexpr float SHAFT_WIDTH = 0.6f;
constexpr float HEAD_WIDTH = 0.9f;
constexpr float HEAD_LENGTH = 1.2f;

// In the order of ColorName.
constexpr Color COLORS[] = {Colors::BLUE, Colors::BLACK,       Colors::GREEN,   Colors::CYAN, Colors::WHITE,
                            Colors::RED,  Colors::WARM_YELLOW, Colors::MAGENTA, Colors::GREY};

}  // namespace

void Arrow::OnDrawGizmos() {
  const SceneObject& object = Owner();
  // The index is not checked, so each ColorName needs its entry in the table. Cyan, the default,
  // is entry 3.
  Gizmos::SetColor(COLORS[static_cast<size_t>(arrowColor)]);
  Gizmos::DrawSphere(object.Position(), BALL_RADIUS);
  GizmosPlus::DrawArrow(object.Position(), object.Forward(), object.Right(), SHAFT_WIDTH, HEAD_WIDTH, HEAD_LENGTH,
                        arrowLength);
}
