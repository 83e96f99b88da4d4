#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/localisation/localisation_node.h"
#include "platform/base/run_local.h"
#include "platform/base/trackable.h"

// Owns the built-in "localisation" document and the current language. It is made on first use and lasts for the run.
// Without a usable document it still stands, and has no texts.
class LocalisationFacade final : public LocalisationNode, public Trackable {
 public:
  static constexpr char INVALID_STRING[] = "INVALID";
  static constexpr char DEFAULT_LANGUAGE[] = "EN";
  static inline RunLocal<std::string> defaultLang{[] { return std::string(DEFAULT_LANGUAGE); }};

  // For developers: doubled texts show which labels are too small, and coloured ones which are not localised.
  static inline RunLocal<bool> DO_DOUBLE_TEXT;
  static inline RunLocal<bool> DO_OVERRIDE_TEXT_COLOUR;
  static constexpr char OVERRIDE_COLOUR[] = "C90020";
  static constexpr char OVERRIDE_TEMPLATE[] = "[{0}]{1}[-]";

  static LocalisationFacade& Instance();

  // Our code for a tag such as "de" or "GER", or `defaultLang` for an unknown one. None for an empty text.
  static std::optional<std::string> GetLanguageCode(std::string_view languageString);
  // The same for a language as the device names it, such as "German".
  static std::string GetSystemLanguageCode(std::string_view language);

  static void Log(std::string_view message, const Trackable* o = nullptr);

  // Takes a whole document. Both choose the device's language, listed or not; `language` is only logged.
  void Initialise(std::string_view language, const JsonNode& localisationTable);
  void Reinitialize();

  const std::string& language() const { return _language; }
  // Refuses a code that is not among the available ones.
  void language(const std::string& code);
  const std::optional<std::vector<std::string>>& availableLanguages();

 private:
  static constexpr bool DO_DEBUG = true;

  static JsonNode LoadDocument();
  void ChooseSystemLanguage(std::string_view codeToLog);

  static inline RunLocal<std::unique_ptr<LocalisationFacade>> _instance;

  std::string _language;
  std::optional<std::vector<std::string>> _availableLanguages;
};
