#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

// Something in the world that is drawn with materials: a mesh, particles, 3D text. Disabling it hides it.
class Renderer : public Drawable {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  virtual Bounds WorldBounds() const = 0;

  const Materials& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
  // The first of them; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Replaces the first material by a copy that only this renderer has, unless it is that copy already.
  const std::shared_ptr<Material>& OwnMaterial();

  const MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }

  // Into the environment's lightmaps, or -1. A lightmap takes the place of all lights.
  int LightmapIndex() const { return _lightmapIndex; }
  void SetLightmapIndex(int index) { _lightmapIndex = index; }
  // The environment's probes then take the place of its ambient light.
  bool UsesLightProbes() const { return _usesLightProbes; }
  void SetUsesLightProbes(bool usesProbes) { _usesLightProbes = usesProbes; }

 private:
  Materials _materials;
  int _lightmapIndex = -1;
  bool _usesLightProbes = false;
  MaterialPropertyBlock _propertyBlock;
  ObjectId _ownMaterial;

  VELTO_REFLECT(Renderer, Drawable, _materials, _lightmapIndex, _usesLightProbes)
};
