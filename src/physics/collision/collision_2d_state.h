#pragma once

#include <array>
#include <vector>

#include "physics/collision/collision_2d.h"
#include "physics/collision/gjk_2d_solver.h"

// What the files of Collision2d share among themselves.
namespace VeltoPhysics::Collision2d {

// A snapshot of a collider as of its last refresh, or of a bare box.
struct CachedData {
  CachedData() = default;
  CachedData(Vector2 min, Vector2 max) : _boundsMin(min), _boundsMax(max), _boundsCentre((min + max) * 0.5f) {}
  explicit CachedData(Collider2d& collider);

  Collider2d* _collider = nullptr;
  Vector2 _boundsMin;
  Vector2 _boundsMax;
  Vector2 _boundsCentre;
  Vector2 _localOffset;
  Vector2 _localExtents;
  Transform2d _transform = Transform2d::Identity();
  Vector2 _deltaPos;
};

// The cache slots and the scratch space of the run.
struct State {
  static State& Current();

  // Null for a slot that is not in use.
  const CachedData* Slot(int index) const {
    return index >= 0 && index < _numCachesInUse ? &_cachedData[index] : nullptr;
  }
  const Gjk2dSolver& Solve(std::span<const Vector2> verticesA, std::span<const Vector2> verticesB);

  std::array<CachedData, _kMaxCaches> _cachedData;
  int _numCachesInUse = 0;
  Gjk2dSolver _gjk;
  std::vector<Vector2> _vertexBuffer;
  std::vector<Result> _resultsBuffer;
  std::array<int, _kSortMapSize> _sortMap{};
};

// Runs `test` on the snapshots in two slots. False unless both are in use.
template <class Test>
bool TestSlots(int cacheA, int cacheB, Test&& test) {
  const CachedData* a = State::Current().Slot(cacheA);
  const CachedData* b = State::Current().Slot(cacheB);
  return a && b && test(*a, *b);
}

}  // namespace VeltoPhysics::Collision2d
