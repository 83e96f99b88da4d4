#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/basebuilding/building_requirement.h"
#include "actors/basebuilding/resource_value.h"
#include "platform/base/event.h"

class BuildingInstance;

// One type of building, level by level, and the player's buildings of that type. It is content of the BuildingManager.
// Its instances point back to it, so it must not move once it has any.
class BuildingData {
 public:
  using ResourceValue = ::ResourceValue;
  using LoadCallback = Event<Handle<BuildingInstance>>;

  static constexpr char ENTRY_DELIMITER = ',';

  struct BuildingLevel {
    // Each gives null when there is no such entry. "First" is the first above 0.
    const ResourceValue* getStorageCapacity(CurrencyType type) const {
      return ResourceValue::Find(_resourceStorage, type);
    }
    const ResourceValue* getGenerationRate(CurrencyType type) const {
      return ResourceValue::Find(_resourceGeneration, type);
    }
    const ResourceValue* getFirstStorageCapacity() const { return ResourceValue::FirstAboveZero(_resourceStorage); }
    const ResourceValue* getFirstGenerationRate() const { return ResourceValue::FirstAboveZero(_resourceGeneration); }

    // What it takes to reach this level.
    int _upgradeSeconds = 0;
    std::vector<ResourceValue> _upgradeCost;
    std::vector<BuildingRequirement> _requirements;

    std::vector<ResourceValue> _resourceGeneration;  // per minute
    std::vector<ResourceValue> _resourceStorage;

    VELTO_RECORD(BuildingLevel, _upgradeSeconds, _upgradeCost, _requirements, _resourceGeneration, _resourceStorage)
  };

  std::string _pLocalisedName() const;
  bool _pHasInstances() const { return !_buildingInstances.empty(); }

  // Null outside the levels.
  const BuildingLevel* getLevel(int level) const;
  // The manager's cap stands in where the level has none, and always under its _useLocalCap.
  static int getMaxStorage(CurrencyType type, const BuildingLevel* buildingLevel);
  int getMaxStorage(CurrencyType type, int buildingLevel) const { return getMaxStorage(type, getLevel(buildingLevel)); }
  static bool hasStorage(const BuildingLevel* buildingLevel);
  bool hasStorage(int buildingLevel) const { return hasStorage(getLevel(buildingLevel)); }
  static bool hasProduction(const BuildingLevel* buildingLevel);
  bool hasProduction(int buildingLevel) const { return hasProduction(getLevel(buildingLevel)); }

  // Changes the levels in place, so it is for one use only.
  void applyBalanceModifiers();

  // With whatever is stored under that id.
  BuildingInstance& AddInstance(int uniqueId);
  void Update(bool doCollect);

  // Saves every instance, and gives the text that Load takes: "STORAGE52,7,993", or "" without instances.
  std::string SaveState();
  bool IsOwnSaveString(std::string_view saveString) const;
  void Load(std::string_view saveString, const LoadCallback& onLoadCallback = {});

  std::string _debugName;
  EBuildingType _type = EBuildingType::RESOURCE_1_GENERATOR;
  std::vector<BuildingLevel> _levels;
  bool _doesContributeToGlobalStorage = false;
  float _resourceCollectionThreshold = 0.2f;  // the share of the capacity above which a store is worth collecting

  // Shared only with a call in progress, which may see its building removed. Everything else holds a Handle.
  std::vector<std::shared_ptr<BuildingInstance>> _buildingInstances;

  VELTO_RECORD(BuildingData, _debugName, _type, _levels, _doesContributeToGlobalStorage, _resourceCollectionThreshold)
};
