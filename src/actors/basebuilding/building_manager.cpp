/*
 * Finds, creates, upgrades and removes the player's buildings through their definitions, which own
 * them, and adds up the storage that they give. Restore reads the saved list, hands each part to
 * its definition, then sets the currency limits and refreshes the visuals. Until _hasInited is
 * set, SaveState and Tick do nothing and finished upgrades wait in a saved list of events, which
 * HandleTimeEvents or HandleOneTimeEvent applies later. Saving merges the list with what the file
 * holds by then.
 */
#include "actors/basebuilding/building_manager.h"

#include "actors/basebuilding/base_timers.h"
#include "actors/basebuilding/currency.h"
#include "actors/basebuilding/saturating_add.h"
#include "core/data/localisation/localisation_facade.h"
#include "devtools/logging/personal_logs.h"
#include "platform/geometry/random.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"

namespace {

// One part of the list of buildings: a type's name and the ids of its buildings, as the type's definition saves it.
struct Part {
  std::string type;
  std::string ids;
};

std::vector<Part> PartsOf(const std::string& list) {
  std::vector<Part> parts;
  for (const std::string& text : Text::Split(list, BuildingManager::ENTRY_DELIMITER)) {
    // Only the digits and commas at the end are ids: "RESOURCE_1_GENERATOR12,48213" gives
    // "RESOURCE_1_GENERATOR" and "12,48213", and the 1 inside the name stays. For an empty text
    // the search finds nothing, npos + 1 wraps to 0, and both halves are empty.
    const size_t idsStart = text.find_last_not_of("0123456789,") + 1;  // a type's name ends in a letter
    parts.push_back({text.substr(0, idsStart), text.substr(idsStart)});
  }
  return parts;
}

// The pointer is good until the vector grows; null when no part has the type.
Part* Find(std::vector<Part>& parts, const std::string& type) {
  const auto found = std::ranges::find(parts, type, &Part::type);
  return found == parts.end() ? nullptr : &*found;
}

// Another copy of the game on the same folder builds and removes buildings too, and stores their keys: the ids of each
// type are merged as a list, so that neither copy takes back what the other built or removed. A type for which this
// run's list has no part goes where the file has it, when this run's part there is empty, or else into the first empty
// part, or after the others; loading finds a part by its type's name wherever it is.
std::string MergeBuildingLists(const std::string& stored, const std::string& base, const std::string& mine) {
  // Nothing else has been written since this run last knew the list, so there is nothing to merge.
  if (stored == base) return mine;
  std::vector<Part> merged = PartsOf(mine), before = PartsOf(base), theirs = PartsOf(stored);
  // A type that is missing from the base or from the file counts as having no ids there. With 1,2
  // in the base, 1,2,3 in the file and 2 in this run, 1 was removed here and 3 was built
  // elsewhere, so 2 and 3 remain.
  const auto mergedIds = [&](const std::string& type, const std::string& ids) {
    const Part* was = Find(before, type);
    const Part* now = Find(theirs, type);
    return Preferences::MergeList(now ? now->ids : "", was ? was->ids : "", ids, BuildingData::ENTRY_DELIMITER);
  };
  for (Part& part : merged) {
    // A part without a type stays empty for now; the next loop may fill it.
    if (!part.type.empty()) part.ids = mergedIds(part.type, part.ids);
  }
  for (size_t i = 0; i < theirs.size(); ++i) {
    if (theirs[i].type.empty() || Find(merged, theirs[i].type)) continue;
    // This run has no ids for the type, so those that the base already had count as removed here,
    // and only what the other copy has added since is left.
    Part part{theirs[i].type, mergedIds(theirs[i].type, "")};
    if (part.ids.empty()) continue;
    // Searched again for each part, because the last round may have filled the empty one or moved
    // them all by push_back.
    const auto empty = std::ranges::find(merged, "", &Part::type);
    if (i < merged.size() && merged[i].type.empty()) {
      merged[i] = std::move(part);
    } else if (empty != merged.end()) {
      *empty = std::move(part);
    } else {
      merged.push_back(std::move(part));
    }
  }
  std::vector<std::string> texts;
  // A type that has lost its last id leaves an empty text, not a gap closed up, so the parts after
  // it keep their positions.
  for (const Part& part : merged) texts.push_back(part.ids.empty() ? "" : part.type + part.ids);
  return Text::Join(texts, {&BuildingManager::ENTRY_DELIMITER, 1});
}

}  // namespace

void BuildingManager::NameMerges() { Preferences::NameMerge("building lists", MergeBuildingLists); }

EBuildingType BuildingManager::typeNameToEnum(std::string_view typeName) {
  // An unknown name comes out as RESOURCE_1_GENERATOR, so the result alone does not tell whether
  // the text named a type.
  return Enums::Parse<EBuildingType>(typeName).value_or(EBuildingType::RESOURCE_1_GENERATOR);
}

// Scales the value and rounds it up to a multiple of roundingValue, which is expected to be a
// whole number from 1 up. With 120, 1.1 and 25, 132 / 25 is 5.28, which makes 6 steps and so 150.
int BuildingManager::toNearest(float baseValue, float decimalModifier, float roundingValue) {
  // Held as a double so that the multiplication below is not done in int, where it could overflow.
  const double steps = Math::CeilToInt(baseValue * decimalModifier / roundingValue);
  return Math::TruncateToInt(steps * Math::TruncateToInt(roundingValue));
}

std::optional<std::string> BuildingManager::getLocalBuildingName(EBuildingType type) {
  const BuildingData* definition = getBuildingDefinition(type);
  return definition ? definition->_pLocalisedName() : getLocalBuildingName(ToText(type));
}

std::optional<std::string> BuildingManager::getLocalBuildingName(std::string_view typeName) {
  // The key ends in the enumerator's own name, as in "BuildingNames.STORAGE", so renaming one also
  // means renaming its text. The overloads for a definition and an instance end here too.
  return LocalisationFacade::Instance().GetString(Format("BuildingNames.{}", typeName));
}

std::optional<std::string> BuildingManager::getLocalBuildingName(const BuildingData& definition) {
  return getLocalBuildingName(ToText(definition._type));
}

std::optional<std::string> BuildingManager::getLocalBuildingName(const BuildingInstance& instance) {
  return getLocalBuildingName(instance._buildingDefinition);
}

// Null for a type without a definition, which callers have to expect. The pointer leads into
// _buildingDefinitions itself, so changes made through it last.
BuildingData* BuildingManager::getBuildingDefinition(EBuildingType typeId) {
  const auto found = std::ranges::find(_buildingDefinitions, typeId, &BuildingData::_type);
  return found == _buildingDefinitions.end() ? nullptr : &*found;
}

std::vector<EBuildingType> BuildingManager::getAllBuildingNames() const {
  std::vector<EBuildingType> types;
  for (const BuildingData& definition : _buildingDefinitions) types.push_back(definition._type);
  return types;
}

// The result is a copy made of handles: buildings may be added or removed while a caller walks it,
// and a removed one then reads as empty.
std::vector<Handle<BuildingInstance>> BuildingManager::getAllBuildingInstances() const {
  std::vector<Handle<BuildingInstance>> all;
  for (const BuildingData& definition : _buildingDefinitions) {
    for (const auto& instance : definition._buildingInstances) all.emplace_back(*instance);
  }
  return all;
}

// Goes through the definitions in order, and through each one's buildings in order, and stops at
// the first match.
template <class Predicate>
Handle<BuildingInstance> BuildingManager::FindInstance(Predicate matches) const {
  for (const BuildingData& definition : _buildingDefinitions) {
    for (const auto& instance : definition._buildingInstances) {
      if (matches(*instance)) return *instance;
    }
  }
  return nullptr;
}

Handle<BuildingInstance> BuildingManager::getBuildingInstance(int instanceId) const {
  if (instanceId < 0) return nullptr;
  return FindInstance([&](const BuildingInstance& instance) { return instance._uniqueId == instanceId; });
}

Handle<BuildingInstance> BuildingManager::getFirstBuildingInstanceOfType(EBuildingType typeId) {
  const BuildingData* definition = getBuildingDefinition(typeId);
  return definition && definition->_pHasInstances() ? definition->_buildingInstances.front().get() : nullptr;
}

Handle<BuildingInstance> BuildingManager::getFirstBuildingUpgradeInProgress() const {
  return FindInstance([](const BuildingInstance& instance) { return instance._pIsUpgrading(); });
}

Handle<BuildingInstance> BuildingManager::findInstanceFromEvent(std::string_view eventString) const {
  // The id of an event is the text that the instance made from its type and id, such as
  // "STORAGE^48213^Upgrade", so it leads to one building.
  return FindInstance([&](const BuildingInstance& instance) { return instance._pUpgradeEventString() == eventString; });
}

// 0 can mean that there is no definition, no building, or none above the first level.
int BuildingManager::getHighestLevelOfBuildingType(EBuildingType typeId) {
  const BuildingData* definition = getBuildingDefinition(typeId);
  if (!definition) return 0;
  int highest = 0;
  for (const auto& instance : definition->_buildingInstances) highest = std::max(highest, instance->_buildingLevel);
  return highest;
}

Handle<BuildingInstance> BuildingManager::CreateNewBuilding(BuildingData& buildingDefinition) {
  return buildingDefinition.AddInstance(generateNewUniqueBuildingId());
}

Handle<BuildingInstance> BuildingManager::CreateNewBuilding(EBuildingType type) {
  BuildingData* definition = getBuildingDefinition(type);
  return definition ? CreateNewBuilding(*definition) : nullptr;
}

int BuildingManager::generateNewUniqueBuildingId() const {
  constexpr int ID_COUNT = 1'000'000;
  // Buildings that were not restored still have their keys, which a new one must not take over.
  const std::string notRestored = _hasInited ? "" : Preferences::GetString(BUILDING_INSTANCES_SAVE_KEY);
  while (true) {
    const int id = Random::Int(0, ID_COUNT);
    // The saved list is searched as plain text, so an id is also turned down when it is merely
    // part of a longer one: with 48213 in the list, 821 is drawn again. That costs another draw
    // but never lets a stored id through.
    if (!getBuildingInstance(id) && !Text::Contains(notRestored, ToText(id))) return id;
  }
}

void BuildingManager::RemoveBuilding(Handle<BuildingInstance> instanceToRemove) {
  // Dispose empties every handle to the building, this parameter included, so the plain pointer is
  // kept to find its owner's entry afterwards.
  BuildingInstance* instance = instanceToRemove.Get();
  if (!instance) return;
  // Taken while the instance still exists; the erase below frees it, but the definition lives on.
  BuildingData& definition = instance->_buildingDefinition;
  instance->Dispose();
  std::erase_if(definition._buildingInstances, [&](const auto& owned) { return owned.get() == instance; });
  // Counted after the erase, so that the removed building no longer adds its storage.
  if (definition._doesContributeToGlobalStorage) setCurrencyLimits();
}

// Only starts the timer; the level rises later, in upgradeBuilding. Neither the cost nor the
// requirements are looked at here, so a caller has to ask the instance about them first.
void BuildingManager::StartUpgrade(Handle<BuildingInstance> buildingToUpgrade) {
  if (!buildingToUpgrade) return PersonalLogs::CyclingTagLog("building was null");
  const BuildingData::BuildingLevel* next = buildingToUpgrade->getNextLevel();
  if (!next) return PersonalLogs::CyclingTagLog("building level was null");
  BaseTimers::Start(buildingToUpgrade->_pUpgradeEventString(), next->_upgradeSeconds);
}

bool BuildingManager::InstantlyUpgradeBuilding(Handle<BuildingInstance> buildingToUpgrade) {
  // With no building there is nothing left to finish, which counts as success.
  if (!buildingToUpgrade) return true;
  return BaseTimers::Finish(buildingToUpgrade->_pUpgradeEventString(), [&] { upgradeBuilding(buildingToUpgrade); });
}

void BuildingManager::upgradeBuilding(Handle<BuildingInstance> buildingToUpgrade) {
  if (!buildingToUpgrade) return;
  const BuildingData& definition = buildingToUpgrade->_buildingDefinition;
  buildingToUpgrade->LevelUp();
  // The new level may store a different amount, so the totals are added up again.
  if (definition._doesContributeToGlobalStorage) setCurrencyLimits();
}

void BuildingManager::setCurrencyLimits() {
  // The global cap sets limits on the currencies themselves, the local one only keeps the totals
  // in _storageCap. When both are on, the global one wins and _storageCap is left alone.
  if (!_useGlobalCap && !_useLocalCap) return;
  std::vector<ResourceValue> totals;
  for (const CurrencyType type : GameDefines::CurrencyDefines::_allTypes) totals.push_back({type, TotalStorage(type)});
  if (!_useGlobalCap) {
    _storageCap = std::move(totals);
    return;
  }
  // A limit of 0 would mean none, so losing the last store leaves the old one.
  for (const ResourceValue& total : totals) {
    if (total._value > 0) CurrencyOf(total._type).setLimit(total._value);
  }
}

int BuildingManager::TotalStorage(CurrencyType type) const {
  int total = 0;
  for (const BuildingData& definition : _buildingDefinitions) {
    // Without levels getLevel gives null, which the loop below would dereference.
    if (!definition._doesContributeToGlobalStorage || definition._levels.empty()) continue;
    for (const auto& instance : definition._buildingInstances) {
      for (const ResourceValue& capacity : instance->getLevel()->_resourceStorage) {
        // Two buildings that hold 500 and 700 of a currency make 1200; a sum too large for an int
        // stays at the largest one instead of wrapping round.
        if (capacity._type == type) total = SaturatingAdd(total, capacity._value);
      }
    }
  }
  return total;
}

void BuildingManager::UpdateVisuals() {
  for (const Handle<BuildingInstance>& instance : getAllBuildingInstances()) {
    if (instance) instance->UpdateVisuals();
  }
}

void BuildingManager::applyBalanceModifiers() {
  for (BuildingData& definition : _buildingDefinitions) definition.applyBalanceModifiers();
}

void BuildingManager::SaveState() {
  // Before that, the definitions may lack buildings that the file still lists, and saving would
  // count them as removed.
  if (!_hasInited) return;
  std::vector<std::string> parts;
  for (BuildingData& definition : _buildingDefinitions) parts.push_back(definition.SaveState());
  Preferences::SetMergedString(BUILDING_INSTANCES_SAVE_KEY, Text::Join(parts, {&ENTRY_DELIMITER, 1}),
                               MergeBuildingLists);
  saveUnhandledTimeEvents();
}

void BuildingManager::LoadState() {
  for (const std::string& part : Text::Split(Preferences::GetString(BUILDING_INSTANCES_SAVE_KEY), ENTRY_DELIMITER)) {
    // A part is matched by its text and not by its position, so the definitions may change their
    // order. A part that no definition claims is passed over.
    const auto definition = std::ranges::find_if(_buildingDefinitions,
                                                 [&](const BuildingData& each) { return each.IsOwnSaveString(part); });
    // The event goes along so that listeners such as the BuildingGridPlacementManager can give
    // each loaded building its visual.
    if (definition != _buildingDefinitions.end()) definition->Load(part, *_onBuildingLoaded);
  }
  loadUnhandledTimeEvents();
  applyBalanceModifiers();
  _currentState = InitialisationState::FINISHED;
}

void BuildingManager::OnTimeEvent(const std::string& eventId) {
  const Handle<BuildingManager> manager = Instance();
  if (manager && manager->_hasInited) return manager->upgradeBuilding(eventId);
  // With no manager, or one that is not ready, the finished upgrade is saved in the list, so it
  // also outlasts the end of this run.
  _unhandledTimeEvents->AddAndSave(eventId);
}

// An event that another copy of the game applied meanwhile is dropped. While another copy holds the file, the list
// stays as it is.
void BuildingManager::HandleTimeEvents() {
  if (!_hasInited || !_pHasUnhandledTimeEvents()) return;
  const auto upgrade = [&](const std::string& eventId) { upgradeBuilding(eventId); };
  // SIZE_MAX sets no bound on how many are taken, in contrast to HandleOneTimeEvent, which takes a
  // single one from the other end.
  _unhandledTimeEvents->Take(PendingTimeEvents::From::LAST, SIZE_MAX, upgrade);
}

std::optional<std::string> BuildingManager::HandleOneTimeEvent() {
  if (!_hasInited || !_pHasUnhandledTimeEvents()) return std::nullopt;
  const auto upgrade = [&](const std::string& eventId) { upgradeBuilding(eventId); };
  const auto taken = _unhandledTimeEvents->Take(PendingTimeEvents::From::FIRST, 1, upgrade);
  // Nothing was applied, so there is no id to report; the caller gets the same answer as for an
  // empty list.
  if (!taken || taken->empty()) return std::nullopt;
  return taken->front();
}

void BuildingManager::cleanTimeEventList() {
  const auto hasNoDefinition = [&](std::string_view eventId) {
    // The type is what stands before the first delimiter: "STORAGE^48213^Upgrade" gives STORAGE.
    // Without a delimiter, find returns npos and the whole id is taken as the name.
    return !getBuildingDefinition(typeNameToEnum(eventId.substr(0, eventId.find(BuildingInstance::SAVE_DELIMITER))));
  };
  // Writes only when something was dropped.
  if (std::erase_if(_unhandledTimeEvents->ids, hasNoDefinition) > 0) saveUnhandledTimeEvents();
}

void BuildingManager::Restore() {
  LoadState();
  // The limits add up the levels of the loaded buildings, so this has to follow LoadState.
  setCurrencyLimits();
  UpdateVisuals();
}

void BuildingManager::Tick() {
  if (!_hasInited) return;
  for (BuildingData& definition : _buildingDefinitions) definition.Update(_doAutomaticallyCollectResources);
}
