#include "platform/storage/preferences.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/pending_preferences.h"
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
// A run that ends may wait for it a little, as nothing is drawn any more.
constexpr float END_PATIENCE = 3;
// The names of the files of pending changes that were taken in, while the files may still be there.
constexpr char TAKEN_PENDING_KEY[] = "Preferences_TakenPendingChanges";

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
    } else {
      ShowPendingChanges();
    }
  }

  // Takes in what the file holds, unless another copy holds it: then this run goes on from what it has, and tries
  // again at its next commit. What this run changed meanwhile stays, as it would in memory over a file read in time.
  std::optional<PreferencesFile::Problem> TryToRead();
  void ShowPendingChanges();
  template <class Merged>
  bool MergeInMemory(std::map<std::string, Merged>& pending, const std::string& key,
                     const PreferencesFile::StoredValue& stored);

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
  bool hasTakenInPending = false;  // the changes that ended runs left in files of their own
  // The keys whose changes were shown from those files before they could be taken in, and that this run did not change
  // since: those files keep them for the next start, so this run's end need not.
  std::set<std::string> shownKeys;
  std::vector<std::string> takenFiles;  // of those, the ones that the next commit stores, or has stored already
  std::optional<float> retryTime;       // set while saving fails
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
    // A default stands in for what the file holds, and a change of this run's own is kept. A merged text or count shows
    // what its commit will store, and is merged from then on from what was read: merged again from where this run
    // began, a count would add what this run added twice.
    if (MergeInMemory(mergedKeys, key, value) || MergeInMemory(mergedInts, key, value)) continue;
    if (IsPending(key) && !defaultKeys.erase(key)) continue;
    if (IsPendingRecord(key)) continue;
    values.insert_or_assign(key, std::move(value));
  }
  return std::nullopt;
}

template <class Merged>
bool Store::MergeInMemory(std::map<std::string, Merged>& pending, const std::string& key,
                          const PreferencesFile::StoredValue& stored) {
  using T = decltype(Merged::base);
  const auto merged = pending.find(key);
  if (merged == pending.end()) return false;
  const auto mine = values.find(key);
  const T* storedValue = std::get_if<T>(&stored);
  const T* mineValue = mine == values.end() ? nullptr : std::get_if<T>(&mine->second);
  if (storedValue && mineValue) {
    mine->second = merged->second.merge(*storedValue, merged->second.base, *mineValue);
    merged->second.base = *storedValue;
  }
  return true;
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
  store->shownKeys.erase(key);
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
  store->shownKeys.erase(key);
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
  store->shownKeys.erase(key);
  if (!Values().contains(key)) return;
  NoteKnown(key);
  Values().erase(key);
  MarkChanged(key);
}

void DeleteAll() {
  store->shownKeys.clear();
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
  // They are stored now, and marked as taken in the same transaction.
  std::error_code ignored;
  for (const std::string& path : store->takenFiles) std::filesystem::remove(path, ignored);
  store->takenFiles.clear();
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

std::string PathOf(std::string_view name) { return Format("{}/{}", Folders::Writable(), name); }

// The names of merges, which the files of pending changes hold. A plain map, as function pointers are the process's.
struct MergeNames {
  std::map<std::string, Merge> texts;
  std::map<std::string, MergeInt> numbers;
};
MergeNames& Names() {
  static MergeNames names{.texts = {}, .numbers = {{"count", MergeCount}}};
  return names;
}

template <class Function>
std::string NameOf(const std::map<std::string, Function>& names, Function merge) {
  const auto found = std::ranges::find(names, merge, &std::pair<const std::string, Function>::second);
  return found == names.end() ? "" : found->first;
}

PendingPreferences PendingChanges() {
  PendingPreferences pending;
  for (const std::string& key : store->changedKeys) pending.changed.emplace_back(key, ValueInMemory(key));
  for (const std::string& key : store->defaultKeys) pending.defaults.emplace_back(key, *ValueInMemory(key));
  const auto addMerged = [&](const auto& merged, const auto& names) {
    for (const auto& [key, each] : merged) {
      if (const auto mine = ValueInMemory(key))
        pending.merged.push_back({key, NameOf(names, each.merge), each.base, *mine});
    }
  };
  addMerged(store->mergedKeys, Names().texts);
  addMerged(store->mergedInts, Names().numbers);
  for (const auto& [prefix, each] : store->mergedRecords) {
    pending.records.push_back(
        {prefix, each.parts, each.base, PreferencesFile::ReadRecords(prefix, each.parts, ValueInMemory)});
  }
  return pending;
}

// Where the file still holds what the run that left it began from, or the merge has a name, as that run would have
// stored it; merged over what memory holds, so that it is merged with what the file holds at the commit.
void TakeIn(const PendingPreferences::Merged& change) {
  const auto rebase = [&]<class T>(const T& base, const T& mine, auto merge, auto set) {
    const std::optional<PreferencesFile::StoredValue> known = ValueInMemory(change.key);
    const T* memory = known ? std::get_if<T>(&*known) : nullptr;
    if (merge) return set(change.key, merge(memory ? *memory : T(), base, mine), merge);
    if (GetStored(change.key) == PreferencesFile::StoredValue(base) && !IsPending(change.key)) Set(change.key, mine);
  };
  const auto* baseText = std::get_if<std::string>(&change.base);
  const auto* mineText = std::get_if<std::string>(&change.mine);
  const auto* baseNumber = std::get_if<int32_t>(&change.base);
  const auto* mineNumber = std::get_if<int32_t>(&change.mine);
  if (baseText && mineText) {
    const auto found = Names().texts.find(change.merge);
    rebase(*baseText, *mineText, found == Names().texts.end() ? nullptr : found->second, SetMergedString);
  } else if (baseNumber && mineNumber) {
    const auto found = Names().numbers.find(change.merge);
    rebase(*baseNumber, *mineNumber, found == Names().numbers.end() ? nullptr : found->second, SetMergedInt);
  }
}

void TakeIn(const PendingPreferences::Records& change) {
  std::vector<std::vector<PreferencesFile::StoredValue>> records;
  for (const PreferencesFile::Record& record : PreferencesFile::MergeRecords(
           PreferencesFile::ReadRecords(change.prefix, change.parts, ValueInMemory), change.base, change.mine)) {
    if (!std::ranges::all_of(record, [](const auto& value) { return value.has_value(); })) continue;
    records.emplace_back();
    for (const auto& value : record) records.back().push_back(*value);
  }
  SetMergedRecords(change.prefix, change.parts, records);
}

void TakeIn(const PendingPreferences& pending) {
  for (const auto& [key, value] : pending.changed) value ? Set(key, *value) : DeleteKey(key);
  for (const auto& [key, value] : pending.defaults) SetDefault(key, value);
  for (const PendingPreferences::Merged& change : pending.merged) TakeIn(change);
  for (const PendingPreferences::Records& change : pending.records) TakeIn(change);
}

// No file of pending changes, and no name of one taken in that is still to be forgotten.
bool IsNothingPending() {
  const std::string folder = PathOf(PENDING_FOLDER);
  std::error_code error;
  const bool hasFiles = std::filesystem::is_directory(folder, error) && !std::filesystem::is_empty(folder, error);
  return !hasFiles && !HasKey(TAKEN_PENDING_KEY);
}

// The names of the files of pending changes that a commit took in, as the file or memory holds them.
std::vector<std::string> TakenNames(const std::optional<PreferencesFile::StoredValue>& stored) {
  const std::string* list = stored ? std::get_if<std::string>(&*stored) : nullptr;
  return list && !list->empty() ? Text::Split(*list, ',') : std::vector<std::string>();
}

// Calls `each` with the path and the name of every file of pending changes in the folder, whole or not.
template <class Each>
void ForEachPendingFile(const Each& each) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(PENDING_FOLDER), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".tmp") && name.find(',') == std::string::npos) each(entry.path().string(), name);
  }
}

std::optional<PendingPreferences> ReadPending(const std::string& path) {
  const std::optional<std::string> bytes = Files::Read(path);
  return bytes ? PendingPreferences::Decode(*bytes) : std::nullopt;
}

// The files that ended runs left, each taken in once: the names of those that a commit took in are stored with it, and
// a file goes only after that commit, so a copy that finds its name stored knows it taken. A name goes once its file
// has. All is done while the file is held, so that no other copy takes in a file between the look and the commit.
void TakeInPendingChanges() {
  if (IsNothingPending()) {
    store->hasTakenInPending = true;
    return;
  }
  store->hasTakenInPending = CommitWith([&] {
    const std::vector<std::string> taken = TakenNames(GetStored(TAKEN_PENDING_KEY));
    std::vector<std::string> names;
    ForEachPendingFile([&](const std::string& path, const std::string& name) {
      names.push_back(name);
      store->takenFiles.push_back(path);
      if (std::ranges::find(taken, name) != taken.end()) return;
      const std::optional<PendingPreferences> pending = ReadPending(path);
      if (!pending) return Log::Warning(Format("Cannot take in {}: it is damaged", path));
      TakeIn(*pending);
      Log::Message(Format("Took in what a run that ended stored in {}", path));
    });
    names.empty() ? DeleteKey(TAKEN_PENDING_KEY) : SetString(TAKEN_PENDING_KEY, Text::Join(names, ","));
  });
  if (store->hasTakenInPending) store->shownKeys.clear();
}

// Whether all that this run has not committed was shown from files of pending changes that are still to be taken in.
bool IsOnlyShownUnsaved() {
  const auto isShown = [](const std::string& key) { return store->shownKeys.contains(key); };
  const auto isShownKey = [&](const auto& each) { return isShown(each.first); };
  return store->mergedRecords.empty() && std::ranges::all_of(store->changedKeys, isShown) &&
         std::ranges::all_of(store->defaultKeys, isShown) && std::ranges::all_of(store->mergedKeys, isShownKey) &&
         std::ranges::all_of(store->mergedInts, isShownKey);
}

}  // namespace

// Another copy may hold the file as a start reads it, so that what ended runs left cannot be taken in yet: the values
// and the merged texts are shown meanwhile, as this run's own, since taking them in again leaves them as they are. A
// merged count or a list of records would count twice, and waits for that.
void Store::ShowPendingChanges() {
  if (IsNothingPending()) return;
  const std::vector<std::string> taken = TakenNames(ValueInMemory(TAKEN_PENDING_KEY));
  ForEachPendingFile([&](const std::string& path, const std::string& name) {
    if (std::ranges::find(taken, name) != taken.end()) return;
    const std::optional<PendingPreferences> pending = ReadPending(path);
    if (!pending) return;
    for (const auto& [key, value] : pending->changed) {
      value ? Set(key, *value) : DeleteKey(key);
      shownKeys.insert(key);
    }
    for (const auto& [key, value] : pending->defaults) {
      SetDefault(key, value);
      shownKeys.insert(key);
    }
    for (const PendingPreferences::Merged& change : pending->merged) {
      if (!std::holds_alternative<std::string>(change.mine)) continue;
      TakeIn(change);
      shownKeys.insert(change.key);
    }
  });
}

namespace {

// Another copy holds the file: what cannot wait for it goes into a file of its own.
void KeepPendingChanges() {
  const std::string folder = PathOf(PENDING_FOLDER);
  const std::string path =
      Format("{}/{}-{:x}", folder, getpid(), std::chrono::steady_clock::now().time_since_epoch().count());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string problem;
  if (error || !Files::Write(path, PendingChanges().Encode(), &problem)) {
    return Log::Warning(Format("Cannot keep what this run found while another copy of the game holds {}: {}",
                               PathOf(FILE_NAME), error ? error.message() : problem));
  }
  Log::Warning(Format("Another copy of the game still holds {}; what this run found is kept in {} for the next start",
                      PathOf(FILE_NAME), path));
}

}  // namespace

void NameMerge(const std::string& name, Merge merge) { Names().texts.insert_or_assign(name, merge); }
void NameMerge(const std::string& name, MergeInt merge) { Names().numbers.insert_or_assign(name, merge); }

void Save() {
  if (store->holding) return;
  if (HasUnsavedChanges() || (store->file && store->isUnread)) Commit();
  if (!store->hasTakenInPending && HasRead()) TakeInPendingChanges();
}

void SaveBeforeEnd() {
  if (store->holding) return;
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::duration<float>(END_PATIENCE);
  bool hasSaid = false;
  while (HasUnsavedChanges()) {
    const auto problem = Commit();
    if (!problem || !problem->isBusy || IsOnlyShownUnsaved()) return;
    if (std::chrono::steady_clock::now() >= giveUpAt) return KeepPendingChanges();
    if (!std::exchange(hasSaid, true)) {
      Log::Warning(Format("Another copy of the game holds {}; waiting for it up to {} seconds", PathOf(FILE_NAME),
                          END_PATIENCE));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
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

bool HasReadAll() {
  if (!HasRead()) return false;
  if (!store->hasTakenInPending && IsNothingPending()) store->hasTakenInPending = true;
  return store->hasTakenInPending;
}

bool HasUnsavedChanges() {
  return !store->changedKeys.empty() || !store->defaultKeys.empty() || !store->mergedKeys.empty() ||
         !store->mergedInts.empty() || !store->mergedRecords.empty();
}

void SaveIfDue() {
  if (!store->retryTime || Time::RealNow() >= *store->retryTime) Save();
}

}  // namespace Preferences
