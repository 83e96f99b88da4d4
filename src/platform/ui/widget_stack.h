#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/color.h"
#include "platform/geometry/shapes.h"

class SceneObject;
class Widget;
class WidgetRoot;

// The visible widgets from the bottom up, each with what it inherits from above. It is worked out afresh for every
// drawing and every touch, so nothing has to report its changes; the list's memory is reused.
class WidgetStack {
 public:
  struct Look {
    WidgetRoot* root = nullptr;
    int panelDepth = 0;
    Color tint = Colors::WHITE;
    Matrix4 dip;               // in the world: how the pressed buttons above it shrink it
    std::optional<Rect> clip;  // screen pixels
  };

  struct Entry {
    Widget* widget;
    Look look;
    size_t order;
  };

  static WidgetStack& Current();

  // Good until the scene changes.
  std::span<const Entry> Gather();
  // Null when no widget takes touches there.
  Widget* TopmostAt(Vector2 screenPoint);

 private:
  void GatherBelow(SceneObject& object, Look look);

  std::vector<Entry> _entries;
};
