#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actors/basebuilding/building_data.h"
#include "platform/time/date_time.h"

class BuildingVisual;
class SceneObject;

// One of the player's buildings: its level, and what it has produced but not yet paid out. Its definition owns it; hold
// it by Handle. Each of its values is stored under a key of its own, such as "STORAGE^48213^Level".
class BuildingInstance : public Trackable {
 public:
  static constexpr char SAVE_DELIMITER = '^';

  BuildingInstance(BuildingData& definition, int uniqueId);

  static void changeVisibilityOnGroup(std::span<const Handle<SceneObject>> buildingObjects, bool doShow);

  std::string _pLocalisedName() const { return _buildingDefinition._pLocalisedName(); }
  // The nearest level that the definition has; null when it has none.
  const BuildingData::BuildingLevel* getLevel() const;
  const BuildingData::BuildingLevel* getNextLevel() const;
  bool _pIsMaxLevel() const { return _buildingLevel >= std::ssize(_buildingDefinition._levels) - 1; }

  bool _pCanPlayerAffordUpgrade() const;
  bool _pHaveBuildingRequirementsForNextLevelBeenMet() const;
  std::string getNameOfBuildingFromRequirementsNotMet() const;
  const std::string& _pUpgradeEventString() const { return _upgradeEventString; }
  bool _pIsUpgrading() const;
  // From 0 to 1, or -1 when it is not upgrading.
  float _pUpgradeProgess() const;
  // Also past the last level.
  void LevelUp();

  bool _pHasStorage() const { return BuildingData::hasStorage(getLevel()); }
  bool _pHasProduction() const { return BuildingData::hasProduction(getLevel()); }
  int getMaxStorage(CurrencyType type) const { return BuildingData::getMaxStorage(type, getLevel()); }
  // Both go by the first store that holds anything: is it worth collecting, and has its currency room?
  bool _pHasUncollectedResources() const;
  bool _pCanCollectedResources() const;
  // Adds the entry if need be. Good until another is added.
  ResourceValue& getResourceStorage(CurrencyType type);
  void changeCurrencyStorage(CurrencyType type, int ammount);

  // For every frame; it looks at the clock about once a second.
  void UpdateStores();
  // True when that changed the store.
  static bool updateStoresFor(int& store, int ratePerMin, int maxStores, double secondsElapsed);
  void resetPollTimer();
  void CollectResources();
  void UpdateVisuals();

  std::string getSaveString(std::string_view infoName) const;
  void SaveState();
  void LoadState();
  void ClearPlayerPrefs() const;
  // Removes its keys, its upgrade and its visual, and empties every handle to it.
  void Dispose();

  const int _uniqueId;
  BuildingData& _buildingDefinition;
  int _buildingLevel = 0;
  std::vector<ResourceValue> _currentStoredResources;  // in the order of first use
  std::string _visualDataFromLastLoad;
  Handle<BuildingVisual> _relatedVisuals;
  int64_t _lastStoresUpdate = 0;  // ticks; 0 until it is first set
  float _pollTimer = 0;           // seconds of real time

 private:
  bool KeepsTimeAway() const { return _pHasProduction() && _pHasStorage(); }
  void ProduceAndCollectOnce(DateTime now);
  void ProduceIntoStoreOnce(DateTime now);
  void TakeStoredStore();
  void SaveStore() const;
  bool Produce(double secondsElapsed);
  // Calls `yield` with each rate, its cap and the amount that it yields in that time, when it yields anything; true
  // when any call was.
  template <class Yield>
  bool ForEachYield(double secondsElapsed, const Yield& yield) const;
  // True when that changed the store.
  static bool AddToStore(int& store, int amount, int maxStores);

  // Zero and empty values are not written: an absent key reads as those.
  void SavePref(std::string_view suffix, int value) const;
  void SavePref(std::string_view suffix, const std::string& value) const;
  int LoadPref(std::string_view suffix) const;
  void ClearPref(std::string_view suffix) const;

  const std::string _upgradeEventString;
};
