#pragma once

#include <vector>

#include "platform/scene/component.h"

// Lays out columns of light probes on a grid over the ground around its object, as far as that ground goes.
class AutoProbe : public Component {
 public:
  // Replaces the positions of the LightProbeGroup beside it, which it adds if need be. A spacing of 0 or less gives
  // none.
  void GenerateNodes();

  float spacing = 1;
  float heightFromGround = 1;  // of a column's lowest probe
  float volumeHeight = 1;      // from one probe of a column to the next
  int volumeLevels = 1;        // probes above the lowest
  LayerMask testLayers;

 private:
  // Both answer false, and add nothing, when there is no ground at the point.
  bool TryAddRow(Vector3 point, std::vector<Vector3>& positions) const;
  bool TryAddColumn(Vector3 point, std::vector<Vector3>& positions) const;

  VELTO_REFLECT(AutoProbe, Component, spacing, heightFromGround, volumeHeight, volumeLevels, testLayers, GenerateNodes)
};
