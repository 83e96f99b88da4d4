#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "core/util/triangle_lists.h"
#include "physics/collision/bounds_2d.h"
#include "physics/collision/collision_result.h"
#include "platform/base/handle.h"
#include "platform/geometry/color.h"
#include "platform/reflect/enums.h"

namespace VeltoPhysics {

class CollisionWorld2d;
class Contact2d;

// A Sphere is a circle whose radius is in both extents. No test supports a Cylinder.
enum class ColliderShape { Null, Box, Sphere, LineList, ConvexVertices, Cylinder, Triangles };
VELTO_ENUM(ColliderShape, Null, Box, Sphere, LineList, ConvexVertices, Cylinder, Triangles)

// Takes a point (x, y, 0) of the plane to the place in the scene where it is drawn.
using TransformPointFn = std::function<Vector3(Vector3)>;

// One shape of a 2D collision world, placed by its owner, who has to refresh it after every move.
//
// Make it with std::make_shared. The world, its tree and the contacts share it, so it lasts until its last contact has
// ended, while its own links to owner and world are handles. Either of those may therefore go first, and an owner may
// go at any time. Without one, a collider stays where it was last refreshed, touches nothing and leaves its world.
class Collider2d : public std::enable_shared_from_this<Collider2d> {
 public:
  // For a component or another Trackable to implement. An error that escapes a notice is logged.
  class IOwner {
   public:
    // With its axes set, as those of Transform2d::Identity are.
    virtual Transform2d Transform() const = 0;
    virtual Vector2 Velocity() const = 0;
    virtual bool IsStatic() const = 0;
    // Small colliders pass through each other.
    virtual bool IsSmall() const = 0;
    // For other owners to ask; the world does not.
    virtual bool IsEnabled() const = 0;
    virtual int Layer() const = 0;

    virtual void OnAddRemove(CollisionWorld2d& world, bool isAdd) = 0;
    // False vetoes the contact.
    virtual bool OnCollisionDetected(Collider2d& otherCollider, const Collision2d::Result& result) = 0;
    virtual void OnBeginContact(Collider2d& otherCollider) = 0;
    virtual void OnEndContact(Collider2d& otherCollider) = 0;

   protected:
    ~IOwner() = default;
  };

  // Corrections for the owner to apply.
  struct Response {
    Vector2 deltaPos;
    Vector2 deltaVel;
  };

  explicit Collider2d(Handle<IOwner> owner);
  Collider2d(const Collider2d&) = delete;
  Collider2d& operator=(const Collider2d&) = delete;

  void Initialise(ColliderShape shape, Vector2 offset, Vector2 extents, bool isTrigger);
  void SetOffsetExtents(Vector2 offset, Vector2 extents, bool isForceRefresh);

  ColliderShape Shape() const { return _shape; }
  bool IsValid() const { return _shape != ColliderShape::Null; }
  bool IsTrigger() const { return _isTrigger; }
  void IsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
  bool IsSolid() const { return !_isTrigger; }
  void IsSolid(bool isSolid) { _isTrigger = !isSolid; }
  Vector2 Offset() const { return _offset; }
  Vector2 Extents() const { return _extents; }
  const Bounds2d& Bounds() const { return _bounds; }
  Vector2 Centre() const { return _bounds.Centre(); }
  Handle<CollisionWorld2d> World() const { return _world; }

  Handle<IOwner> Owner() const { return _owner; }
  template <class T>
  Handle<T> OwnerAsType() const {
    return _owner.As<T>();
  }
  template <class T>
  bool IsOwnerType() const {
    return bool(OwnerAsType<T>());
  }

  // These ask the owner every time.
  Transform2d Transform() const { return _owner ? _owner->Transform() : _cachedTransform; }
  Vector2 Position() const { return Transform().Position(); }
  float Rotation() const { return Transform().Rotation(); }
  Vector2 Velocity() const { return _owner ? _owner->Velocity() : _cachedVelocity; }
  bool IsStatic() const { return _owner ? _owner->IsStatic() : _cachedIsStatic; }
  bool IsDynamic() const { return !IsStatic(); }
  bool IsSmall() const { return _owner && _owner->IsSmall(); }
  bool IsEnabled() const { return _owner && _owner->IsEnabled(); }
  int Layer() const { return _owner ? _owner->Layer() : 0; }

  // These are as of the last refresh.
  const Transform2d& CachedTransform() const { return _cachedTransform; }
  Vector2 CachedVelocity() const { return _cachedVelocity; }
  // The motion since the last detection pass.
  Vector2 DeltaPos() const { return _cachedIsStatic ? Vector2(0) : _cachedTransform.Position() - _prevPos; }

  void RefreshCachedData();
  void RefreshBounds();
  // A teleport does not count as motion.
  void OnOwnerPositionChanged(bool isInstantaneous);
  void OnOwnerRotationChanged() { RefreshBounds(); }
  void _ResetPrevPos() { _prevPos = Position(); }

  // Oldest first. A contact is good until the next detection pass.
  const std::list<Contact2d*>& ContactList() const { return _contactList; }
  Contact2d* FindContactWith(const Collider2d& otherCollider) const;
  bool ContainsPoint(Vector2 point);
  // What takes it out of the solid colliders that it touches. Only a new contact bounces.
  Response DoSimpleCollisionResponse(float bounce, float friction) const;

  // For the world and its contact manager to call.
  void OnAddRemove(CollisionWorld2d& world, bool isAdd);
  bool OnCollisionDetected(Collider2d& otherCollider, const Collision2d::Result& result);
  void OnBeginContact(const Contact2d& contact);
  void OnEndContact(const Contact2d& contact);
  void OnDynamicEndCollisionDetection() { _prevPos = _cachedTransform.Position(); }

  bool IsVertexShape() const;
  // How far the shape reaches beyond its vertices. A Sphere is one vertex with its radius.
  float VertexShapeRadius() const;
  void VertexShapeRadius(float radius);

  void ResetVertices();
  void AddVertex(Vector2 vertex);
  // Fixes the vertices in world space, whatever the owner does afterwards.
  void TransformVertices();
  void RefreshVertexBounds();
  // Appends the vertices in world space to the buffer and gives the whole buffer. For vertices that are fixed there
  // already it gives the collider's own list instead, unless forced. Null for a Null shape or a Cylinder.
  const std::vector<Vector2>* GetTransformedVertices(std::vector<Vector2>& vertexBuffer, bool isForceBuffer,
                                                     bool isClearBuffer);

  std::span<const int> _pTriangles() const { return _triangles; }
  void ResetTriangles();
  void AddTriangle(int a, int b, int c);
  // Hands `step` the three indices of each triangle whose vertices all exist, for as long as it answers true.
  template <class Step>
  void ProcessValidTriangles(Step&& step) const {
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    Utils::ProcessTriangles(
        _triangles, [&](int, int a, int b, int c) { return !(exists(a) && exists(b) && exists(c)) || step(a, b, c); });
  }

  // These draw only while the debug render settings show 2D colliders.
  void DebugRender(const TransformPointFn& transformPointFn, Color color, bool isShapeNotBounds);
  void DebugRenderShape(const TransformPointFn& transformPointFn, Color color);
  void DebugRenderBounds(const TransformPointFn& transformPointFn, Color color);
  void DebugRenderBox(const TransformPointFn& transformPointFn, Color color);
  void DebugRenderSphere(const TransformPointFn& transformPointFn, Color color);
  void DebugRenderVertices(const TransformPointFn& transformPointFn, Color color, bool isClosed);
  void DebugRenderTriangles(const TransformPointFn& transformPointFn, Color color);

 private:
  friend class CollisionTreeNode2d;
  friend class Contact2d;

  Vector2 WorldVertex(size_t index) const;
  // Whether to draw.
  bool PrepareDebugRender();

  // What a query reads of every candidate comes first, to share a cache line.
  Handle<IOwner> _owner;
  Bounds2d _bounds;
  uint64_t _lastTreeSearch = 0;  // lets a search skip a collider that it has met in another leaf

  ColliderShape _shape = ColliderShape::Null;
  bool _isTrigger = false;
  Vector2 _offset;
  Vector2 _extents;
  Transform2d _cachedTransform = Transform2d::Identity();
  Vector2 _cachedVelocity;
  bool _cachedIsStatic = false;
  Vector2 _prevPos;
  Handle<CollisionWorld2d> _world;
  std::list<Contact2d*> _contactList;  // the contacts splice their own nodes in and out

  std::vector<Vector2> _vertices;
  float _vertexShapeRadius = 0;
  bool _isVerticesTransformed = false;
  std::vector<int> _triangles;
};

using ColliderPtr = std::shared_ptr<Collider2d>;

}  // namespace VeltoPhysics
