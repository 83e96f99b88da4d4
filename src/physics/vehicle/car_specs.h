#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace VeltoVehicle {

// The drivetrain, engine and body of a car, as its scene sets them. Units are metres, kilograms and seconds, and an
// engine speed is in radians per second. Gear 0 is neutral, and reverse gears count down from -1.
class CarSpecs : public Component {
 public:
  static constexpr float kMph100 = 44.704f;
  static constexpr float kRpmToRps = 0.10471976f;
  static constexpr float kRpsToRpm = 9.549296f;
  static constexpr float kAirDensity = 1.225f;

  struct TorqueCurve {
    // The end segments go on for ever. 0 with fewer than two points.
    float GetTorque(float rpm) const;

    std::vector<Vector2> _points;  // rpm and torque, by rising rpm

    VELTO_RECORD(TorqueCurve, _points)
  };

  int NumForwardGears() const { return static_cast<int>(_forwardGearRatios.size()); }
  int NumReverseGears() const { return static_cast<int>(_reverseGearRatios.size()); }
  // What the gearing allows, whatever the drag.
  float MaxSpeed() const;
  float BrakeAccelMag() const { return kMph100 * kMph100 / (2 * _stopDistanceFrom100mph); }
  float GetTorque(float rpm) const { return _torqueCurve.GetTorque(rpm); }

  // Negative in reverse, and 0 for a gear that the car lacks.
  float GetGearRatio(int gear) const;
  float GetEngineSpeed(int gear, float wheelSpeed) const;
  float GetRpm(int gear, float wheelSpeed) const { return GetEngineSpeed(gear, wheelSpeed) * kRpsToRpm; }
  float GetWheelSpeed(int gear, float engineSpeed) const;
  float GetMph(int gear, float engineSpeed) const;

  bool IsForwardGear(int gear) const { return gear > 0 && gear <= NumForwardGears(); }
  bool IsReverseGear(int gear) const { return gear < 0 && gear >= -NumReverseGears(); }
  bool IsValidGear(int gear) const { return gear == 0 || IsForwardGear(gear) || IsReverseGear(gear); }
  // Whether the engine would neither stall nor over-rev.
  bool IsGearAllowed(int gear, float wheelSpeed) const;
  bool IsGearShiftAllowed(int gear, int shift, float wheelSpeed) const {
    return IsGearAllowed(gear + shift, wheelSpeed);
  }
  // The first in the direction of travel that does not over-rev, or else the last.
  int GetLowestGearAllowed(float wheelSpeed) const;

  std::vector<float> _forwardGearRatios;
  std::vector<float> _reverseGearRatios;  // positive too
  float _finalDriveRatio = 0;
  float _maxRpm = 0;
  float _idleRpm = 0;
  float _stallRpm = 0;
  TorqueCurve _torqueCurve;
  float _engineBrakeFactor = 0;  // torque for each radian per second above what the throttle asks for
  float _mass = 0;
  float _width = 0;
  float _height = 0;
  float _length = 0;
  float _driveWheelRadius = 0;
  float _stopDistanceFrom100mph = 0;
  float _dragCoeff = 0;

  VELTO_REFLECT(CarSpecs, Component, _forwardGearRatios, _reverseGearRatios, _finalDriveRatio, _maxRpm, _idleRpm,
                _stallRpm, _torqueCurve, _engineBrakeFactor, _mass, _width, _height, _length, _driveWheelRadius,
                _stopDistanceFrom100mph, _dragCoeff)
};

}  // namespace VeltoVehicle
