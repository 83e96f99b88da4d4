/*
 * Finds colliders by address, scanning a short list and asking a set for a long one. The set has
 * to match the front of the list, so removals take from both.
 */
#include "physics/collision/collider_list.h"

#include <algorithm>

namespace VeltoPhysics {

bool ColliderList::Contains(const Collider2d& collider) const {
  if (size() <= MOST_WITHOUT_SET) return Find(collider) != end();
  // Picks up where the set ends: with 33 of 40 colliders in it, indices 33 to 39 are added.
  for (size_t i = _members.size(); i < size(); ++i) _members.insert(_colliders[i].get());
  return _members.contains(&collider);
}

bool ColliderList::Add(ColliderPtr collider) {
  if (Contains(*collider)) return false;
  Append(std::move(collider));
  return true;
}

bool ColliderList::Remove(const Collider2d& collider) {
  if (!Contains(collider)) return false;
  _members.erase(&collider);
  // Goes last, as it may release the collider's last owner.
  _colliders.erase(Find(collider));
  return true;
}

std::vector<ColliderPtr> ColliderList::Extract(bool (*matches)(const Collider2d&)) {
  std::vector<ColliderPtr> extracted;
  for (ColliderPtr& collider : _colliders) {
    if (!matches(*collider)) continue;
    _members.erase(collider.get());
    extracted.push_back(std::move(collider));
  }
  // Moving a pointer out left null behind, so one pass closes the gaps.
  if (!extracted.empty()) std::erase(_colliders, nullptr);
  return extracted;
}

std::vector<ColliderPtr>::const_iterator ColliderList::Find(const Collider2d& collider) const {
  return std::ranges::find(_colliders, &collider, &ColliderPtr::get);
}

}  // namespace VeltoPhysics
