#pragma once

#include <string>
#include <string_view>

#include "platform/base/type_name.h"
#include "platform/geometry/color.h"
#include "platform/text/format.h"

namespace Utils {

// "RRGGBB" in capitals, without alpha.
std::string ColorToHex(Color color, bool prefixHash);
// Reads six digits after an optional "#" and ignores the rest. Magenta when they are not there.
Color HexToColor(std::string_view hex);

// "_myValue" gives "My Value".
std::string FormatLikeInspectorVariable(std::string_view str);

bool isBase64Encoded(std::string_view str);

// The best text that a value of any type has. A reference shows its target, or nothing when it has none.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (requires { ToText(value); }) {
    return ToText(value);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { *value; }) {
    return value ? TextOf(*value) : "";
  } else {
    return FullTypeName(typeid(value));
  }
}

}  // namespace Utils
