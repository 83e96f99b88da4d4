/*
 * Keeps a visual's place in the scene in step with its grid point: refreshing and loading both go
 * through setPosition, which also works out the footprint again.
 */
#include "actors/basebuilding/building_visual_grid_entity.h"

#include "actors/basebuilding/building_grid_placement_manager.h"
#include "actors/basebuilding/grid_manager.h"
#include "actors/basebuilding/saturating_add.h"
#include "platform/text/text.h"

void BuildingVisualGridEntity::refreshVisuals() {
  BuildingVisual::refreshVisuals();
  setPosition(_gridPoint);
}

std::string BuildingVisualGridEntity::serialiseVisualData() const {
  return BuildingVisual::serialiseVisualData() + ToText(_gridPoint.x) + SAVE_VARIABLE_DELIMITER + ToText(_gridPoint.y);
}

void BuildingVisualGridEntity::setVisualDataFromString(std::string_view visualData) {
  const std::vector<std::string> pieces = Text::Split(visualData, SAVE_VARIABLE_DELIMITER);
  // Text without exactly two pieces changes nothing, while a piece that is no number counts as 0:
  // "3,x" gives the point 3,0.
  if (pieces.size() != 2) return;
  setPosition({Text::ParseInt(pieces[0]).value_or(0), Text::ParseInt(pieces[1]).value_or(0)});
  BuildingVisual::setVisualDataFromString(visualData);
}

void BuildingVisualGridEntity::Dispose() {
  const Handle<BuildingGridPlacementManager> placement = BuildingGridPlacementManager::Instance();
  if (!placement) return BuildingVisual::Dispose();
  // Cleared first, so that the visual's destruction does not save the building.
  _relatedBuilding = nullptr;
  placement->destroyVisual(*this);
}

void BuildingVisualGridEntity::setPosition(Point gridPoint) {
  _gridPoint = gridPoint;
  if (const Handle<GridManager> grid = GridManager::Instance()) Owner().SetPosition(grid->getWorldPosition(gridPoint));
  _footprint.clear();
  for (const Point offset : _footprintOffset) _footprint.push_back(OnGrid(offset));
}

bool BuildingVisualGridEntity::isAtPosition(Point gridPoint) const {
  // Worked out from the offsets and not from _footprint, so it holds even before the first move.
  // At 3,7 an offset of 1,0 covers 4,7.
  return gridPoint == _gridPoint ||
         std::ranges::any_of(_footprintOffset, [&](Point offset) { return OnGrid(offset) == gridPoint; });
}

Point BuildingVisualGridEntity::OnGrid(Point offset) const {
  // The sum stops at the limits of int instead of overflowing.
  return {SaturatingAdd(_gridPoint.x, offset.x), SaturatingAdd(_gridPoint.y, offset.y)};
}
