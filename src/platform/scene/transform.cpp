/*
 * Stores the local pose and scale, and derives the world matrix and rotation from them on demand.
 * Setters given world values convert them through the parent to local ones. A change flags the
 * object and its descendants stale, and the next world read rebuilds whatever is stale from the
 * parent chain down.
 */
#include "platform/scene/transform.h"

#include <utility>

#include "platform/scene/scene_object.h"

void Transform::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  _localRotation = Math::Normalized(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  MarkMoved();
}

Quaternion Transform::Rotation() const {
  if (_isWorldStale) UpdateWorld();
  return _worldRotation;
}

// Measured along the turned axes to keep the sign: without a parent, an x scale of -2 gives -2,
// not its length 2.
Vector3 Transform::WorldScale() const {
  const Matrix4& axes = LocalToWorld();
  return {glm::dot(Vector3(axes[0]), Right()), glm::dot(Vector3(axes[1]), Up()), glm::dot(Vector3(axes[2]), Forward())};
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent ? Math::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  if (!Math::Approximately(point, Position())) SetRotation(Math::LookRotation(point - Position(), up));
}

const Matrix4& Transform::LocalToWorld() const {
  if (_isWorldStale) UpdateWorld();
  return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
  Matrix4 undo = glm::mat4_cast(Math::Inverse(_localRotation));
  // Undoes the move before the scale: unrotated at x 4 with scale 2, world x 10 becomes (10 - 4) /
  // 2 = 3.
  undo[3] = undo * Vector4(-_localPosition, 1);
  Matrix4 unscale;
  for (int axis = 0; axis < 3; ++axis) unscale[axis][axis] = _localScale[axis] == 0 ? 0 : 1 / _localScale[axis];
  return _parent ? unscale * undo * _parent->WorldToLocal() : unscale * undo;
}

void Transform::MarkMoved() {
  if (std::exchange(_isWorldStale, true)) return;
  for (SceneObject* child : _children) child->MarkMoved();
}

void Transform::UpdateWorld() const {
  const Matrix4 local = Math::ComposeMatrix(_localPosition, _localRotation, _localScale);
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
  // Reading the parent above refreshed it first, so a fresh object has no stale ancestor, which
  // lets MarkMoved stop early.
  _isWorldStale = false;
}
