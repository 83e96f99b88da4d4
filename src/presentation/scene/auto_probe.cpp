/*
 * Spreads light probes outwards from the owner's position along the world's axes, not the object's
 * own. GenerateNodes walks sideways, TryAddRow walks forwards and backwards from each point, and
 * TryAddColumn looks for ground there and stacks probes above it. The first point without ground
 * ends a walk.
 */
#include "presentation/scene/auto_probe.h"

#include "platform/collision/collision.h"
#include "platform/render/light_probes.h"

namespace {

constexpr float RAY_START_HEIGHT = 10;
constexpr float RAY_LENGTH = 200;

// Visits the points one step, two steps and so on from the start, until a visit fails.
void Walk(Vector3 start, Vector3 step, const auto& tryVisit) {
  int steps = 1;
  while (tryVisit(start + step * static_cast<float>(steps))) ++steps;
}

}  // namespace

void AutoProbe::GenerateNodes() {
  const Handle<LightProbeGroup> own = GetComponent<LightProbeGroup>();
  std::vector<Vector3>& positions = (own ? *own : Owner().AddComponent<LightProbeGroup>()).positions;
  positions.clear();
  // Walk stops only at a failed visit, so a step of zero would visit the same point for ever.
  if (spacing <= 0) return;

  const auto tryAddRow = [&](Vector3 point) { return TryAddRow(point, positions); };
  const Vector3 start = Owner().Position();
  if (tryAddRow(start)) Walk(start, Math::RIGHT * spacing, tryAddRow);
  Walk(start, Math::RIGHT * -spacing, tryAddRow);
}

bool AutoProbe::TryAddRow(Vector3 point, std::vector<Vector3>& positions) const {
  const auto tryAddColumn = [&](Vector3 place) { return TryAddColumn(place, positions); };
  if (!tryAddColumn(point)) return false;
  Walk(point, Math::FORWARD * spacing, tryAddColumn);
  Walk(point, Math::FORWARD * -spacing, tryAddColumn);
  return true;
}

bool AutoProbe::TryAddColumn(Vector3 point, std::vector<Vector3>& positions) const {
  // Points keep the owner's height, so ground is found from 10 above that height to 190 below it.
  const auto ground = Collision::Raycast({point + Math::UP * RAY_START_HEIGHT, -Math::UP}, RAY_LENGTH, testLayers);
  if (!ground) return false;
  for (int level = 0; level <= std::max(volumeLevels, 0); ++level) {
    // With the default settings, the probes of a column stand 1 and 2 above the ground.
    const float height = heightFromGround + volumeHeight * static_cast<float>(level);
    positions.push_back(Owner().InverseTransformPoint(ground->point + Math::UP * height));
  }
  return true;
}
