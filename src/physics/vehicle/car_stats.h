#pragma once

#include <optional>

#include "physics/vehicle/car_stats_data.h"
#include "platform/scene/component.h"

namespace VeltoVehicle {

class CarSpecs;

// On waking it drives the CarSpecs beside it flat out and then brakes to a stop. From those two runs it answers how
// long and how far a change of speed takes; with none, when a run is too short to tell.
class CarStats : public Component, public CarStatsData {
 public:
  // Ten minutes. A run whose limits the car never reaches ends here, with a warning.
  static constexpr int MOST_STEPS = 36'000;

  // The part of a run between two of its points.
  struct Stretch {
    float Time() const { return to._time - from._time; }
    float Distance() const { return to._pos - from._pos; }

    Point from;
    Point to;
    bool isComplete = true;  // false when the distance ran out before the speed was reached
  };

  float MaxSpeed() const { return _maxSpeed; }
  void MaxSpeed(float maxSpeed) { _maxSpeed = maxSpeed; }

  // The first run ends at whichever value of `max` it reaches first, not counting those of 0. Without a positive
  // interval, every step is recorded.
  void RecordData(const CarSpecs& carSpecs, Point max, float timeInterval);
  void Dump() const;

  // By braking when fromSpeed is the higher, and otherwise at full throttle.
  std::optional<Stretch> GetSpeedChangePoints(float fromSpeed, float toSpeed) const;
  std::optional<float> GetSpeedChangeTime(float fromSpeed, float toSpeed) const;
  std::optional<float> GetSpeedChangeDistance(float fromSpeed, float toSpeed) const;
  std::optional<Stretch> GetSpeedChangeStats(float fromSpeed, float toSpeed,
                                             std::optional<float> maxDistance = std::nullopt) const;

  std::optional<Stretch> GetAccelForTimeStats(float fromSpeed, float time) const;
  // Over a distance that starts at one speed, and over one that ends at it.
  std::optional<Stretch> GetBrakeForDistanceStats(float fromSpeed, float distance) const;
  std::optional<Stretch> GetBrakeForDistanceStats2(float toSpeed, float distance) const;

 protected:
  void OnCreated() override;

 private:
  const DataSet& DataFor(float fromSpeed, float toSpeed) const { return fromSpeed > toSpeed ? _brakeData : _accelData; }

  float _maxSpeed = 0;
  DataSet _accelData;
  DataSet _brakeData;
  Point _recordMaxValues;
  float _recordTimeInterval = 0;

  VELTO_REFLECT(CarStats, Component, _recordMaxValues, _recordTimeInterval)
};

}  // namespace VeltoVehicle
