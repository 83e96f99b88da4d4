#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/preferences_file.h"

// The changes of a run that could not commit them before it ended, because another copy of the game held the file,
// kept as one file of their own for the next start to take in. A merged text or number carries the name of its merge
// (none when the merge has none), and a list of records what this run began from and what it held at the end.
struct PendingPreferences {
  using StoredValue = PreferencesFile::StoredValue;
  using Record = PreferencesFile::Record;

  struct Merged {
    std::string key, merge;
    StoredValue base, mine;
  };
  struct Records {
    std::string prefix;
    std::vector<std::string> parts;
    std::vector<Record> base, mine;
  };

  std::vector<std::pair<std::string, std::optional<StoredValue>>> changed;  // none: deleted
  std::vector<std::pair<std::string, StoredValue>> defaults;
  std::vector<Merged> merged;
  std::vector<Records> records;

  std::string Encode() const;
  // None when the bytes are not such a file, or a damaged one.
  static std::optional<PendingPreferences> Decode(std::string_view bytes);
};
