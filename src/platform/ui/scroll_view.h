#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

class Widget;

// Makes the Widget on its object a window: what is below is cut off at its edges, also while this is disabled. A finger
// or the wheel moves the content, a child widget, along each side on which it is larger than the window.
class ScrollView : public Component, public IDragHandler {
 public:
  void OnDrag(Vector3 movement) override;
  void OnWheel(Vector3 movement) override { OnDrag(movement); }

 private:
  Handle<Widget> _content;

  VELTO_REFLECT(ScrollView, Component, _content)
};
