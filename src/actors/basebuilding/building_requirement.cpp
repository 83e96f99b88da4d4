/*
 * Compares each requirement with the highest level the BuildingManager reports for its type, in
 * list order, so the first one not met is the one named.
 */
#include "actors/basebuilding/building_requirement.h"

#include <algorithm>

#include "actors/basebuilding/building_manager.h"
#include "platform/text/format.h"

bool BuildingRequirement::AreAllMet(std::span<const BuildingRequirement> requirements) {
  return std::ranges::all_of(requirements, &BuildingRequirement::IsMet);
}

std::string BuildingRequirement::NameOfFirstNotMet(std::span<const BuildingRequirement> requirements) {
  const auto found = std::ranges::find_if_not(requirements, &BuildingRequirement::IsMet);
  return found == requirements.end() ? "" : ToText(found->_buildingType);
}

bool BuildingRequirement::IsMet() const {
  const Handle<BuildingManager> manager = BuildingManager::Instance();
  // Without a manager the level counts as 0: a requirement of 0 is met, one of 1 is not.
  return (manager ? manager->getHighestLevelOfBuildingType(_buildingType) : 0) >= _buildingLevelNeeded;
}
