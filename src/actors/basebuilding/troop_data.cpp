/*
 * Keeps the count of one type of troop and answers whether it can be trained. Changes to the stock
 * are saved at once through SaveState, which refuses until LoadState has run, so a count that was
 * never read cannot disturb the stored one. Training is a time event, found again by an id made
 * from the last slot and the name.
 */
#include "actors/basebuilding/troop_data.h"

#include "actors/basebuilding/base_timers.h"
#include "actors/basebuilding/saturating_add.h"
#include "actors/basebuilding/troop_manager.h"
#include "core/data/localisation/localisation_facade.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"

std::string TroopData::_pLocalisedName() const {
  return LocalisationFacade::Instance().GetString("TroopNames." + _name).value_or(_name);
}

// Widened before the minus, since the lowest int has no positive counterpart.
int TroopData::_pNumStock() const { return SaturatingAdd(_numStock, -int64_t{_numSuspended}); }

void TroopData::AddTroop(int num) {
  if (_numSuspended > 0) {
    // A suspended troop never left _numStock, so its return changes nothing that is stored.
    --_numSuspended;
    return;
  }
  _numStock = SaturatingAdd(_numStock, num);
  SaveState();
}

void TroopData::SuspendTroop(int num) { _numSuspended = SaturatingAdd(_numSuspended, num); }

void TroopData::DeductTroop(int num) {
  if (_numStock == 0 && _numSuspended == 0) return;
  // Both counts fall, as the suspended troops are part of the stock: 5 with 2 suspended, less 3,
  // leaves 2 with none suspended, so those free to use go from 3 to 2.
  for (int* count : {&_numStock, &_numSuspended}) *count = std::max(0, SaturatingAdd(*count, -int64_t{num}));
  SaveState();
}

bool TroopData::_pCanPlayerAffordTraining() const {
  // A troop without a cost passes here; it is StartTraining that turns it away.
  return !_troopCost || ResourceValue::CanPlayerAfford(_troopCost->_trainingCost);
}

bool TroopData::_pAreTrainingBuildingRequirementsSatisfied() const {
  return BuildingRequirement::AreAllMet(_buildingRequirements);
}

std::string TroopData::getNameOfBuildingFromRequirementsNotMet() const {
  return BuildingRequirement::NameOfFirstNotMet(_buildingRequirements);
}

bool TroopData::_pIsUnderTypeBasedUnitCap() const {
  const TroopManager& manager = *TroopManager::Instance();
  // Suspended troops take up no room under the cap, because the manager adds up _pNumStock.
  return manager.getNumTroopsByType(_troopDisplayStatus) < manager.getTroopCapacityByType(_troopDisplayStatus);
}

bool TroopData::_pCanPlayerTrainThisTroop() const {
  return _pAreTrainingBuildingRequirementsSatisfied() && _pCanPlayerAffordTraining() && _pIsUnderTypeBasedUnitCap() &&
         TroopManager::Instance()->_pCanTrainMore();
}

bool TroopData::_pIsTraining() const {
  const Handle<TimeManager> time = TimeManager::Instance();
  return time && time->HasTimeEventEndingWith("_" + _name);
}

std::string TroopData::_pTrainingTimeEvent() const {
  // Slot 2 and the name "Archer" give "Slot_2_Archer", the form that the manager takes apart again
  // when the event fires.
  return Format(TroopManager::TRAINING_PREFIX, _lastTrainingIndex, _name);
}

float TroopData::getTrainingProgress() const { return BaseTimers::Progress(_pTrainingTimeEvent()); }

void TroopData::stopTraining() const { BaseTimers::Stop(_pTrainingTimeEvent()); }

void TroopData::SaveState() const {
  // In the tutorial the visible troops hold its own counts, which must not reach the real ones in
  // storage.
  if (!_hasLoaded || *TroopManager::IS_TUTORIAL_MODE || *TroopManager::IS_STARTING_TUTORIAL_MODE) return;
  // The stock is a count that another copy of the game on the same folder adds to and takes from too, so what is stored
  // is changed by this run's own change. The slot is set: it is written only when it changed.
  if (_numStock >= 0) {
    Preferences::SetMergedInt(KeyOf(NUM_STOCK_SAVE_KEY), _numStock, Preferences::MergeCount);
  } else {
    ClearPref(NUM_STOCK_SAVE_KEY);
  }
  // Cleared first, so that SavePref finds no old value and a negative slot leaves no key behind.
  ClearPref(LAST_TRAINING_SLOT_SAVE_KEY);
  SavePref(LAST_TRAINING_SLOT_SAVE_KEY, _lastTrainingIndex);
}

void TroopData::LoadState() {
  _numStock = LoadPref(NUM_STOCK_SAVE_KEY);
  _lastTrainingIndex = LoadPref(LAST_TRAINING_SLOT_SAVE_KEY);
  _hasLoaded = true;
}

void TroopData::ClearPlayerPrefs() const {
  ClearPref(NUM_STOCK_SAVE_KEY);
  ClearPref(LAST_TRAINING_SLOT_SAVE_KEY);
}

void TroopData::SavePref(std::string_view suffix, int value) const {
  // A negative value is written only to replace a stored one other than 0.
  if (value >= 0 || LoadPref(suffix) != 0) Preferences::SetInt(KeyOf(suffix), value);
}

int TroopData::LoadPref(std::string_view suffix) const { return Preferences::GetInt(KeyOf(suffix)); }

void TroopData::ClearPref(std::string_view suffix) const { Preferences::DeleteKey(KeyOf(suffix)); }

std::string TroopData::KeyOf(std::string_view suffix) const { return Text::Replace(suffix, "{0}", _name); }
