#pragma once

#include <optional>
#include <vector>

#include "physics/bodies/surface_plane.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"

namespace VeltoVehicle {

// Shows the four wheels of the car body that it is on. Each is put under an attachment that steers and bumps, and rolls
// inside that. It drives nothing: the owner says how the wheels move, from the first frame on.
class CarWheels : public Component {
 public:
  static constexpr int kWheelPositionFrontLeft = 0;
  static constexpr int kWheelPositionFrontRight = 1;
  static constexpr int kWheelPositionRearLeft = 2;
  static constexpr int kWheelPositionRearRight = 3;
  static constexpr int kNumWheelPositions = 4;

  struct WheelSetupData {
    Handle<SceneObject> _go;
    float _radius = 0;

    VELTO_RECORD(WheelSetupData, _go, _radius)
  };

  struct WheelData {
    WheelSetupData _setup;
    Handle<SceneObject> _attachGo;  // none when the setup has no wheel
    Vector3 _attachPos;             // at rest, in the body's space
    Vector3 _rollAxis;              // in the wheel's space
    float _rollSpeedDeg = 0;
    float _steerAngleDeg = 0;
    bool _isOnGround = false;
    Vector3 _groundPoint;
    float _bumpOffset = 0;
  };

  const VeltoPhysics::SurfacePlane& GroundPlane() const { return _groundPlane; }
  void GroundPlane(const VeltoPhysics::SurfacePlane& plane) { _groundPlane = plane; }
  Vector3 _groundPlaneNormal() const { return _groundPlane.normal; }
  void _groundPlaneNormal(Vector3 normal) { _groundPlane.normal = normal; }
  float _groundPlaneDistance() const { return _groundPlane.distance; }
  void _groundPlaneDistance(float distance) { _groundPlane.distance = distance; }
  // Fits the plane to what lies under the wheels, and keeps it when nothing does.
  void FindGround();

  void InitWheelData(int wheelPos, const WheelSetupData& wheelSetup);
  // Null for a wheel that has not been set up, on which the setters below do nothing.
  const WheelData* Wheel(int wheelPos) const;

  void SetOnGround(int wheelPos, bool isOnGround);
  void SetSteerAngleDeg(int wheelPos, float steerAngle);
  // As a speed along the road.
  void SetRollSpeedLinear(int wheelPos, float rollSpeed);
  void SetColour(int wheelPos, Color colour);
  void AddBump(int wheelPos, float bumpSize);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void FixedTick() override;
  void Tick() override;
  void LateTick() override;

 private:
  bool HasSlot(int wheelPos) const { return wheelPos >= 0 && wheelPos < std::ssize(_wheelData); }
  WheelData* EditWheel(int wheelPos);

  WheelSetupData _frontLeftWheelSetup;
  WheelSetupData _frontRightWheelSetup;
  WheelSetupData _rearLeftWheelSetup;
  WheelSetupData _rearRightWheelSetup;
  float _groundCollisionRayLength = 0;
  LayerMask _groundCollisionLayerMask;
  float _bumpLambda = 0;  // the half-life of a bump, in seconds

  std::vector<std::optional<WheelData>> _wheelData;
  VeltoPhysics::SurfacePlane _groundPlane;

  VELTO_REFLECT(CarWheels, Component, _frontLeftWheelSetup, _frontRightWheelSetup, _rearLeftWheelSetup,
                _rearRightWheelSetup, _groundCollisionRayLength, _groundCollisionLayerMask, _bumpLambda)
};

}  // namespace VeltoVehicle
