#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/basebuilding/building_requirement.h"
#include "actors/basebuilding/resource_value.h"

// One type of troop, and how many of them the player has. It is content of the TroopManager.
class TroopData {
 public:
  using BuildingRequirement = ::BuildingRequirement;

  // "{0}" stands for the troop's name.
  static constexpr char NUM_STOCK_SAVE_KEY[] = "{0}_numStock";
  static constexpr char LAST_TRAINING_SLOT_SAVE_KEY[] = "{0}_lastTrainingSlot";

  // Totals, lists and the tutorial leave the invisible ones out.
  enum class eTroopDisplayStatus { STANDARD, TYPE_1, TYPE_2, INVISIBLE };
  VELTO_NESTED_ENUM(eTroopDisplayStatus, STANDARD, TYPE_1, TYPE_2, INVISIBLE)
  enum class eItems { NONE, ITEM_1, ITEM_2, ITEM_3, ITEM_4, ITEM_5 };
  VELTO_NESTED_ENUM(eItems, NONE, ITEM_1, ITEM_2, ITEM_3, ITEM_4, ITEM_5)
  enum class eTroopMoveBehaviour { BEHAVIOUR_1, BEHAVIOUR_2, BEHAVIOUR_3 };
  VELTO_NESTED_ENUM(eTroopMoveBehaviour, BEHAVIOUR_1, BEHAVIOUR_2, BEHAVIOUR_3)
  enum class eTroopAttackBehaviour { BEHAVIOUR_1, BEHAVIOUR_2, BEHAVIOUR_3 };
  VELTO_NESTED_ENUM(eTroopAttackBehaviour, BEHAVIOUR_1, BEHAVIOUR_2, BEHAVIOUR_3)

  struct TrainingCost {
    // Written out, not defaulted: clang 16 holds that a record declared inside the class that keeps it in an optional
    // cannot be made without arguments (its member initialisers are not read yet), so reflection could not make one.
    TrainingCost() {}

    int _trainingSeconds = 0;
    std::vector<ResourceValue> _trainingCost;

    VELTO_RECORD(TrainingCost, _trainingSeconds, _trainingCost)
  };

  // For the game that fields the troops.
  struct CombatStats {
    int _hitPoints = 1;
    int _attack = 1;
    int _defense = 1;
    int _speed = 1;
    float _attackAoE = 0;
    float _range = 0;
    eTroopMoveBehaviour defaultMoveBehaviour = eTroopMoveBehaviour::BEHAVIOUR_1;
    eTroopAttackBehaviour defaultAttackBehaviour = eTroopAttackBehaviour::BEHAVIOUR_1;
    std::vector<eItems> attachedItems;
    std::string deathSoundGroup = "BanditDie";
    std::string takeHitSoundGroup;
    std::string onMeleeSoundGroup;

    VELTO_RECORD(CombatStats, _hitPoints, _attack, _defense, _speed, _attackAoE, _range, defaultMoveBehaviour,
                 defaultAttackBehaviour, attachedItems, deathSoundGroup, takeHitSoundGroup, onMeleeSoundGroup)
  };

  std::string _pLocalisedName() const;
  bool IsVisible() const { return _troopDisplayStatus != eTroopDisplayStatus::INVISIBLE; }

  // Those that are not suspended.
  int _pNumStock() const;
  // While any is suspended, one of those returns instead, whatever `num` is.
  void AddTroop(int num);
  void SuspendTroop(int num);
  // Takes them from the suspended ones first.
  void DeductTroop(int num);
  void UnsuspendAllTroops() { _numSuspended = 0; }

  bool _pCanPlayerAffordTraining() const;
  bool _pAreTrainingBuildingRequirementsSatisfied() const;
  std::string getNameOfBuildingFromRequirementsNotMet() const;
  bool _pIsUnderTypeBasedUnitCap() const;
  // All of the above, and no troop is in training.
  bool _pCanPlayerTrainThisTroop() const;

  // In any slot.
  bool _pIsTraining() const;
  // These three concern the slot that was used last. The progress is from 0 to 1, or -1.
  std::string _pTrainingTimeEvent() const;
  float getTrainingProgress() const;
  void stopTraining() const;

  // Does nothing in the tutorial, or before the stored count has been loaded.
  void SaveState() const;
  void LoadState();
  bool HasLoaded() const { return _hasLoaded; }
  void ClearPlayerPrefs() const;
  void SavePref(std::string_view suffix, int value) const;
  int LoadPref(std::string_view suffix) const;
  void ClearPref(std::string_view suffix) const;

  std::string _name;  // names its keys, its time events and its localised text
  std::string _prefabName;
  std::string _largeIconName;
  std::string _smallIconName;
  std::optional<TrainingCost> _troopCost;  // without one it cannot be trained
  CombatStats _combatStats;
  std::vector<BuildingRequirement> _buildingRequirements;
  eTroopDisplayStatus _troopDisplayStatus = eTroopDisplayStatus::STANDARD;

  int _lastTrainingIndex = 0;
  int _numStock = 0;      // the suspended ones included
  int _numSuspended = 0;  // not stored

 private:
  std::string KeyOf(std::string_view suffix) const;

  bool _hasLoaded = false;

  VELTO_RECORD(TroopData, _name, _prefabName, _largeIconName, _smallIconName, _troopCost, _combatStats,
               _buildingRequirements, _troopDisplayStatus)
};
