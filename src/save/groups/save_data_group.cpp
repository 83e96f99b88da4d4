/*
 * Keeps a group's entries in a list and finds them by a linear search on the key. The typed
 * setters and getters only pass a type and a pointer to its slot on to Set and Get. Set marks a
 * changed entry dirty and then tells the facade, while Get adds a missing entry without doing
 * either. The dirty flags stay until ClearDirtyFlags, and decide whether the local source
 * overwrites a stored value.
 */
#include "save/groups/save_data_group.h"

#include <algorithm>

#include "save/groups/save_clock.h"
#include "save/groups/velto_save_data_facade.h"

using enum SaveDataEntryType;

namespace {

// For single values. A float NaN never equals itself, so setting it again counts as a change.
template <class T>
bool IsUnchanged(const T& before, const T& after) {
  return before == after;
}

// Chosen for arrays as the more specialised template. Contents are not compared: {1, 2} over {1,
// 2} is a change, and only none over none is not.
template <class T>
bool IsUnchanged(const SavedArray<T>& before, const SavedArray<T>& after) {
  return !before && !after;
}

}  // namespace

// The current time stands until a load writes the stored one over it.
SaveDataGroup::SaveDataGroup(std::string id) : SaveGroupId(std::move(id)), _lastSaveTime(SaveClock::Now()) {}

template <class T>
void SaveDataGroup::Set(std::string_view key, SaveDataEntryType type, T SaveDataEntry::*slot, T value) {
  SaveDataEntry& entry = getEntry(key).entry;
  // Set before the comparison, so the type can change without a notice: setInt of 0 on a Bool
  // entry whose int slot holds 0 makes it an Int and returns at the next line.
  entry._entryType = type;
  if (IsUnchanged(entry.*slot, value)) return;
  entry.*slot = std::move(value);
  // Must come before the notice. A save that the notice starts would otherwise take the entry for
  // unchanged, and the local source would leave an older stored value in place.
  entry._isDirty = true;
  NotifyChanged(&entry);
}

template <class T>
T SaveDataGroup::Get(std::string_view key, SaveDataEntryType type, T SaveDataEntry::*slot, T defaultValue) {
  // The binding is const, but entry is a reference, so the entry in the list can still be written.
  const auto [wasFound, entry] = getEntry(key);
  if (!wasFound) {
    entry._entryType = type;
    // The first default stays: getInt with 5 on a missing key, then with 9, gives 5 both times.
    entry.*slot = std::move(defaultValue);
  }
  return entry.*slot;
}

void SaveDataGroup::setBool(std::string_view key, bool value) { Set(key, Bool, &SaveDataEntry::boolValue, value); }

void SaveDataGroup::setString(std::string_view key, std::optional<std::string> value) {
  Set(key, String, &SaveDataEntry::stringValue, std::move(value));
}

void SaveDataGroup::setFloat(std::string_view key, float value) { Set(key, Float, &SaveDataEntry::floatValue, value); }

void SaveDataGroup::setInt(std::string_view key, int32_t value) { Set(key, Int, &SaveDataEntry::intValue, value); }

void SaveDataGroup::setLong(std::string_view key, int64_t value) { Set(key, Long, &SaveDataEntry::longValue, value); }

void SaveDataGroup::setStringArray(std::string_view key, SavedArray<std::string> value) {
  Set(key, StringArray, &SaveDataEntry::stringArrayValue, std::move(value));
}

void SaveDataGroup::setFloatArray(std::string_view key, SavedArray<float> value) {
  Set(key, FloatArray, &SaveDataEntry::floatArrayValue, std::move(value));
}

void SaveDataGroup::setIntArray(std::string_view key, SavedArray<int32_t> value) {
  Set(key, IntArray, &SaveDataEntry::intArrayValue, std::move(value));
}

void SaveDataGroup::setBoolArray(std::string_view key, SavedArray<bool> value) {
  Set(key, BoolArray, &SaveDataEntry::boolArrayValue, std::move(value));
}

bool SaveDataGroup::getBool(std::string_view key, bool defaultValue) {
  return Get(key, Bool, &SaveDataEntry::boolValue, defaultValue);
}

std::optional<std::string> SaveDataGroup::getString(std::string_view key, std::optional<std::string> defaultValue) {
  return Get(key, String, &SaveDataEntry::stringValue, std::move(defaultValue));
}

float SaveDataGroup::getFloat(std::string_view key, float defaultValue) {
  return Get(key, Float, &SaveDataEntry::floatValue, defaultValue);
}

int32_t SaveDataGroup::getInt(std::string_view key, int32_t defaultValue) {
  return Get(key, Int, &SaveDataEntry::intValue, defaultValue);
}

int64_t SaveDataGroup::getLong(std::string_view key, int64_t defaultValue) {
  return Get(key, Long, &SaveDataEntry::longValue, defaultValue);
}

SavedArray<std::string> SaveDataGroup::getStringArray(std::string_view key, SavedArray<std::string> defaultValue) {
  return Get(key, StringArray, &SaveDataEntry::stringArrayValue, std::move(defaultValue));
}

SavedArray<float> SaveDataGroup::getFloatArray(std::string_view key, SavedArray<float> defaultValue) {
  return Get(key, FloatArray, &SaveDataEntry::floatArrayValue, std::move(defaultValue));
}

SavedArray<int32_t> SaveDataGroup::getIntArray(std::string_view key, SavedArray<int32_t> defaultValue) {
  return Get(key, IntArray, &SaveDataEntry::intArrayValue, std::move(defaultValue));
}

SavedArray<bool> SaveDataGroup::getBoolArray(std::string_view key, SavedArray<bool> defaultValue) {
  return Get(key, BoolArray, &SaveDataEntry::boolArrayValue, std::move(defaultValue));
}

// Adds nothing, unlike a get, but is also true for a key that only a get has added.
bool SaveDataGroup::hasKey(std::string_view key) const {
  return std::ranges::find(_saveDataEntries, key, &SaveDataEntry::SaveKey) != _saveDataEntries.end();
}

SaveDataGroup::Lookup SaveDataGroup::getEntry(std::string_view key) {
  const auto found = std::ranges::find(_saveDataEntries, key, &SaveDataEntry::SaveKey);
  if (found != _saveDataEntries.end()) return {true, *found};
  // A list does not move its elements, so the reference stays good while other entries come and
  // go. A vector would break that.
  return {false, _saveDataEntries.emplace_back(std::string(key))};
}

void SaveDataGroup::RemoveKey(std::string_view key) {
  // Searches from the back, while getEntry and hasKey search from the front, so the earlier of two
  // equal keys goes on answering.
  const auto last = std::ranges::find(_saveDataEntries.rbegin(), _saveDataEntries.rend(), key, &SaveDataEntry::SaveKey);
  if (last == _saveDataEntries.rend()) return;
  // The base of a reverse iterator is one element further on. With A, B, C and B found, it is at
  // C, and prev steps back to B.
  _saveDataEntries.erase(std::prev(last.base()));
  // The entry is gone by now, so null stands for it.
  NotifyChanged(nullptr);
}

void SaveDataGroup::NotifyChanged(const SaveDataEntry* entry) const {
  // Without a facade the change is kept in memory and nobody is told.
  if (const auto facade = VeltoSaveDataFacade::_pInstance()) facade->OnSaveDataChanged(*this, entry);
}

void SaveDataGroup::ClearDirtyFlags() {
  // Belongs after a save. Cleared earlier, a changed entry would not replace the value that the
  // local source has stored.
  for (SaveDataEntry& entry : _saveDataEntries) entry._isDirty = false;
}

void SaveDataGroup::cloneGroup(const SaveDataGroup& other) {
  // The entries bring their dirty flags along, and the facade is not told. References taken from
  // getEntry before this must not be used afterwards.
  _saveDataEntries = other._saveDataEntries;
  _savedDataVersion = other._savedDataVersion;
  _lastSaveTime = other._lastSaveTime;
}

std::string SaveDataGroup::getDebugString() const {
  const DateTime::Calendar saved = _lastSaveTime.ToCalendar();
  std::string text = Format("********* Saved Data Group [{}] *************\r\n", SaveGroupId);
  text += Format("Saved Data Version [{}]\r\n", _savedDataVersion);
  // The day comes before the month, and short numbers are padded with zeros, so five minutes reads
  // 05.
  text += Format("TimeStamp [{:02}:{:02}:{:02} {:02}/{:02}/{:04}]\r\n", saved.hour, saved.minute, saved.second,
                 saved.day, saved.month, saved.year);
  for (const SaveDataEntry& entry : _saveDataEntries) {
    text += Format("Entry [{}]. Type [{}]. Value [{}]\r\n", entry.SaveKey, entry._entryType, entry.getValueAsString());
  }
  return text;
}
