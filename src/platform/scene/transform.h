#pragma once

#include <vector>

#include "platform/geometry/quaternion.h"

class SceneObject;

// Where a SceneObject stands, relative to its parent ("local") and in the world. World values are worked out on demand
// and kept until something above moves.
class Transform {
 public:
  Vector3 LocalPosition() const { return _localPosition; }
  Quaternion LocalRotation() const { return _localRotation; }
  Vector3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Math::Euler(angles)); }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
  // Exact unless a parent that is scaled unevenly skews the object.
  Vector3 WorldScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Math::Euler(angles)); }
  void SetPose(Vector3 position, Quaternion rotation);

  Vector3 Right() const { return Rotation() * Math::RIGHT; }
  Vector3 Up() const { return Rotation() * Math::UP; }
  Vector3 Forward() const { return Rotation() * Math::FORWARD; }
  // Does nothing when the object stands on the point.
  void LookAt(Vector3 point, Vector3 up = Math::UP);
  // Turns about the object's own axes.
  void Rotate(Vector3 eulerAngles) { SetLocalRotation(_localRotation * Math::Euler(eulerAngles)); }

  const Matrix4& LocalToWorld() const;
  // An axis scaled to 0 maps to 0.
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return Math::TransformPoint(LocalToWorld(), local); }
  Vector3 TransformVector(Vector3 local) const { return Math::TransformVector(LocalToWorld(), local); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformPoint(Vector3 world) const { return Math::TransformPoint(WorldToLocal(), world); }
  Vector3 InverseTransformVector(Vector3 world) const { return Math::TransformVector(WorldToLocal(), world); }
  Vector3 InverseTransformDirection(Vector3 world) const { return Math::Inverse(Rotation()) * world; }

 private:
  friend class SceneObject;
  friend class World;

  Transform() = default;
  void MarkMoved();
  void UpdateWorld() const;

  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Math::ONE;
  mutable Matrix4 _localToWorld;
  mutable Quaternion _worldRotation;
  mutable bool _isWorldStale = true;  // if set, it is set in every descendant too
};
