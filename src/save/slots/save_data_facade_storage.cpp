// Where the SaveDataFacade's texts are kept. They go straight into the preferences, past the PlayerPrefsFacade.

#include "platform/storage/preferences.h"
#include "platform/text/text.h"
#include "save/slots/save_data_facade.h"

// Builds a preferences key from the title's prefix, an object's key and its section, and reads,
// writes or deletes the text under it. The section is shared by all slots for a global object and
// otherwise follows the current slot, so after a change of slot the same object leads to another
// text. An index of the stored keys, joined by semicolons, is kept beside the texts and changes
// with them.
std::string SaveDataFacade::GetSection(const IPersistent& object) const {
  return object.isGlobal() ? "global" : Format("slot{}", _slot);
}

std::string SaveDataFacade::GetKey(const std::string& section, const std::string& key) { return key + "_" + section; }

// In slot 2 the key `door` gives the prefix followed by `_door_slot2`. Texts stored under another
// form of key would no longer be found.
std::string SaveDataFacade::GetLocalKey(const std::string& section, const std::string& key) const {
  return TITLE_SAVE_KEY + "_" + GetKey(section, key);
}

std::string SaveDataFacade::GetTitleSaveKeysKey() const { return TITLE_SAVE_KEY + "_keys"; }

std::string SaveDataFacade::LoadFromLocal(const IPersistent& object) const {
  return GetLocalSaveData(GetSection(object), object.persistenceKey());
}

std::string SaveDataFacade::GetLocalSaveData(const std::string& section, const std::string& key) const {
  return Preferences::GetString(GetLocalKey(section, key));
}

void SaveDataFacade::SetLocalSaveData(const std::string& section, const std::string& key, const std::string& text) {
  const std::string localKey = GetLocalKey(section, key);
  // Index and text are both set before the one Save, which then covers the two.
  UpdateTitleSaveKeys_Add(localKey);
  Preferences::SetString(localKey, text);
  Preferences::Save();
}

void SaveDataFacade::ClearLocalSaveData(const std::string& section, const std::string& key) {
  ClearLocalSaveData(GetLocalKey(section, key));
}

void SaveDataFacade::ClearLocalSaveData(const std::string& localKey) {
  // For a key without a text the index stays untouched as well.
  if (!Preferences::HasKey(localKey)) return;
  Preferences::DeleteKey(localKey);
  UpdateTitleSaveKeys_Remove(localKey);
}

std::optional<std::vector<std::string>> SaveDataFacade::GetTitleSaveKeys() const {
  const std::string index = Preferences::GetString(GetTitleSaveKeysKey());
  // Removing the last key leaves an empty index, which counts as none.
  if (index.empty()) return std::nullopt;
  return Text::Split(index, ';');
}

void SaveDataFacade::UpdateTitleSaveKeys_Add(const std::string& localKey) {
  // Taking the key out first prevents a duplicate and moves it to the end: saving `a` turns
  // `a;b;c` into `b;c` and then `b;c;a`. The index must be read after this, or the old entry would
  // return.
  UpdateTitleSaveKeys_Remove(localKey);
  const std::string others = Preferences::GetString(GetTitleSaveKeysKey());
  Preferences::SetMergedString(GetTitleSaveKeysKey(), others.empty() ? localKey : others + ";" + localKey,
                               Preferences::MergeList<';'>);
}

void SaveDataFacade::UpdateTitleSaveKeys_Remove(const std::string& localKey) {
  std::optional<std::vector<std::string>> keys = GetTitleSaveKeys();
  if (!keys) return;
  // Empty entries are dropped along with the key, whichever key is being removed.
  std::erase_if(*keys, [&](const std::string& key) { return key.empty() || key == localKey; });
  Preferences::SetMergedString(GetTitleSaveKeysKey(), Text::Join(*keys, ";"), Preferences::MergeList<';'>);
}
