#include "core/data/localisation/localisation_facade.h"

#include <algorithm>

#include "core/data/json/json_access.h"
#include "core/services/facades.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/host/host.h"
#include "platform/text/text.h"

namespace {

// The names and the tags are lists separated by "|".
struct Language {
  std::string_view code;
  std::string_view systemNames;
  std::string_view tags;
};

constexpr Language LANGUAGES[] = {
    {"CS", "Czech", "cs"},
    {"DA", "Danish", "da|dan"},
    {"DE", "German", "de|deu|ger|gem|gmh|goh|gsw|nds"},
    {"EL", "Greek", "el|greek"},
    {"ES", "Spanish", "es|spa|lad"},
    {"FI", "Finnish", "fi"},
    {"FR", "French", "fr|fra|fre"},
    {"HU", "Hungarian", "hu"},
    {"IT", "Italian", "it|ita"},
    {"JA", "Japanese", "ja|jp"},
    {"KO", "Korean", "ko"},
    {"NB", "Norwegian", "nb|no|nn"},
    {"NL", "Dutch", "nl|nld|dut|dum"},
    {"PL", "Polish", "pl"},
    {"PT", "Portuguese", "pt|por"},
    {"RU", "Russian", "ru"},
    {"SV", "Swedish", "sv"},
    {"ZH", "Chinese|Chinese Simplified|Chinese Traditional", "zh|zhsi|zh-hans|zh-hant"},
};

std::string FindCode(std::string_view Language::*list, std::string_view wanted) {
  for (const Language& language : LANGUAGES) {
    if (std::ranges::count(Text::Split(language.*list, '|'), wanted)) return std::string(language.code);
  }
  return *LocalisationFacade::defaultLang;
}

}  // namespace

LocalisationFacade& LocalisationFacade::Instance() {
  std::unique_ptr<LocalisationFacade>& instance = *_instance;
  if (!instance) {
    // Stored first, since whoever listens to the log may ask for a text while it initialises.
    instance = std::make_unique<LocalisationFacade>();
    Facades<LocalisationFacade>::Register(*instance);
    instance->Initialise(*defaultLang, LoadDocument());
  }
  return *instance;
}

JsonNode LocalisationFacade::LoadDocument() {
  try {
    return Extensions::LoadJson(Resources::LoadText("localisation").value_or(""));
  } catch (const Error& error) {
    Log(error.what());
    return nullptr;
  }
}

std::optional<std::string> LocalisationFacade::GetLanguageCode(std::string_view languageString) {
  if (languageString.empty()) return std::nullopt;
  Log(Format("Language code received [{}]", languageString));
  const std::string code = FindCode(&Language::tags, Text::ToLower(languageString));
  Log(Format("Language code returned [{}]", code));
  return code;
}

std::string LocalisationFacade::GetSystemLanguageCode(std::string_view language) {
  return FindCode(&Language::systemNames, language);
}

void LocalisationFacade::Log(std::string_view message, const Trackable* o) {
  if (DO_DEBUG) Log::Message(Format("LocalisationFacade: {}", message), o);
}

void LocalisationFacade::Initialise(std::string_view language, const JsonNode& localisationTable) {
  _localisation = Find(localisationTable, "localisation");
  ChooseSystemLanguage(language);
}

void LocalisationFacade::Reinitialize() { ChooseSystemLanguage(_language); }

void LocalisationFacade::ChooseSystemLanguage(std::string_view codeToLog) {
  Log(Format("Defualt language code [{}].", codeToLog));
  _language = GetSystemLanguageCode(Host::Current().device.language);
}

void LocalisationFacade::language(const std::string& code) {
  if (const auto& available = availableLanguages(); available && std::ranges::count(*available, code)) {
    _language = code;
  } else {
    Log(Format("Cannot set language to '{}' because it is not in available list of languages", code));
  }
}

const std::optional<std::vector<std::string>>& LocalisationFacade::availableLanguages() {
  if (!_localisation) _availableLanguages.reset();
  if (!_availableLanguages) {
    const JsonNode list = Find(_localisation, "Languages/list");
    if (list.Is(JsonType::String)) _availableLanguages = Text::Split(list.AsString(), '|');
  }
  return _availableLanguages;
}
