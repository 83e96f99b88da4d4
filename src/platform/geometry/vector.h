#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/geometry/scalar.h"

// +X is right, +Y up and +Z forward. Vectors start at zero and matrices as the identity. Use glm for dot, cross, length
// and distance, but the functions below in place of its normalize and mix, which give NaN or overshoot.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr Vector3 ZERO{0, 0, 0};
inline constexpr Vector3 ONE{1, 1, 1};
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};

// Anything this short has no direction.
inline constexpr float TINY_LENGTH = 1e-5f;

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float SqrLength(Vector<N> v) {
  return glm::dot(v, v);
}

template <int N>
Vector<N> Normalized(Vector<N> v) {
  const float length = glm::length(v);
  return length > TINY_LENGTH ? v / length : Vector<N>(0);
}

// Whether two points count as the same place. The == of glm is exact.
template <int N>
bool Approximately(Vector<N> a, Vector<N> b) {
  return SqrLength(a - b) < TINY_LENGTH * TINY_LENGTH;
}

template <int N>
Vector<N> Lerp(Vector<N> from, Vector<N> to, float t) {
  return from + (to - from) * Clamp01(t);
}

template <int N>
Vector<N> MoveTowards(Vector<N> current, Vector<N> target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

template <int N>
Vector<N> ClampLength(Vector<N> v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

// In degrees, from 0 to 180.
template <int N>
float Angle(Vector<N> a, Vector<N> b) {
  return std::acos(Clamp(glm::dot(Normalized(a), Normalized(b)), -1, 1)) * RAD_TO_DEG;
}

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) { return matrix * Vector4(vector, 0); }

}  // namespace Math

// In glm's namespace, where Format looks for them: "(1.0, 2.5, 0.0)".
namespace glm {
std::string ToText(vec2 v);
std::string ToText(vec3 v);
std::string ToText(vec4 v);
}  // namespace glm
