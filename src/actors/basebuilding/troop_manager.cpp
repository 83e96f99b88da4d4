/*
 * Looks up the types of troop, adds up their stock, trains them and swaps their counts for the
 * tutorial's. A time event that completes arrives at OnTimeEvent, which adds the troop that the id
 * names, or stores the id while the state is not loaded. Restore loads the counts first and only
 * then takes the stored ids. During the tutorial addTroop works on the copies in
 * _troopNumbersStorage, which endTutorialMode puts back.
 */
#include "actors/basebuilding/troop_manager.h"

#include "actors/basebuilding/base_timers.h"
#include "actors/basebuilding/saturating_add.h"
#include "devtools/logging/personal_logs.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"
#include "platform/time/time.h"

namespace {

constexpr float TAKE_AGAIN_INTERVAL = 1;  // seconds

// "Slot_2_Archer" gives "Archer". An id of any other form is taken whole.
std::string_view TroopNameOf(std::string_view eventId) {
  constexpr std::string_view START = "Slot_";
  if (!eventId.starts_with(START)) return eventId;
  const std::string_view rest = eventId.substr(START.size());
  const size_t slotEnd = rest.find('_');
  // What stands between must be a number, so "Slot_x_Archer" comes back whole. Only the first
  // underscore after the slot splits: "Slot_0_Big_Archer" gives "Big_Archer".
  return slotEnd != rest.npos && Text::ParseInt(rest.substr(0, slotEnd)) ? rest.substr(slotEnd + 1) : eventId;
}

template <class Predicate>
int CountStock(const std::vector<TroopData>& troops, Predicate counts) {
  int total = 0;
  for (const TroopData& troop : troops) {
    // Saturates at each step, so that huge stocks cannot wrap round to a negative total.
    if (counts(troop)) total = SaturatingAdd(total, troop._pNumStock());
  }
  return total;
}

}  // namespace

TroopData* TroopManager::FindTroop(std::string TroopData::*field, std::string_view text) {
  const auto found = std::ranges::find(_troops, text, field);
  // An empty text finds nothing, though it would match a troop whose field was left blank.
  return text.empty() || found == _troops.end() ? nullptr : &*found;
}

std::string TroopManager::getLocalisedTroopName(std::string_view troopId) {
  const TroopData* troop = getTroop(troopId);
  return troop ? troop->_pLocalisedName() : std::string(troopId);
}

std::vector<std::string> TroopManager::getAllTroopNames(bool /*onlyIncludeTroopStocks*/) const {
  std::vector<std::string> names;
  for (const TroopData& troop : _troops) {
    if (troop.IsVisible()) names.push_back(troop._name);
  }
  return names;
}

int TroopManager::_pTotalNumberOfTroops() const {
  return CountStock(_troops, [](const TroopData& troop) { return troop.IsVisible(); });
}

int TroopManager::getNumTroopsByType(TroopData::eTroopDisplayStatus type) const {
  return CountStock(_troops, [&](const TroopData& troop) { return troop._troopDisplayStatus == type; });
}

int TroopManager::getTroopCapacityByType(TroopData::eTroopDisplayStatus type) const {
  // Searched from the back, so the last entry wins where a type is listed twice.
  const auto entry = std::ranges::find(_troopCaps.rbegin(), _troopCaps.rend(), type, &TroopCapacity::_troopType);
  if (_troops.empty() || entry == _troopCaps.rend()) return INT32_MAX;
  int capacity = 0;
  for (const TroopCapAndBuilding& level : entry->_levels) {
    // Levels of 10, 20 and 30 with only the first two met give 20. With none met it stays 0.
    if (level._requirements && BuildingRequirement::AreAllMet(*level._requirements)) capacity = level._capacity;
  }
  return capacity;
}

int TroopManager::_pNumTroopsTraining() const {
  // Counts types, not time events: one type busy in two slots is 1.
  return static_cast<int>(std::ranges::count_if(_troops, &TroopData::_pIsTraining));
}

TroopData* TroopManager::getTroopInTraining() {
  const auto found = std::ranges::find_if(_troops, &TroopData::_pIsTraining);
  return found == _troops.end() ? nullptr : &*found;
}

void TroopManager::StartTraining(int trainingSlot, TroopData* troopToUpgrade) {
  if (!troopToUpgrade) return PersonalLogs::CyclingTagLog("troop was null");
  if (!troopToUpgrade->_troopCost) return PersonalLogs::CyclingTagLog("training cost was null");
  // Set before the id is made, because the id contains the slot. It is stored with the troop's
  // next save.
  troopToUpgrade->_lastTrainingIndex = trainingSlot;
  BaseTimers::Start(troopToUpgrade->_pTrainingTimeEvent(), troopToUpgrade->_troopCost->_trainingSeconds);
}

bool TroopManager::InstantlyFinishTraining(TroopData* troopData) {
  if (!troopData) return true;
  const std::string eventId = troopData->_pTrainingTimeEvent();
  // Asked before Finish, so that it tells how things stood before the event was touched.
  const bool wasRunning = BaseTimers::IsRunning(eventId);
  return BaseTimers::Finish(eventId, [&] {
    // A count that was never loaded is never saved, so the training would vanish along with its time event.
    if (!troopData->HasLoaded() && wasRunning) _unhandledTimeEvents->AddAndSave(eventId);
    // Goes straight to the troop, not through addTroop, so in the tutorial it raises the live
    // count and not the copy. A stock raised before loading is replaced by LoadState, so an id
    // kept above does not count twice.
    troopData->AddTroop(1);
  });
}

void TroopManager::addTroop(TroopData* troopToAdd) {
  if (!troopToAdd) return;
  if (!*IS_TUTORIAL_MODE) return troopToAdd->AddTroop(1);
  // Invisible troops have no copy, and stay as they are.
  if (TroopNumbersStorage* setAside = FindSetAside(*troopToAdd)) setAside->_num = SaturatingAdd(setAside->_num, 1);
}

void TroopManager::InstantlyAddTroop(TroopData* troopToAdd, int quantity) {
  // One by one, since each call may bring back a suspended troop instead: with 2 suspended, a
  // quantity of 5 adds 3 to the stock. A single AddTroop(5) would bring back one and add none.
  for (int i = 0; i < quantity; ++i) addTroop(troopToAdd);
}

void TroopManager::SuspendTroop(TroopData* troop) {
  if (troop) troop->SuspendTroop(1);
}

void TroopManager::DeductTroop(TroopData* troop) {
  if (troop) troop->DeductTroop(1);
}

void TroopManager::UnsuspendAllTroops() {
  for (TroopData& troop : _troops) troop.UnsuspendAllTroops();
}

void TroopManager::clearAllTroops() {
  for (TroopData& troop : _troops) {
    if (troop.IsVisible()) troop.DeductTroop(troop._pNumStock());
  }
}

void TroopManager::startTutorialMode() {
  if (*IS_TUTORIAL_MODE) return;
  // Must come before the counts are zeroed, as nothing is saved once the tutorial is on.
  SaveState();
  *IS_STARTING_TUTORIAL_MODE = true;
  SetTroopsAside();
  *IS_STARTING_TUTORIAL_MODE = false;
  *IS_TUTORIAL_MODE = true;
}

void TroopManager::endTutorialMode() {
  if (!*IS_TUTORIAL_MODE) return;
  for (TroopData& troop : _troops) {
    const TroopNumbersStorage* setAside = FindSetAside(troop);
    if (!setAside) continue;
    // Drops what the tutorial did to the live count. The copy already holds what addTroop gained
    // meanwhile.
    troop._numStock = setAside->_num;
    troop._numSuspended = setAside->_numSuspended;
  }
  *IS_TUTORIAL_MODE = false;
}

void TroopManager::SetTroopsAside() {
  // Copies from an earlier tutorial would otherwise be found first.
  _troopNumbersStorage.clear();
  for (TroopData& troop : _troops) {
    if (!troop.IsVisible()) continue;
    _troopNumbersStorage.push_back(
        {troop._name, std::exchange(troop._numStock, 0), std::exchange(troop._numSuspended, 0)});
  }
}

TroopManager::TroopNumbersStorage* TroopManager::FindSetAside(const TroopData& troop) {
  const auto found = std::ranges::find(_troopNumbersStorage, troop._name, &TroopNumbersStorage::_troopName);
  return found == _troopNumbersStorage.end() ? nullptr : &*found;
}

void TroopManager::GotTutorialFreebie() {
  *HAS_GOTTEN_TUTORIAL_FREEBIE = true;
  // Stored at once, because SaveState writes nothing during the tutorial.
  Preferences::SetInt(FREEBIE_KEY, 1);
}

void TroopManager::SaveState() {
  if (!_hasInited || *IS_TUTORIAL_MODE) return;
  for (const TroopData& troop : _troops) troop.SaveState();
  _unhandledTimeEvents->Save();
}

void TroopManager::LoadState() {
  for (TroopData& troop : _troops) troop.LoadState();
  // A tutorial that began before this set nothing aside, and its end would wipe out what has just been loaded.
  if (*IS_TUTORIAL_MODE) SetTroopsAside();
  // They stay stored until they are taken one by one, so that another copy of the game that loaded them too can tell
  // which it may apply.
  _unhandledTimeEvents->Load();
  // Set before the pending events are taken, so a file held by another copy does not hold up the
  // start.
  _currentState = InitialisationState::FINISHED;
}

void TroopManager::OnTimeEvent(const std::string& eventId) {
  const Handle<TroopManager> manager = Instance();
  // _hasInited turns true only after Restore, so an event that fires while loading is stored and
  // not added to a count about to be overwritten.
  if (manager && manager->_hasInited) return manager->addTroop(TroopNameOf(eventId));
  _unhandledTimeEvents->AddAndSave(eventId);
}

void TroopManager::HandleTimeEvents() {
  // Take removes ids from storage, and a troop added to a count that is not loaded would not be
  // saved.
  if (!std::ranges::all_of(_troops, &TroopData::HasLoaded)) return;
  // While another copy of the game holds the file they wait in the stored list, and are taken again a second later.
  const bool isHeld = _unhandledTimeEvents
                          ->Take(PendingTimeEvents::From::LAST, SIZE_MAX,
                                 [&](const std::string& eventId) { addTroop(TroopNameOf(eventId)); })
                          .has_value();
  // Despite its name, isHeld is true when Take could run, which ends the retries. Otherwise Tick
  // tries again once the time set here has come.
  _takeAgainAt = isHeld ? std::nullopt : std::optional(Time::RealNow() + TAKE_AGAIN_INTERVAL);
}

void TroopManager::Tick() {
  if (_takeAgainAt && Time::RealNow() >= *_takeAgainAt) HandleTimeEvents();
}

void TroopManager::Restore() {
  // Comes first: HandleTimeEvents does nothing until each count is loaded, and loading later would
  // overwrite what it added.
  LoadState();
  HandleTimeEvents();
  *HAS_GOTTEN_TUTORIAL_FREEBIE = Preferences::GetInt(FREEBIE_KEY) != 0;
}

void TroopManager::SaveAtEnd() {
  // The real counts must be back before the save, which is refused while the tutorial is on.
  endTutorialMode();
  SaveState();
}
