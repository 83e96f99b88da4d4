#pragma once

#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

class Camera;
class Renderer;

// Shows its objects only while the castle camera's window is narrower than the views were made for: what such a window
// sees of a room above and below the made picture, such as a painted ceiling or balloons in the sky. A wide window
// would see them only from the front of the castle, far off and out of place. It sits on the room, or on the front of
// the castle, whose scenery the ring sees and no view of a room does.
class NarrowWindowScenery : public Component {
 protected:
  // Before anything draws them.
  void OnCreated() override { Tick(); }
  void Tick() override;

 private:
  struct Piece {
    Handle<SceneObject> object;
    std::vector<Handle<Renderer>> renderers;
    float mayBeCut = 0;  // the share of its width or height that may lie beyond the window's edge
  };

  // Whether the box lies in the camera's picture, but for that share of it at an edge, and clear of the corner buttons
  // and the phase dots.
  static bool IsClear(const Camera& camera, const Bounds& bounds, float mayBeCut);
  void FindPieces();

  std::vector<Handle<SceneObject>> _objects;
  // Of these the children are things that read only whole, such as a balloon, a boat or the sun: each shows only while
  // all of it is in the picture and clear of the buttons and the dots, as the window's edges would cut one in any
  // shape between the made one and the narrowest. They lie among the objects.
  std::vector<Handle<SceneObject>> _pieces;
  // The same for things that still read with half of them cut off by the window's edge, such as a cloud.
  std::vector<Handle<SceneObject>> _halfPieces;
  // Shown only while the camera is on the ring, outside the area of every view.
  bool _isSeenFromTheRing = false;
  std::vector<Piece> _drawnPieces;
  bool _hasFoundPieces = false;

  VELTO_REFLECT(NarrowWindowScenery, Component, _objects, _pieces, _halfPieces, _isSeenFromTheRing)
};
