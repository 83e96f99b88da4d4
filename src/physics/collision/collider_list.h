#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "physics/collision/collider_2d.h"

namespace VeltoPhysics {

// Distinct colliders in the order in which they were added. A long list keeps a set beside it, so that filling it takes
// linear time; the set is made only once somebody asks, which spares it the lists that a tree is built from.
class ColliderList {
 public:
  bool Contains(const Collider2d& collider) const;
  // Both say whether the list changed.
  bool Add(ColliderPtr collider);
  bool Remove(const Collider2d& collider);
  // For a collider that is known to be absent.
  void Append(ColliderPtr collider) { _colliders.push_back(std::move(collider)); }

  // Takes out those that match, and gives them in order.
  std::vector<ColliderPtr> Extract(bool (*matches)(const Collider2d&));

  size_t size() const { return _colliders.size(); }
  const ColliderPtr& operator[](size_t index) const { return _colliders[index]; }
  auto begin() const { return _colliders.begin(); }
  auto end() const { return _colliders.end(); }

 private:
  static constexpr size_t MOST_WITHOUT_SET = 32;

  std::vector<ColliderPtr>::const_iterator Find(const Collider2d& collider) const;

  std::vector<ColliderPtr> _colliders;
  mutable std::unordered_set<const Collider2d*> _members;  // of as many colliders from the front as it holds
};

}  // namespace VeltoPhysics
