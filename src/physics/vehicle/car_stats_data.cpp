/*
 * Turns one run, recorded at even time steps, into two further lists evenly spaced in position and
 * in speed, and interpolates points out of all three. FinalizeDataSet reads only _byTime, so that
 * list has to be full before the call. A look-up goes straight to its segment when its own kind
 * has a list, and otherwise searches the fallback list from the start.
 */
#include "physics/vehicle/car_stats_data.h"

#include "math/math_helper.h"
#include "platform/base/log.h"

namespace VeltoVehicle {
namespace {

using Point = CarStatsData::Point;
using Points = CarStatsData::Points;
using DataSet = CarStatsData::DataSet;

// Indexed by kind, like the next table, so the entries must stay in the order of TIME_TYPE,
// POS_TYPE and SPEED_TYPE.
constexpr float Point::*VALUE_OF_TYPE[] = {&Point::_time, &Point::_pos, &Point::_speed};
constexpr Points DataSet::*POINTS_OF_TYPE[] = {&DataSet::_byTime, &DataSet::_byPos, &DataSet::_bySpeed};

constexpr bool IsType(int type) { return type >= CarStatsData::TIME_TYPE && type <= CarStatsData::SPEED_TYPE; }

bool HasEnds(const Points& points) { return points.size() >= 2 && points.front() && points.back(); }
int LastSegment(const Points& points) { return static_cast<int>(points.size()) - 2; }

// 0 at a and 1 at b.
float Fraction(Point a, Point b, float value, int type) { return (value - a[type]) / (b[type] - a[type]); }

std::optional<Point> OnSegment(const Points& points, int segment, float value, int type) {
  return Point::Lerp(points[segment], points[segment + 1], value, type);
}

// Even spacing lets the segment be computed. With values 0, 10, 20 and 30, a look-up of 17 gives
// floor(1.7), segment 1. The clamp sends a value outside the list to its first or last segment,
// which Lerp then extends.
std::optional<Point> IndexEvenPoints(const Points& points, float value, int type) {
  if (!HasEnds(points)) return std::nullopt;
  const float first = (*points.front())[type];
  const float spacing = ((*points.back())[type] - first) / static_cast<float>(points.size() - 1);
  const int segment = Math::Clamp(Math::FloorToInt((value - first) / spacing), 0, LastSegment(points));
  return OnSegment(points, segment, value, type);
}

// The search begins at `segment`, and leaves it where it stopped.
std::optional<Point> SearchPoints(const Points& points, float value, int type, int& segment) {
  if (!HasEnds(points)) return std::nullopt;
  // As a fraction, a falling run needs no case of its own: in braking from 30 to 0, a speed of 24
  // is at (24 - 30) / (0 - 30) = 0.2.
  const float overall = Fraction(*points.front(), *points.back(), value, type);
  if (overall <= 0) return OnSegment(points, 0, value, type);
  if (overall >= 1) return OnSegment(points, LastSegment(points), value, type);

  for (; segment <= LastSegment(points); ++segment) {
    const std::optional<Point>& from = points[segment];
    const std::optional<Point>& to = points[segment + 1];
    if (from && to && MathHelper::IsInClosedRange(Fraction(*from, *to, value, type), 0, 1)) {
      return OnSegment(points, segment, value, type);
    }
  }
  return std::nullopt;
}

Points Resample(const DataSet& data, int type) {
  const std::optional<Point> step = data.Step();
  if (!step) return {};
  // A step exists only when both ends do, so this cannot be empty.
  const Point start = *data.Start();

  Points resampled{start};
  // A run reaches each value no sooner than the one before, so one pass over it finds them all.
  int segment = 0;
  for (int i = 1; i < data.Length(); ++i) {
    // Only the wanted kind is read from the evenly stepped point; the other two come from the run
    // itself. A run of 5 points from position 0 to 40 is sampled at 0, 10, 20, 30 and 40.
    resampled.push_back(SearchPoints(data._byTime, (start + *step * static_cast<float>(i))[type], type, segment));
  }
  return resampled;
}

void DumpPoints(std::string_view heading, const Points& points) {
  Log::Message(heading);
  for (const std::optional<Point>& point : points) {
    if (point) Log::Message(Format("\t{}, {}, {}", point->_time, point->_pos, point->_speed));
  }
}

}  // namespace

float CarStatsData::Point::operator[](int type) const { return IsType(type) ? this->*VALUE_OF_TYPE[type] : -1; }

void CarStatsData::Point::Set(int type, float value) {
  if (IsType(type)) this->*VALUE_OF_TYPE[type] = value;
}

std::optional<Point> CarStatsData::Point::Lerp(std::optional<Point> a, std::optional<Point> b, float inValue,
                                               int inValueType) {
  // The kind is checked before it indexes OTHER_TYPE, which NO_TYPE, being -1, would read out of
  // bounds.
  if (!a || !b || !IsType(inValueType) || !std::isfinite(inValue)) return std::nullopt;
  const float from = (*a)[inValueType];
  const float to = (*b)[inValueType];

  Point result = *a;
  result.Set(inValueType, inValue);
  // A car that has reached its top speed records the same speed again and again.
  if (from == to) return result;
  // Between (2, 10, 8) and (4, 30, 12), a speed of 9 is a quarter of the way, which gives time 2.5
  // and position 15.
  for (const int other : OTHER_TYPE[inValueType]) {
    result.Set(other, MathHelper::Lerp(from, (*a)[other], to, (*b)[other], inValue));
  }
  return result;
}

const Points& CarStatsData::DataSet::operator[](int type) const {
  static const Points NO_POINTS;
  return IsType(type) ? this->*POINTS_OF_TYPE[type] : NO_POINTS;
}

void CarStatsData::DataSet::Set(int type, Points points) {
  if (IsType(type)) this->*POINTS_OF_TYPE[type] = std::move(points);
}

std::optional<Point> CarStatsData::DataSet::Step() const {
  if (!Start() || !End()) return std::nullopt;
  // A single point has no neighbour, and the mean would divide by 0, so its step is zero.
  return Length() == 1 ? Point() : (*End() - *Start()) / static_cast<float>(Length() - 1);
}

void CarStatsData::FinalizeDataSet(DataSet& data) {
  for (const int type : OTHER_TYPE[TIME_TYPE]) data.Set(type, Resample(data, type));
}

std::optional<Point> CarStatsData::GetInterpolatedPoint(const DataSet& data, float inValue, int inValueType,
                                                        int fallbackType) {
  if (!data[inValueType].empty()) return IndexEvenPoints(data[inValueType], inValue, inValueType);
  int segment = 0;
  // NO_TYPE as the fallback yields the empty list, so the search finds no ends and returns
  // nothing.
  return SearchPoints(data[fallbackType], inValue, inValueType, segment);
}

std::optional<Point> CarStatsData::GetPointByTime(const DataSet& data, float time) {
  return GetInterpolatedPoint(data, time, TIME_TYPE, NO_TYPE);
}

std::optional<Point> CarStatsData::GetPointByPos(const DataSet& data, float pos) {
  return GetInterpolatedPoint(data, pos, POS_TYPE, TIME_TYPE);
}

std::optional<Point> CarStatsData::GetPointBySpeed(const DataSet& data, float speed) {
  return GetInterpolatedPoint(data, speed, SPEED_TYPE, TIME_TYPE);
}

void CarStatsData::DumpDataSet(const DataSet& data) {
  DumpPoints("[CarStats] byTime", data._byTime);
  DumpPoints("[CarStats] byPos", data._byPos);
  DumpPoints("[CarStats] bySpeed", data._bySpeed);
}

}  // namespace VeltoVehicle
