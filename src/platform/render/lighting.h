#pragma once

#include <array>
#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/scene/layers.h"

class Camera;

// The running lights as one camera sees them, in the form that the shader takes.
class Lighting {
 public:
  static constexpr int MOST_PER_OBJECT = 4;

  struct Selection {
    int count = 0;
    // A position and 1 / range, or the direction towards the light and 0.
    std::array<Vector4, MOST_PER_OBJECT> places;
    std::array<Vector3, MOST_PER_OBJECT> amounts;
  };

  void Gather(const Camera& camera);
  Selection For(int layer, const Bounds& bounds) const;

 private:
  struct Source {
    Vector4 place;
    Vector3 amount;
    LayerMask mask;
  };

  std::vector<Source> _sources;
};
