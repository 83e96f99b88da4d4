#pragma once

#include "math/polygons/vertex_list.h"

// A set of places in the scene, to be drawn from at random or walked in order.
class PointList : public VertexList {
 public:
  // In the scene. The object's own position when there are no points.
  virtual Vector3 ChooseRandomPoint() const;

  // On top of the last point, wherever it is inserted.
  Vector3 GenerateNewVertexPos(int beforeIndex) const override;

  VELTO_REFLECT(PointList, VertexList)
};
