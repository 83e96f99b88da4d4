/*
 * Keeps a list of the visuals on the grid and answers from it which building stands on a point. A
 * visual is made in loadBuilding, which is reached by the BuildingManager's load event, by the
 * loop in OnCreated and by spawnBuildingAt. The list holds no positions, so a lookup asks the
 * visuals one by one. Clicks go the other way, from the mouse through a ray to a grid point for
 * the test screen.
 */
#include "actors/basebuilding/building_grid_placement_manager.h"

#include "actors/basebuilding/building_manager.h"
#include "actors/basebuilding/building_test_screen.h"
#include "actors/basebuilding/building_visual_grid_entity.h"
#include "actors/basebuilding/grid_manager.h"
#include "platform/collision/collision.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

void BuildingGridPlacementManager::loadBuilding(Handle<BuildingInstance> relatedInstance) {
  // A building that already has a visual is passed over, so the event and the loop in OnCreated
  // may both bring the same one.
  if (!relatedInstance || relatedInstance->_relatedVisuals) return;
  for (const BuildingTypeToPrefab& entry : _buildings) {
    if (entry._buildingType != relatedInstance->_buildingDefinition._type || !entry._prefab) continue;
    BuildingVisualGridEntity& visual = *Instantiate(*entry._prefab, Owner()).GetComponent<BuildingVisualGridEntity>();
    visual._relatedBuilding = relatedInstance;
    relatedInstance->_relatedVisuals = visual;
    // The instance keeps this text from its own LoadState, which can run before there is a visual
    // to take it.
    visual.setVisualDataFromString(relatedInstance->_visualDataFromLastLoad);
    _activeGridBuildings.emplace_back(visual);
    visual.refreshVisuals();
  }
}

void BuildingGridPlacementManager::spawnBuildingAt(Point gridPoint, EBuildingType type) {
  const Handle<BuildingManager> manager = BuildingManager::Instance();
  // The point is checked before anything is created, so a taken point leaves no building without a
  // place.
  if (!manager || isActiveBuildingAt(gridPoint)) return;
  const Handle<BuildingInstance> building = manager->CreateNewBuilding(type);
  if (!building) return;
  loadBuilding(building);
  if (const auto visual = building->_relatedVisuals.As<BuildingVisualGridEntity>()) {
    // loadBuilding has refreshed the visual before it had this position, hence the second refresh.
    visual->setPosition(gridPoint);
    visual->refreshVisuals();
  }
}

void BuildingGridPlacementManager::destroyVisual(BuildingVisualGridEntity& visualToDestroy) {
  // Handles that have gone empty are dropped in the same pass.
  std::erase_if(_activeGridBuildings, [&](const auto& visual) { return !visual || visual.Get() == &visualToDestroy; });
  visualToDestroy.Owner().Destroy();
}

Handle<BuildingInstance> BuildingGridPlacementManager::getBuildingAt(Point gridPoint) const {
  const Handle<BuildingVisualGridEntity> visual = VisualAt(gridPoint);
  return visual ? visual->_relatedBuilding : nullptr;
}

void BuildingGridPlacementManager::OnCreated() {
  *_instance = this;
  BuildingManager::_onBuildingLoaded->Add(this, &BuildingGridPlacementManager::loadBuilding);
  const Handle<BuildingManager> manager = BuildingManager::Instance();
  if (!manager || !manager->_pHasInitialised()) return;
  // Buildings loaded before this component existed sent their event too early for it, so they are
  // fetched here.
  for (const Handle<BuildingInstance>& building : manager->getAllBuildingInstances()) loadBuilding(building);
}

void BuildingGridPlacementManager::OnDestroyed() {
  // Another manager may have taken the place meanwhile, and its entry must stay.
  if (Instance().Get() == this) *_instance = nullptr;
  BuildingManager::_onBuildingLoaded->RemoveAll(this);
}

void BuildingGridPlacementManager::updateGridInteraction() const {
  constexpr float REACH = 100;
  const Handle<BuildingTestScreen> screen = BuildingTestScreen::Instance();
  if (!Input::WasMousePressed() || !screen) return;
  const Ray ray = _camForRay->ScreenPointToRay(Input::MousePosition());
  if (const std::optional<RaycastHit> hit = Collision::Raycast(ray, REACH, _layerMaskForRay)) {
    screen->gridLocationWasClickedOn(GridManager::Instance()->getNearestGridIndiciesToWorldPos(hit->point));
  }
}

Handle<BuildingVisualGridEntity> BuildingGridPlacementManager::VisualAt(Point gridPoint) const {
  for (const Handle<BuildingVisualGridEntity>& visual : _activeGridBuildings) {
    if (visual && visual->isAtPosition(gridPoint)) return visual;
  }
  return nullptr;
}
