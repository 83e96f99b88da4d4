/*
 * Start-up lists the sources in use, asks each for its groups and takes the answers into
 * _allSavedData, keeping one group per id. SaveAll hands that whole list to the sources and then
 * clears the dirty flags. Answers may come within the call or later, so the callbacks, Tick and
 * SaveAll share flags for what is still owed. The player's and the settings' groups are cached
 * beside their ids: code that changes an id or drops a group must clear the cache too.
 */
#include "save/groups/velto_save_data_facade.h"

#include <algorithm>
#include <utility>

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/storage/preferences.h"

namespace {

constexpr bool DO_DEBUG = false;

// The switch is tested in here, so callers build their text even while it is off.
void Trace(const std::string& text) {
  if (DO_DEBUG) Log::Message(text);
}

void TraceError(const std::string& text) {
  if (DO_DEBUG) Log::Error(text);
}

// A save's result is only traced; nothing in memory depends on it.
void OnSaveComplete(SaveDataSource& source, bool success) {
  Trace(Format("VeltoSaveDataFacade: SaveDataSource [{}] {}", source.ToString(),
               success ? "saved successfully." : "failed to save."));
}

}  // namespace

void VeltoSaveDataFacade::startInitialising() {
  Trace("VeltoSaveDataFacade: Initialising...");
  // Set before the loads, as a source may answer within the call: a SaveAll from that answer would
  // otherwise still see WAITING_TO_START and leave the save owed, and a FINISHED set by it would
  // be overwritten.
  _currentState = InitialisationState::INITIALISING;
  SetUpActiveSaveSources();
  LoadAllSavedData();
}

// The local source answers from the preferences, which another copy of the game may hold as this run begins. The run
// then goes on from nothing, and what they store is taken in as soon as they have been read: before anything is saved,
// so that a save never writes the groups of its empty start over what they store.
void VeltoSaveDataFacade::Tick() {
  TakeInLateLoadIfRead();
  // Also tells of a load that SaveAll took in since the last Tick. The flag is cleared before the
  // listeners run, so one event is raised for one load.
  if (std::exchange(_isLateLoadToTell, false)) _onLateLoad->Raise();
}

void VeltoSaveDataFacade::TakeInLateLoadIfRead() {
  if (!_isLocalLoadOwed || !Preferences::HasReadAll()) return;
  _isLocalLoadOwed = false;
  _localSaveSource.LoadAllData(Weakly(this, &VeltoSaveDataFacade::OnLateLoadComplete));
}

// The preferences show what this run saved over what they were read with, so a loaded group holds this run's saved
// entries and those that other copies stored. An entry changed since the last save is this run's newest and stays. The
// groups in memory keep their places, as others hold them. Those who read the groups are told from the facade's Tick,
// never inside a save.
void VeltoSaveDataFacade::OnLateLoadComplete(SaveDataSource&, const SaveDataGroups& loaded, bool) {
  for (const Group& group : loaded) {
    if (group->SaveGroupId.empty()) continue;
    const Group inMemory = GetSaveGroup(group->SaveGroupId, false);
    if (!inMemory) {
      // No namesake is in memory here, so TakeIn only checks the version and appends; nothing
      // stored is deleted.
      TakeIn(group);
      continue;
    }
    for (SaveDataEntry& entry : group->_saveDataEntries) {
      // With Stars 3 (dirty) and Flag 0 (clean) in memory, and Stars 2, Flag 1 and Level 4 loaded,
      // the group ends with Stars 3, Flag 1 and Level 4.
      const auto mine = std::ranges::find(inMemory->_saveDataEntries, entry.SaveKey, &SaveDataEntry::SaveKey);
      if (mine == inMemory->_saveDataEntries.end()) {
        inMemory->_saveDataEntries.push_back(std::move(entry));
      } else if (!mine->_isDirty) {
        *mine = std::move(entry);
      }
    }
  }
  // Set even when the load brought nothing, so listeners hear that the wait is over.
  _isLateLoadToTell = true;
}

void VeltoSaveDataFacade::LoadAllSavedData() {
  // Looked up before the loads start: if the preferences become ready while they run, the local
  // source is still asked a second time.
  _isLocalLoadOwed = _localSaveSource.doUseSaveSource && !Preferences::HasReadAll();
  for (SaveDataSource* source : _allActiveSaveSoruces) {
    source->LoadAllData(Weakly(this, &VeltoSaveDataFacade::OnSourceLoadComplete));
  }
  // There may be no source that calls back.
  if (_currentState != InitialisationState::FINISHED) FinishIfLoaded();
}

bool VeltoSaveDataFacade::CompareSavedDataSources(const SaveDataSource* a, const SaveDataSource* b) {
  return a->SavePriority < b->SavePriority;
}

void VeltoSaveDataFacade::SetUpActiveSaveSources() {
  // Rebuilt whole from the members, then sorted with the lowest SavePriority first. The sort is
  // stable, so equal priorities keep the order written here.
  _allActiveSaveSoruces = {&_localSaveSource, &_veltoSaveSource, &_tolvSaveSource};
  std::erase_if(_allActiveSaveSoruces, [](const SaveDataSource* source) { return !source->doUseSaveSource; });
  std::ranges::stable_sort(_allActiveSaveSoruces, CompareSavedDataSources);
  if (_allActiveSaveSoruces.empty()) {
    TraceError("VeltoSaveDataFacade: No save sources marked as being used. Nowhere to save data to!");
  }
}

void VeltoSaveDataFacade::OnSourceLoadComplete(SaveDataSource& source, const SaveDataGroups& loaded, bool success) {
  if (success) {
    for (const Group& group : loaded) {
      if (group->SaveGroupId.empty()) continue;
      Trace(Format("VeltoSaveDataFacade: SaveDataSource [{}] loaded save data group [{}].", source.ToString(),
                   group->SaveGroupId));
      TakeIn(group);
    }
    // Waits for the whole batch, so several merged groups cost one save.
    if (_isSaveOwed) SaveAll();
  } else {
    TraceError(Format("VeltoSaveDataFacade: SaveDataSource [{}] did not load correctly!", source.ToString()));
  }
  FinishIfLoaded();
}

void VeltoSaveDataFacade::TakeIn(Group loaded) {
  // With a current version of 1, a group of version 0 is raised to 1, while one of version 2
  // passes unchanged.
  if (loaded->_savedDataVersion < _currentSavedDataVersion) loaded = UpdateSavedDataGroup(loaded);
  // The pointer keeps the group in memory alive after DeleteSaveGroup has erased it from the list,
  // so it can still win the merge.
  if (const Group namesake = GetSaveGroup(loaded->SaveGroupId, false)) {
    // With the stored copies gone, the next save writes every entry of the winner.
    DeleteSaveGroup(namesake->SaveGroupId);
    loaded = MergeSavedDataGroups(namesake, loaded);
    _isSaveOwed = true;
  }
  _allSavedData.push_back(std::move(loaded));
}

// Runs after each answer and passes once the last awaited source has initialised. A source that
// reports failure counts as well if it has marked itself initialised. An empty list passes at
// once.
void VeltoSaveDataFacade::FinishIfLoaded() {
  for (const SaveDataSource* source : _allActiveSaveSoruces) {
    // Waiting for this source would keep start-up from ever finishing.
    const bool neverAnswers = source == &_tolvSaveSource;
    if (!neverAnswers && !source->_pHasInitialised()) return;
  }
  AddDebugMenu();
  _currentState = InitialisationState::FINISHED;
}

int VeltoSaveDataFacade::CompareSavedDataGroups(const SaveDataGroup& a, const SaveDataGroup& b) const {
  // Saved at 5 against 9 gives 0 - 1 = -1, 9 against 5 gives 1, and equal times give 0.
  return (a._lastSaveTime > b._lastSaveTime) - (a._lastSaveTime < b._lastSaveTime);
}

VeltoSaveDataFacade::Group VeltoSaveDataFacade::MergeSavedDataGroups(Group inMemory, Group loaded) {
  const bool isLoadedBetter = CompareSavedDataGroups(*inMemory, *loaded) == -1;
  Trace("VeltoSaveDataFacade: Comparing :");
  Trace("VeltoSaveDataFacade: SaveGroupA:" + inMemory->getDebugString());
  Trace("VeltoSaveDataFacade: SaveGroupB:" + loaded->getDebugString());
  Trace(Format("VeltoSaveDataFacade: SaveGroup{} was chosen as better.", isLoadedBetter ? "B" : "A"));
  return isLoadedBetter ? loaded : inMemory;
}

VeltoSaveDataFacade::Group VeltoSaveDataFacade::UpdateSavedDataGroup(Group oldGroup) {
  Trace(Format("VeltoSaveDataFacade: Save data found with old version number! Save version [{}]. Current Version [{}]",
               oldGroup->_savedDataVersion, _currentSavedDataVersion));
  // Only the number changes; the entries stay as loaded.
  oldGroup->_savedDataVersion = _currentSavedDataVersion;
  return oldGroup;
}

// Hands out the shared group itself, so changes made through it are in the next save. A new group
// joins the list at once but is not stored until then.
VeltoSaveDataFacade::Group VeltoSaveDataFacade::GetSaveGroup(const std::string& groupId, bool createIfMissing) {
  const auto found = std::ranges::find(_allSavedData, groupId, &SaveDataGroup::SaveGroupId);
  if (found != _allSavedData.end()) return *found;
  if (!createIfMissing) return nullptr;

  Trace(Format("VeltoSaveDataFacade: Creating new save data group [{}]", groupId));
  const Group group = std::make_shared<SaveDataGroup>(groupId);
  group->_lastSaveTime = {};  // so that any stored namesake wins
  group->_savedDataVersion = _currentSavedDataVersion;
  return _allSavedData.emplace_back(group);
}

VeltoSaveDataFacade::Group VeltoSaveDataFacade::CurrentGroup(const std::string& currentId, Group& cache) {
  if (!cache) cache = GetSaveGroup(currentId, true);
  return cache;
}

void VeltoSaveDataFacade::ChangeCurrentPlayerSaveId(const std::string& newId, bool copy, bool load) {
  ChangeSaveId(_currentPlayerId, _currentPlayerData, newId, copy, load);
}

void VeltoSaveDataFacade::ChangeCurrentSettingsSaveId(const std::string& newId, bool copy, bool load) {
  ChangeSaveId(_currentSystemSettingsId, _currentSystemSettings, newId, copy, load);
}

// The new id is taken by value because it is moved into currentId at the end of the switch. The
// old group stays in the list under its own id and goes on being saved.
void VeltoSaveDataFacade::ChangeSaveId(std::string& currentId, Group& cache, std::string newId, bool copy, bool load) {
  if (load) {
    for (SaveDataSource* source : _allActiveSaveSoruces) {
      source->LoadData({newId}, Weakly(this, &VeltoSaveDataFacade::OnSourceLoadComplete));
    }
  }
  // Fetched after the loads: one that brings a namesake of the current group replaces the object
  // in memory and clears the cache.
  const Group oldGroup = CurrentGroup(currentId, cache);
  currentId = std::move(newId);
  cache = nullptr;
  if (!copy) return;

  const Group newGroup = CurrentGroup(currentId, cache);
  newGroup->cloneGroup(*oldGroup);
  // Only dirty entries are written over what is stored under the new id.
  for (SaveDataEntry& entry : newGroup->_saveDataEntries) entry._isDirty = true;
}

void VeltoSaveDataFacade::OnSaveDataChanged(const SaveDataGroup&, const SaveDataEntry*) { SaveAll(); }

void VeltoSaveDataFacade::SaveAll() {
  TakeInLateLoadIfRead();
  // Before start-up no source is listed, so the loop below writes nothing and the save stays owed
  // until a load succeeds.
  _isSaveOwed = _currentState == InitialisationState::WAITING_TO_START;
  for (SaveDataSource* source : _allActiveSaveSoruces) source->SaveData(_allSavedData, OnSaveComplete);
  // Cleared after the loop, since clearing between sources would hide the changes from those later
  // in the list.
  for (const Group& group : _allSavedData) group->ClearDirtyFlags();
}

void VeltoSaveDataFacade::DeleteSaveGroup(const std::string& groupId) {
  // This pointer also keeps groupId valid through the erase where the caller passed the group's
  // own id, as DeleteAll and TakeIn do.
  const Group group = GetSaveGroup(groupId, false);
  if (!group) return;
  // A cache left on the erased group would collect changes that no save sees. Once null, it is
  // filled again by CurrentGroup, which after a merge finds the winner.
  if (_currentPlayerData == group) _currentPlayerData = nullptr;
  if (_currentSystemSettings == group) _currentSystemSettings = nullptr;
  for (SaveDataSource* source : _allActiveSaveSoruces) source->DeleteData({groupId});
  std::erase(_allSavedData, group);
}

// Each call erases one group, so the loop ends.
void VeltoSaveDataFacade::DeleteAll() {
  while (!_allSavedData.empty()) DeleteSaveGroup(_allSavedData.back()->SaveGroupId);
}

void VeltoSaveDataFacade::DeleteDataEntries(const SaveDataSource::Ids& groupIds, const SaveDataSource::Ids& entryIds) {
  for (SaveDataSource* source : _allActiveSaveSoruces) source->DeleteDataEntries(groupIds, entryIds);
}

// Buttons are made for the groups in memory at this call; the page gains none for groups that
// arrive later.
void VeltoSaveDataFacade::AddDebugMenu() {
  const auto page = std::make_shared<VeltoDebugMenu>("SAVED DATA FACADE");
  page->AddInfoTextFunction([facade = Handle(this)] { return facade ? facade->DebugInfo() : ""; });
  for (const Group& group : _allSavedData) addDebugMenuForSavedData(group->SaveGroupId, *page);
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}

// The text function keeps the id and not the group, as a merge may put another object in its
// place. Passing true avoids a null group, at the price of creating one when the id is no longer
// in memory.
void VeltoSaveDataFacade::addDebugMenuForSavedData(const std::string& groupId, VeltoDebugMenu& page) {
  const auto groupPage = std::make_shared<VeltoDebugMenu>(groupId);
  groupPage->AddInfoTextFunction(
      [facade = Handle(this), groupId] { return facade ? facade->GetSaveGroup(groupId, true)->getDebugString() : ""; });
  page.AddButton(groupPage);
}

std::string VeltoSaveDataFacade::DebugInfo() const {
  return Format(
      "SAVED DATA FACADE{0}Save Data Version: {1}{0}Tolv Source active: {2}{0}Velto Source active: {3}{0}Local Source "
      "active: {4}{0}",
      VeltoDebugMenu::NEW_LINE, _currentSavedDataVersion, _tolvSaveSource.doUseSaveSource,
      _veltoSaveSource.doUseSaveSource, _localSaveSource.doUseSaveSource);
}

// Creates the current player's group if it is missing.
void VeltoSaveDataFacade::DebugLogCurrentPlayerSavedData() { Log::Message(_pCurrentPlayerData()->getDebugString()); }

// Goes from the group added last to the first.
void VeltoSaveDataFacade::DebugLogSavedData() const {
  std::for_each(_allSavedData.rbegin(), _allSavedData.rend(),
                [](const Group& group) { Log::Message(group->getDebugString()); });
}
