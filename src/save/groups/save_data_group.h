#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"
#include "save/groups/save_data_entry.h"

// A named list of saved values. The VeltoSaveDataFacade shares it with whoever asks for it, and saves whenever a value
// changes. Fetch it afresh for each use: a load may put another copy in its place.
class SaveDataGroup {
 public:
  explicit SaveDataGroup(std::string id);

  bool hasKey(std::string_view key) const;

  // A set gives the entry its type, and saves unless the slot held that value already. So false or 0 under a new key
  // waits for the next save. Any array counts as a change.
  void setBool(std::string_view key, bool value);
  void setString(std::string_view key, std::optional<std::string> value);
  void setFloat(std::string_view key, float value);
  void setInt(std::string_view key, int32_t value);
  void setLong(std::string_view key, int64_t value);
  void setStringArray(std::string_view key, SavedArray<std::string> value);
  void setFloatArray(std::string_view key, SavedArray<float> value);
  void setIntArray(std::string_view key, SavedArray<int32_t> value);
  void setBoolArray(std::string_view key, SavedArray<bool> value);

  // A get of a missing key adds an entry that holds the default. An entry of another type answers from the slot asked.
  bool getBool(std::string_view key, bool defaultValue);
  std::optional<std::string> getString(std::string_view key, std::optional<std::string> defaultValue);
  float getFloat(std::string_view key, float defaultValue);
  int32_t getInt(std::string_view key, int32_t defaultValue);
  int64_t getLong(std::string_view key, int64_t defaultValue);
  SavedArray<std::string> getStringArray(std::string_view key, SavedArray<std::string> defaultValue);
  SavedArray<float> getFloatArray(std::string_view key, SavedArray<float> defaultValue);
  SavedArray<int32_t> getIntArray(std::string_view key, SavedArray<int32_t> defaultValue);
  SavedArray<bool> getBoolArray(std::string_view key, SavedArray<bool> defaultValue);

  struct Lookup {
    bool wasFound;
    SaveDataEntry& entry;  // good until it is removed
  };
  // Adds a blank entry when none has the key.
  Lookup getEntry(std::string_view key);
  // Of two entries with one key, which only a damaged save has, the later goes.
  void RemoveKey(std::string_view key);

  void ClearDirtyFlags();
  // Copies everything but the id.
  void cloneGroup(const SaveDataGroup& other);
  std::string getDebugString() const;

  std::string SaveGroupId;
  int _savedDataVersion = 0;
  // That of the stored copy when it was loaded; saving leaves it alone.
  DateTime _lastSaveTime;
  std::list<SaveDataEntry> _saveDataEntries;

 private:
  template <class T>
  void Set(std::string_view key, SaveDataEntryType type, T SaveDataEntry::*slot, T value);
  template <class T>
  T Get(std::string_view key, SaveDataEntryType type, T SaveDataEntry::*slot, T defaultValue);
  void NotifyChanged(const SaveDataEntry* entry) const;
};
