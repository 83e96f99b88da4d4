/*
 * Sorts colliders into a tree of halved rectangles, so that a search only has to look into the
 * leaves its bounds meet. A refresh gathers the colliders back into one list, takes the bounds
 * around them and splits again, at the median edge on the axis where they spread wider. One cut
 * test steers placing, adding and searching alike, so a change to it affects all three. A collider
 * across a cut sits in several leaves, and a search number stamped on it keeps it from being
 * reported twice.
 */
#include "physics/collision/collision_tree_node_2d.h"

#include <algorithm>

namespace VeltoPhysics {
namespace {

struct AxisSurvey {
  float spread;
  float median;
};

// Of the colliders' edges on one axis, as far as they lie within the node.
AxisSurvey Survey(std::span<const ColliderPtr> colliders, const Bounds2d& node, int axis) {
  const float low = node.Min()[axis];
  const float high = node.Max()[axis];
  std::vector<float> edges;
  edges.reserve(2 * colliders.size());
  for (const ColliderPtr& collider : colliders) {
    // In this order of arguments NaN, which cannot be sorted, gives way to the node's own edge.
    edges.push_back(std::max(low, collider->Bounds().Min()[axis]));
    edges.push_back(std::min(high, collider->Bounds().Max()[axis]));
  }
  const auto [least, most] = std::ranges::minmax(edges);
  // Of 2n edges, the one at index n. Colliders over 0 to 2 and 5 to 9 give 0, 2, 5, 9 and so a cut
  // at 5, which leaves one on each side.
  const auto median = edges.begin() + std::ssize(colliders);
  std::ranges::nth_element(edges, median);
  return {most - least, *median};
}

}  // namespace

CollisionTreeNode2d::CollisionTreeNode2d(const Bounds2d& parentBounds, bool isParentVerticalSplit,
                                         float parentSplitPosition, bool isInfront)
    : _bounds(HalfOf(parentBounds, {isParentVerticalSplit, parentSplitPosition}, isInfront)) {}

// In front raises the lower edge and behind lowers the upper: (0, 0) to (10, 10) cut at y = 4
// gives (0, 4) to (10, 10) and (0, 0) to (10, 4).
Bounds2d CollisionTreeNode2d::HalfOf(const Bounds2d& bounds, Split split, bool isInfront) {
  Vector2 min = bounds.Min();
  Vector2 max = bounds.Max();
  (isInfront ? min : max)[split.isVerticalSplit ? 1 : 0] = split.position;
  return {min, max};
}

std::span<const ColliderPtr> CollisionTreeNode2d::OwnColliders() const {
  if (!_colliders) return {};
  return *_colliders;
}

int CollisionTreeNode2d::_TestBounds(const Bounds2d& bounds) const {
  // NaN counts as behind. Across, it would be copied into every leaf.
  if (!(_position < bounds.Max()[SplitAxis()])) return -1;
  // With the cut at 5, bounds from 5 to 9 are in front and from 4 to 6 across, while 2 to 5 has
  // already left as behind.
  return _position <= bounds.Min()[SplitAxis()] ? 1 : 0;
}

const std::vector<ColliderPtr>& CollisionTreeNode2d::PossibleOverlaps(const Bounds2d& bounds) {
  PossibleOverlaps(bounds, _possibleOverlaps);
  return _possibleOverlaps;
}

void CollisionTreeNode2d::PossibleOverlaps(const Bounds2d& bounds, std::vector<ColliderPtr>& overlaps) const {
  // Never reset, since a collider may keep its mark beyond the run.
  static uint64_t numSearches = 0;
  overlaps.clear();
  _FindPossibleOverlaps(bounds, ++numSearches, overlaps);
}

void CollisionTreeNode2d::_FindPossibleOverlaps(const Bounds2d& bounds, uint64_t search,
                                                std::vector<ColliderPtr>& overlapContainer) const {
  if (!bounds.Intersects(_bounds)) return;
  if (_isPartitioned()) {
    const int side = _TestBounds(bounds);
    if (side <= 0) _behind->_FindPossibleOverlaps(bounds, search, overlapContainer);
    if (side >= 0) _infront->_FindPossibleOverlaps(bounds, search, overlapContainer);
    return;
  }
  for (const ColliderPtr& collider : OwnColliders()) {
    // Reads the old mark and sets the new one in one step, so only the first leaf adds the
    // collider. Its own bounds are not compared, hence only a possible overlap.
    if (std::exchange(collider->_lastTreeSearch, search) != search) overlapContainer.push_back(collider);
  }
}

void CollisionTreeNode2d::AddCollider(const ColliderPtr& collider) {
  if (!collider) return;
  if (_colliders) _colliders->Add(collider);
  if (_isPartitioned()) PlaceCollider(collider);
}

void CollisionTreeNode2d::PlaceCollider(const ColliderPtr& collider) {
  const int side = _TestBounds(collider->Bounds());
  if (side <= 0) _behind->AddCollider(collider);
  if (side >= 0) _infront->AddCollider(collider);
}

// By value, so that an argument taken from one of these lists outlives its entry there.
void CollisionTreeNode2d::RemoveCollider(ColliderPtr collider) {
  if (!collider) return;
  // Its bounds are no guide: it may have moved since it was placed.
  if (_colliders) _colliders->Remove(*collider);
  if (_infront) _infront->RemoveCollider(collider);
  if (_behind) _behind->RemoveCollider(collider);
}

void CollisionTreeNode2d::MergeColliders(std::span<const ColliderPtr> collidersSrc) {
  if (!_colliders) _colliders.emplace();
  for (const ColliderPtr& collider : collidersSrc) {
    if (collider) _colliders->Add(collider);
  }
}

void CollisionTreeNode2d::InitBounds() {
  _bounds.Reset();
  for (const ColliderPtr& collider : OwnColliders()) {
    // A collider without valid bounds stays in the list but has no say in the rectangle.
    if (collider->Bounds().IsValid()) _bounds.AddBounds(collider->Bounds());
  }
}

void CollisionTreeNode2d::AutoPartition(int maxDepth, int maxNodeSize, bool isRootNode) {
  if (_isPartitioned() || NumColliders() < 2) return;
  const Split split = _ChooseSplit();
  ManualPartition(split.isVerticalSplit, split.position, isRootNode);
  // Checked after the split, so even a depth of 0 cuts once. The limit also ends splits that
  // separate nothing: five colliders all over 0 to 2 give a cut at 2 and land behind together,
  // level after level.
  if (maxDepth <= 0) return;
  for (CollisionTreeNode2d* child : {Infront(), Behind()}) {
    if (child->NumColliders() > maxNodeSize) child->AutoPartition(maxDepth - 1, maxNodeSize, false);
  }
}

CollisionTreeNode2d::Split CollisionTreeNode2d::_ChooseSplit() const {
  const AxisSurvey x = Survey(OwnColliders(), _bounds, 0);
  const AxisSurvey y = Survey(OwnColliders(), _bounds, 1);
  return y.spread > x.spread ? Split{true, y.median} : Split{false, x.median};
}

void CollisionTreeNode2d::ManualPartition(bool isVerticalSplit, float splitPosition, bool isKeepColliderList) {
  if (_isPartitioned()) return;
  _isVerticalSplit = isVerticalSplit;
  _position = splitPosition;
  PlaceColliders(isKeepColliderList);
}

void CollisionTreeNode2d::PlaceColliders(bool isKeepColliderList) {
  _infront = std::make_unique<CollisionTreeNode2d>(_bounds, _isVerticalSplit, _position, true);
  _behind = std::make_unique<CollisionTreeNode2d>(_bounds, _isVerticalSplit, _position, false);
  for (const ColliderPtr& collider : OwnColliders()) {
    const int side = _TestBounds(collider->Bounds());
    if (side <= 0) _behind->_colliders->Append(collider);
    if (side >= 0) _infront->_colliders->Append(collider);
  }
  // From here on the children hold the colliders, and this node's own count is zero.
  if (!isKeepColliderList) _colliders.reset();
}

void CollisionTreeNode2d::Unpartition() {
  if (!_isPartitioned()) return;
  // A node that kept its list has only to drop its children. Otherwise they are folded up first,
  // so that they have lists to hand over.
  if (!_colliders) {
    for (CollisionTreeNode2d* child : {Infront(), Behind()}) {
      child->Unpartition();
      MergeColliders(child->OwnColliders());
    }
  }
  _infront.reset();
  _behind.reset();
}

void CollisionTreeNode2d::PreDestroy() {
  if (_isPartitioned()) return;
  _colliders.reset();
  _possibleOverlaps.clear();
}

void CollisionTreeNode2d::Refresh(int maxDepth, int maxNodeSize, bool isRootNode) {
  // The order matters: the bounds come from the list that folding up restores, and the split clips
  // edges to those bounds.
  Unpartition();
  InitBounds();
  AutoPartition(maxDepth, maxNodeSize, isRootNode);
}

}  // namespace VeltoPhysics
