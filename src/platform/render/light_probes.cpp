/*
 * Blends probes by the inverse fourth power of distance: one twice as far away counts about a
 * sixteenth as much.
 */
#include "platform/render/light_probes.h"

Color LightProbes::At(Vector3 position) const {
  Color sum;
  float totalWeight = 0;
  for (const Probe& probe : probes) {
    // The addition avoids dividing by zero at a probe's own position.
    const float squaredDistance = Math::SqrLength(probe.position - position) + Math::TINY_LENGTH;
    const float weight = 1 / (squaredDistance * squaredDistance);
    sum = sum + probe.color * weight;
    totalWeight += weight;
  }
  return totalWeight > 0 ? sum * (1 / totalWeight) : Colors::BLACK;
}
