#pragma once

#include "platform/scene/component.h"

// The level circle on which the camera goes round the castle. Progress runs from 0 to 1 in one turn, starting at the
// front (-Z) and going by way of -X.
class CameraOrbitalRing : public Component {
 public:
  Vector3 _pCenter() const { return _center; }

  // Turns the arm to that progress.
  Vector3 GetPointOnRing(float progress);
  Vector3 GetClostestPointOnRing(Vector3 position) const { return _center + DirectionTo(position) * _radius; }
  float GetClosestProgressOnRing(Vector3 position) const;
  void ResetArmPosition();

 protected:
  void OnCreated() override { ResetArmPosition(); }
  void OnDrawGizmos() override;

 private:
  Vector3 DirectionTo(Vector3 position) const;

  Vector3 _center;
  float _radius = 0;
  bool _doShowGizmos = false;
  Handle<SceneObject> _armAnchor;
  Handle<SceneObject> _arm;  // a child of the anchor

  VELTO_REFLECT(CameraOrbitalRing, Component, _center, _radius, _doShowGizmos, _armAnchor, _arm)
};
