#pragma once

#include "physics/vehicle/car_specs.h"

namespace VeltoVehicle {

// Works out how a car speeds up and slows down in a straight line. It keeps nothing but a handle to the specs, without
// which their values read as 0. Speeds are positive forwards; throttle and brake run from 0 to 1.
class CarAccelerator {
 public:
  CarAccelerator() = default;
  explicit CarAccelerator(Handle<const CarSpecs> carSpecs) : _carSpecs(carSpecs) {}

  float FinalDriveRatio() const { return Spec(&CarSpecs::_finalDriveRatio); }
  float MaxRpm() const { return Spec(&CarSpecs::_maxRpm); }
  float IdleRpm() const { return Spec(&CarSpecs::_idleRpm); }
  float StallRpm() const { return Spec(&CarSpecs::_stallRpm); }
  float EngineBrakeFactor() const { return Spec(&CarSpecs::_engineBrakeFactor); }
  float Mass() const { return Spec(&CarSpecs::_mass); }
  float Width() const { return Spec(&CarSpecs::_width); }
  float Height() const { return Spec(&CarSpecs::_height); }
  float Length() const { return Spec(&CarSpecs::_length); }
  float DriveWheelRadius() const { return Spec(&CarSpecs::_driveWheelRadius); }
  float DragCoeff() const { return Spec(&CarSpecs::_dragCoeff); }
  float BrakeAccelMag() const { return _carSpecs ? _carSpecs->BrakeAccelMag() : 0; }
  float MinThrottle() const { return _carSpecs ? IdleRpm() / MaxRpm() : 0; }
  float MaxEngineSpeed() const { return MaxRpm() * CarSpecs::kRpmToRps; }
  float DragForceFactor() const { return DragCoeff() * (0.5f * CarSpecs::kAirDensity) * Width() * Height(); }

  float GetGearRatio(int gear) const { return _carSpecs ? _carSpecs->GetGearRatio(gear) : 0; }
  float GetDriveRatio(int gear) const { return GetGearRatio(gear) * FinalDriveRatio(); }
  float GetEngineSpeed(int gear, float speed) const { return _carSpecs ? _carSpecs->GetEngineSpeed(gear, speed) : 0; }
  float GetEngineTorque(float engineSpeed) const;
  // The throttle sets a target for the engine's speed. Above that, the engine brakes.
  float GetEngineTorque(float engineSpeed, float throttle) const;

  float GetEngineAccel(int gear, float speed, float throttle) const;
  // Together with currAccel it never takes the speed through 0, even if that means pushing forwards.
  float GetBrakeAccel(float speed, float currAccel, float brake, float dt) const;
  float GetDragAccel(float speed) const;
  float GetAcceleration(int gear, float speed, float throttle, float brake, float dt) const;

  // What to add to the gear: it shifts up for more pull, and down for more engine braking.
  int GetAutoGearChange(int gear, float speed, bool isAccelerating) const;

 private:
  float Spec(float CarSpecs::*field) const { return _carSpecs ? (*_carSpecs).*field : 0; }

  Handle<const CarSpecs> _carSpecs;
};

}  // namespace VeltoVehicle
