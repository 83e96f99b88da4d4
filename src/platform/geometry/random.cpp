/*
 * Maps the raw bits of one shared generator to numbers and points. Each draw advances it, so
 * adding or reordering calls changes the results that follow.
 */
#include "platform/geometry/random.h"

#include <algorithm>
#include <random>

#include "platform/base/run_local.h"

// The standard distributions differ between libraries, so the generator's bits are mapped by hand.
namespace Random {
namespace {

RunLocal<std::mt19937_64> generator;

template <int N>
Math::Vector<N> InsideUnitBall() {
  Math::Vector<N> point;
  do {
    for (int i = 0; i < N; ++i) point[i] = Float(-1, 1);
  } while (Math::SqrLength(point) > 1);
  return point;
}

}  // namespace

void Seed(uint64_t seed) { generator->seed(seed); }

int Int(int from, int to) {
  // The difference of two ints may not fit in an int. For Int(3, 0) the span is -3, giving 3, 2 or
  // 1.
  const int64_t span = int64_t{to} - from;
  if (span == 0) return from;
  const auto step = static_cast<int64_t>((*generator)() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + step : from - step);
}

float Float(float from, float to) {
  // A float holds 24 bits exactly, and the largest value divides to exactly 1.
  constexpr uint64_t STEPS = (1 << 24) - 1;
  return std::lerp(from, to, static_cast<float>((*generator)() & STEPS) / STEPS);
}

Vector2 InsideUnitCircle() { return InsideUnitBall<2>(); }
Vector3 InsideUnitSphere() { return InsideUnitBall<3>(); }

Vector3 OnUnitSphere() {
  // Equal bands of height have equal areas on a sphere, so an even height gives even points.
  const float height = Float(-1, 1);
  const float turn = Float(0, 2 * Math::PI);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

}  // namespace Random
