#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

// A figure of every frame, such as how long its logic took, kept so that its median can be told. Up to CAPACITY frames
// it keeps them all, and the median is exact; beyond, it keeps an even sample of them, so that a long run does not grow
// the player's memory and hide what the game's does. The program's main owns one for each figure.
class FrameSample {
 public:
  static constexpr size_t CAPACITY = 1 << 17;

  void Add(double value) {
    ++_count;
    if (_values.size() < CAPACITY) return _values.push_back(value);
    // Each of the values seen so far stays with the same chance.
    const size_t slot = std::uniform_int_distribution<size_t>(0, _count - 1)(_random);
    if (slot < CAPACITY) _values[slot] = value;
  }

  double Median() const {
    if (_values.empty()) return 0;
    std::vector<double> values = _values;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }

 private:
  std::vector<double> _values = Reserved();
  size_t _count = 0;
  std::mt19937_64 _random;  // its own, and fixed, so that it changes nothing else

  static std::vector<double> Reserved() {
    std::vector<double> values;
    values.reserve(CAPACITY);
    return values;
  }
};
