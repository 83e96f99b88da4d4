#pragma once

#include "platform/content/asset.h"
#include "platform/font/alignment.h"
#include "platform/geometry/color.h"

// How the immediate-mode GUI draws one thing. As it starts, it is white text on nothing. Sizes are pixels.
struct GuiStyle {
  int fontSize = 14;
  Color textColor = Colors::WHITE;
  Alignment alignment = Alignment::TOP_LEFT;
  bool wordWrap = false;
  Color background = Colors::CLEAR;
  float padding = 0;

  VELTO_RECORD(GuiStyle, fontSize, textColor, alignment, wordWrap, background, padding)
};

// The styles that the GUI uses where a call names none. Buttons are see-through, since a label may lie under one.
class GuiSkin : public Asset {
 public:
  GuiStyle label{.wordWrap = true, .padding = 2};
  GuiStyle box{.alignment = Alignment::TOP, .background{0, 0, 0, 0.55f}, .padding = 3};
  GuiStyle button{.alignment = Alignment::CENTER, .background{0.45f, 0.55f, 0.8f, 0.3f}, .padding = 4};
  GuiStyle textField{.alignment = Alignment::LEFT, .background{0, 0, 0, 0.7f}, .padding = 4};
  float scrollBarWidth = 15;

  VELTO_REFLECT(GuiSkin, Asset, label, box, button, textField, scrollBarWidth)
};
