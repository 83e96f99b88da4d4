/*
 * Keeps what the collision tests share during a run: snapshots in numbered slots, one GJK solver
 * and scratch buffers. Slots fill in order until a reset. After it the old numbers come to name
 * whatever is cached next, so none may be kept across one.
 */
#include "physics/collision/collision_2d_state.h"

#include "platform/base/log.h"
#include "platform/base/run_local.h"

namespace VeltoPhysics::Collision2d {
namespace {

int Cache(const CachedData& data, std::string_view kind) {
  State& state = State::Current();
  if (state._numCachesInUse == _kMaxCaches) {
    Log::Message(Format("[Collision2d] Failed to cache {}, all {} cache slots in use", kind, _kMaxCaches));
    // Slot gives null for -1, so a test on it reports no contact.
    return -1;
  }
  state._cachedData[state._numCachesInUse] = data;
  return state._numCachesInUse++;
}

}  // namespace

CachedData::CachedData(Collider2d& collider) : CachedData(collider.Bounds().Min(), collider.Bounds().Max()) {
  _collider = &collider;
  _localOffset = collider.Offset();
  _localExtents = collider.Extents();
  _transform = collider.CachedTransform();
  _deltaPos = collider.DeltaPos();
}

State& State::Current() {
  static RunLocal<State> state;
  return *state;
}

const Gjk2dSolver& State::Solve(std::span<const Vector2> verticesA, std::span<const Vector2> verticesB) {
  // The solver gathers vertices, so those of the last call must go first. The reference returned
  // shows the next call's solution once that has run.
  _gjk.Reset();
  for (const Vector2& vertex : verticesA) _gjk.AddVertexA(vertex);
  for (const Vector2& vertex : verticesB) _gjk.AddVertexB(vertex);
  _gjk.Solve();
  return _gjk;
}

int CacheCollider(Collider2d& collider) { return Cache(CachedData(collider), "collider"); }

int CacheBounds(Vector2 min, Vector2 max) { return Cache({min, max}, "bounds"); }

void ResetCaches() { State::Current()._numCachesInUse = 0; }

std::span<Result> _GetResultsBuffer(int numResults) {
  std::vector<Result>& buffer = State::Current()._resultsBuffer;
  // Never shrinks: after 8 results, a request for 5 gets all 8 with their old contents, while one
  // for 10 clears everything and ends earlier spans.
  if (std::ssize(buffer) < numResults) buffer.assign(numResults, {});
  return buffer;
}

std::span<const int> _sortMap() { return State::Current()._sortMap; }

}  // namespace VeltoPhysics::Collision2d
