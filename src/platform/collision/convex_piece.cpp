/*
 * Measures with Bullet how deep two convex pieces overlap. Each piece becomes a point cloud whose
 * margin is the piece's radius, and the pair detector finds the distance between the two.
 */
#include "platform/collision/convex_piece.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/collision/bullet_vector.h"

namespace {

// Points are taken relative to a place near both pieces, where floats are at their finest.
struct BulletPiece {
  BulletPiece(const ConvexPiece& piece, Vector3 origin) {
    for (int i = 0; i < piece.count; ++i) points[i] = ToBullet(piece.points[i] - origin);
    shape.setPoints(points.data(), piece.count, /*computeAabb=*/false);
    shape.setMargin(piece.radius);
  }

  // The shape keeps a pointer to this array, not a copy of it, so a BulletPiece must stay where it
  // was built.
  std::array<btVector3, 8> points;
  btConvexPointCloudShape shape;
};

}  // namespace

std::optional<ConvexPiece::Overlap> ConvexPiece::OverlapWith(const ConvexPiece& other) const {
  const BulletPiece mine(*this, points[0]), theirs(other, points[0]);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  // Both clouds are already in world directions from one shared origin, so neither needs a
  // transform and the normal comes back in world space.
  input.m_transformA = input.m_transformB = btTransform::getIdentity();
  btPointCollector closest;
  btGjkPairDetector(&mine.shape, &theirs.shape, &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);
  // Bullet reports overlap as a negative distance: -0.2 becomes a depth of 0.2, while pieces that
  // just touch at 0 do not overlap.
  if (!closest.m_hasResult || closest.m_distance >= 0) return std::nullopt;
  return Overlap{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}
