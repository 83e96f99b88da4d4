/*
 * Holds the unlocked and the new values in two lists and mirrors them in storage, under keys made
 * of the prefix, the member's name and a suffix for the new flag. Unlocking, locking and clearing
 * change a list, store the flag and then call the virtual method for the event. Loading replaces
 * both lists without those calls. The prefix has to be set before the first change, since the keys
 * are built from it.
 */
#include "story/unlockables/unlockable_flags.h"

#include <algorithm>

#include "core/util/collection_extensions.h"
#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "save/groups/velto_save_data_facade.h"
#include "save/preferences/player_prefs_facade.h"

namespace {

SaveDataGroup& PlayerData() { return *VeltoSaveDataFacade::_pInstance()->_pCurrentPlayerData(); }

// The save group holds booleans and the preferences hold integers, where only 1 means set. A
// missing key reads as not set in both.
bool ReadFlag(const std::string& key) {
  return VeltoSaveDataFacade::_pExists() ? PlayerData().getBool(key, false)
                                         : PlayerPrefsFacade::_pInstance()->GetInt(key, 0) == 1;
}

void WriteFlag(const std::string& key, bool isSet) {
  if (VeltoSaveDataFacade::_pExists()) {
    PlayerData().setBool(key, isSet);
  } else {
    PlayerPrefsFacade::_pInstance()->SetInt(key, isSet ? 1 : 0);
  }
}

void DeleteFlag(const std::string& key) {
  if (VeltoSaveDataFacade::_pExists()) {
    PlayerData().RemoveKey(key);
  } else {
    PlayerPrefsFacade::_pInstance()->DeleteKey(key);
  }
}

}  // namespace

UnlockableFlags::UnlockableFlags(std::string enumName, std::span<const Enumerator> members)
    : _enumName(std::move(enumName)), _allValues(members.begin(), members.end()) {
  std::ranges::sort(_allValues, {}, &Enumerator::value);
}

bool UnlockableFlags::IsValueUnlocked(int64_t value) const { return std::ranges::count(_unlocked, value) > 0; }

bool UnlockableFlags::IsValueNew(int64_t value) const { return std::ranges::count(_new, value) > 0; }

void UnlockableFlags::UnlockValue(int64_t value) {
  // A second entry would make _pNumItemsLeftToUnlock count too few.
  if (IsValueUnlocked(value)) return;
  _unlocked.push_back(value);
  StoreFlag(value, "", true);
  // An item that was locked while still new is in this list already and must not be added twice.
  if (!IsValueNew(value)) {
    _new.push_back(value);
    StoreFlag(value, NEW_SUFFIX, true);
  }
  // Comes last, so that a listener who asks for the flags finds the new state.
  OnUnlocked(value);
}

void UnlockableFlags::LockValue(int64_t value) {
  if (std::erase(_unlocked, value) == 0) return;
  StoreFlag(value, "", false);
  OnLocked(value);
}

void UnlockableFlags::ClearNewValue(int64_t value) {
  if (std::erase(_new, value) == 0) return;
  StoreFlag(value, NEW_SUFFIX, false);
  OnNoLongerNew(value);
}

void UnlockableFlags::UnlockRandom() {
  // With three members and one unlocked, the draw is between the other two. With all unlocked the
  // list is empty and no draw is made.
  std::vector<int64_t> locked;
  for (const Enumerator& item : _allValues) {
    if (!IsValueUnlocked(item.value)) locked.push_back(item.value);
  }
  if (!locked.empty()) UnlockValue(CollectionExtensions::GetRandom(locked));
}

// Takes the front each time, because ClearNewValue removes the entry from the very list that a
// range loop would be walking.
void UnlockableFlags::ClearNewForAll() {
  while (!_new.empty()) ClearNewValue(_new.front());
}

void UnlockableFlags::SetNewSavePrefix(std::string newPrefix, bool doLoad) {
  // Must run before the prefix changes, since KeyOf reads it: for a prefix P_ and a member X it
  // deletes P_X and P_X_NEW. To load, the new prefix must differ from the one in use, whose flags
  // are gone by then.
  for (const Enumerator& item : _allValues) {
    DeleteFlag(KeyOf(item));
    DeleteFlag(KeyOf(item) + NEW_SUFFIX);
  }
  _savePrefix = std::move(newPrefix);
  if (doLoad) {
    LoadData();
  } else {
    SaveData();
  }
}

void UnlockableFlags::LoadData() {
  // Emptied first, so that a repeated load does not enter a value twice.
  _unlocked.clear();
  _new.clear();
  for (const Enumerator& item : _allValues) {
    if (ReadFlag(KeyOf(item))) _unlocked.push_back(item.value);
    if (ReadFlag(KeyOf(item) + NEW_SUFFIX)) _new.push_back(item.value);
  }
}

// Without a save facade the load is only noted here, and LoadIfStoredSince carries it out. With
// one, the facade's event brings it. If nothing is owed, neither happens.
void UnlockableFlags::LoadAgainOnceStored(Trackable& owner) {
  if (!VeltoSaveDataFacade::_pExists()) {
    _isLoadOwed = !Preferences::HasReadAll();
  } else if (VeltoSaveDataFacade::_pInstance()->_pIsLateLoadOwed()) {
    VeltoSaveDataFacade::_onLateLoad->Add(Weakly(&owner, [this] { LoadAgain(); }));
  }
}

void UnlockableFlags::LoadIfStoredSince() {
  if (!_isLoadOwed || !Preferences::HasReadAll()) return;
  // Cleared before the load, so that it happens once.
  _isLoadOwed = false;
  LoadAgain();
}

void UnlockableFlags::LoadAgain() {
  LoadData();
  OnLoadedAgain();
}

void UnlockableFlags::SaveData() const {
  for (const Enumerator& item : _allValues) {
    // Cleared flags are written too, as false, so nothing older under these keys shows through.
    WriteFlag(KeyOf(item), IsValueUnlocked(item.value));
    WriteFlag(KeyOf(item) + NEW_SUFFIX, IsValueNew(item.value));
  }
}

void UnlockableFlags::StoreFlag(int64_t value, std::string_view suffix, bool isSet) const {
  const auto item = std::ranges::find(_allValues, value, &Enumerator::value);
  if (item != _allValues.end()) WriteFlag(KeyOf(*item) + std::string(suffix), isSet);
}

void UnlockableFlags::AddDebugMenu(Trackable& owner) {
  // The outer lambda is used only within this method and may capture by reference. The inner one
  // outlives it and so copies the method pointer.
  const auto forAll = [&](void (UnlockableFlags::*change)(int64_t)) {
    return Weakly(&owner, [this, change] {
      for (const Enumerator& item : _allValues) (this->*change)(item.value);
    });
  };
  const auto page = std::make_shared<VeltoDebugMenu>(_enumName);
  // The handle is tested before DebugText touches this object, which must therefore live as long
  // as the owner.
  page->AddInfoTextFunction([this, alive = Handle<Trackable>(owner)] { return alive ? DebugText() : ""; }, true);
  page->AddButton("Unlock Random", Weakly(&owner, [this] { UnlockRandom(); }));
  page->AddButton("Unlock All", forAll(&UnlockableFlags::UnlockValue));
  page->AddButton("Lock All", forAll(&UnlockableFlags::LockValue));
  page->AddButton("Clear New Flags", Weakly(&owner, [this] { ClearNewForAll(); }));
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}

std::string UnlockableFlags::DebugText() const {
  std::string text = Format("Save Prefix [{}]{}", _savePrefix, VeltoDebugMenu::NEW_LINE);
  for (const Enumerator& item : _allValues) {
    text += Format(DEBUG_MENU_TEMPLATE, item.name, IsValueUnlocked(item.value), IsValueNew(item.value));
    text += VeltoDebugMenu::NEW_LINE;
  }
  return text;
}
