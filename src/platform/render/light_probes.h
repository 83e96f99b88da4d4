#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"

// The ambient light, measured beforehand at points of the world.
struct LightProbes : Asset {
  struct Probe {
    Vector3 position;
    Color color;

    VELTO_RECORD(Probe, position, color)
  };

  // A blend in which the nearest probes count most; black without any.
  Color At(Vector3 position) const;

  std::vector<Probe> probes;

  VELTO_REFLECT(LightProbes, Asset, probes)
};

// Marks the points, in its object's space, at which probes are to be measured.
struct LightProbeGroup : Component {
  std::vector<Vector3> positions;

  VELTO_REFLECT(LightProbeGroup, Component, positions)
};
