#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/velto_scriptable_singleton.h"
#include "platform/base/ordered_map.h"
#include "platform/storage/preferences.h"

// The typed way into the stored preferences. It notes the type of every key written through it in a registry, itself a
// preference, so that it can list them all. One instance lasts for the run; its writes are on disk when the frame ends.
class PlayerPrefsFacade : public VeltoScriptableSingleton<PlayerPrefsFacade> {
 public:
  enum class EValueType { NULL_, STRING, FLOAT, INT, LONG };
  VELTO_NESTED_ENUM(EValueType, NULL_, STRING, FLOAT, INT, LONG)

  // Names the merges of what the facade and the save groups store, for what a run leaves to the next start.
  static void NameMerges();

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, std::string defaultValue = "") const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;

  void SetString(const std::string& key, std::string value);
  void SetFloat(const std::string& key, float value);
  void SetInt(const std::string& key, int32_t value);
  void SetLong(const std::string& key, int64_t value);
  // A text that holds a set, merged with what other copies of the game stored meanwhile, as the store's merged texts
  // are.
  void SetMergedString(const std::string& key, std::string value, Preferences::Merge merge);
  // Stored only where the file holds nothing for the key when it commits, as the store's defaults are. A key that the
  // store holds keeps its value and is not registered anew.
  void SetDefaultString(const std::string& key, std::string value);
  void SetDefaultFloat(const std::string& key, float value);
  void SetDefaultInt(const std::string& key, int32_t value);
  void SetDefaultLong(const std::string& key, int64_t value);

  void DeleteKey(const std::string& key);
  // Also deletes what was stored without this facade.
  void DeleteAll();
  // Writes to disk without waiting for the end of the frame.
  void Save();

  // Every change rewrites the registry at once, so beginning has nothing to hold back.
  void BeginKeyDataChange() {}
  void EndKeyDataChange() { OnKeyDataChanged(); }

  // Every registered key with its value, as a JSON object. None while the shared JSON writer is in use.
  std::optional<std::string> SerializePlayerPrefs(bool isPretty);
  void DebugLogPlayerPrefs();
  void DebugDumpPlayerPrefs();

 protected:
  void Initialise() override;

 private:
  // The registry is read from the store once, and is authoritative from then on.
  void CheckInitializeKeyData();
  void DeserializeKeyData(std::string_view json);
  std::optional<std::string> SerializeKeyData() const;
  void OnSetKey(const std::string& key, EValueType type);
  void OnDeleteKey(const std::string& key);
  void OnDeleteAllKeys();
  void OnKeyDataChanged();
  void AddDebugMenu();

  std::optional<OrderedMap<std::string, EValueType>> _keyData;
  bool hasInitialised = false;

  VELTO_REFLECT(PlayerPrefsFacade, VeltoScriptableSingleton)
};
