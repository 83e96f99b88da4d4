#pragma once

#include "platform/geometry/color.h"
#include "platform/render/listed_component.h"

// Lights the objects on the layers of its culling mask, vertex by vertex. An object takes the first four that reach
// it. The default is the warm key light that the models were painted for.
class Light : public ListedComponent<Light> {
 public:
  enum class Kind {
    // From above the left shoulder of whichever camera draws, so that no side of the world is in the dark.
    KEY,
    // Along its object's forward axis.
    DIRECTIONAL,
    // From its object's position, fading to nothing at its range.
    POINT,
  };
  VELTO_NESTED_ENUM(Kind, KEY, DIRECTIONAL, POINT)

  Kind GetKind() const { return _kind; }
  void SetKind(Kind kind) { _kind = kind; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  float Range() const { return _range; }
  void SetRange(float range) { _range = range; }
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

 private:
  Kind _kind = Kind::KEY;
  Color _color{1, 0.955f, 0.865f};
  float _intensity = 0.46f;
  float _range = 10;
  LayerMask _cullingMask = LayerMask::All();

  VELTO_REFLECT(Light, Component, _kind, _color, _intensity, _range, _cullingMask)
};
