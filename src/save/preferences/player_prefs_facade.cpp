#include "save/preferences/player_prefs_facade.h"

#include <filesystem>

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"

namespace {

constexpr std::string_view LOG_TAG = "[PlayerPrefs] ";
constexpr const char* KEY_DATA_KEY = "ppkd";
constexpr std::string_view DUMP_FILE_NAME = "PlayerPrefsOutput.txt";

}  // namespace

void PlayerPrefsFacade::Initialise() { KeyData(); }

bool PlayerPrefsFacade::HasKey(const std::string& key) const { return Preferences::HasKey(key); }

std::string PlayerPrefsFacade::GetString(const std::string& key, std::string defaultValue) const {
  return Preferences::GetString(key, std::move(defaultValue));
}

float PlayerPrefsFacade::GetFloat(const std::string& key, float defaultValue) const {
  return Preferences::GetFloat(key, defaultValue);
}

int32_t PlayerPrefsFacade::GetInt(const std::string& key, int32_t defaultValue) const {
  return Preferences::GetInt(key, defaultValue);
}

int64_t PlayerPrefsFacade::GetLong(const std::string& key, int64_t defaultValue) const {
  return Preferences::GetLong(key, defaultValue);
}

void PlayerPrefsFacade::SetString(const std::string& key, std::string value) {
  Preferences::SetString(key, std::move(value));
  OnSetKey(key, EValueType::STRING);
}

void PlayerPrefsFacade::SetFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
  OnSetKey(key, EValueType::FLOAT);
}

void PlayerPrefsFacade::SetInt(const std::string& key, int32_t value) {
  Preferences::SetInt(key, value);
  OnSetKey(key, EValueType::INT);
}

void PlayerPrefsFacade::SetLong(const std::string& key, int64_t value) {
  Preferences::SetLong(key, value);
  OnSetKey(key, EValueType::LONG);
}

void PlayerPrefsFacade::DeleteKey(const std::string& key) {
  Preferences::DeleteKey(key);
  if (KeyData().Remove(key)) OnKeyDataChanged();
}

void PlayerPrefsFacade::DeleteAll() {
  Preferences::DeleteAll();
  if (KeyData().empty()) return;
  KeyData().Clear();
  OnKeyDataChanged();
}

void PlayerPrefsFacade::Save() { Preferences::Save(); }

PlayerPrefsFacade::KeyTypes& PlayerPrefsFacade::KeyData() {
  if (!_keyData) _keyData = DeserializeKeyData(GetString(KEY_DATA_KEY));
  return *_keyData;
}

PlayerPrefsFacade::KeyTypes PlayerPrefsFacade::DeserializeKeyData(std::string_view json) {
  if (json.empty()) return {};
  const JsonNode root = Extensions::TryLoadJson(json);
  if (!root) {
    Log::Error(Format("{}Can not deserialize key data: failed to load json string: {}", LOG_TAG, json));
    return {};
  }
  if (!root.Is(JsonType::Object)) {
    Log::Error(
        Format("{}Can not deserialize key data: unexpected json type: type={}, json={}", LOG_TAG, root.Type(), json));
    return {};
  }

  KeyTypes types;
  for (const auto& [key, typeName] : root.Members()) {
    if (!typeName.Is(JsonType::String)) continue;
    types[key] = Enums::Parse<EValueType>(typeName.AsString()).value_or(EValueType::NULL_);
  }
  return types;
}

std::optional<std::string> PlayerPrefsFacade::SerializeKeyData() {
  const Handle<JsonWriter> writer = Extensions::BeginJson(true, true);
  if (!writer) {
    Log::Error(Format("{}Can not serialize key data: failed to begin json writing", LOG_TAG));
    return std::nullopt;
  }
  for (const auto& [key, type] : KeyData()) Extensions::WriteValue(*writer, key, type);
  return Extensions::EndJson();
}

void PlayerPrefsFacade::OnSetKey(const std::string& key, EValueType type) {
  if (std::exchange(KeyData()[key], type) != type) OnKeyDataChanged();
}

// The first time, this registers the registry's own key and so comes round once more.
void PlayerPrefsFacade::OnKeyDataChanged() {
  if (std::optional<std::string> json = SerializeKeyData()) SetString(KEY_DATA_KEY, std::move(*json));
}

std::optional<std::string> PlayerPrefsFacade::SerializePlayerPrefs(bool isPretty) {
  const Handle<JsonWriter> writer = Extensions::BeginJson(true, true);
  if (!writer) {
    Log::Error(Format("{}Can not get player prefs string: failed to begin json writing", LOG_TAG));
    return std::nullopt;
  }
  writer->_pPrettyPrint(isPretty);
  for (const auto& [key, type] : KeyData()) {
    if (type == EValueType::STRING) Extensions::WriteValue(*writer, key, GetString(key));
    if (type == EValueType::FLOAT) Extensions::WriteValue(*writer, key, double{GetFloat(key)});
    if (type == EValueType::INT) Extensions::WriteValue(*writer, key, GetInt(key));
    if (type == EValueType::LONG) Extensions::WriteValue(*writer, key, GetLong(key));
  }
  return Extensions::EndJson();
}

void PlayerPrefsFacade::DebugLogPlayerPrefs() {
  Log::Message(Format("{}Player prefs:", LOG_TAG));
  Log::Message(SerializePlayerPrefs(true).value_or(""));
}

void PlayerPrefsFacade::DebugDumpPlayerPrefs() {
  const auto fail = [](std::string_view reason) {
    Log::Error(Format("{}Can not dump player prefs: {}", LOG_TAG, reason));
  };

  const std::optional<std::string> listing = SerializePlayerPrefs(true);
  if (!listing) return fail("failed to serialize prefs");

  const std::string& folder = Folders::Writable();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail(Format("failed to create directory '{}': {}", folder, error.message()));

  const std::string path = Format("{}/{}", folder, DUMP_FILE_NAME);
  Log::Message(Format("{}Dumping player prefs to '{}'", LOG_TAG, path));
  std::string problem;
  if (!Files::Write(path, *listing, &problem)) fail(Format("failed to write file '{}': {}", path, problem));
}
