/*
 * Keeps track of which colliders belong to the world, in three lists and the static tree. Adding
 * and removing act at once while the groups are unlocked; during a pass they go into a pending map
 * with one entry per collider, which is worked through when the lock opens. Colliders that change
 * between static and dynamic are moved in a separate step, if allowed. Colliders read into the
 * tree from a file need not be in the static list, so removal has to ask the tree as well.
 */
#include "physics/collision/collision_profiler.h"
#include "physics/collision/collision_world_2d.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"

namespace VeltoPhysics {

void CollisionWorld2d::AddCollider(ColliderPtr collider) {
  if (!collider) return;
  if (collider->IsStatic() && !collider->IsValid()) Log::Error("Static shape not set");
  if (!_isSafeToAddRemoveColliders) return SetColliderPendingAddRemove(collider, 1);

  AddToGroup(collider);
  // While the queue is being processed the entry is left alone, because the whole map is cleared
  // at the end.
  if (!_isProcessingCollidersPendingAddRemove) SetColliderPendingAddRemove(collider, 0);
  collider->OnAddRemove(*this, true);
}

void CollisionWorld2d::AddToGroup(const ColliderPtr& collider) {
  // Where changes are allowed, one that is in the wrong group is left for the next step to move.
  if (collider->IsStatic()) {
    if (_isStaticDynamicChangesAllowed && IsInDynamicGroup(*collider)) return;
    // The tree follows only if the list took the collider, so a repeated add does not reach the
    // tree twice.
    if (_staticColliders.Add(collider)) AddColliderToStaticCollisionTree(collider);
  } else if (!(_isStaticDynamicChangesAllowed && _staticColliders.Contains(*collider))) {
    DynamicGroupOf(*collider).Add(collider);
  }
}

void CollisionWorld2d::RemoveCollider(ColliderPtr collider) {
  if (!collider) return;
  if (!_isSafeToAddRemoveColliders) return SetColliderPendingAddRemove(collider, -1);

  // The owner is told while the collider is still in its groups, the mirror image of AddCollider,
  // which tells it after they are updated.
  collider->OnAddRemove(*this, false);
  // What its owner says now need not be what it said when the collider was added.
  _largeDynamicColliders.Remove(*collider);
  _smallDynamicColliders.Remove(*collider);
  if (_staticColliders.Remove(*collider) || collider->IsStatic() || _staticCollisionTree.ContainsCollider(*collider)) {
    RemoveColliderFromStaticCollisionTree(collider);
  }
  if (!_isProcessingCollidersPendingAddRemove) SetColliderPendingAddRemove(collider, 0);
}

bool CollisionWorld2d::IsColliderAdded(const ColliderPtr& collider) const {
  // A pending request outranks the lists: a collider that is still in a group but queued with -1
  // counts as not added.
  if (const int pending = GetColliderPendingAddRemove(collider)) return pending > 0;
  return collider && (_staticColliders.Contains(*collider) || IsInDynamicGroup(*collider));
}

ColliderList& CollisionWorld2d::DynamicGroupOf(const Collider2d& collider) {
  return collider.IsSmall() ? _smallDynamicColliders : _largeDynamicColliders;
}

bool CollisionWorld2d::IsInDynamicGroup(const Collider2d& collider) const {
  return _largeDynamicColliders.Contains(collider) || _smallDynamicColliders.Contains(collider);
}

int CollisionWorld2d::GetColliderPendingAddRemove(const ColliderPtr& collider) const {
  const int* pending = _collidersPendingAddRemove.Find(collider);
  return pending ? *pending : 0;
}

void CollisionWorld2d::SetColliderPendingAddRemove(const ColliderPtr& collider, int value) {
  // A zero overwrites an existing entry but never creates one, so ordinary adds do not fill the
  // map. Overwriting instead of erasing also keeps the indices steady for the loop in
  // ProcessCollidersPendingAddRemove.
  if (collider && (value != 0 || _collidersPendingAddRemove.Contains(collider))) {
    _collidersPendingAddRemove[collider] = value;
  }
}

void CollisionWorld2d::_setSafeToAddRemoveColliders(bool isSafe) {
  _isSafeToAddRemoveColliders = isSafe;
  ProcessCollidersPendingAddRemove();
}

void CollisionWorld2d::ProcessCollidersPendingAddRemove() {
  if (!_isSafeToAddRemoveColliders || _isProcessingCollidersPendingAddRemove) return;
  _isProcessingCollidersPendingAddRemove = true;
  const ScopeExit finish([this] {
    _isProcessingCollidersPendingAddRemove = false;
    _collidersPendingAddRemove.Clear();
  });
  // By index, since the owners may queue more as they are told.
  for (size_t i = 0; i < _collidersPendingAddRemove.size(); ++i) {
    // Copied, because a request made by an owner may grow the map and move its entries.
    const auto [collider, value] = _collidersPendingAddRemove.begin()[i];
    if (value > 0) AddCollider(collider);
    if (value < 0) RemoveCollider(collider);
  }
}

void CollisionWorld2d::ProcessStaticDynamicChanges() {
  // Not while a pass walks the groups.
  if (!_isStaticDynamicChangesAllowed || !_isSafeToAddRemoveColliders) return;
  {
    const CollisionProfiler::Section section("static_to_dynamic_changes");
    for (const ColliderPtr& collider : _staticColliders.Extract([](const Collider2d& c) { return c.IsDynamic(); })) {
      // OnAddRemove is not called in either loop, since the collider stays added and merely
      // changes groups.
      RemoveColliderFromStaticCollisionTree(collider);
      DynamicGroupOf(*collider).Add(collider);
    }
  }
  const CollisionProfiler::Section section("dynamic_to_static_changes");
  for (ColliderList* group : {&_smallDynamicColliders, &_largeDynamicColliders}) {
    for (const ColliderPtr& collider : group->Extract([](const Collider2d& c) { return c.IsStatic(); })) {
      _staticColliders.Add(collider);
      AddColliderToStaticCollisionTree(collider);
    }
  }
}

void CollisionWorld2d::AddColliderToStaticCollisionTree(const ColliderPtr& collider) {
  if (!collider) return;
  _staticCollisionTree.AddCollider(collider);
  const Bounds2d& covered = _staticCollisionTree.Bounds();
  // The flag is raised here and lowered by a refresh or a read that reports success; a removal
  // leaves it alone. With a tree covering x from 0 to 10, a collider reaching x = 12 raises it.
  if (!covered.IsValid() || !covered.Contains(collider->Bounds())) _isStaticCollisionTreeDirty = true;
}

void CollisionWorld2d::RemoveColliderFromStaticCollisionTree(const ColliderPtr& collider) {
  _staticCollisionTree.RemoveCollider(collider);
}

void CollisionWorld2d::RefreshStaticCollisionTree() {
  const CollisionProfiler::Section section("static_tree_refresh", true);
  // No step looks at every static collider, so this is where those that have lost their owners leave.
  _staticCollisionTree.Unpartition();
  for (const ColliderPtr& orphan : _staticColliders.Extract([](const Collider2d& c) { return !c.Owner(); })) {
    orphan->OnAddRemove(*this, false);
    RemoveColliderFromStaticCollisionTree(orphan);
  }
  // Comes last, so that the tree is divided without the orphans.
  _staticCollisionTree.Refresh(_maxStaticCollisionTreeDepth, _maxStaticCollisionTreeNodeSize, true);
  _isStaticCollisionTreeDirty = false;
}

void CollisionWorld2d::ReadStaticCollisionTree(const TextResource* jsonFile,
                                               const CollisionTreeNode2d::GetColliderFn& fnGetCollider) {
  const CollisionProfiler::Section section("static_tree_read", true);
  if (_staticCollisionTree.ReadFromFile(jsonFile, fnGetCollider)) _isStaticCollisionTreeDirty = false;
}

}  // namespace VeltoPhysics
