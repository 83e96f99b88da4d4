/*
 * Simulates a car at full throttle, then brakes it from the speed it reached, and stores the
 * points of both runs. OnCreated starts this if there is a CarSpecs component. The lookups
 * afterwards only read the stored runs, so they need RecordData to have gone first, and they give
 * an empty answer when a point they need is not found.
 */
#include "physics/vehicle/car_stats.h"

#include <chrono>

#include "physics/vehicle/car_accelerator.h"
#include "platform/base/log.h"
#include "platform/time/date_time.h"

namespace VeltoVehicle {
namespace {

using Point = CarStats::Point;
using Stretch = CarStats::Stretch;

constexpr float STEP_TIME = 1.0f / 60;
// The step that stops the car can leave a speed too small for the brakes to act on.
constexpr float STANDSTILL = 1e-5f;

// A car on a straight road, whose speed and gear carry over from one run to the next.
class TestDrive {
 public:
  enum class Pedal { THROTTLE, BRAKE };

  TestDrive(const CarSpecs& carSpecs, float timeInterval) : _car(carSpecs), _timeInterval(timeInterval) {}

  template <class GoesOn>
  CarStats::DataSet Run(Pedal pedal, GoesOn goesOn) {
    // Time and position restart at 0 while the speed stays, so the braking run measures its
    // distance from where the brakes go on.
    _now = {0, 0, _now._speed};
    _timeIndex = 0;
    CarStats::DataSet data;
    data._byTime.push_back(_now);
    for (int steps = 0; goesOn(_now); ++steps) {
      // Drag can hold the car below a speed limit for ever, so the step count has to end such a
      // run. The points gathered until then are still finalized and returned.
      if (steps == CarStats::MOST_STEPS || !Advance(pedal)) {
        Log::Warning(Format("[CarStats.RecordData] gave up after {} steps", steps));
        break;
      }
      if (EnterTimeIndex()) data._byTime.push_back(_now);
    }
    CarStats::FinalizeDataSet(data);
    return data;
  }

 private:
  // False for specs that give no acceleration to go by, such as those without a mass.
  bool Advance(Pedal pedal) {
    const bool isAccelerating = pedal == Pedal::THROTTLE;
    const float throttle = isAccelerating ? 1 : 0;
    // The gear moves by one at most in a step, and before the acceleration is worked out, so that
    // the step already uses the new gear.
    _gear += _car.GetAutoGearChange(_gear, _now._speed, isAccelerating);
    const float accel = _car.GetAcceleration(_gear, _now._speed, throttle, 1 - throttle, STEP_TIME);
    // Stopping here keeps an infinite or undefined value out of the current point, and so out of
    // the data.
    if (!std::isfinite(accel)) return false;

    _now._time += STEP_TIME;
    // Position comes before speed because it needs the speed at the start of the step. At speed 10
    // and acceleration 6 the car moves about 0.1675 and then reaches speed 10.1.
    _now._pos += _now._speed * STEP_TIME + 0.5f * accel * STEP_TIME * STEP_TIME;
    _now._speed += accel * STEP_TIME;
    return true;
  }

  // Whether the last step began another interval.
  bool EnterTimeIndex() {
    // An interval of 0 or less records every step, and is never divided by.
    if (!(_timeInterval > 0)) return true;
    // With an interval of 0.04, the steps at 0.017 and 0.033 stay in index 0 and the one at 0.05
    // enters index 1. An interval shorter than a step jumps over indices, which is only logged.
    const int previous = std::exchange(_timeIndex, Math::FloorToInt(_now._time / _timeInterval));
    if (_timeIndex - previous > 1) {
      Log::Message(Format("[CarStats.RecordData] skipped time index {} to {}", previous + 1, _timeIndex - 1));
    }
    return _timeIndex != previous;
  }

  CarAccelerator _car;
  float _timeInterval;
  int _gear = 1;
  int _timeIndex = 0;
  Point _now;
};

bool IsWithinLimits(Point now, Point max) {
  // A limit of 0 means no limit. With just a speed limit of 50 the run goes on until the speed is
  // 50, whatever the time and distance.
  const auto isBelow = [](float value, float limit) { return limit == 0 || value < limit; };
  return isBelow(now._time, max._time) && isBelow(now._pos, max._pos) && isBelow(now._speed, max._speed);
}

std::optional<Stretch> Between(std::optional<Point> from, std::optional<Point> to) {
  if (!from || !to) return std::nullopt;
  return Stretch{*from, *to};
}

}  // namespace

void CarStats::OnCreated() {
  const Handle<CarSpecs> carSpecs = GetComponent<CarSpecs>();
  if (!carSpecs) return Log::Message("[CarStats] No CarSpecs component", this);
  RecordData(*carSpecs, _recordMaxValues, _recordTimeInterval);
}

void CarStats::RecordData(const CarSpecs& carSpecs, Point max, float timeInterval) {
  const auto start = std::chrono::steady_clock::now();
  Log::Message(Format("[CarStats.RecordData] start at {}", DateTime::UtcNow()), this);

  _maxSpeed = carSpecs.MaxSpeed();
  // Both runs share this drive and their order matters: braking starts in the gear and at the
  // speed where accelerating ended.
  TestDrive drive(carSpecs, timeInterval);
  _accelData = drive.Run(TestDrive::Pedal::THROTTLE, [&](Point now) { return IsWithinLimits(now, max); });
  _brakeData = drive.Run(TestDrive::Pedal::BRAKE, [](Point now) { return now._speed > STANDSTILL; });

  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  Log::Message(Format("[CarStats.Record] took {} seconds", taken.count()), this);
  Dump();
}

void CarStats::Dump() const {
  Log::Message("[CarStats] accelData", this);
  DumpDataSet(_accelData);
  Log::Message("[CarStats] brakeData", this);
  DumpDataSet(_brakeData);
}

std::optional<Stretch> CarStats::GetSpeedChangePoints(float fromSpeed, float toSpeed) const {
  // Both speeds are looked up in the same run, as times and positions from different runs have
  // different starts.
  const DataSet& data = DataFor(fromSpeed, toSpeed);
  return Between(GetPointBySpeed(data, fromSpeed), GetPointBySpeed(data, toSpeed));
}

std::optional<float> CarStats::GetSpeedChangeTime(float fromSpeed, float toSpeed) const {
  const std::optional<Stretch> change = GetSpeedChangePoints(fromSpeed, toSpeed);
  return change ? std::optional(change->Time()) : std::nullopt;
}

std::optional<float> CarStats::GetSpeedChangeDistance(float fromSpeed, float toSpeed) const {
  const std::optional<Stretch> change = GetSpeedChangePoints(fromSpeed, toSpeed);
  return change ? std::optional(change->Distance()) : std::nullopt;
}

std::optional<Stretch> CarStats::GetSpeedChangeStats(float fromSpeed, float toSpeed,
                                                     std::optional<float> maxDistance) const {
  const std::optional<Stretch> change = GetSpeedChangePoints(fromSpeed, toSpeed);
  if (!change || !maxDistance || change->Distance() <= *maxDistance) return change;

  // The distance counts from where fromSpeed was reached, not from the start of the run. If that
  // was at 20 and toSpeed came at 120, a maximum of 60 looks up position 80 and marks the stretch
  // as incomplete.
  const std::optional<Point> reached = GetPointByPos(DataFor(fromSpeed, toSpeed), change->from._pos + *maxDistance);
  if (!reached) return std::nullopt;
  return Stretch{.from = change->from, .to = *reached, .isComplete = false};
}

std::optional<Stretch> CarStats::GetAccelForTimeStats(float fromSpeed, float time) const {
  const std::optional<Point> from = GetPointBySpeed(_accelData, fromSpeed);
  // The time, too, counts from the moment at fromSpeed, so it is added to that point's own time.
  return from ? Between(from, GetPointByTime(_accelData, from->_time + time)) : std::nullopt;
}

std::optional<Stretch> CarStats::GetBrakeForDistanceStats(float fromSpeed, float distance) const {
  const std::optional<Point> from = GetPointBySpeed(_brakeData, fromSpeed);
  return from ? Between(from, GetPointByPos(_brakeData, from->_pos + distance)) : std::nullopt;
}

std::optional<Stretch> CarStats::GetBrakeForDistanceStats2(float toSpeed, float distance) const {
  const std::optional<Point> to = GetPointBySpeed(_brakeData, toSpeed);
  // Works backwards from the end: if toSpeed is reached at position 50 and the distance is 30, the
  // stretch starts at position 20.
  return to ? Between(GetPointByPos(_brakeData, to->_pos - distance), to) : std::nullopt;
}

}  // namespace VeltoVehicle
