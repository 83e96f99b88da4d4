#include "save/scramblers/key_generator.h"

#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/text/encoding.h"
#include "save/scramblers/scrambler_settings.h"

namespace KeyGenerator {
namespace {

constexpr std::u16string_view _keyCharacters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

RunLocal<std::unordered_map<char16_t, std::string>> _keyDictionary;

}  // namespace

void EnsureInitialised() {
  if (!_keyDictionary->empty()) return;
  const std::vector<std::string>& keys = ScramblerSettings::Current()._keys;
  if (keys.size() != _keyCharacters.size()) return Log::Error("Code error initialising KeyGen");
  for (size_t i = 0; i < keys.size(); ++i) _keyDictionary->emplace(_keyCharacters[i], keys[i]);
}

std::string Generate(std::string_view key) {
  if (key.empty()) return "";
  EnsureInitialised();
  std::string derived;
  for (const char16_t unit : Text::ToUtf16(key)) {
    const auto entry = _keyDictionary->find(unit);
    derived += entry != _keyDictionary->end() ? entry->second : ScramblerSettings::Current()._defaultKey;
  }
  return derived;
}

}  // namespace KeyGenerator
