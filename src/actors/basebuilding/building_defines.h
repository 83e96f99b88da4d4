#pragma once

#include "platform/reflect/enums.h"

namespace GameDefines::BuildingDefines {

// The names are part of stored keys, stored texts and the ids of time events.
enum class EBuildingType {
  RESOURCE_1_GENERATOR,
  RESOURCE_2_GENERATOR,
  RESOURCE_3_GENERATOR,
  PREMIUM_GENERATOR,
  STORAGE
};
VELTO_ENUM(EBuildingType, RESOURCE_1_GENERATOR, RESOURCE_2_GENERATOR, RESOURCE_3_GENERATOR, PREMIUM_GENERATOR, STORAGE)

inline constexpr EBuildingType _allTypes[] = {EBuildingType::RESOURCE_1_GENERATOR, EBuildingType::RESOURCE_2_GENERATOR,
                                              EBuildingType::RESOURCE_3_GENERATOR, EBuildingType::PREMIUM_GENERATOR,
                                              EBuildingType::STORAGE};

}  // namespace GameDefines::BuildingDefines

using GameDefines::BuildingDefines::EBuildingType;
