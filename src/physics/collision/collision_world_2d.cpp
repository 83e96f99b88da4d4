/*
 * Runs one step of the world: colliders that changed kind are moved to their new group where that
 * is allowed, then a detection pass tests the pairs. The pass raises the begin event, opens the
 * contact manager, runs the enabled pair loops, closes the dynamic colliders and the contact
 * manager, and raises the end event. Adding and removing is locked meanwhile, so the groups stay
 * still while they are walked, and queued requests run when the lock opens. Pairs pass from layers
 * and filter to bounds and then to the intersection test, which fills one shared result.
 */
#include "physics/collision/collision_world_2d.h"

#include "physics/collision/collision_2d.h"
#include "physics/collision/collision_profiler.h"
#include "platform/base/log.h"
#include "platform/collision/collision.h"

namespace VeltoPhysics {
namespace {

// A count beyond the range of the counter shows as its top.
void ReportPairs(std::string_view counter, size_t numPairs) {
  CollisionProfiler::SetInt(counter, Math::TruncateToInt(static_cast<double>(numPairs)));
}

}  // namespace

CollisionWorld2d::CollisionWorld2d(int maxStaticCollisionTreeDepth, int maxStaticCollisionTreeNodeSize,
                                   int maxContactManagerContacts)
    : _maxStaticCollisionTreeDepth(maxStaticCollisionTreeDepth),
      _maxStaticCollisionTreeNodeSize(maxStaticCollisionTreeNodeSize),
      _contactManager(maxContactManagerContacts) {}

void CollisionWorld2d::_pCollisionFilter(CollisionFilter filter) {
  // An empty function is stored as null, which IsCollisionEnabled reads as no filter.
  _collisionFilter = filter ? std::make_shared<CollisionFilter>(std::move(filter)) : nullptr;
}

void CollisionWorld2d::OnUpdate(float dt) {
  const CollisionProfiler::Section section("collision_world_update");
  // Has to come before the pass, as it does nothing while the groups are locked.
  ProcessStaticDynamicChanges();
  DoCollisionDetection(dt);
}

void CollisionWorld2d::DoCollisionDetection(float dt) {
  const CollisionProfiler::Section section("collision_detection");
  _setSafeToAddRemoveColliders(false);
  // After an error in a handler or the filter, the world must still open again.
  Guarded(this, [&] { RunDetectionPass(dt); });
  _setSafeToAddRemoveColliders(true);
}

void CollisionWorld2d::RunDetectionPass(float dt) {
  {
    const CollisionProfiler::Section section("on_begin");
    _onBeginCollisionDetection.Raise();
  }
  _contactManager.OnBeginCollisionDetection();
  if (_isSmallDynamicCollisionEnabled) DetectSmallDynamic(dt);
  if (_isLargeDynamicCollisionEnabled) DetectLargeDynamic(dt);
  if (_isStaticCollisionEnabled) DetectStatic(dt);
  for (const ColliderList* group : {&_smallDynamicColliders, &_largeDynamicColliders}) {
    for (const ColliderPtr& collider : *group) {
      collider->OnDynamicEndCollisionDetection();
      // The lock turns this into a queued request, so the list under the loop does not change. The
      // collider leaves once the pass is over.
      if (!collider->Owner()) RemoveCollider(collider);
    }
  }
  _contactManager.OnEndCollisionDetection();

  // Opened this late so that it times the end event alone.
  const CollisionProfiler::Section section("on_end");
  _onEndCollisionDetection.Raise(dt);
}

void CollisionWorld2d::DetectSmallDynamic(float dt) {
  const CollisionProfiler::Section section("small_dynamic_collision");
  ReportPairs("num_small_dynamic_pairs", _smallDynamicColliders.size() * _largeDynamicColliders.size());
  for (const ColliderPtr& small : _smallDynamicColliders) {
    for (const ColliderPtr& large : _largeDynamicColliders) {
      DetectIfEnabled(*small, *large, dt, "num_small_dynamic_tests");
    }
  }
}

void CollisionWorld2d::DetectLargeDynamic(float dt) {
  const CollisionProfiler::Section section("large_dynamic_collision");
  const size_t count = _largeDynamicColliders.size();
  // Four colliders give 4 * 3 / 2 = 6 pairs. With none, count - 1 wraps around, but the product is
  // still 0.
  ReportPairs("num_large_dynamic_pairs", count * (count - 1) / 2);
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      DetectIfEnabled(*_largeDynamicColliders[i], *_largeDynamicColliders[j], dt, "num_large_dynamic_tests");
    }
  }
}

void CollisionWorld2d::DetectStatic(float dt) {
  const CollisionProfiler::Section section("static_collision");
  const size_t numDynamic = _smallDynamicColliders.size() + _largeDynamicColliders.size();
  ReportPairs("num_static_pairs", _staticCollisionTree.NumColliders() * numDynamic);
  for (const ColliderList* group : {&_smallDynamicColliders, &_largeDynamicColliders}) {
    for (const ColliderPtr& dynamic : *group) {
      _staticCollisionTree.PossibleOverlaps(dynamic->Bounds(), _nearbyStaticColliders);
      for (const ColliderPtr& nearby : _nearbyStaticColliders) {
        DetectIfEnabled(*dynamic, *nearby, dt, "num_static_tests");
      }
    }
  }
  // Keeps no collider pointers from one pass to the next, yet leaves the storage for reuse.
  _nearbyStaticColliders.clear();
}

void CollisionWorld2d::DetectIfEnabled(Collider2d& colliderA, Collider2d& colliderB, float dt,
                                       std::string_view counter) {
  // A collider that was added again after a change of kind is in two groups, and meets itself.
  if (&colliderA == &colliderB || !CanTouch(colliderA) || !CanTouch(colliderB)) return;
  if (!IsCollisionEnabled(colliderA, colliderB)) return;
  // Counts the pairs that survive the filters, whereas the pair counters above take every
  // combination.
  CollisionProfiler::Increment(counter);
  DoCollisionDetection(colliderA, colliderB, dt);
}

bool CollisionWorld2d::IsCollisionEnabled(const Collider2d& colliderA, const Collider2d& colliderB) const {
  if (!Collision::LayersCollide(colliderA.Layer(), colliderB.Layer())) return false;
  const auto filter = _collisionFilter;
  return !filter || (*filter)(colliderA, colliderB);
}

void CollisionWorld2d::DoCollisionDetection(Collider2d& colliderA, Collider2d& colliderB, float dt) {
  if (!colliderA.Bounds().Intersects(colliderB.Bounds())) return;
  CollisionProfiler::Increment("num_passed_bounds_test");
  if (!Collision2d::IsCollidersIntersect(colliderA, colliderB, false, dt, _collisionResult)) return;

  // Both answers are fetched before they are combined, so colliderB hears of the hit even if
  // colliderA refuses it.
  const bool doesAAccept = colliderA.OnCollisionDetected(colliderB, _collisionResult);
  // The result is turned round for colliderB's view and then back again, because the contact
  // manager is given the pair in the order A, B.
  _collisionResult.Flip();
  const bool doesBAccept = colliderB.OnCollisionDetected(colliderA, _collisionResult);
  _collisionResult.Flip();
  if (doesAAccept && doesBAccept) _contactManager.OnCollisionDetected(colliderA, colliderB, _collisionResult);
}

}  // namespace VeltoPhysics
