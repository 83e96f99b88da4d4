/*
 * Passes reads and writes on to Preferences and keeps a registry of the type behind each key set
 * here, which is what lets a dump list the stored values. Setters write the value first and then
 * register the key; a changed registry is serialized to JSON and stored as a preference itself.
 * The registry is read on first need, so setters work before Initialise. Several copies of the
 * game may write it, so it is stored with a merge function.
 */
#include "save/preferences/player_prefs_facade.h"

#include <filesystem>

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "core/util/enum_utils.h"
#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"

namespace {

constexpr const char* KEY_DATA_KEY = "ppkd";
constexpr std::string_view DUMP_FILE_NAME = "PlayerPrefsOutput.txt";

using Registry = OrderedMap<std::string, std::string>;  // the type's name for each key

// Quietly, for the merge: none unless the text is empty or a JSON object.
std::optional<Registry> ReadRegistry(const std::string& json) {
  Registry registry;
  // Empty text is an empty registry and not a failure, so a first write can still be merged.
  if (json.empty()) return registry;
  const JsonNode root = Extensions::TryLoadJson(json);
  if (!root || !root.Is(JsonType::Object)) return std::nullopt;
  for (const auto& [key, typeName] : root.Members()) {
    // A member whose value is not text is left out, and so drops out of the merged result.
    if (typeName.Is(JsonType::String)) registry[key] = typeName.AsString();
  }
  return registry;
}

// Another copy of the game on the same folder registers the keys that it writes too, and they stay registered. A text
// that cannot be read is written over as it was before.
std::string MergeRegistries(const std::string& stored, const std::string& base, const std::string& mine) {
  // Nobody else has written since the base was read, so this copy's text is complete.
  if (stored == base) return mine;
  // Applies this copy's changes since the base to the stored text. With a and b in the base, a and
  // c in mine, and a, b and d stored, the first loop removes b and the second adds c, which leaves
  // a, c and d.
  std::optional<Registry> merged = ReadRegistry(stored);
  const std::optional<Registry> before = ReadRegistry(base), after = ReadRegistry(mine);
  if (!merged || !before || !after) return mine;
  for (const auto& [key, type] : *before) {
    if (!after->Contains(key)) merged->Remove(key);
  }
  for (const auto& [key, type] : *after) {
    const std::string* was = before->Find(key);
    // A type this copy has not changed is not written, so that a new type stored by another copy
    // survives.
    if (!was || *was != type) (*merged)[key] = type;
  }
  const Handle<JsonWriter> writer = Extensions::BeginJson(true, true);
  if (!writer) return mine;
  for (const auto& [key, type] : *merged) Extensions::WriteValue(*writer, key, type);
  return Extensions::EndJson().value_or(mine);
}

}  // namespace

void PlayerPrefsFacade::NameMerges() {
  // The same function that OnKeyDataChanged passes when it stores the registry.
  Preferences::NameMerge("key registry", MergeRegistries);
  Preferences::NameMerge("list ,", Preferences::MergeList<','>);
  Preferences::NameMerge("list ;", Preferences::MergeList<';'>);
}

void PlayerPrefsFacade::Initialise() {
  // Keeps the debug page from being registered twice. _keyData could not serve as the test, as an
  // earlier setter may have filled it.
  if (hasInitialised) return;
  CheckInitializeKeyData();
  AddDebugMenu();
  hasInitialised = true;
}

bool PlayerPrefsFacade::HasKey(const std::string& key) const { return Preferences::HasKey(key); }

// Reads do not touch the registry: a key that is only read stays out of the dump.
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

// Setting a key under another type replaces its registered type: after SetInt and then SetFloat,
// the dump reads it as a float.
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

// Registered as a plain string; the registry does not record the merge.
void PlayerPrefsFacade::SetMergedString(const std::string& key, std::string value, Preferences::Merge merge) {
  Preferences::SetMergedString(key, std::move(value), merge);
  OnSetKey(key, EValueType::STRING);
}

// The four default setters return before OnSetKey when the key exists. Otherwise a SetDefaultInt
// on a key set by SetLong would register it as an int, and the dump would read it with GetInt.
void PlayerPrefsFacade::SetDefaultString(const std::string& key, std::string value) {
  if (Preferences::HasKey(key)) return;
  Preferences::SetDefaultString(key, std::move(value));
  OnSetKey(key, EValueType::STRING);
}

void PlayerPrefsFacade::SetDefaultFloat(const std::string& key, float value) {
  if (Preferences::HasKey(key)) return;
  Preferences::SetDefaultFloat(key, value);
  OnSetKey(key, EValueType::FLOAT);
}

void PlayerPrefsFacade::SetDefaultInt(const std::string& key, int32_t value) {
  if (Preferences::HasKey(key)) return;
  Preferences::SetDefaultInt(key, value);
  OnSetKey(key, EValueType::INT);
}

void PlayerPrefsFacade::SetDefaultLong(const std::string& key, int64_t value) {
  if (Preferences::HasKey(key)) return;
  Preferences::SetDefaultLong(key, value);
  OnSetKey(key, EValueType::LONG);
}

void PlayerPrefsFacade::DeleteKey(const std::string& key) {
  Preferences::DeleteKey(key);
  OnDeleteKey(key);
}

void PlayerPrefsFacade::DeleteAll() {
  Preferences::DeleteAll();
  OnDeleteAllKeys();
}

// No setter here calls this.
void PlayerPrefsFacade::Save() { Preferences::Save(); }

void PlayerPrefsFacade::CheckInitializeKeyData() {
  if (_keyData) return;
  // Made before the text is read, as DeserializeKeyData fills it in place. If the text cannot be
  // parsed the registry stays empty, and the next change writes over that text.
  _keyData.emplace();
  if (const std::string json = GetString(KEY_DATA_KEY); !json.empty()) DeserializeKeyData(json);
}

void PlayerPrefsFacade::DeserializeKeyData(std::string_view json) {
  const JsonNode root = Extensions::TryLoadJson(json);
  if (!root) {
    return Log::Error(Format("[PlayerPrefs] Can not deserialize key data: failed to load json string: {}", json));
  }
  if (!root.Is(JsonType::Object)) {
    return Log::Error(Format("[PlayerPrefs] Can not deserialize key data: unexpected json type: type={}, json={}",
                             root.Type(), json));
  }

  const VeltoEngine::EnumUtils::FromStringMap _valueTypeFromStringMap(EValueType::NULL_);
  for (const auto& [key, typeName] : root.Members()) {
    if (typeName.Is(JsonType::String)) (*_keyData)[key] = _valueTypeFromStringMap.Lookup(typeName.AsString());
  }
}

// Without a result, OnKeyDataChanged leaves the stored registry as it is.
std::optional<std::string> PlayerPrefsFacade::SerializeKeyData() const {
  const Handle<JsonWriter> writer = Extensions::BeginJson(true, true);
  if (!writer) {
    Log::Error("[PlayerPrefs] Can not serialize key data: failed to begin json writing");
    return std::nullopt;
  }
  for (const auto& [key, type] : *_keyData) Extensions::WriteValue(*writer, key, type);
  return Extensions::EndJson();
}

void PlayerPrefsFacade::OnSetKey(const std::string& key, EValueType type) {
  CheckInitializeKeyData();
  // Stores the new type and compares the old one, so setting a key again with the same type costs
  // no serializing. This also ends the recursion through OnKeyDataChanged: the second time round,
  // the registry's own key already has its type.
  if (std::exchange((*_keyData)[key], type) != type) OnKeyDataChanged();
}

void PlayerPrefsFacade::OnDeleteKey(const std::string& key) {
  CheckInitializeKeyData();
  // Deleting a key that was not registered writes nothing.
  if (_keyData->Remove(key)) OnKeyDataChanged();
}

void PlayerPrefsFacade::OnDeleteAllKeys() {
  CheckInitializeKeyData();
  if (_keyData->empty()) return;
  // This drops the registry's own key as well. Storing the emptied registry registers that key
  // anew, so in memory it ends as the one entry.
  _keyData->Clear();
  OnKeyDataChanged();
}

// The first time, this registers the registry's own key and so comes round once more.
void PlayerPrefsFacade::OnKeyDataChanged() {
  CheckInitializeKeyData();
  if (std::optional<std::string> json = SerializeKeyData()) {
    SetMergedString(KEY_DATA_KEY, std::move(*json), MergeRegistries);
  }
}

std::optional<std::string> PlayerPrefsFacade::SerializePlayerPrefs(bool isPretty) {
  const Handle<JsonWriter> writer = Extensions::BeginJson(true, true);
  if (!writer) {
    Log::Error("[PlayerPrefs] Can not get player prefs string: failed to begin json writing");
    return std::nullopt;
  }
  writer->_pPrettyPrint(isPretty);
  CheckInitializeKeyData();
  // The type picks the getter. A key registered as NULL_ matches no branch and is missing from the
  // listing, while the registry's own key is a string and so appears in it.
  for (const auto& [key, type] : *_keyData) {
    if (type == EValueType::STRING) Extensions::WriteValue(*writer, key, GetString(key));
    if (type == EValueType::FLOAT) Extensions::WriteValue(*writer, key, double{GetFloat(key)});
    if (type == EValueType::INT) Extensions::WriteValue(*writer, key, GetInt(key));
    if (type == EValueType::LONG) Extensions::WriteValue(*writer, key, GetLong(key));
  }
  return Extensions::EndJson();
}

void PlayerPrefsFacade::AddDebugMenu() {
  const auto page = std::make_shared<VeltoDebugMenu>("PLAYER PREFS FACADE");
  // The text is built anew at each call, and the handle is tested because the page may outlive the
  // facade.
  page->AddInfoTextFunction(
      [prefs = Handle(this)] { return prefs ? prefs->SerializePlayerPrefs(true).value_or("") : ""; });
  page->AddButton("DUMP TO FILE", Weakly(this, &PlayerPrefsFacade::DebugDumpPlayerPrefs));
  page->AddButton("DELETE ALL", Weakly(this, &PlayerPrefsFacade::DeleteAll));
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}

void PlayerPrefsFacade::DebugLogPlayerPrefs() {
  Log::Message("[PlayerPrefs] Player prefs:");
  Log::Message(SerializePlayerPrefs(true).value_or(""));
}

void PlayerPrefsFacade::DebugDumpPlayerPrefs() {
  const std::optional<std::string> listing = SerializePlayerPrefs(true);
  // Returns before the file is touched, so a failed listing leaves an earlier dump as it was.
  if (!listing || listing->empty()) {
    return Log::Error("[PlayerPrefs] Can not dump player prefs: failed to serialize prefs");
  }

  const std::string& folder = Folders::Writable();
  std::error_code error;
  // The error code is tested and not the result, which is also false when the folder already
  // exists. This overload reports file system errors through the code instead of throwing.
  std::filesystem::create_directories(folder, error);
  if (error) {
    return Log::Error(Format("[PlayerPrefs] Can not dump player prefs: failed to create directory '{}': {}", folder,
                             error.message()));
  }

  const std::string path = Format("{}/{}", folder, DUMP_FILE_NAME);
  Log::Message("[PlayerPrefs] Dumping player prefs to '" + path + "'");
  std::string problem;
  if (!Files::Write(path, *listing, &problem)) {
    Log::Error(Format("[PlayerPrefs] Can not dump player prefs: failed to write file '{}': {}", path, problem));
  }
}
