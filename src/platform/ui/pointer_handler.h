#pragma once

#include "platform/geometry/vector.h"

// A component that answers the finger or the mouse over the Widget on its own object. While one is running, that widget
// takes touches. The calls come before the frame's first step.
class IPointerHandler {
 public:
  // The mouse came or went. Fingers do not hover.
  virtual void OnHover(bool /*isOver*/) {}
  // The first finger landed, or the last one went.
  virtual void OnPress(bool /*isDown*/) {}
  // A finger lifted where it had landed. Others that are on the widget then do not click again.
  virtual void OnClick() {}

 protected:
  ~IPointerHandler() = default;
};

// A component that follows a finger which landed on the Widget on its own object, or on any widget below it.
// Once that finger has moved a little it no longer presses or clicks.
class IDragHandler {
 public:
  // Both are movements in the world.
  virtual void OnDrag(Vector3 movement) = 0;
  virtual void OnWheel(Vector3 /*movement*/) {}

 protected:
  ~IDragHandler() = default;
};
