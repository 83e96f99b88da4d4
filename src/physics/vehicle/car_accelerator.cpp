/*
 * Builds a car's acceleration in a straight line from engine, drag and brakes. GetAcceleration
 * sums engine and drag first, because the brakes need that sum to tell when the car would stop.
 * GetAutoGearChange compares the unbraked sum in two gears.
 */
#include "physics/vehicle/car_accelerator.h"

#include <algorithm>

namespace VeltoVehicle {

float CarAccelerator::GetEngineTorque(float engineSpeed) const {
  return _carSpecs ? _carSpecs->GetTorque(engineSpeed * CarSpecs::kRpsToRpm) : 0;
}

float CarAccelerator::GetEngineTorque(float engineSpeed, float throttle) const {
  throttle = std::max(throttle, MinThrottle());
  // With a top engine speed of 600 and throttle 0.5 the target is 300, so at 400 the gap is -100
  // and the torque is -100 times the brake factor.
  const float gap = throttle * MaxEngineSpeed() - engineSpeed;
  return gap > 0 ? throttle * GetEngineTorque(engineSpeed) : gap * EngineBrakeFactor();
}

float CarAccelerator::GetEngineAccel(int gear, float speed, float throttle) const {
  const float ratio = GetDriveRatio(gear);
  // Also catches missing specs, for which the division below would be 0 by 0.
  if (ratio == 0) return 0;
  return GetEngineTorque(GetEngineSpeed(gear, speed), throttle) * ratio / (DriveWheelRadius() * Mass());
}

float CarAccelerator::GetBrakeAccel(float speed, float currAccel, float brake, float dt) const {
  if (brake <= 0 || dt <= 0) return 0;
  const float direction = Math::Sign(speed);
  // At speed 1 with dt 0.5 and currAccel 3 this is 2 + 3 = 5, and braking by 5 leaves -2, which
  // ends the step at exactly 0.
  const float justStopping = std::abs(speed) / dt + direction * currAccel;
  return -direction * std::min(BrakeAccelMag() * brake, justStopping);
}

float CarAccelerator::GetDragAccel(float speed) const {
  return _carSpecs ? -Math::Sign(speed) * DragForceFactor() * speed * speed / Mass() : 0;
}

float CarAccelerator::GetAcceleration(int gear, float speed, float throttle, float brake, float dt) const {
  const float unbraked = GetEngineAccel(gear, speed, throttle) + GetDragAccel(speed);
  return unbraked + GetBrakeAccel(speed, unbraked, brake, dt);
}

int CarAccelerator::GetAutoGearChange(int gear, float speed, bool isAccelerating) const {
  // When slowing, first gear never drops to neutral, and reverse gears stay put.
  if (!_carSpecs || (!isAccelerating && gear < 2)) return 0;
  const int up = gear < 0 ? -1 : 1;
  const int shift = isAccelerating ? up : -up;
  if (!_carSpecs->IsGearShiftAllowed(gear, shift, speed)) return 0;

  const float throttle = isAccelerating ? 1 : 0;
  const float current = GetAcceleration(gear, speed, throttle, 0, 0);
  const float shifted = GetAcceleration(gear + shift, speed, throttle, 0, 0);
  const bool isBetter = isAccelerating ? shifted > current : shifted < current;
  return isBetter ? shift : 0;
}

}  // namespace VeltoVehicle
