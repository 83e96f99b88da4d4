#include "actors/basebuilding/pending_time_events.h"

#include <utility>

#include "platform/storage/preferences.h"
#include "platform/text/format.h"

namespace {

// Each id is a record of one part, stored under the prefix and its index alone.
const std::vector<std::string>& Parts() {
  static const std::vector<std::string> parts{""};
  return parts;
}

}  // namespace

void PendingTimeEvents::Load() {
  if (std::exchange(_hasLoaded, true)) return;
  for (size_t i = 0; Preferences::HasKey(_keyPrefix + ToText(i)); ++i) {
    ids.push_back(Preferences::GetString(_keyPrefix + ToText(i)));
  }
}

// Another copy of the game on the same folder keeps its own events in the list too.
void PendingTimeEvents::Save() {
  Load();
  std::vector<std::vector<PreferencesFile::StoredValue>> records;
  for (const std::string& id : ids) records.push_back({id});
  Preferences::SetMergedRecords(_keyPrefix, Parts(), records);
}

void PendingTimeEvents::AddAndSave(std::string eventId) {
  Load();
  ids.push_back(std::move(eventId));
  Save();
}

void PendingTimeEvents::ClearStored() const { Preferences::SetMergedRecords(_keyPrefix, Parts(), {}); }

std::optional<std::vector<std::string>> PendingTimeEvents::Take(
    From end, size_t most, const std::function<void(const std::string& eventId)>& apply) {
  Load();
  std::vector<std::string> applied;
  const bool hasRun = Preferences::CommitWith([&] {
    while (!ids.empty() && applied.size() < most) {
      const auto place = end == From::FIRST ? ids.begin() : ids.end() - 1;
      std::string id = std::move(*place);
      ids.erase(place);
      if (!Preferences::TakeRecord(_keyPrefix, Parts(), {id})) continue;
      apply(id);
      applied.push_back(std::move(id));
    }
    Save();
  });
  if (!hasRun) return std::nullopt;
  return applied;
}
