#include "actors/basebuilding/building_instance.h"

#include "actors/basebuilding/base_timers.h"
#include "actors/basebuilding/building_manager.h"
#include "actors/basebuilding/building_visual.h"
#include "actors/basebuilding/currency.h"
#include "actors/basebuilding/saturating_add.h"
#include "platform/geometry/random.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

namespace {

constexpr char SAVE_TEMPLATE[] = "{0}^{1}^{2}";
constexpr char UPGRADE_KEY[] = "Upgrade";
constexpr char LEVEL_SAVE_KEY[] = "Level";
constexpr char LAST_UPDATE_SAVE_KEY[] = "LastUpdate";
constexpr char VISUALS_SAVE_KEY[] = "VisualData";

constexpr float POLL_FREQUENCY_BASE = 1;  // seconds
constexpr float POLL_FREQUENCY_RANDOM = 0.2f;
constexpr float SIXTIETH = 1.0f / 60;

bool IsCollectedAutomatically() {
  const Handle<BuildingManager> manager = BuildingManager::Instance();
  return manager && manager->_doAutomaticallyCollectResources;
}

}  // namespace

BuildingInstance::BuildingInstance(BuildingData& definition, int uniqueId)
    : _uniqueId(uniqueId), _buildingDefinition(definition), _upgradeEventString(getSaveString(UPGRADE_KEY)) {}

void BuildingInstance::changeVisibilityOnGroup(std::span<const Handle<SceneObject>> buildingObjects, bool doShow) {
  for (const Handle<SceneObject>& object : buildingObjects) {
    if (object) object->SetActive(doShow);
  }
}

const BuildingData::BuildingLevel* BuildingInstance::getLevel() const {
  const int lastLevel = static_cast<int>(_buildingDefinition._levels.size()) - 1;
  return _buildingDefinition.getLevel(Math::Clamp(_buildingLevel, 0, lastLevel));
}

const BuildingData::BuildingLevel* BuildingInstance::getNextLevel() const {
  return _buildingLevel < 0 || _pIsMaxLevel() ? nullptr : _buildingDefinition.getLevel(_buildingLevel + 1);
}

bool BuildingInstance::_pCanPlayerAffordUpgrade() const {
  const BuildingData::BuildingLevel* next = getNextLevel();
  return next && ResourceValue::CanPlayerAfford(next->_upgradeCost);
}

bool BuildingInstance::_pHaveBuildingRequirementsForNextLevelBeenMet() const {
  const BuildingData::BuildingLevel* next = getNextLevel();
  return next && BuildingRequirement::AreAllMet(next->_requirements);
}

std::string BuildingInstance::getNameOfBuildingFromRequirementsNotMet() const {
  const BuildingData::BuildingLevel* next = getNextLevel();
  return next ? BuildingRequirement::NameOfFirstNotMet(next->_requirements) : "";
}

bool BuildingInstance::_pIsUpgrading() const { return BaseTimers::IsRunning(_upgradeEventString); }

float BuildingInstance::_pUpgradeProgess() const { return BaseTimers::Progress(_upgradeEventString); }

void BuildingInstance::LevelUp() {
  _buildingLevel = SaturatingAdd(_buildingLevel, 1);
  SaveState();
  UpdateVisuals();
}

bool BuildingInstance::_pHasUncollectedResources() const {
  const ResourceValue* store = ResourceValue::FirstAboveZero(_currentStoredResources);
  if (!store) return false;
  const float threshold = _buildingDefinition._resourceCollectionThreshold;
  const ResourceValue* capacity = getLevel() ? getLevel()->getStorageCapacity(store->_type) : nullptr;
  if (threshold <= 0 || !capacity) return true;
  return threshold * static_cast<float>(capacity->_value) < static_cast<float>(store->_value);
}

bool BuildingInstance::_pCanCollectedResources() const {
  const ResourceValue* store = ResourceValue::FirstAboveZero(_currentStoredResources);
  return store && !CurrencyOf(store->_type)._pIsMaxedOut();
}

ResourceValue& BuildingInstance::getResourceStorage(CurrencyType type) {
  const auto found = std::ranges::find(_currentStoredResources, type, &ResourceValue::_type);
  return found != _currentStoredResources.end() ? *found : _currentStoredResources.emplace_back(ResourceValue{type, 0});
}

void BuildingInstance::changeCurrencyStorage(CurrencyType type, int ammount) {
  if (ammount == 0) return;
  int& store = getResourceStorage(type)._value;
  store = std::max(0, SaturatingAdd(store, ammount));
}

void BuildingInstance::UpdateStores() {
  if (_pollTimer > 0) {
    _pollTimer -= Time::RealDelta();
    return;
  }
  resetPollTimer();
  if (!_pHasProduction() || !(IsCollectedAutomatically() || _pHasStorage())) return;

  const DateTime now = BaseTimers::Now();
  if (_lastStoresUpdate == 0) _lastStoresUpdate = now.ticks;
  const bool wasWorthCollecting = _pHasUncollectedResources();
  IsCollectedAutomatically() ? ProduceAndCollectOnce(now) : ProduceIntoStoreOnce(now);
  if (!wasWorthCollecting && _pHasUncollectedResources()) UpdateVisuals();
}

// Another copy of the game on the same folder shows the same building and produces too. The clock that the file holds
// says up to when a copy has produced, and moving it on is one commit with what the span yields, collected at once, so
// that each span yields once whatever copies are open. While another copy holds the file, the span waits for the next
// look at the clock.
void BuildingInstance::ProduceAndCollectOnce(DateTime now) {
  if (!ForEachYield(now.SecondsSince({_lastStoresUpdate}), [](const ResourceValue&, int, int) { return true; })) return;
  const std::string clockKey = getSaveString(LAST_UPDATE_SAVE_KEY);
  Preferences::CommitWith([&] {
    const std::optional<PreferencesFile::StoredValue> stored = Preferences::GetStored(clockKey);
    const int64_t* ticks = stored ? std::get_if<int64_t>(&*stored) : nullptr;
    if (ticks && *ticks <= DateTime::MAX_TICKS) _lastStoresUpdate = std::max(_lastStoresUpdate, *ticks);
    if (!Produce(now.SecondsSince({_lastStoresUpdate}))) return;
    _lastStoresUpdate = now.ticks;
    Preferences::SetLong(clockKey, _lastStoresUpdate);
    CollectResources();
  });
}

// A store that is collected by hand is the same store in every copy that shows the building. What the file holds for
// it and its clock is what was produced up to that clock, by whichever copy: adding what a span yields and moving the
// clock on is one commit, and so is collecting, so that each span yields once. While another copy holds the file, the
// span waits for the next look at the clock.
void BuildingInstance::ProduceIntoStoreOnce(DateTime now) {
  const auto hasRoom = [&](const ResourceValue& rate, int cap, int) {
    const ResourceValue* store = ResourceValue::Find(_currentStoredResources, rate._type);
    return (store ? store->_value : 0) != cap;
  };
  if (!ForEachYield(now.SecondsSince({_lastStoresUpdate}), hasRoom)) return;
  Preferences::CommitWith([&] {
    TakeStoredStore();
    if (Produce(now.SecondsSince({_lastStoresUpdate}))) _lastStoresUpdate = now.ticks;
    SaveStore();
  });
}

// What the file holds is newer where its clock is no older than this copy's: another copy produced or collected then.
void BuildingInstance::TakeStoredStore() {
  const std::optional<PreferencesFile::StoredValue> clock = Preferences::GetStored(getSaveString(LAST_UPDATE_SAVE_KEY));
  const int64_t* ticks = clock ? std::get_if<int64_t>(&*clock) : nullptr;
  if (!ticks || *ticks < _lastStoresUpdate || *ticks > DateTime::MAX_TICKS) return;
  _lastStoresUpdate = *ticks;
  for (const CurrencyType type : GameDefines::CurrencyDefines::_allTypes) {
    const std::optional<PreferencesFile::StoredValue> stored = Preferences::GetStored(getSaveString(ToText(type)));
    const int32_t* amount = stored ? std::get_if<int32_t>(&*stored) : nullptr;
    const int value = amount ? std::max(0, *amount) : 0;
    if (value > 0 || ResourceValue::Find(_currentStoredResources, type)) getResourceStorage(type)._value = value;
  }
}

void BuildingInstance::SaveStore() const {
  Preferences::SetLong(getSaveString(LAST_UPDATE_SAVE_KEY), _lastStoresUpdate);
  for (const CurrencyType type : GameDefines::CurrencyDefines::_allTypes) ClearPref(ToText(type));
  for (const ResourceValue& store : _currentStoredResources) SavePref(ToText(store._type), store._value);
}

// The currencies share this clock, so when one yields, what the others had towards their next unit is dropped.
bool BuildingInstance::Produce(double secondsElapsed) {
  return ForEachYield(secondsElapsed, [&](const ResourceValue& rate, int cap, int amount) {
    return AddToStore(getResourceStorage(rate._type)._value, amount, cap);
  });
}

template <class Yield>
bool BuildingInstance::ForEachYield(double secondsElapsed, const Yield& yield) const {
  bool hasYielded = false;
  for (const ResourceValue& rate : getLevel()->_resourceGeneration) {
    const int cap = getMaxStorage(rate._type);
    if (rate._value < 1 || (cap <= 0 && !IsCollectedAutomatically())) continue;
    const int amount =
        Math::FloorToInt(static_cast<float>(rate._value) * static_cast<float>(secondsElapsed) * SIXTIETH);
    if (amount > 0) hasYielded |= yield(rate, cap, amount);
  }
  return hasYielded;
}

bool BuildingInstance::updateStoresFor(int& store, int ratePerMin, int maxStores, double secondsElapsed) {
  const int amount = Math::FloorToInt(static_cast<float>(ratePerMin) * static_cast<float>(secondsElapsed) * SIXTIETH);
  return AddToStore(store, amount, maxStores);
}

bool BuildingInstance::AddToStore(int& store, int amount, int maxStores) {
  const bool isCapped = !IsCollectedAutomatically();
  if (amount <= 0 || (isCapped && store == maxStores)) return false;
  store = Math::Clamp(SaturatingAdd(store, amount), 0, isCapped ? maxStores : INT32_MAX);
  return true;
}

void BuildingInstance::resetPollTimer() { _pollTimer = POLL_FREQUENCY_BASE + Random::Float() * POLL_FREQUENCY_RANDOM; }

// By hand, what the file holds for the store is collected, in one commit with emptying it, as ProduceIntoStoreOnce
// says; nothing is collected while another copy holds the file.
void BuildingInstance::CollectResources() {
  const bool isByHand = !IsCollectedAutomatically();
  // A currency's callback may add a store, or remove this building.
  const Handle<BuildingInstance> self = this;
  const auto collect = [&] {
    if (isByHand) TakeStoredStore();
    for (size_t i = 0; i < _currentStoredResources.size(); ++i) {
      ResourceValue& store = _currentStoredResources[i];
      if (store._value > 0) CurrencyOf(store._type).AddToCurrency(std::exchange(store._value, 0));
      if (!self) return;
    }
    if (isByHand) {
      _lastStoresUpdate = BaseTimers::Now().ticks;
      SaveState();
      resetPollTimer();
    }
    UpdateVisuals();
  };
  isByHand ? static_cast<void>(Preferences::CommitWith(collect)) : collect();
}

void BuildingInstance::UpdateVisuals() {
  if (_relatedVisuals) _relatedVisuals->refreshVisuals();
}

std::string BuildingInstance::getSaveString(std::string_view infoName) const {
  return Format(SAVE_TEMPLATE, _buildingDefinition._type, _uniqueId, infoName);
}

void BuildingInstance::SaveState() {
  ClearPlayerPrefs();
  SavePref(LEVEL_SAVE_KEY, _buildingLevel);
  if (_relatedVisuals) _visualDataFromLastLoad = _relatedVisuals->serialiseVisualData();
  SavePref(VISUALS_SAVE_KEY, _visualDataFromLastLoad);
  for (const ResourceValue& store : _currentStoredResources) SavePref(ToText(store._type), store._value);
  // Copies of the game that collect automatically go by it too, whether or not the building stores.
  if (KeepsTimeAway() || (_pHasProduction() && _lastStoresUpdate != 0)) {
    Preferences::SetLong(getSaveString(LAST_UPDATE_SAVE_KEY), _lastStoresUpdate);
  }
}

void BuildingInstance::LoadState() {
  _buildingLevel = LoadPref(LEVEL_SAVE_KEY);
  if (const std::string key = getSaveString(VISUALS_SAVE_KEY); Preferences::HasKey(key)) {
    _visualDataFromLastLoad = Preferences::GetString(key);
    if (_relatedVisuals) _relatedVisuals->setVisualDataFromString(_visualDataFromLastLoad);
  }
  for (const CurrencyType type : GameDefines::CurrencyDefines::_allTypes) {
    changeCurrencyStorage(type, LoadPref(ToText(type)));
  }
  if (KeepsTimeAway()) {
    const int64_t ticks = Preferences::GetLong(getSaveString(LAST_UPDATE_SAVE_KEY), _lastStoresUpdate);
    if (ticks >= 0 && ticks <= DateTime::MAX_TICKS) _lastStoresUpdate = ticks;
  }
  resetPollTimer();
}

void BuildingInstance::ClearPlayerPrefs() const {
  for (const char* suffix : {LEVEL_SAVE_KEY, LAST_UPDATE_SAVE_KEY, VISUALS_SAVE_KEY}) ClearPref(suffix);
  for (const CurrencyType type : GameDefines::CurrencyDefines::_allTypes) ClearPref(ToText(type));
}

void BuildingInstance::Dispose() {
  ClearPlayerPrefs();
  BaseTimers::Stop(_upgradeEventString);
  if (const Handle<BuildingVisual> visual = std::exchange(_relatedVisuals, nullptr)) visual->Dispose();
  ExpireHandles();
}

void BuildingInstance::SavePref(std::string_view suffix, int value) const {
  if (value > 0) Preferences::SetInt(getSaveString(suffix), value);
}

void BuildingInstance::SavePref(std::string_view suffix, const std::string& value) const {
  if (!value.empty()) Preferences::SetString(getSaveString(suffix), value);
}

int BuildingInstance::LoadPref(std::string_view suffix) const { return Preferences::GetInt(getSaveString(suffix)); }

void BuildingInstance::ClearPref(std::string_view suffix) const { Preferences::DeleteKey(getSaveString(suffix)); }
