#pragma once

#include "platform/scene/component.h"

// Gives the MeshRenderer beside it a square for a movie, which fills the view of a camera at the same place.
class MovieTextureQuad : public Component {
 protected:
  void OnCreated() override;

  VELTO_REFLECT(MovieTextureQuad, Component)
};
