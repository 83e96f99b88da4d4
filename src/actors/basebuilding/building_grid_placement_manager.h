#pragma once

#include <vector>

#include "actors/basebuilding/building_defines.h"
#include "math/point.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

class BuildingInstance;
class BuildingVisualGridEntity;
class Camera;

// Gives every building its visual on the grid, as a child of its own object, and tells the BuildingTestScreen which
// point the player has clicked on. It belongs to the scene that shows the base.
class BuildingGridPlacementManager : public Component {
 public:
  struct BuildingTypeToPrefab {
    EBuildingType _buildingType = EBuildingType::RESOURCE_1_GENERATOR;
    Handle<SceneObject> _prefab;  // with a BuildingVisualGridEntity

    VELTO_RECORD(BuildingTypeToPrefab, _buildingType, _prefab)
  };

  static Handle<BuildingGridPlacementManager> Instance() { return *_instance; }

  // A type without a template stays without a visual.
  void loadBuilding(Handle<BuildingInstance> relatedInstance);
  // Only the point itself has to be free, not the new building's whole footprint.
  void spawnBuildingAt(Point gridPoint, EBuildingType type);
  void destroyVisual(BuildingVisualGridEntity& visualToDestroy);

  bool isActiveBuildingAt(Point gridPoint) const { return static_cast<bool>(VisualAt(gridPoint)); }
  Handle<BuildingInstance> getBuildingAt(Point gridPoint) const;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void Tick() override { updateGridInteraction(); }

 private:
  void updateGridInteraction() const;
  Handle<BuildingVisualGridEntity> VisualAt(Point gridPoint) const;

  static inline RunLocal<Handle<BuildingGridPlacementManager>> _instance;

  Handle<Camera> _camForRay;
  LayerMask _layerMaskForRay;  // of the ground
  std::vector<BuildingTypeToPrefab> _buildings;

  std::vector<Handle<BuildingVisualGridEntity>> _activeGridBuildings;

  VELTO_REFLECT(BuildingGridPlacementManager, Component, _camForRay, _layerMaskForRay, _buildings)
};
