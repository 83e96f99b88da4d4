/*
 * Picks a vertex at random in scene space, or repeats the last one in local space for an
 * insertion.
 */
#include "math/polygons/point_list.h"

#include "platform/geometry/random.h"

Vector3 PointList::ChooseRandomPoint() const {
  return Vertices().empty() ? Owner().Position() : Vertices()[Random::Int(0, NumVertices())].ScenePos();
}

Vector3 PointList::GenerateNewVertexPos(int) const {
  return Vertices().empty() ? Owner().LocalPosition() : Vertices().back().LocalPos();
}
