#include "actors/basebuilding/pending_time_events.h"

#include <utility>

#include "platform/storage/preferences.h"
#include "platform/text/format.h"

void PendingTimeEvents::Load() {
  if (std::exchange(_hasLoaded, true)) return;
  for (size_t i = 0; Preferences::HasKey(KeyOf(i)); ++i) ids.push_back(Preferences::GetString(KeyOf(i)));
}

// Another copy of the game on the same folder keeps its own events in the list too.
void PendingTimeEvents::Save() {
  Load();
  std::vector<std::vector<PreferencesFile::StoredValue>> records;
  for (const std::string& id : ids) records.push_back({id});
  Preferences::SetMergedRecords(_keyPrefix, {""}, records);
}

void PendingTimeEvents::AddAndSave(std::string eventId) {
  Load();
  ids.push_back(std::move(eventId));
  Save();
}

void PendingTimeEvents::ClearStored() const {
  constexpr size_t ALWAYS_CLEARED_COUNT = 10;  // also what lies behind a gap
  for (size_t i = 0; i < ALWAYS_CLEARED_COUNT || Preferences::HasKey(KeyOf(i)); ++i) Preferences::DeleteKey(KeyOf(i));
}

std::string PendingTimeEvents::TakeFirst() {
  std::string id = std::move(ids.front());
  ids.erase(ids.begin());
  return id;
}

std::string PendingTimeEvents::TakeLast() {
  std::string id = std::move(ids.back());
  ids.pop_back();
  return id;
}

std::string PendingTimeEvents::KeyOf(size_t index) const { return _keyPrefix + ToText(index); }
