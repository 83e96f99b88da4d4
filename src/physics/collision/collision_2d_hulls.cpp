/*
 * Finds contacts by running the shared GJK solver on world-space vertices, for two whole colliders
 * or for a primitive against one triangle after another. Both sides' vertices share the run's one
 * buffer and are solved as sharp hulls, to which the radii are added afterwards. The slot versions
 * only look up the live colliders and call the direct ones.
 */
#include <limits>

#include "physics/collision/collision_2d_state.h"

namespace VeltoPhysics::Collision2d {
namespace {

struct PairVertices {
  std::span<const Vector2> a, b;
};

// In world space, and good until the vertex buffer is used again.
PairVertices GatherVertices(Collider2d& collA, Collider2d& collB) {
  std::vector<Vector2>& buffer = State::Current()._vertexBuffer;
  collA.GetTransformedVertices(buffer, true, true);
  const size_t countA = buffer.size();
  collB.GetTransformedVertices(buffer, true, false);
  // Cut only now, since adding B's vertices may reallocate the buffer.
  return {std::span(buffer).first(countA), std::span(buffer).subspan(countA)};
}

// Between the hulls of the vertices, rounded by the colliders' radii.
Result HullContact(const Collider2d& collA, const Collider2d& collB, PairVertices vertices) {
  const Gjk2dSolver& solved = State::Current().Solve(vertices.a, vertices.b);
  const Vector2 apart = solved.ResultPointA() - solved.ResultPointB();
  const Vector2 normal = Math::Normalized(apart);
  const float radiusB = collB.VertexShapeRadius();
  // Hulls 0.3 apart with radii 0.1 and 0.25 penetrate by 0.05. Where the two points coincide, the
  // depth is just the sum of the radii, however far the hulls overlap.
  return {normal, solved.ResultPointB() + radiusB * normal, collA.VertexShapeRadius() + radiusB - glm::length(apart)};
}

bool IsTouching(const Result& result) { return result._penetration >= -GJK_ZERO_TOLERANCE; }

using ColliderTest = bool (*)(Collider2d&, Collider2d&, float, Result&);

// Vertices are not part of a snapshot.
bool TestCollidersInSlots(ColliderTest test, int cacheA, int cacheB, float dt, Result& result) {
  return TestSlots(cacheA, cacheB, [&](const CachedData& a, const CachedData& b) {
    // A slot made from bare bounds has no collider and never hits.
    return a._collider && b._collider && test(*a._collider, *b._collider, dt, result);
  });
}

}  // namespace

bool PrimitiveTrianglesTest(Collider2d& primCollider, Collider2d& trianglesCollider, float /*dt*/, Result& result) {
  const PairVertices vertices = GatherVertices(primCollider, trianglesCollider);
  if (vertices.a.empty() || trianglesCollider.Shape() != ColliderShape::Triangles) return false;

  constexpr float UNTESTED = std::numeric_limits<float>::lowest();
  Result nearest;
  nearest._penetration = UNTESTED;
  trianglesCollider.ProcessValidTriangles([&](int a, int b, int c) {
    const std::array triangle{vertices.b[a], vertices.b[b], vertices.b[c]};
    const Result candidate = HullContact(primCollider, trianglesCollider, {vertices.a, triangle});
    if (candidate._penetration > nearest._penetration) nearest = candidate;
    // Stops at the first triangle that touches, which is then the nearest so far. Of penetrations
    // -0.5, 0.1 and 0.4, the second is reported and the third never tried.
    return !IsTouching(candidate);
  });
  // No valid triangle was seen, so the caller's result stays as it was.
  if (nearest._penetration == UNTESTED) return false;
  result = nearest;
  return IsTouching(result);
}

bool PrimitiveTrianglesTest(int cachePrim, int cacheTriangles, float dt, Result& result) {
  return TestCollidersInSlots(PrimitiveTrianglesTest, cachePrim, cacheTriangles, dt, result);
}

bool GenericGjkTest(Collider2d& collA, Collider2d& collB, float /*dt*/, Result& result) {
  const PairVertices vertices = GatherVertices(collA, collB);
  if (vertices.a.empty() || vertices.b.empty()) return false;
  result = HullContact(collA, collB, vertices);
  return IsTouching(result);
}

bool GenericGjkTest(int cacheA, int cacheB, float dt, Result& result) {
  return TestCollidersInSlots(GenericGjkTest, cacheA, cacheB, dt, result);
}

}  // namespace VeltoPhysics::Collision2d
