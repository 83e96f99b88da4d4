#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/velto_mono_init_singleton.h"
#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "save/groups/save_data_group.h"
#include "save/groups/saved_data_source_local.h"
#include "save/groups/saved_data_source_remote.h"

class VeltoDebugMenu;

// Holds the one copy in memory of every save group. As a start-up job it loads them from the sources that the scene
// marks for use, and from then on every change saves them all. The template "save" sets it up.
class VeltoSaveDataFacade : public VeltoMonoInitSingleton<VeltoSaveDataFacade> {
 public:
  using Group = std::shared_ptr<SaveDataGroup>;

  static constexpr const char* DEFAULT_PLAYER_SAVE_ID = "DefaultPlayer";
  static constexpr const char* DEFAULT_SETTINGS_SAVE_ID = "DefaultSettings";

  // Made when missing, so never null.
  Group _pCurrentPlayerData() { return CurrentGroup(_currentPlayerId, _currentPlayerData); }
  Group _pCurrentSystemSettings() { return CurrentGroup(_currentSystemSettingsId, _currentSystemSettings); }
  Group GetSaveGroup(const std::string& groupId, bool createIfMissing);

  // `load` first asks the sources for the new group; `copy` then replaces its contents with those of the old one.
  void ChangeCurrentPlayerSaveId(const std::string& newId, bool copy, bool load);
  void ChangeCurrentSettingsSaveId(const std::string& newId, bool copy, bool load);

  void SaveAll();
  // From memory and from the sources. A group that is not in memory stays where it is.
  void DeleteSaveGroup(const std::string& groupId);
  void DeleteAll();
  // From the sources only, so the next save puts back what memory still holds.
  void DeleteDataEntries(const SaveDataSource::Ids& groupIds, const SaveDataSource::Ids& entryIds);

  // Raised once what the local source holds has been taken in after start-up, where another copy of the game held the
  // preferences as this run began: a group may hold more entries, and other values, than it did.
  static inline RunLocal<Event<>> _onLateLoad;
  bool _pIsLateLoadOwed() const { return _isLocalLoadOwed; }

  void startInitialising() override;
  // -1 when `a` was saved earlier, 1 when later.
  virtual int CompareSavedDataGroups(const SaveDataGroup& a, const SaveDataGroup& b) const;
  // Which of two namesakes to keep: the one saved later, and on a tie the one in memory.
  virtual Group MergeSavedDataGroups(Group inMemory, Group loaded);
  // Brings a group of an older version up to date.
  virtual Group UpdateSavedDataGroup(Group oldGroup);
  // The entry is null when it was removed.
  virtual void OnSaveDataChanged(const SaveDataGroup& group, const SaveDataEntry* entry);

  void DebugLogCurrentPlayerSavedData();
  void DebugLogSavedData() const;
  // The PlayerPrefsFacade's dump holds everything that is stored.
  void DebugDumpSavedData() const {}

 protected:
  void Tick() override;

 private:
  static bool CompareSavedDataSources(const SaveDataSource* a, const SaveDataSource* b);

  void SetUpActiveSaveSources();
  void LoadAllSavedData();
  void OnSourceLoadComplete(SaveDataSource& source, const SaveDataGroups& loaded, bool success);
  void TakeInLateLoadIfRead();
  void OnLateLoadComplete(SaveDataSource& source, const SaveDataGroups& loaded, bool success);
  void TakeIn(Group loaded);
  void FinishIfLoaded();
  Group CurrentGroup(const std::string& currentId, Group& cache);
  void ChangeSaveId(std::string& currentId, Group& cache, std::string newId, bool copy, bool load);
  void AddDebugMenu();
  void addDebugMenuForSavedData(const std::string& groupId, VeltoDebugMenu& page);
  std::string DebugInfo() const;

  int _currentSavedDataVersion = 1;
  SavedDataSource_Local _localSaveSource;
  SavedDataSource_VeltoRemote _veltoSaveSource;
  SavedDataSource_TolvRemote _tolvSaveSource;

  std::vector<SaveDataSource*> _allActiveSaveSoruces;
  SaveDataGroups _allSavedData;
  std::string _currentPlayerId = DEFAULT_PLAYER_SAVE_ID;
  Group _currentPlayerData;
  std::string _currentSystemSettingsId = DEFAULT_SETTINGS_SAVE_ID;
  Group _currentSystemSettings;
  // Memory holds something that no source does: a merged group, or a change made before start-up.
  bool _isSaveOwed = false;
  bool _isLocalLoadOwed = false;   // the preferences had not been read when the local source loaded
  bool _isLateLoadToTell = false;  // since it was taken in

  VELTO_REFLECT(VeltoSaveDataFacade, VeltoMonoInitSingleton, _currentSavedDataVersion, _localSaveSource,
                _veltoSaveSource, _tolvSaveSource)
};
