/*
 * Draws the world's colliders and static tree, and keeps a path of tree nodes with which a caller
 * can pick one out. The path starts at the root when initialised, grows by a child on each step
 * down and shrinks on the way up. Its last node is the focus handed to the partition drawing.
 */
#include "physics/collision/collision_world_2d.h"

namespace VeltoPhysics {

Handle<CollisionTreeNode2d> CollisionWorld2d::_debugStaticCollisionTreeFocus() const {
  return _debugStaticCollisionTreeFocusNodes.empty() ? nullptr : _debugStaticCollisionTreeFocusNodes.back();
}

void CollisionWorld2d::DebugStaticCollisionTreeFocusDown(bool isInfront) {
  const Handle<CollisionTreeNode2d> focus = _debugStaticCollisionTreeFocus();
  if (!focus) return;
  if (CollisionTreeNode2d* child = isInfront ? focus->Infront() : focus->Behind()) {
    _debugStaticCollisionTreeFocusNodes.push_back(child);
  }
}

void CollisionWorld2d::DebugStaticCollisionTreeFocusUp() {
  // The root stays, so going up from a path of one node changes nothing.
  if (_debugStaticCollisionTreeFocusNodes.size() > 1) _debugStaticCollisionTreeFocusNodes.pop_back();
}

void CollisionWorld2d::DebugRenderStaticCollision(const TransformPointFn& transformPointFn, bool isRenderColliders,
                                                  bool isRenderShapes, bool isRenderPartitions) const {
  // Partitions take precedence, and isRenderShapes has no effect with them.
  if (isRenderPartitions) {
    const CollisionTreeNode2d* focus = _debugStaticCollisionTreeFocus().Get();
    _staticCollisionTree.DebugRenderPartitions(transformPointFn, isRenderColliders, focus);
  } else if (isRenderColliders) {
    _staticCollisionTree.DebugRenderColliders(transformPointFn, isRenderShapes);
  }
}

void CollisionWorld2d::DebugRenderColliders(const TransformPointFn& transformPointFn, bool isRenderShapes) const {
  const auto render = [&](const ColliderList& group, Color color) {
    for (const ColliderPtr& collider : group) collider->DebugRender(transformPointFn, color, isRenderShapes);
  };
  // Taken from the list, so static colliders that are in the tree but were never added are not
  // drawn.
  render(_staticColliders, Colors::CYAN);
  render(_largeDynamicColliders, Colors::GREEN);
  render(_smallDynamicColliders, Colors::YELLOW);
}

}  // namespace VeltoPhysics
