#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Lists an enumeration's members, after it and in the same scope: VELTO_ENUM in a namespace, VELTO_NESTED_ENUM in a
// class. A trailing underscore is not part of the name, so NULL_ reads and prints as "NULL".
#define VELTO_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)
#define VELTO_NESTED_ENUM(...) BOOST_DESCRIBE_NESTED_ENUM(__VA_ARGS__)

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

struct Enumerator {
  constexpr Enumerator(std::string_view codeName, int64_t number)
      : name(codeName.substr(0, codeName.size() - codeName.ends_with('_'))), value(number) {}

  std::string_view name;
  int64_t value;
};

namespace Enums {

// In the order listed.
template <ReflectedEnum E>
std::span<const Enumerator> Members() {
  static constexpr auto MEMBERS = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{Enumerator(Member::name, static_cast<int64_t>(Member::value))...};
  }(boost::describe::describe_enumerators<E>());
  return MEMBERS;
}

// The number as text when no member has that value.
template <ReflectedEnum E>
std::string Name(E value) {
  for (const Enumerator& member : Members<E>()) {
    if (member.value == static_cast<int64_t>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int64_t>(value));
}

// The name must match exactly.
template <ReflectedEnum E>
std::optional<E> Parse(std::string_view name) {
  for (const Enumerator& member : Members<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace Enums
