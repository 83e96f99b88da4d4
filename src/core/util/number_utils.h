#pragma once

#include "platform/geometry/vector.h"

namespace Utils {

// The integer form includes the upper bound and the float form excludes it. An empty range gives the lower bound.
int Wrap(int kX, int kLowerBound, int kUpperBound);
float Wrap(float kX, float kLowerBound, float kUpperBound);

// Calls action(timeStep) for every whole step that has built up, and leaves the rest in timeRemaining.
template <class Action>
void DoFixedTimeAction(Action&& action, float timeElapsed, float timeStep, float& timeRemaining) {
  timeRemaining += timeElapsed;
  // The second test ends the loop for a step that uses up no time.
  while (timeStep <= timeRemaining && timeRemaining - timeStep < timeRemaining) {
    action(timeStep);
    timeRemaining -= timeStep;
  }
}

// Only the direction: the result has unit length.
Vector3 GetReflectedVelocity(Vector3 velocity, Vector3 serfaceNormal);

// From 0 at lineStart to 1 at lineEnd; 0 for a segment without length.
template <int N>
float GetDecimalBetweenPointsForClosestPointOnLineSegment(Math::Vector<N> lineStart, Math::Vector<N> lineEnd,
                                                          Math::Vector<N> point) {
  const Math::Vector<N> line = lineEnd - lineStart;
  return Math::InverseLerp(0, Math::SqrLength(line), glm::dot(point - lineStart, line));
}

template <int N>
Math::Vector<N> GetClosestPointOnLineSegment(Math::Vector<N> lineStart, Math::Vector<N> lineEnd,
                                             Math::Vector<N> point) {
  const float t = GetDecimalBetweenPointsForClosestPointOnLineSegment(lineStart, lineEnd, point);
  return t == 1 ? lineEnd : Math::Lerp(lineStart, lineEnd, t);
}

}  // namespace Utils
