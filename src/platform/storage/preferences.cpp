#include "platform/storage/preferences.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences_file.h"
#include "platform/time/time.h"

namespace Preferences {
namespace {

constexpr float RETRY_INTERVAL = 2;  // seconds
// Another copy of the game may be in the middle of its own commit, and a slow disk can keep it at that for a while.
// That is no fault of the disk, so it is tried again soon, and told only when it lasts.
constexpr float BUSY_RETRY_INTERVAL = 0.25f;
constexpr float BUSY_PATIENCE = 5;

struct Store {
  // Opened on first use, so a run that stores nothing leaves no file.
  void EnsureLoaded() {
    if (!file) values = file.emplace(Folders::Writable() + "/" + Preferences::FILE_NAME).Load();
  }

  std::optional<PreferencesFile> file;
  PreferencesFile::Values values;
  std::set<std::string> changedKeys;
  std::set<std::string> defaultKeys;  // in memory, but to be stored only where the file holds nothing
  std::optional<float> retryTime;     // set while saving fails
  std::optional<float> busySince;
  bool hasWarned = false;
};
RunLocal<Store> store;

PreferencesFile::Values& Values() {
  store->EnsureLoaded();
  return store->values;
}

// A text may be large, a stored reply for one, and is moved in, never copied.
void Set(const std::string& key, PreferencesFile::StoredValue value) {
  const auto entry = Values().find(key);
  if (entry != Values().end() && entry->second == value && !store->defaultKeys.contains(key)) return;
  Values().insert_or_assign(key, std::move(value));
  store->defaultKeys.erase(key);
  store->changedKeys.insert(key);
}

void SetDefault(const std::string& key, PreferencesFile::StoredValue value) {
  if (Values().contains(key)) return;
  if (store->changedKeys.contains(key)) return Set(key, std::move(value));
  Values().emplace(key, std::move(value));
  store->defaultKeys.insert(key);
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

bool HasKey(const std::string& key) { return Values().contains(key); }

void DeleteKey(const std::string& key) {
  if (!Values().erase(key)) return;
  store->defaultKeys.erase(key);
  store->changedKeys.insert(key);
}

void DeleteAll() {
  for (const auto& [key, value] : Values()) store->changedKeys.insert(key);
  Values().clear();
  store->defaultKeys.clear();
}

void Save() {
  if (!HasUnsavedChanges()) return;
  if (const auto problem = store->file->Commit(store->values, store->changedKeys, store->defaultKeys)) {
    const float now = Time::RealNow();
    if (problem->isBusy) store->busySince = store->busySince.value_or(now);
    const bool isLasting = !problem->isBusy || now - *store->busySince >= BUSY_PATIENCE;
    if (isLasting && !std::exchange(store->hasWarned, true)) {
      Log::Warning(Format("Cannot save progress in {}: {}", Folders::Writable(), problem->text));
    }
    store->retryTime = now + (problem->isBusy ? BUSY_RETRY_INTERVAL : RETRY_INTERVAL);
    return;
  }
  store->changedKeys.clear();
  store->defaultKeys.clear();
  store->retryTime.reset();
  store->busySince.reset();
  store->hasWarned = false;
}

bool HasUnsavedChanges() { return !store->changedKeys.empty() || !store->defaultKeys.empty(); }

void SaveIfDue() {
  if (!store->retryTime || Time::RealNow() >= *store->retryTime) Save();
}

}  // namespace Preferences
