#include "save/groups/saved_data_source_local.h"

#include <algorithm>

#include "core/data/comma_text.h"
#include "save/groups/save_clock.h"
#include "save/groups/save_data_group.h"
#include "save/preferences/player_prefs_facade.h"

namespace {

using Ids = SaveDataSource::Ids;
using enum SaveDataEntryType;

constexpr const char* GROUP_NAMES_ARRAY_KEY = "SavedDataSource_Local_KnownGroups";
constexpr const char* GROUP_TIME_STAMP_SUFFIX_ARRAY_KEY = "_TIME";
constexpr const char* GROUP_VERSION_SUFFIX_ARRAY_KEY = "_VERSION";
constexpr char ARRAY_ENTRY_SEPERATOR = ',';
constexpr char ENTRY_NAME_PART_SEPERATOR = '~';
constexpr std::string_view ENTRY_KEY_TEMPLATE = "{0}~{1}~{2}";

PlayerPrefsFacade& Prefs() { return *PlayerPrefsFacade::_pInstance(); }

bool Contains(const Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

// A damaged list of groups can name what is no group: an id that holds "~" is an entry's stored key, and saving such a
// group would write its list over that entry.
bool IsGroupId(const std::string& id) { return id.find(ENTRY_NAME_PART_SEPERATOR) == std::string::npos; }

// A missing list reads as one empty id, which is why the stored list of groups ends in a comma.
Ids ReadList(const std::string& key) { return Text::Split(Prefs().GetString(key), ARRAY_ENTRY_SEPERATOR); }

// Another copy of the game on the same folder may have added to the list or taken from it since this one loaded it.
void WriteList(const std::string& key, const Ids& ids) {
  Prefs().SetMergedString(key, Utils::arrayToCSV(ids), Preferences::MergeList<ARRAY_ENTRY_SEPERATOR>);
}

template <class T, class Parse>
std::vector<T> ReadArray(const std::string& key, Parse parse) {
  std::vector<T> array;
  if (Prefs().GetString(key).empty()) return array;
  for (const std::string& piece : ReadList(key)) array.push_back(parse(piece).value_or(T{}));
  return array;
}

// The facade's setters of a change, or of a default, which is stored only where the file holds nothing.
struct Setters {
  void (PlayerPrefsFacade::*text)(const std::string&, std::string);
  void (PlayerPrefsFacade::*number)(const std::string&, float);
  void (PlayerPrefsFacade::*integer)(const std::string&, int32_t);
  void (PlayerPrefsFacade::*longInteger)(const std::string&, int64_t);
  bool deletesWhatIsMissing;  // a default stands for nothing where no array is
};
constexpr Setters CHANGE = {&PlayerPrefsFacade::SetString, &PlayerPrefsFacade::SetFloat, &PlayerPrefsFacade::SetInt,
                            &PlayerPrefsFacade::SetLong, true};
constexpr Setters DEFAULT = {&PlayerPrefsFacade::SetDefaultString, &PlayerPrefsFacade::SetDefaultFloat,
                             &PlayerPrefsFacade::SetDefaultInt, &PlayerPrefsFacade::SetDefaultLong, false};

template <class T>
void WriteArray(const std::string& key, const SavedArray<T>& array, const Setters& set) {
  if (array) {
    (Prefs().*set.text)(key, Utils::arrayToCSV(*array));
  } else if (set.deletesWhatIsMissing) {
    Prefs().DeleteKey(key);
  }
}

void ReadValue(const std::string& key, SaveDataEntry& entry) {
  const auto asText = [](const std::string& piece) { return std::optional(piece); };
  switch (entry._entryType) {
    case Bool: entry.boolValue = Prefs().GetInt(key) == 1; break;
    case String: entry.stringValue = Prefs().GetString(key); break;
    case Float: entry.floatValue = Prefs().GetFloat(key); break;
    case Int: entry.intValue = Prefs().GetInt(key); break;
    case Long: entry.longValue = Prefs().GetLong(key); break;
    case StringArray: entry.stringArrayValue = ReadArray<std::string>(key, asText); break;
    case FloatArray: entry.floatArrayValue = ReadArray<float>(key, Text::ParseFloat); break;
    case IntArray: entry.intArrayValue = ReadArray<int32_t>(key, Text::ParseInt); break;
    case BoolArray: entry.boolArrayValue = ReadArray<bool>(key, Text::ParseBool); break;
  }
}

// An entry that has not changed since it was loaded or saved is stored only where nothing is, such as one that a get
// added with its default: another copy of the game on the same folder may have stored its own value since this one
// loaded, and that must stay.
void SaveEntry(const std::string& key, const SaveDataEntry& entry) {
  const Setters& set = entry._isDirty ? CHANGE : DEFAULT;
  switch (entry._entryType) {
    case Bool: return (Prefs().*set.integer)(key, entry.boolValue ? 1 : 0);
    case String: return (Prefs().*set.text)(key, entry.stringValue.value_or(""));
    case Float: return (Prefs().*set.number)(key, entry.floatValue);
    case Int: return (Prefs().*set.integer)(key, entry.intValue);
    case Long: return (Prefs().*set.longInteger)(key, entry.longValue);
    case StringArray: return WriteArray(key, entry.stringArrayValue, set);
    case FloatArray: return WriteArray(key, entry.floatArrayValue, set);
    case IntArray: return WriteArray(key, entry.intArrayValue, set);
    case BoolArray: return WriteArray(key, entry.boolArrayValue, set);
  }
}

// A damaged list can name any preference, so only keys that are the group's own are deleted.
void DeleteEntriesExcept(const std::string& groupId, const Ids& keptKeys) {
  const std::string prefix = groupId + ENTRY_NAME_PART_SEPERATOR;
  for (const std::string& key : ReadList(groupId)) {
    if (key.starts_with(prefix) && !Contains(keptKeys, key)) Prefs().DeleteKey(key);
  }
}

void SaveGroup(const SaveDataGroup& group, DateTime now) {
  const std::string& id = group.SaveGroupId;
  Ids keys;
  for (const SaveDataEntry& entry : group._saveDataEntries) {
    keys.push_back(SavedDataSource_Local::GetSaveKey(id, entry._entryType, entry.SaveKey));
    SaveEntry(keys.back(), entry);
  }
  DeleteEntriesExcept(id, keys);
  WriteList(id, keys);
  Prefs().SetLong(id + GROUP_TIME_STAMP_SUFFIX_ARRAY_KEY, now.ticks);
  Prefs().SetInt(id + GROUP_VERSION_SUFFIX_ARRAY_KEY, group._savedDataVersion);
}

std::shared_ptr<SaveDataGroup> LoadGroup(const std::string& id) {
  auto group = std::make_shared<SaveDataGroup>(id);
  group->_lastSaveTime = {Prefs().GetLong(id + GROUP_TIME_STAMP_SUFFIX_ARRAY_KEY)};
  group->_savedDataVersion = Prefs().GetInt(id + GROUP_VERSION_SUFFIX_ARRAY_KEY);
  const std::string ownPrefix = id + ENTRY_NAME_PART_SEPERATOR;
  for (const std::string& key : ReadList(id)) {
    // A damaged list can name another group's preference, whose value is not this group's to take: saved under this
    // group's own key, it would copy the other's value, or never reach the disk where this group has that key.
    if (!key.starts_with(ownPrefix)) continue;
    if (auto entry = SavedDataSource_Local::LoadEntry(key)) group->_saveDataEntries.push_back(std::move(*entry));
  }
  return group;
}

}  // namespace

std::string SavedDataSource_Local::GetSaveKey(std::string_view groupId, SaveDataEntryType type,
                                              std::string_view entryKey) {
  return Format(ENTRY_KEY_TEMPLATE, groupId, type, entryKey);
}

std::optional<SaveDataEntry> SavedDataSource_Local::LoadEntry(const std::string& storedKey) {
  const std::vector<std::string> parts = Text::Split(storedKey, ENTRY_NAME_PART_SEPERATOR);
  if (parts.size() != 3) return std::nullopt;
  const auto type = Enums::Parse<SaveDataEntryType>(parts[1]);
  if (!type) return std::nullopt;

  SaveDataEntry entry(parts[2]);
  entry._entryType = *type;
  ReadValue(storedKey, entry);
  return entry;
}

void SavedDataSource_Local::LoadData(const Ids& groupIds, LoadCallback onLoaded) {
  SaveDataGroups groups;
  for (const std::string& id : ReadList(GROUP_NAMES_ARRAY_KEY)) {
    if (Contains(groupIds, id) && IsGroupId(id)) groups.push_back(LoadGroup(id));
  }
  _pHasInitialised(true);
  onLoaded(*this, groups, true);
}

void SavedDataSource_Local::LoadAllData(LoadCallback onLoaded) {
  LoadData(ReadList(GROUP_NAMES_ARRAY_KEY), std::move(onLoaded));
}

void SavedDataSource_Local::SaveData(const SaveDataGroups& groups, SaveCallback onSaved) {
  const DateTime now = SaveClock::Now();
  Ids knownIds;
  for (const auto& group : groups) {
    if (group->SaveGroupId.empty()) continue;
    SaveGroup(*group, now);
    knownIds.push_back(group->SaveGroupId);
  }
  for (const std::string& id : ReadList(GROUP_NAMES_ARRAY_KEY)) {
    if (!Contains(knownIds, id)) knownIds.push_back(id);
  }
  WriteList(GROUP_NAMES_ARRAY_KEY, knownIds);
  onSaved(*this, true);
}

void SavedDataSource_Local::DeleteData(const Ids& groupIds) {
  Ids keptIds;
  for (const std::string& id : ReadList(GROUP_NAMES_ARRAY_KEY)) {
    if (Contains(groupIds, id)) {
      DeleteEntriesExcept(id, {});
      Prefs().DeleteKey(id);
    } else {
      keptIds.push_back(id);
    }
  }
  WriteList(GROUP_NAMES_ARRAY_KEY, keptIds);
}

void SavedDataSource_Local::DeleteDataEntries(const Ids& groupIds, const Ids& entryIds) {
  for (const std::string& id : ReadList(GROUP_NAMES_ARRAY_KEY)) {
    if (!Contains(groupIds, id)) continue;
    Ids keptKeys = ReadList(id);
    std::erase_if(keptKeys, [&](const std::string& key) { return Contains(entryIds, key); });
    DeleteEntriesExcept(id, keptKeys);
    WriteList(id, keptKeys);
  }
}
