/*
 * Draws a collision tree and logs its structure as text. Each walk starts at the node it is called
 * on and visits the infront child before the behind child. Colliders are drawn from the nodes that
 * hold them. Partitions are drawn by halving the first node's bounds on the way down, so the
 * bounds stored in the children play no part.
 */
#include <array>

#include "physics/collision/collision_tree_node_2d.h"
#include "platform/base/log.h"
#include "platform/render/immediate.h"
#include "platform/text/text.h"

namespace VeltoPhysics {
namespace {

constexpr float UNFOCUSED_ALPHA = 0.2f;

Color Shade(Color color, const CollisionTreeNode2d* node, const CollisionTreeNode2d* focusNode) {
  // Without a focus node everything keeps its full colour; with one, every other node is faded,
  // its descendants included.
  return focusNode && node != focusNode ? color.WithAlpha(UNFOCUSED_ALPHA) : color;
}

void DrawLine(const TransformPointFn& transformPointFn, Vector2 from, Vector2 to, Color color) {
  Immediate::DrawLine(transformPointFn({from, 0}), transformPointFn({to, 0}), color);
}

std::string DescribeOwner(const Collider2d& collider) {
  if (!collider.Owner()) return "(null)";
  const Trackable& owner = AsTrackable(*collider.Owner());
  return Format("{} ({:08X})", owner.ToString(), owner.Id().index);
}

}  // namespace

void CollisionTreeNode2d::DebugRenderColliders(const TransformPointFn& transformPointFn, bool isRenderShapes) const {
  for (const ColliderPtr& collider : OwnColliders()) {
    collider->DebugRender(transformPointFn, collider->IsStatic() ? Colors::CYAN : Colors::GREEN, isRenderShapes);
  }
  if (_infront) _infront->DebugRenderColliders(transformPointFn, isRenderShapes);
  if (_behind) _behind->DebugRenderColliders(transformPointFn, isRenderShapes);
}

void CollisionTreeNode2d::DebugRenderPartitions(const TransformPointFn& transformPointFn, bool isRenderColliders,
                                                const CollisionTreeNode2d* focusNode) const {
  RenderBounds(transformPointFn, Colors::RED);
  RecursiveDebugRenderPartitions(transformPointFn, _bounds, isRenderColliders, focusNode);
}

void CollisionTreeNode2d::RenderBounds(const TransformPointFn& transformPointFn, Color color) const {
  const Vector2 min = _bounds.Min();
  const Vector2 max = _bounds.Max();
  // The first corner is repeated at the end, so that five points give four joined edges and the
  // outline closes.
  const std::array<Vector2, 5> outline{min, {min.x, max.y}, max, {max.x, min.y}, min};
  for (size_t i = 1; i < outline.size(); ++i) DrawLine(transformPointFn, outline[i - 1], outline[i], color);
}

void CollisionTreeNode2d::RecursiveDebugRenderPartitions(const TransformPointFn& transformPointFn,
                                                         const Bounds2d& range, bool isRenderColliders,
                                                         const CollisionTreeNode2d* focusNode) const {
  if (_isPartitioned()) {
    // A partitioned node must have both children, since they are called below without a null
    // check.
    const Bounds2d infront = HalfOf(range, {_isVerticalSplit, _position}, true);
    const Bounds2d behind = HalfOf(range, {_isVerticalSplit, _position}, false);
    // With infront as the half of larger coordinates, these corners are the two ends of the split
    // line: a range of (0, 0) to (10, 8) split at y = 3 gives (0, 3) to (10, 3).
    DrawLine(transformPointFn, infront.Min(), behind.Max(), Shade(Colors::BLUE, this, focusNode));
    _infront->RecursiveDebugRenderPartitions(transformPointFn, infront, isRenderColliders, focusNode);
    _behind->RecursiveDebugRenderPartitions(transformPointFn, behind, isRenderColliders, focusNode);
  } else if (isRenderColliders) {
    for (const ColliderPtr& collider : OwnColliders()) {
      collider->DebugRenderBounds(transformPointFn, Shade(Colors::MAGENTA, this, focusNode));
    }
  }
}

void CollisionTreeNode2d::DebugDumpRecursive(int depth) const {
  // The depth becomes a count of tabs, so it must not be negative.
  std::string line = Format("[CollisionTreeNode2d]\t{}{}", std::string(depth, '\t'), NumColliders());
  if (_isPartitioned()) {
    // The flag tells which axis _position lies on, not which way the line runs: a vertical split
    // fixes y.
    line += Format(", P:{}={}", _isVerticalSplit ? "y" : "x", Text::Fixed(_position, 2));
  } else {
    for (const ColliderPtr& collider : OwnColliders()) line += ", " + DescribeOwner(*collider);
  }
  Log::Message(line);
  if (_infront) _infront->DebugDumpRecursive(depth + 1);
  if (_behind) _behind->DebugDumpRecursive(depth + 1);
}

}  // namespace VeltoPhysics
