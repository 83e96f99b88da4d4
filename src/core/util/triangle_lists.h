#pragma once

#include <span>

// Walks over a list of vertex indices, three to a triangle. Each callback takes the triangle's number and its three
// indices. An incomplete last triple is skipped.
namespace Extensions {

// -1 when none matches.
template <class Match>
int FindTriangle(std::span<const int> triangles, Match&& match) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int number = static_cast<int>(i / 3);
    if (match(number, triangles[i], triangles[i + 1], triangles[i + 2])) return number;
  }
  return -1;
}

template <class Action>
void ForEachTriangle(std::span<const int> triangles, Action&& action) {
  FindTriangle(triangles, [&](int number, int a, int b, int c) {
    action(number, a, b, c);
    return false;
  });
}

}  // namespace Extensions

namespace Utils {

// Stops once `func` answers false.
template <class Function>
void ProcessTriangles(std::span<const int> triangles, Function&& func) {
  Extensions::FindTriangle(triangles, [&](int number, int a, int b, int c) { return !func(number, a, b, c); });
}

}  // namespace Utils
