#pragma once

#include <optional>
#include <string>

#include "platform/reflect/reflect.h"

// One field of a form, or one value of a reply.
struct FormDataEntry {
  FormDataEntry() = default;
  // A missing value is logged as an error, and is sent as an empty one.
  FormDataEntry(std::string entryKey, std::optional<std::string> entryValue, bool shouldEncrypt);

  std::string key;
  std::optional<std::string> value;
  bool doEncrypt = false;  // for subclasses of DownloadRequest that scramble their form

  VELTO_RECORD(FormDataEntry, key, value, doEncrypt)
};
