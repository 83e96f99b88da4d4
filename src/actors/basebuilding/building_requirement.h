#pragma once

#include <span>
#include <string>

#include "actors/basebuilding/building_defines.h"
#include "platform/reflect/reflect.h"

// The level that some building of a type must have reached before an upgrade or a training.
struct BuildingRequirement {
  static bool AreAllMet(std::span<const BuildingRequirement> requirements);
  // The name of its building type; empty when all are met.
  static std::string NameOfFirstNotMet(std::span<const BuildingRequirement> requirements);

  // Having no such building counts as level 0.
  bool IsMet() const;

  EBuildingType _buildingType = EBuildingType::RESOURCE_1_GENERATOR;
  int _buildingLevelNeeded = 0;
  std::string _debugName{};

  VELTO_RECORD(BuildingRequirement, _buildingType, _buildingLevelNeeded, _debugName)
};
