#pragma once

#include <span>
#include <vector>

#include "platform/collision/collider.h"
#include "platform/engine/device.h"

// Lists the running colliders, and reports what has entered a trigger after each fixed step. A scene has some dozens of
// colliders, most of them moving, so queries walk the list and there is no tree to keep up. The engine owns it.
class CollisionWorld : public Device {
 public:
  static CollisionWorld& Current();

  void Add(Collider& collider) { _colliders.push_back(&collider); }
  void Remove(Collider& collider);
  std::span<Collider* const> Colliders() const { return _colliders; }

  void AfterFixedStep() override;

 private:
  struct Visit {
    bool operator==(const Visit&) const = default;

    Handle<Collider> trigger;
    Handle<Collider> visitor;
  };

  void FindVisits();
  bool Overlap(const Collider& a, const Collider& b);

  std::vector<Collider*> _colliders;
  std::vector<Visit> _visits, _earlierVisits;
  std::vector<ConvexPiece> _piecesOfA, _piecesOfB;  // kept for their memory
};
