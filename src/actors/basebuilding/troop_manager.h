#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/basebuilding/pending_time_events.h"
#include "actors/basebuilding/timed_state_manager.h"
#include "actors/basebuilding/troop_data.h"

// Owns the types of troop, times their training and keeps their counts from run to run. It charges and checks nothing:
// that is up to its callers. Pointers to troops are good for as long as it lives, and a null one changes nothing.
class TroopManager : public TimedStateManager<TroopManager> {
 public:
  static constexpr char FREEBIE_KEY[] = "TutorialFreebie";
  static constexpr char TIME_EVENT_PREFIX[] = "TroopEvent_";
  static constexpr char TRAINING_PREFIX[] = "Slot_{0}_{1}";  // the slot and the troop's name

  struct TroopCapAndBuilding {
    int _capacity = 0;
    std::optional<std::vector<BuildingRequirement>> _requirements;  // an empty list is always met, and none never

    VELTO_RECORD(TroopCapAndBuilding, _capacity, _requirements)
  };

  struct TroopCapacity {
    TroopData::eTroopDisplayStatus _troopType = TroopData::eTroopDisplayStatus::STANDARD;
    std::vector<TroopCapAndBuilding> _levels;  // the last that is met counts

    VELTO_RECORD(TroopCapacity, _troopType, _levels)
  };

  static inline RunLocal<bool> IS_STARTING_TUTORIAL_MODE;
  static inline RunLocal<bool> IS_TUTORIAL_MODE;
  static inline RunLocal<bool> HAS_GOTTEN_TUTORIAL_FREEBIE;

  TroopData* getTroop(std::string_view troopId) { return FindTroop(&TroopData::_name, troopId); }
  TroopData* getTroopByPrefabName(std::string_view troopId) { return FindTroop(&TroopData::_prefabName, troopId); }
  std::string getLocalisedTroopName(std::string_view troopId);
  // Those of all visible troops, in stock or not.
  std::vector<std::string> getAllTroopNames(bool onlyIncludeTroopStocks) const;
  int getSoldierPoints(std::string_view /*troopId*/) const { return 10; }

  int _pTotalNumberOfTroops() const;
  int getNumTroopsByType(TroopData::eTroopDisplayStatus type) const;
  // INT32_MAX for a class without an entry in _troopCaps.
  int getTroopCapacityByType(TroopData::eTroopDisplayStatus type) const;

  int _pMaxSimultaneousTraining() const { return 1; }
  int _pNumTroopsTraining() const;
  bool _pCanTrainMore() const { return _pNumTroopsTraining() < _pMaxSimultaneousTraining(); }
  TroopData* getTroopInTraining();
  void StartTraining(int trainingSlot, TroopData* troopToUpgrade);
  void StartTraining(std::string_view troopId) { StartTraining(0, getTroop(troopId)); }
  // Gives a troop even if none was in training, but none where another copy of the game on the same folder gave the
  // troop of this training as it came due there. In the tutorial, it is one for the tutorial only. False, with nothing
  // done, while another copy holds the file.
  bool InstantlyFinishTraining(TroopData* troopData);
  bool InstantlyFinishTraining(std::string_view troopId) { return InstantlyFinishTraining(getTroop(troopId)); }

  // In the tutorial, these add to the counts that were set aside.
  void addTroop(TroopData* troopToAdd);
  void addTroop(std::string_view troopId) { addTroop(getTroop(troopId)); }
  void InstantlyAddTroop(TroopData* troopToAdd, int quantity);
  void InstantlyAddTroop(std::string_view troopId, int quantity) { InstantlyAddTroop(getTroop(troopId), quantity); }

  void SuspendTroop(TroopData* troop);
  void SuspendTroop(std::string_view troopId) { SuspendTroop(getTroop(troopId)); }
  void DeductTroop(TroopData* troop);
  void DeductTroop(std::string_view troopId) { DeductTroop(getTroop(troopId)); }
  void UnsuspendAllTroops();
  void clearAllTroops();

  // Between these the real counts are set aside, the visible troops start from 0, and nothing is saved.
  void startTutorialMode();
  void endTutorialMode();
  static void GotTutorialFreebie();

  void SaveState();
  void LoadState();
  // Removes the stored pending events, not the counts.
  static void ClearPlayerPrefs() { _unhandledTimeEvents->ClearStored(); }

  // What completes before the counts are loaded is stored, and handled as soon as they are, in this run or a later one.
  static void OnTimeEvent(const std::string& eventId);
  void HandleTimeEvents();

  std::vector<TroopData> _troops;
  std::vector<TroopCapacity> _troopCaps;

 protected:
  void Restore() override;
  void SaveAtEnd() override;
  void Tick() override;

 private:
  struct TroopNumbersStorage {
    std::string _troopName;
    int _num = 0;
    int _numSuspended = 0;
  };

  TroopData* FindTroop(std::string TroopData::*field, std::string_view text);
  void SetTroopsAside();
  TroopNumbersStorage* FindSetAside(const TroopData& troop);

  static inline RunLocal<PendingTimeEvents> _unhandledTimeEvents{[] { return PendingTimeEvents(TIME_EVENT_PREFIX); }};

  std::vector<TroopNumbersStorage> _troopNumbersStorage;
  std::optional<float> _takeAgainAt;  // real time; set while another copy of the game held the file

  VELTO_REFLECT(TroopManager, InitialisationObject, _troops, _troopCaps)
};
