/*
 * Works out how box A can leave box B and picks one candidate among several. WaysOut makes a
 * candidate for each side of B, with a normal that points the way A would move. QuickBoundsTest
 * takes the shallowest, while the aligned test goes through Choose, which follows the pair's
 * present contact or else the motion. Sorting writes to the sort map in the shared State, so each
 * sort overwrites the order left by the last.
 */
#include <algorithm>
#include <glm/common.hpp>
#include <numeric>

#include "physics/collision/collision_2d_state.h"
#include "physics/collision/contact_2d.h"
#include "platform/base/log.h"

namespace VeltoPhysics::Collision2d {
namespace {

Vector2 OverlapCentre(Vector2 minA, Vector2 maxA, Vector2 minB, Vector2 maxB) {
  // For boxes that are apart on an axis this is the middle of the gap.
  return (glm::max(minA, minB) + glm::min(maxA, maxB)) * 0.5f;
}

// Up, down, left and right.
std::array<Result, 4> WaysOut(Vector2 minA, Vector2 maxA, Vector2 minB, Vector2 maxB) {
  // Take A from (0, 0) to (2, 2) and B from (1.5, -4) to (5, 1). The depths are up 1, down 6, left
  // 0.5 and right 5, and the left candidate sits on B's left side at (1.5, 0.5). A negative depth
  // means a gap on that side.
  const Vector2 middle = OverlapCentre(minA, maxA, minB, maxB);
  return {{{{0, 1}, {middle.x, maxB.y}, maxB.y - minA.y},
           {{0, -1}, {middle.x, minB.y}, maxA.y - minB.y},
           {{-1, 0}, {minB.x, middle.y}, maxA.x - minB.x},
           {{1, 0}, {maxB.x, middle.y}, maxB.x - minA.x}}};
}

int ChooseByNormal(Vector2 normal, std::span<const Result> results) {
  for (int i = 0; i < std::ssize(results); ++i) {
    // For unit normals this allows about 2.5 degrees between them.
    if (glm::dot(results[i]._normal, normal) >= _kSameNormalTolerance) return i;
  }
  return -1;
}

int ChooseByMotion(const CachedData& a, const CachedData& b, std::span<const Result> results) {
  if (results.size() > _kSortMapSize) {
    Log::Warning(Format("[Collision2d] Only sorting first {} results!", _kSortMapSize));
    // The sort map has no more entries than this, and the loop below takes as many from it as
    // there are results.
    results = results.first(_kSortMapSize);
  }
  SortResultsByPenetration(results);
  const Vector2 motion = a._deltaPos - b._deltaPos;
  for (const int index : _sortMap().first(results.size())) {
    // A positive product means that A is already moving out that way. If A moves right relative to
    // B, the right side is passed over, and left, up and down remain. Without relative motion the
    // shallowest wins.
    if (glm::dot(results[index]._normal, motion) <= 0) return index;
  }
  return -1;
}

int Choose(const CachedData& a, const CachedData& b, std::span<const Result> results) {
  // A slot made from bare bounds has no collider and so no contact to continue; motion decides
  // then.
  const Contact2d* contact = a._collider && b._collider ? a._collider->FindContactWith(*b._collider) : nullptr;
  return contact ? ChooseByNormal(contact->GetNormal(*a._collider), results) : ChooseByMotion(a, b, results);
}

bool TestAlignedBoxes(const CachedData& a, const CachedData& b, Result& result) {
  const std::array ways = WaysOut(a._boundsMin, a._boundsMax, b._boundsMin, b._boundsMax);
  int chosen = Choose(a, b, ways);
  // A contact made while one of the boxes was turned fits no side.
  if (chosen < 0) chosen = ChooseByMotion(a, b, ways);
  // Up and down are opposites, so one of them suits whatever finite motion there is, and the
  // choice does not fail for it.
  if (chosen < 0) return false;
  result = ways[chosen];
  return result._penetration >= 0;
}

}  // namespace

bool QuickBoundsTest(Vector2 minA, Vector2 maxA, Vector2 minB, Vector2 maxB, Result& result) {
  const std::array ways = WaysOut(minA, maxA, minB, maxB);
  // min_element keeps the first of equals, so walking from the back makes right win a tie and up
  // lose it.
  result = *std::ranges::min_element(ways.rbegin(), ways.rend(), {}, &Result::_penetration);
  // In the example at WaysOut the overlap's centre (1.75, 0.5) moves left by 0.25, to B's side at
  // x = 1.5.
  result._position = OverlapCentre(minA, maxA, minB, maxB) + result._penetration * 0.5f * result._normal;
  return result._penetration >= 0;
}

bool QuickBoundsTest(const Collider2d& collA, const Collider2d& collB, float /*dt*/, Result& result) {
  const Bounds2d& a = collA.Bounds();
  const Bounds2d& b = collB.Bounds();
  return QuickBoundsTest(a.Min(), a.Max(), b.Min(), b.Max(), result);
}

bool QuickBoundsTest(int cacheA, int cacheB, float /*dt*/, Result& result) {
  return TestSlots(cacheA, cacheB, [&](const CachedData& a, const CachedData& b) {
    return QuickBoundsTest(a._boundsMin, a._boundsMax, b._boundsMin, b._boundsMax, result);
  });
}

bool AxisAlignedBoxBoxTest(Collider2d& collA, Collider2d& collB, float /*dt*/, Result& result) {
  // The snapshots are made for this call alone and take up no cache slot.
  return TestAlignedBoxes(CachedData(collA), CachedData(collB), result);
}

bool AxisAlignedBoxBoxTest(int cacheA, int cacheB, float /*dt*/, Result& result) {
  return TestSlots(cacheA, cacheB,
                   [&](const CachedData& a, const CachedData& b) { return TestAlignedBoxes(a, b, result); });
}

int ChooseResult(Collider2d& collA, Collider2d& collB, float /*dt*/, std::span<const Result> results) {
  return Choose(CachedData(collA), CachedData(collB), results);
}

int ChooseResult(int cacheA, int cacheB, float /*dt*/, std::span<const Result> results) {
  const CachedData* a = State::Current().Slot(cacheA);
  const CachedData* b = State::Current().Slot(cacheB);
  return a && b ? Choose(*a, *b, results) : -1;
}

int SortResultsByPenetration(std::span<const Result> results) {
  const std::span order = std::span(State::Current()._sortMap).first(std::min<size_t>(results.size(), _kSortMapSize));
  std::iota(order.begin(), order.end(), 0);
  int numSwaps = 0;
  for (size_t next = 1; next < order.size(); ++next) {
    // An insertion sort whose strict comparison keeps equal depths in index order. Depths 3, 1, 2
    // give the order 1, 2, 0 after two swaps.
    for (size_t i = next; i > 0 && results[order[i - 1]]._penetration > results[order[i]]._penetration; --i) {
      std::swap(order[i - 1], order[i]);
      ++numSwaps;
    }
  }
  return numSwaps;
}

}  // namespace VeltoPhysics::Collision2d
