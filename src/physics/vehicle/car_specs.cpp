/*
 * Converts between wheel speed and engine speed through the gearing, and reads torque off a curve.
 * The two conversions undo each other in a gear that has a ratio, and the top speed and gear
 * checks rest on them.
 */
#include "physics/vehicle/car_specs.h"

#include <algorithm>

#include "math/math_helper.h"

namespace VeltoVehicle {
namespace {

constexpr float SPEED_TO_MPH = 2.2369363f;

}  // namespace

float CarSpecs::TorqueCurve::GetTorque(float rpm) const {
  if (_points.size() < 2) return 0;
  // The search stops at the last point even if rpm lies beyond it. With points at 1000, 2000 and
  // 3000, an rpm of 3500 uses the last two and 500 the first two.
  const auto to = std::find_if(_points.begin() + 1, _points.end() - 1, [&](Vector2 point) { return point.x > rpm; });
  const auto from = to - 1;
  return MathHelper::Lerp(from->x, from->y, to->x, to->y, rpm);
}

float CarSpecs::MaxSpeed() const {
  return _forwardGearRatios.empty() ? 0 : GetWheelSpeed(NumForwardGears(), _maxRpm * kRpmToRps);
}

float CarSpecs::GetGearRatio(int gear) const {
  if (IsForwardGear(gear)) return _forwardGearRatios[gear - 1];
  if (IsReverseGear(gear)) return -_reverseGearRatios[-gear - 1];
  return 0;
}

float CarSpecs::GetEngineSpeed(int gear, float wheelSpeed) const {
  return GetGearRatio(gear) * _finalDriveRatio * wheelSpeed / _driveWheelRadius;
}

float CarSpecs::GetWheelSpeed(int gear, float engineSpeed) const {
  // Needs a gear with a ratio, as neutral would divide by 0.
  return _driveWheelRadius * engineSpeed / (GetGearRatio(gear) * _finalDriveRatio);
}

float CarSpecs::GetMph(int gear, float engineSpeed) const { return GetWheelSpeed(gear, engineSpeed) * SPEED_TO_MPH; }

bool CarSpecs::IsGearAllowed(int gear, float wheelSpeed) const {
  const float rpm = GetRpm(gear, wheelSpeed);
  // Neutral turns at 0 rpm, so a stall speed of 0 or more rules it out.
  return IsValidGear(gear) && rpm > _stallRpm && rpm <= _maxRpm;
}

int CarSpecs::GetLowestGearAllowed(float wheelSpeed) const {
  const int direction = wheelSpeed >= 0 ? 1 : -1;
  int gear = direction;
  while (GetRpm(gear, wheelSpeed) > _maxRpm && IsValidGear(gear + direction)) gear += direction;
  return gear;
}

}  // namespace VeltoVehicle
