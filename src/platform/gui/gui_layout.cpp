/*
 * Places controls by measuring their text: Take reserves a rectangle at _next and moves _next to
 * the right, and EndRow returns to the left edge, below everything placed so far.
 */
#include "platform/gui/gui_layout.h"

#include <glm/common.hpp>

bool GuiLayout::Button(std::string_view text, Vector2 leastSize) {
  return Gui::Button(Take(Gui::TextSize(text, Gui::Skin().button), leastSize), text);
}

void GuiLayout::Label(std::string_view text, Vector2 leastSize) {
  GuiStyle style = Gui::Skin().label;
  style.alignment = Alignment::LEFT;
  // TextSize measures without wrapping, so the label has to be drawn that way to fit its place.
  style.wordWrap = false;
  Gui::Label(Take(Gui::TextSize(text, style), leastSize), text, style);
}

void GuiLayout::EndRow(float spaceBelow) { _next = {_topLeft.x, _bottomRight.y + GAP + spaceBelow}; }

Rect GuiLayout::Take(Vector2 size, Vector2 leastSize) {
  const Rect place = Rect::FromCorners(_next, _next + glm::max(size, leastSize));
  _next.x = place.XMax() + GAP;
  _bottomRight = glm::max(_bottomRight, place.Max());
  return place;
}
