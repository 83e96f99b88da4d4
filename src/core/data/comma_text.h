#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace Utils {

// The elements' texts joined by commas. Saved games hold this form, so a comma inside a text stays unescaped.
template <std::ranges::range Array>
std::string arrayToCSV(const Array& array) {
  std::vector<std::string> texts;
  for (const auto& element : array) texts.push_back(Format("{}", element));
  return Text::Join(texts, ",");
}

template <class Array>
std::string arrayToCSV(const std::optional<Array>& array) {
  return array ? arrayToCSV(*array) : "NULL";
}

}  // namespace Utils
