/*
 * Answers questions about one building type's levels and keeps the player's instances of it.
 * SaveState and Load form a pair: the string carries just the type and the ids, while each
 * instance saves and loads its own state. Update brings the instances' stores up to date and, when
 * asked, collects from them.
 */
#include "actors/basebuilding/building_data.h"

#include "actors/basebuilding/building_instance.h"
#include "actors/basebuilding/building_manager.h"
#include "platform/base/log.h"
#include "platform/text/text.h"

std::string BuildingData::_pLocalisedName() const {
  return BuildingManager::getLocalBuildingName(*this).value_or(ToText(_type));
}

const BuildingData::BuildingLevel* BuildingData::getLevel(int level) const {
  return level >= 0 && level < std::ssize(_levels) ? &_levels[level] : nullptr;
}

// Without a level the answer is 0, even under _useLocalCap. Otherwise a level's own entry stands
// even when its value is 0, since only a missing entry calls for the manager's cap.
int BuildingData::getMaxStorage(CurrencyType type, const BuildingLevel* buildingLevel) {
  if (!buildingLevel) return 0;
  const ResourceValue* capacity = buildingLevel->getStorageCapacity(type);
  const Handle<BuildingManager> manager = BuildingManager::Instance();
  if (manager && (!capacity || manager->_useLocalCap)) capacity = manager->getStorageCap(type);
  return capacity ? capacity->_value : 0;
}

bool BuildingData::hasStorage(const BuildingLevel* buildingLevel) {
  return buildingLevel && buildingLevel->getFirstStorageCapacity();
}

bool BuildingData::hasProduction(const BuildingLevel* buildingLevel) {
  return buildingLevel && buildingLevel->getFirstGenerationRate();
}

void BuildingData::applyBalanceModifiers() {
  const BuildingManager& manager = *BuildingManager::Instance();
  const auto scale = [](int& value, float modifier) { value = Math::FloorToInt(modifier * static_cast<float>(value)); };
  for (BuildingLevel& level : _levels) {
    for (ResourceValue& cost : level._upgradeCost) scale(cost._value, manager.GLOBAL_COST_BALANCE_MODIFIER);
    scale(level._upgradeSeconds, manager.GLOBAL_TIME_BALANCE_MODIFIER);
  }
}

BuildingInstance& BuildingData::AddInstance(int uniqueId) {
  BuildingInstance& instance = *_buildingInstances.emplace_back(std::make_shared<BuildingInstance>(*this, uniqueId));
  instance.LoadState();
  return instance;
}

void BuildingData::Update(bool doCollect) {
  // By index, as a currency's callback may add or remove buildings. One that is skipped loses only a frame.
  for (size_t i = 0; i < _buildingInstances.size(); ++i) {
    // Holding the pointer keeps the building alive if a callback removes it from the list.
    const std::shared_ptr<BuildingInstance> instance = _buildingInstances[i];
    instance->UpdateStores();
    if (doCollect) instance->CollectResources();
  }
}

std::string BuildingData::SaveState() {
  if (!_pHasInstances()) return "";
  std::vector<std::string> ids;
  for (const auto& instance : _buildingInstances) {
    instance->SaveState();
    ids.push_back(ToText(instance->_uniqueId));
  }
  return ToText(_type) + Text::Join(ids, {&ENTRY_DELIMITER, 1});
}

bool BuildingData::IsOwnSaveString(std::string_view saveString) const { return saveString.starts_with(ToText(_type)); }

// Adds to the instances already present. "STORAGE52,7" loses its type name, which leaves the ids
// 52 and 7; an id that does not parse becomes 0. An instance has loaded its state by the time the
// callback sees it.
void BuildingData::Load(std::string_view saveString, const LoadCallback& onLoadCallback) {
  if (!IsOwnSaveString(saveString)) return;
  for (const std::string& id : Text::Split(Text::Replace(saveString, ToText(_type), ""), ENTRY_DELIMITER)) {
    BuildingInstance& instance = AddInstance(Text::ParseInt(id).value_or(0));
    // A listener's error must not cut the load short: the next save would drop the rest.
    Guarded(nullptr, [&] { onLoadCallback.Raise(instance); });
  }
}
