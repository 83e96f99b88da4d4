#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/basebuilding/building_instance.h"
#include "actors/basebuilding/pending_time_events.h"
#include "actors/basebuilding/timed_state_manager.h"

// Owns the definitions and, through them, the player's buildings. It restores them at start-up, drives their
// production, times their upgrades and saves them when it is destroyed. It charges and checks nothing: that is up to
// its callers.
class BuildingManager : public TimedStateManager<BuildingManager> {
 public:
  static constexpr char BUILDING_INSTANCES_SAVE_KEY[] = "BuildingInstances";
  static constexpr char ENTRY_DELIMITER = ':';
  static constexpr char TIME_EVENT_PREFIX[] = "Event_";

  // Names the merge of the stored list of buildings, for what a run leaves to the next start.
  static void NameMerges();

  // Raised for each building that is restored, but not for new ones.
  static inline RunLocal<BuildingData::LoadCallback> _onBuildingLoaded;

  // The first type for a text that names none.
  static EBuildingType typeNameToEnum(std::string_view typeName);
  // The product, rounded up to a multiple of roundingValue.
  static int toNearest(float baseValue, float decimalModifier, float roundingValue);

  // Only the form that takes a type falls back on the type's name, and only when that type has a definition.
  std::optional<std::string> getLocalBuildingName(EBuildingType type);
  static std::optional<std::string> getLocalBuildingName(std::string_view typeName);
  static std::optional<std::string> getLocalBuildingName(const BuildingData& definition);
  static std::optional<std::string> getLocalBuildingName(const BuildingInstance& instance);

  BuildingData* getBuildingDefinition(EBuildingType typeId);
  std::vector<EBuildingType> getAllBuildingNames() const;
  std::vector<Handle<BuildingInstance>> getAllBuildingInstances() const;
  Handle<BuildingInstance> getBuildingInstance(int instanceId) const;
  Handle<BuildingInstance> getFirstBuildingInstanceOfType(EBuildingType typeId);
  Handle<BuildingInstance> getFirstBuildingUpgradeInProgress() const;
  Handle<BuildingInstance> findInstanceFromEvent(std::string_view eventString) const;
  int getHighestLevelOfBuildingType(EBuildingType typeId);
  const ResourceValue* getStorageCap(CurrencyType type) const { return ResourceValue::Find(_storageCap, type); }

  // The new building is not saved yet, and raises no limit yet. A type without a definition gives none.
  Handle<BuildingInstance> CreateNewBuilding(BuildingData& buildingDefinition);
  Handle<BuildingInstance> CreateNewBuilding(EBuildingType type);
  void RemoveBuilding(Handle<BuildingInstance> instanceToRemove);

  void StartUpgrade(Handle<BuildingInstance> buildingToUpgrade);
  void StartUpgrade(int instanceId) { StartUpgrade(getBuildingInstance(instanceId)); }
  // Gives a level even if none was upgrading, but none where another copy of the game on the same folder gave the level
  // of this upgrade as it came due there. False, with nothing done, while another copy holds the file.
  bool InstantlyUpgradeBuilding(Handle<BuildingInstance> buildingToUpgrade);
  bool InstantlyUpgradeBuilding(int instanceId) { return InstantlyUpgradeBuilding(getBuildingInstance(instanceId)); }
  void upgradeBuilding(Handle<BuildingInstance> buildingToUpgrade);
  void upgradeBuilding(int instanceId) { upgradeBuilding(getBuildingInstance(instanceId)); }
  void upgradeBuilding(const std::string& eventId) { upgradeBuilding(findInstanceFromEvent(eventId)); }

  void setCurrencyLimits();
  void UpdateVisuals();
  void applyBalanceModifiers();
  void SaveState();
  void LoadState();

  // What completes before the buildings are restored waits, from run to run, for a screen to announce and handle it.
  // That includes the ids of other systems, which change nothing.
  static void OnTimeEvent(const std::string& eventId);
  bool _pHasUnhandledTimeEvents() const { return !_unhandledTimeEvents->ids.empty(); }
  // Until the buildings are restored there is nothing to apply an event to, so these two leave the list alone.
  void HandleTimeEvents();
  std::optional<std::string> HandleOneTimeEvent();
  // Drops the events of types that have no definition.
  void cleanTimeEventList();
  static void saveUnhandledTimeEvents() { _unhandledTimeEvents->Save(); }
  static void loadUnhandledTimeEvents() { _unhandledTimeEvents->Load(); }
  static void ClearUnhandledTimeEventsFromPlayerPrefs() { _unhandledTimeEvents->ClearStored(); }

  std::vector<BuildingData> _buildingDefinitions;  // fixed once there is a building
  float GLOBAL_COST_BALANCE_MODIFIER = 1;
  float GLOBAL_TIME_BALANCE_MODIFIER = 1;
  bool _doAutomaticallyCollectResources = true;
  // The summed storage of contributing buildings limits the currencies, or else replaces every building's own caps.
  bool _useGlobalCap = false;
  bool _useLocalCap = false;
  std::vector<ResourceValue> _storageCap;

 protected:
  void Restore() override;
  void SaveAtEnd() override { SaveState(); }
  void Tick() override;

 private:
  template <class Predicate>
  Handle<BuildingInstance> FindInstance(Predicate matches) const;
  int generateNewUniqueBuildingId() const;
  int TotalStorage(CurrencyType type) const;

  static inline RunLocal<PendingTimeEvents> _unhandledTimeEvents{[] { return PendingTimeEvents(TIME_EVENT_PREFIX); }};

  VELTO_REFLECT(BuildingManager, InitialisationObject, _buildingDefinitions, GLOBAL_COST_BALANCE_MODIFIER,
                GLOBAL_TIME_BALANCE_MODIFIER, _doAutomaticallyCollectResources, _useGlobalCap, _useLocalCap,
                _storageCap)
};
