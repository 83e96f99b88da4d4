#pragma once

#include <optional>
#include <string_view>

#include "save/groups/save_data_entry.h"
#include "save/groups/save_data_source.h"

// Keeps save groups in the stored preferences, and answers within the call:
//
//   SavedDataSource_Local_KnownGroups   "DefaultPlayer,"
//   DefaultPlayer                       "DefaultPlayer~Bool~Flag,DefaultPlayer~Int~Stars"
//   DefaultPlayer~Bool~Flag             1
//   DefaultPlayer_TIME, _VERSION        the ticks of the last save, and the group's version
//
// Nothing is escaped: ids and keys must not hold "~" or ",", nor the texts of an array ",".
class SavedDataSource_Local : public SaveDataSource {
 public:
  static std::string GetSaveKey(std::string_view groupId, SaveDataEntryType type, std::string_view entryKey);
  // None for a key that GetSaveKey cannot have made.
  static std::optional<SaveDataEntry> LoadEntry(const std::string& storedKey);

  void LoadData(const Ids& groupIds, LoadCallback onLoaded) override;
  void LoadAllData(LoadCallback onLoaded) override;
  void SaveData(const SaveDataGroups& groups, SaveCallback onSaved) override;
  // Leaves the groups' times and versions behind.
  void DeleteData(const Ids& groupIds) override;
  // Takes whole stored keys, as GetSaveKey makes them.
  void DeleteDataEntries(const Ids& groupIds, const Ids& entryIds) override;

  VELTO_REFLECT(SavedDataSource_Local, SaveDataSource)
};
