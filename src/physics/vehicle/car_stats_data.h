#pragma once

#include <optional>
#include <vector>

#include "platform/reflect/reflect.h"

namespace VeltoVehicle {

// The values in which CarStats keeps a run, and the look-ups in them. They are known by that class's name, as in
// CarStats::Point.
struct CarStatsData {
  // The three kinds of value in a point, and for each kind the other two.
  static constexpr int TIME_TYPE = 0;
  static constexpr int POS_TYPE = 1;
  static constexpr int SPEED_TYPE = 2;
  static constexpr int NO_TYPE = -1;
  static constexpr int OTHER_TYPE[3][2] = {{POS_TYPE, SPEED_TYPE}, {SPEED_TYPE, TIME_TYPE}, {TIME_TYPE, POS_TYPE}};

  struct Point {
    Point() = default;
    Point(float time, float pos, float speed) : _time(time), _pos(pos), _speed(speed) {}
    explicit Point(float value) : Point(value, value, value) {}

    // An unknown kind reads as -1 and cannot be written.
    float operator[](int type) const;
    void Set(int type, float value);

    Point operator+(Point o) const { return {_time + o._time, _pos + o._pos, _speed + o._speed}; }
    Point operator-(Point o) const { return {_time - o._time, _pos - o._pos, _speed - o._speed}; }
    Point operator*(float s) const { return {_time * s, _pos * s, _speed * s}; }
    Point operator/(float s) const { return {_time / s, _pos / s, _speed / s}; }
    friend Point operator*(float s, Point point) { return point * s; }

    // Where the endless line through a and b has that value of that kind; at a, if the two do not differ in it.
    static std::optional<Point> Lerp(std::optional<Point> a, std::optional<Point> b, float inValue, int inValueType);

    float _time = 0;
    float _pos = 0;
    float _speed = 0;

    VELTO_RECORD(Point, _time, _pos, _speed)
  };

  // Resampling leaves a gap where the run never has the value.
  using Points = std::vector<std::optional<Point>>;

  // One run three times over, each evenly spaced in one kind.
  struct DataSet {
    // An unknown kind reads as empty and cannot be written.
    const Points& operator[](int type) const;
    void Set(int type, Points points);

    int Length() const { return static_cast<int>(_byTime.size()); }
    std::optional<Point> Start() const { return _byTime.empty() ? std::nullopt : _byTime.front(); }
    std::optional<Point> End() const { return _byTime.empty() ? std::nullopt : _byTime.back(); }
    // The mean difference between neighbours.
    std::optional<Point> Step() const;

    Points _byTime;
    Points _byPos;
    Points _bySpeed;
  };

  // Makes `_byPos` and `_bySpeed` out of `_byTime`.
  static void FinalizeDataSet(DataSet& data);

  // Indexes the points of the value's own kind, or searches those of the fallback kind when there are none. Beyond its
  // ends a run goes on in a straight line. It takes two points to give one.
  static std::optional<Point> GetInterpolatedPoint(const DataSet& data, float inValue, int inValueType,
                                                   int fallbackType);
  static std::optional<Point> GetPointByTime(const DataSet& data, float time);
  static std::optional<Point> GetPointByPos(const DataSet& data, float pos);
  static std::optional<Point> GetPointBySpeed(const DataSet& data, float speed);

  static void DumpDataSet(const DataSet& data);
};

}  // namespace VeltoVehicle
