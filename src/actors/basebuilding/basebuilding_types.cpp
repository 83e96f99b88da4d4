/*
 * Registers the types of base building with the engine's type registry in one call, and after that
 * has BuildingManager name its merges.
 */
#include "actors/basebuilding/basebuilding_types.h"

#include "actors/basebuilding/building_grid_placement_manager.h"
#include "actors/basebuilding/building_manager.h"
#include "actors/basebuilding/building_test_screen.h"
#include "actors/basebuilding/building_visual_grid_entity.h"
#include "actors/basebuilding/grid_manager.h"
#include "actors/basebuilding/troop_manager.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

void RegisterBaseBuildingTypes() {
  Types::Register<BuildingManager, TroopManager, GridManager, BuildingVisual, BuildingVisualGridEntity,
                  BuildingGridPlacementManager, BuildingTestScreen>();
  // Called on the class itself, not on an instance.
  BuildingManager::NameMerges();
}
