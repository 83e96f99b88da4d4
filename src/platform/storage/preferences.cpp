#include "platform/storage/preferences.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences_file.h"
#include "platform/text/text.h"
#include "platform/time/time.h"

namespace Preferences {
namespace {

constexpr float RETRY_INTERVAL = 2;  // seconds
// Another copy of the game may be in the middle of its own commit, and a slow disk can keep it at that for a while.
// That is no fault of the disk, so it is tried again soon, and told only when it lasts.
constexpr float BUSY_RETRY_INTERVAL = 0.25f;
constexpr float BUSY_PATIENCE = 5;

// A commit that holds the file while a change runs, and what the change took of each list of records.
struct Holding {
  struct Taking {
    // What the file holds and what this run added to it without committing, less what was taken.
    std::vector<PreferencesFile::Record> takeable;
    std::vector<PreferencesFile::Record> known;  // what this run knew the file to hold
  };

  const PreferencesFile::Reader* stored = nullptr;  // none when the file could not be held
  std::map<std::string, Taking> records;            // by prefix
};

struct Store {
  // Opened on first use, so a run that stores nothing leaves no file.
  void EnsureLoaded() {
    if (file) return;
    file.emplace(Folders::Writable() + "/" + Preferences::FILE_NAME);
    if (TryToRead()) {
      Log::Message(Format("Another copy of the game holds {}; what it stores is read as soon as it lets go",
                          Folders::Writable() + "/" + Preferences::FILE_NAME));
    }
  }

  // Takes in what the file holds, unless another copy holds it: then this run goes on from what it has, and tries
  // again at its next commit. What this run changed meanwhile stays, as it would in memory over a file read in time.
  std::optional<PreferencesFile::Problem> TryToRead();

  std::optional<PreferencesFile> file;
  bool isUnread = false;  // while another copy has held the file since this run began
  PreferencesFile::Values values;
  std::set<std::string> changedKeys;
  std::set<std::string> defaultKeys;  // in memory, but to be stored only where the file holds nothing
  std::map<std::string, PreferencesFile::Merged> mergedKeys;
  std::map<std::string, PreferencesFile::MergedInt> mergedInts;
  std::map<std::string, PreferencesFile::MergedRecords> mergedRecords;  // by prefix
  // For each key changed plainly since the last commit, what the file held as this run knew it (none: no value). A
  // change that comes back to it is none, so that a part that deletes its record and writes it again writes nothing
  // over what another copy stored meanwhile in the values that it did not change.
  std::map<std::string, std::optional<PreferencesFile::StoredValue>> knownValues;
  std::optional<float> retryTime;  // set while saving fails
  std::optional<float> busySince;
  bool hasWarned = false;
  Holding* holding = nullptr;  // while a change of CommitWith runs
};
RunLocal<Store> store;

PreferencesFile::Values& Values() {
  store->EnsureLoaded();
  return store->values;
}

std::optional<PreferencesFile::StoredValue> ValueInMemory(const std::string& key) {
  return PreferencesFile::ValueIn(Values(), key);
}

bool IsPending(const std::string& key) {
  return store->changedKeys.contains(key) || store->defaultKeys.contains(key) || store->mergedKeys.contains(key) ||
         store->mergedInts.contains(key);
}

bool IsPendingRecord(const std::string& key) {
  return std::ranges::any_of(store->mergedRecords, [&](const auto& each) { return key.starts_with(each.first); });
}

std::optional<PreferencesFile::Problem> Store::TryToRead() {
  PreferencesFile::Values stored;
  auto problem = file->LoadUnlessBusy(stored);
  isUnread = problem.has_value();
  if (isUnread) return problem;
  for (auto& [key, value] : stored) {
    if (const auto known = knownValues.find(key); known != knownValues.end()) known->second = value;
    // A default stands in for what the file holds; a change or a merge of this run's own is kept.
    if (IsPending(key) && !defaultKeys.erase(key)) continue;
    if (IsPendingRecord(key)) continue;
    values.insert_or_assign(key, std::move(value));
  }
  return std::nullopt;
}

// Before the first plain change of a key that nothing else holds pending: the value it replaces is moved aside, not
// copied, as what the file holds.
void NoteKnown(const std::string& key) {
  if (IsPending(key)) return;
  const auto entry = Values().find(key);
  store->knownValues.emplace(key, entry == Values().end() ? std::nullopt : std::optional(std::move(entry->second)));
}

void MarkChanged(const std::string& key) {
  store->defaultKeys.erase(key);
  store->mergedKeys.erase(key);
  store->mergedInts.erase(key);
  store->changedKeys.insert(key);
  const auto known = store->knownValues.find(key);
  if (known == store->knownValues.end()) return;
  const auto entry = Values().find(key);
  if (entry == Values().end() ? !known->second : known->second == entry->second) {
    store->changedKeys.erase(key);
    store->knownValues.erase(known);
  }
}

// A text may be large, a stored reply for one, and is moved in, never copied.
void Set(const std::string& key, PreferencesFile::StoredValue value) {
  const auto entry = Values().find(key);
  if (entry != Values().end() && entry->second == value && !IsPending(key)) return;
  NoteKnown(key);
  Values().insert_or_assign(key, std::move(value));
  MarkChanged(key);
}

void SetDefault(const std::string& key, PreferencesFile::StoredValue value) {
  if (Values().contains(key)) return;
  if (store->changedKeys.contains(key)) return Set(key, std::move(value));
  Values().emplace(key, std::move(value));
  store->defaultKeys.insert(key);
}

// What this run knows the file to hold is where its changes began.
template <class T, class Merged>
void SetMerged(std::map<std::string, Merged>& pending, const std::string& key, T value, decltype(Merged::merge) merge) {
  if (store->changedKeys.contains(key)) return Set(key, std::move(value));
  const auto entry = Values().find(key);
  const T* known =
      entry == Values().end() || store->defaultKeys.contains(key) ? nullptr : std::get_if<T>(&entry->second);
  if (known && *known == value) return;
  pending.try_emplace(key, Merged{known ? *known : T(), merge});
  store->defaultKeys.erase(key);
  Values().insert_or_assign(key, std::move(value));
}

template <class T>
T Get(const std::string& key, T fallback) {
  const auto entry = Values().find(key);
  const T* value = entry == Values().end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

}  // namespace

void SetInt(const std::string& key, int32_t value) { Set(key, value); }
void SetLong(const std::string& key, int64_t value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

int32_t GetInt(const std::string& key, int32_t fallback) { return Get(key, fallback); }
int64_t GetLong(const std::string& key, int64_t fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetString(const std::string& key, std::string fallback) { return Get(key, std::move(fallback)); }

void SetDefaultInt(const std::string& key, int32_t value) { SetDefault(key, value); }
void SetDefaultLong(const std::string& key, int64_t value) { SetDefault(key, value); }
void SetDefaultFloat(const std::string& key, float value) { SetDefault(key, value); }
void SetDefaultString(const std::string& key, std::string value) { SetDefault(key, std::move(value)); }

void SetMergedString(const std::string& key, std::string value, Merge merge) {
  SetMerged(store->mergedKeys, key, std::move(value), merge);
}

void SetMergedInt(const std::string& key, int32_t value, MergeInt merge) {
  SetMerged(store->mergedInts, key, value, merge);
}

int32_t MergeCount(int32_t stored, int32_t base, int32_t mine) {
  if (stored == base) return mine;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{stored} + mine - base, 0, INT32_MAX));
}

std::string MergeList(const std::string& stored, const std::string& base, const std::string& mine, char separator) {
  if (stored == base) return mine;
  // A list may end in a separator, as the list of save groups does: that is no name, and the end stays the end.
  const auto namesIn = [&](std::string_view list) {
    if (list.ends_with(separator)) list.remove_suffix(1);
    return list.empty() ? std::vector<std::string>() : Text::Split(list, separator);
  };
  const auto has = [](const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
  };
  const std::vector<std::string> before = namesIn(base), after = namesIn(mine);
  std::vector<std::string> merged;
  for (std::string& name : namesIn(stored)) {
    if (has(after, name) || !has(before, name)) merged.push_back(std::move(name));
  }
  for (const std::string& name : after) {
    if (!has(before, name) && !has(merged, name)) merged.push_back(name);
  }
  return Text::Join(merged, {&separator, 1}) + (mine.ends_with(separator) ? std::string(1, separator) : "");
}

void SetMergedRecords(const std::string& prefix, const std::vector<std::string>& parts,
                      const std::vector<std::vector<PreferencesFile::StoredValue>>& records) {
  const auto keyOf = [&](size_t index, const std::string& part) {
    return PreferencesFile::RecordKey(prefix, index, part);
  };
  // Those that memory holds now, and at the first index past them, as many as are always cleared.
  const auto forEachKnownKey = [&](const auto& each) {
    for (size_t i = 0; i < PreferencesFile::ALWAYS_CLEARED_RECORDS || HasKey(keyOf(i, parts.front())); ++i) {
      for (const std::string& part : parts) each(keyOf(i, part));
    }
  };
  bool isPlain = false;
  forEachKnownKey([&](const std::string& key) { isPlain = isPlain || store->changedKeys.contains(key); });
  for (size_t i = 0; i < records.size(); ++i) {
    for (const std::string& part : parts) isPlain = isPlain || store->changedKeys.contains(keyOf(i, part));
  }
  if (isPlain) {
    forEachKnownKey(DeleteKey);
    for (size_t i = 0; i < records.size(); ++i) {
      for (size_t part = 0; part < parts.size(); ++part) Set(keyOf(i, parts[part]), records[i][part]);
    }
    return;
  }

  std::vector<PreferencesFile::Record> known = PreferencesFile::ReadRecords(prefix, parts, ValueInMemory), mine;
  for (const auto& record : records) mine.emplace_back(record.begin(), record.end());
  if (known == mine && !store->mergedRecords.contains(prefix)) return;
  store->mergedRecords.try_emplace(prefix, PreferencesFile::MergedRecords{parts, std::move(known)});
  forEachKnownKey([](const std::string& key) { Values().erase(key); });
  for (size_t i = 0; i < records.size(); ++i) {
    for (size_t part = 0; part < parts.size(); ++part)
      Values().insert_or_assign(keyOf(i, parts[part]), records[i][part]);
  }
}

bool HasKey(const std::string& key) { return Values().contains(key); }

void DeleteKey(const std::string& key) {
  if (!Values().contains(key)) return;
  NoteKnown(key);
  Values().erase(key);
  MarkChanged(key);
}

void DeleteAll() {
  for (auto& [key, value] : Values()) {
    if (!IsPending(key)) store->knownValues.emplace(key, std::move(value));
    store->changedKeys.insert(key);
  }
  Values().clear();
  store->defaultKeys.clear();
  store->mergedKeys.clear();
  store->mergedInts.clear();
  store->mergedRecords.clear();
}

namespace {

// What Save and CommitWith share: a commit, and what follows from its outcome. `first` runs once the file is held.
std::optional<PreferencesFile::Problem> Commit(const std::function<void(const PreferencesFile::Reader&)>& first = {}) {
  store->EnsureLoaded();
  auto problem = store->isUnread ? store->TryToRead() : std::nullopt;
  if (!problem && (first || HasUnsavedChanges())) {
    problem = store->file->Commit(store->values, store->changedKeys, store->defaultKeys, store->mergedKeys,
                                  store->mergedInts, store->mergedRecords, first);
  }
  if (problem) {
    const float now = Time::RealNow();
    if (problem->isBusy) store->busySince = store->busySince.value_or(now);
    const bool isLasting = !problem->isBusy || now - *store->busySince >= BUSY_PATIENCE;
    if (isLasting && !std::exchange(store->hasWarned, true)) {
      Log::Warning(Format("Cannot save progress in {}: {}", Folders::Writable(), problem->text));
    }
    store->retryTime = now + (problem->isBusy ? BUSY_RETRY_INTERVAL : RETRY_INTERVAL);
    return problem;
  }
  store->changedKeys.clear();
  store->defaultKeys.clear();
  store->mergedKeys.clear();
  store->mergedInts.clear();
  store->mergedRecords.clear();
  store->knownValues.clear();
  store->retryTime.reset();
  store->busySince.reset();
  store->hasWarned = false;
  return std::nullopt;
}

// The records that this run knows the file to hold: where its list has changes to merge, those it began from, and
// else what memory holds, as it was before any plain change.
std::vector<PreferencesFile::Record> KnownRecords(const std::string& prefix, const std::vector<std::string>& parts) {
  if (const auto merged = store->mergedRecords.find(prefix); merged != store->mergedRecords.end()) {
    return merged->second.base;
  }
  return PreferencesFile::ReadRecords(prefix, parts, [](const std::string& key) {
    const auto known = store->knownValues.find(key);
    return known != store->knownValues.end() ? known->second : ValueInMemory(key);
  });
}

}  // namespace

void Save() {
  if (store->holding || (!HasUnsavedChanges() && !(store->file && store->isUnread))) return;
  Commit();
}

bool CommitWith(const std::function<void()>& change) {
  if (store->holding) {
    change();
    return true;
  }
  Holding holding;
  const auto run = [&] {
    store->holding = &holding;
    const ScopeExit release([] { store->holding = nullptr; });  // however the change ends
    change();
  };
  bool hasRun = false;
  const auto problem = Commit([&](const PreferencesFile::Reader& stored) {
    holding.stored = &stored;
    hasRun = true;
    run();
  });
  if (hasRun || !problem) return true;
  if (problem->isBusy) return false;
  holding.stored = nullptr;
  run();
  return true;
}

std::optional<PreferencesFile::StoredValue> GetStored(const std::string& key) {
  if (store->holding && store->holding->stored) return (*store->holding->stored)(key);
  return ValueInMemory(key);
}

bool TakeRecord(const std::string& prefix, const std::vector<std::string>& parts,
                const std::vector<PreferencesFile::StoredValue>& record) {
  if (!store->holding || !store->holding->stored) return true;
  const auto [entry, isFirst] = store->holding->records.try_emplace(prefix);
  Holding::Taking& taking = entry->second;
  if (isFirst) {
    taking.takeable = PreferencesFile::ReadRecords(prefix, parts, *store->holding->stored);
    taking.known = KnownRecords(prefix, parts);
    std::vector<PreferencesFile::Record> known = taking.known;
    for (PreferencesFile::Record& mine : PreferencesFile::ReadRecords(prefix, parts, ValueInMemory)) {
      if (!PreferencesFile::RemoveFirst(known, mine)) taking.takeable.push_back(std::move(mine));
    }
  }
  const PreferencesFile::Record wanted(record.begin(), record.end());
  // One that the list did not hold when the first was taken was added since, by this run.
  return PreferencesFile::RemoveFirst(taking.takeable, wanted) ||
         std::ranges::find(taking.known, wanted) == taking.known.end();
}

bool HasRead() {
  store->EnsureLoaded();
  return !store->isUnread;
}

bool HasUnsavedChanges() {
  return !store->changedKeys.empty() || !store->defaultKeys.empty() || !store->mergedKeys.empty() ||
         !store->mergedInts.empty() || !store->mergedRecords.empty();
}

void SaveIfDue() {
  if (!store->retryTime || Time::RealNow() >= *store->retryTime) Save();
}

}  // namespace Preferences
