#pragma once

#include "platform/render/listed_component.h"

class DrawList;

// A component that cameras show while it runs. A subclass that overrides OnEnabled or OnDisabled must call these.
class Drawable : public ListedComponent<Drawable> {
 public:
  // Called for each camera whose culling mask has the object's layer, whenever that camera draws, and so never in a
  // headless run. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;

  VELTO_REFLECT(Drawable, Component)
};
