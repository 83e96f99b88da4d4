#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace DataBlueprints {

// The name after the highest of a series among blueprints or properties. The bare prefix counts as the first.
std::string NextNumberedName(const auto& named, std::string_view prefix, std::string_view separator) {
  std::optional<int32_t> highest;
  for (const auto& item : named) {
    if (!item->_name.starts_with(prefix)) continue;
    const std::string rest = Text::Trim(item->_name.substr(prefix.size()));
    highest = std::max(highest, rest.empty() ? std::optional(1) : Text::ParseInt(rest));
  }
  return highest ? Format("{}{}{}", prefix, separator, int64_t{*highest} + 1) : std::string(prefix);
}

}  // namespace DataBlueprints
