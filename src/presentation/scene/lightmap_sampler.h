#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

// On its first frame, samples the lightmaps of what lies under the BoxCollider beside it into a small texture, and
// gives that texture and the box's ground plan to a list of materials.
class LightmapSampler : public Component {
 public:
  void GenerateTexture();

  std::shared_ptr<Texture> sampledMap;  // one that the scene sets is passed on as it is
  int textureSize = 32;
  LayerMask layersToTest;
  Color defaultColor = Colors::BLACK;  // where no lightmap is found
  std::vector<std::shared_ptr<Material>> materialsToAssignSampler;
  bool showGizmos = false;

 protected:
  void OnFirstFrame() override { GenerateTexture(); }
  void OnDrawGizmos() override;

 private:
  // Its y is the world's z.
  Rect GroundPlan() const;
  template <class Visit>
  void ForEachSamplePoint(Visit visit) const;
  Color SampleBelow(Vector3 point) const;

  VELTO_REFLECT(LightmapSampler, Component, sampledMap, textureSize, layersToTest, defaultColor,
                materialsToAssignSampler, showGizmos)
};
