#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"

// The keys of the scramblers, from assets/scrambler_settings.json. Loaded once and kept for the run.
class ScramblerSettings : public Asset {
 public:
  // Raises an Error when the content has none.
  static const ScramblerSettings& Current();

  // For BasicEncryption: sixteen different letters, one for each hexadecimal digit, and what it adds to every code.
  std::string key;
  int addend = 0;

  // For KeyGenerator: what each letter or digit expands to, and what any other character does.
  std::vector<std::string> _keys;
  std::string _defaultKey;

  VELTO_REFLECT(ScramblerSettings, Asset, key, addend, _keys, _defaultKey)
};
