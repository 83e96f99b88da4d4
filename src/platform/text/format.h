#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/reflect/enums.h"

// The text forms used in messages and stored values, the same in every locale. Overload ToText beside a type to make
// it an argument of Format.
std::string ToText(float value);   // 7 significant digits, "1E+10", "NaN", "Infinity"
std::string ToText(double value);  // 15 significant digits

inline std::string ToText(std::same_as<bool> auto value) { return value ? "True" : "False"; }

template <class Integer>
requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>) std::string
    ToText(Integer value) {
  return std::to_string(value);
}

std::string ToText(ReflectedEnum auto value) { return Enums::Name(value); }

namespace FormatDetail {

template <class T>
decltype(auto) Shown(const T& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (requires { ToText(value); }) {
    return ToText(value);
  } else {
    return value;
  }
}

template <class T>
using ShownType = decltype(Shown(std::declval<const T&>()));

}  // namespace FormatDetail

// fmt::format with booleans, floats, enumerations and geometry in their ToText form. For a fixed number of decimals
// pass Text::Fixed(value, decimals).
template <class... Args>
std::string Format(fmt::format_string<FormatDetail::ShownType<Args>...> format, const Args&... args) {
  return fmt::format(format, FormatDetail::Shown(args)...);
}
