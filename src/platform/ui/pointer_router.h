#pragma once

#include <vector>

#include "platform/base/handle.h"
#include "platform/input/input.h"

class Component;
class Widget;

// Turns the frame's fingers and mouse into the calls of IPointerHandler and IDragHandler. Every finger counts by
// itself, so a hand that rests on the screen is in nobody's way.
class PointerRouter {
 public:
  static PointerRouter& Current();

  void Route();
  Handle<Widget> Hovered() const { return _hovered; }

 private:
  // In the units of the widgets. Small fingers slide as they lift.
  static constexpr float CLICK_MARGIN = 40;
  static constexpr float DRAG_THRESHOLD = 12;
  static constexpr float WHEEL_STEP = 60;

  // A pointer that landed on a widget and has not lifted.
  struct Press {
    int pointerId;
    Vector2 position;        // where it landed, or last dragged to
    Handle<Widget> pressed;  // none once it can no longer click
    Handle<Component> dragged;
    Vector2 screenSize;  // of the layout on which it landed
    bool isDragging = false;
    // The window changed its shape under the finger, and the widgets moved away from it.
    bool hasLayoutMoved = false;
  };

  void Hover();
  void Begin(const Touch& pointer);
  void Follow(Press& press, const Touch& pointer);
  void Drag(Press& press, Vector2 position);
  static bool WouldClick(const Press& press, Vector2 liftPoint);
  void Click(Widget& widget);
  void LetGo(Press& press);
  bool IsPressed(const Widget& widget) const;

  std::vector<Press> _presses;
  Handle<Widget> _hovered;
  Handle<Widget> _underMouse;
};
