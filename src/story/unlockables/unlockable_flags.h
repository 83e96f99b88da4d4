#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/enums.h"

class Trackable;

// The part of UnlockableEnumManager that does not depend on the enumeration. The flags are kept in the player's save
// group when there is a VeltoSaveDataFacade, and in the preferences otherwise.
class UnlockableFlags {
 public:
  virtual ~UnlockableFlags() = default;

  bool _pIsAnythingNew() const { return !_new.empty(); }
  int _pNumItemsLeftToUnlock() const { return static_cast<int>(_allValues.size() - _unlocked.size()); }

  // Each locked item has the same chance.
  void UnlockRandom();
  void ClearNewForAll();

  // Deletes the keys under the old prefix, then either loads from the new ones or moves the flags there.
  void SetNewSavePrefix(std::string newPrefix, bool doLoad);
  void LoadData();
  // Where another copy of the game held the preferences as this run began, the flags were loaded from nothing: they are
  // loaded again once the save facade, or else the preferences, have taken in what is stored, while `owner` lives. No
  // flag raises an event for it, since what was stored was found before; OnLoadedAgain tells of the load as a whole.
  void LoadAgainOnceStored(Trackable& owner);
  // For every frame of the owner.
  void LoadIfStoredSince();
  // Every flag, as a move to a new prefix needs.
  void SaveData() const;

 protected:
  UnlockableFlags(std::string enumName, std::span<const Enumerator> members);

  const std::string& EnumName() const { return _enumName; }
  bool IsValueUnlocked(int64_t value) const;
  bool IsValueNew(int64_t value) const;
  void UnlockValue(int64_t value);
  void LockValue(int64_t value);
  void ClearNewValue(int64_t value);
  // The page does nothing once its owner is gone.
  void AddDebugMenu(Trackable& owner);

 private:
  static constexpr char NEW_SUFFIX[] = "_NEW";
  static constexpr char DEBUG_MENU_TEMPLATE[] = "{0}\tIsUnlocked? [{1}]\tIsNew? [{2}]";

  virtual void OnUnlocked(int64_t value) = 0;
  virtual void OnLocked(int64_t value) = 0;
  virtual void OnNoLongerNew(int64_t value) = 0;
  virtual void OnLoadedAgain() = 0;
  void LoadAgain();

  std::string KeyOf(const Enumerator& item) const { return _savePrefix + std::string(item.name); }
  // A change stores only the flag that it changes: another copy of the game on the same folder may have stored the
  // others since this one loaded. Only a member of the enumeration has flags.
  void StoreFlag(int64_t value, std::string_view suffix, bool isSet) const;
  std::string DebugText() const;

  std::string _enumName;
  std::vector<Enumerator> _allValues;  // ascending
  std::vector<int64_t> _unlocked;
  std::vector<int64_t> _new;
  std::string _savePrefix;
  bool _isLoadOwed = false;  // from the preferences, without a save facade
};
