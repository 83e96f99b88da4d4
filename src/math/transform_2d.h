#pragma once

#include <string>

#include "platform/geometry/vector.h"

// A position, a rotation in radians from X towards Y, and an optional mirroring across the Y axis. A value that keeps
// its axes, so that mapping a point needs no trigonometry.
class Transform2d {
 public:
  // Maps like the identity, but its axes are zero until a rotation or the mirror flag is set.
  Transform2d() = default;
  Transform2d(Vector2 position, float rotation) : _position(position) { Rotation(rotation); }
  static Transform2d Identity() { return {{0, 0}, 0}; }

  Vector2 Position() const { return _position; }
  void Position(Vector2 position) { _position = position; }
  float Rotation() const { return _rotation; }
  void Rotation(float rotation);
  bool IsRightHanded() const { return _isRightHanded; }
  void IsRightHanded(bool isRightHanded);
  bool IsRotated() const { return _rotation != 0; }
  // Only false has an effect.
  void IsRotated(bool isRotated);
  // Keeps the mirror flag.
  void SetIdentity();

  Vector2 Right() const { return _isRightHanded ? -_xaxis : _xaxis; }
  Vector2 Left() const { return -Right(); }
  Vector2 Up() const { return _yaxis; }
  Vector2 _transposedXaxis() const { return {_xaxis.x, _yaxis.x}; }
  Vector2 _transposedYaxis() const { return {_xaxis.y, _yaxis.y}; }
  // Zero for anything but 0 and 1.
  Vector2 operator[](int axis) const { return axis == 0 ? _xaxis : axis == 1 ? _yaxis : Vector2(0); }

  Vector2 TransformPoint(Vector2 p) const {
    return IsPureTranslation() ? _position + p : _position + p.x * _xaxis + p.y * _yaxis;
  }
  Vector2 TransformDirection(Vector2 d) const { return IsPureTranslation() ? d : d.x * _xaxis + d.y * _yaxis; }
  Vector2 InverseTransformPoint(Vector2 p) const { return InverseTransformDirection(p - _position); }
  Vector2 InverseTransformDirection(Vector2 d) const {
    return IsPureTranslation() ? d : d.x * _transposedXaxis() + d.y * _transposedYaxis();
  }

  std::string ToString() const;

 private:
  bool IsPureTranslation() const { return _rotation == 0 && !_isRightHanded; }
  void UpdateAxes();

  Vector2 _xaxis;
  Vector2 _yaxis;
  Vector2 _position;
  float _rotation = 0;
  bool _isRightHanded = false;
};
