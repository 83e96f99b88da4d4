#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/color.h"
#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

class BuildingInstance;

// Shows a building in the scene, by switching on the objects of its level and those of an upgrade under way. It goes
// with its scene, while the building lasts for the run, so it saves the building as it is destroyed.
class BuildingVisual : public Component {
 public:
  struct BuildingObjects {
    std::vector<Handle<SceneObject>> _buildingObjects;
    std::vector<Handle<SceneObject>> _underConstructionObjects;
    bool _doUseExclusiveConstructionObjects = false;  // an upgrade hides the building itself

    VELTO_RECORD(BuildingObjects, _buildingObjects, _underConstructionObjects, _doUseExclusiveConstructionObjects)
  };

  virtual void refreshVisuals();
  // What the building stores on the visual's behalf.
  virtual std::string serialiseVisualData() const { return ""; }
  virtual void setVisualDataFromString(std::string_view /*visualData*/) { refreshVisuals(); }
  // Goes without saving the building.
  virtual void Dispose();
  virtual void hideAllSceneObjects();

  // Measures _objectBounds over the meshes of all levels, and leaves those without a MeshCollider.
  void calcualteCollisionBoxSize();
  // Adds a child with a box of that size.
  void crateCollisionBox();

  Handle<BuildingInstance> _relatedBuilding;
  std::vector<BuildingObjects> _buildingVisualsByLevel;
  Bounds _objectBounds;

 protected:
  void OnDestroyed() override;
  void OnDrawGizmos() override;

 private:
  struct Look {
    bool operator==(const Look&) const = default;

    int level = 0;
    bool isUpgrading = false;
  };

  bool _doShowGizmos = true;
  Color _gizmosColour = Colors::WHITE;

  std::optional<Look> _shownLook;

  VELTO_REFLECT(BuildingVisual, Component, _buildingVisualsByLevel, _objectBounds, _doShowGizmos, _gizmosColour)
};
