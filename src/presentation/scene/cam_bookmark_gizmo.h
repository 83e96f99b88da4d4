#pragma once

#include "platform/render/gizmos.h"
#include "platform/scene/component.h"

// Marks a place for the camera in editor mode, and does nothing in the game.
class CamBookmarkGizmo : public Component {
 protected:
  void OnDrawGizmos() override {
    Gizmos::SetColor(Colors::WHITE);
    Gizmos::DrawWireSphere(Owner().Position(), RADIUS);
  }

 private:
  static constexpr float RADIUS = 0.25f;

  VELTO_REFLECT(CamBookmarkGizmo, Component)
};
