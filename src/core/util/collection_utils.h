#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "core/util/text_utils.h"
#include "platform/geometry/random.h"

namespace Utils {

// Sattolo's algorithm: no element stays in its place.
template <class List>
void Shuffle(List& list) {
  const auto first = std::begin(list);
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::iter_swap(first + i, first + Random::Int(0, i));
}

// Fills a standard map with `count` generated entries. A repeated key or a refused value is reported and skipped.
template <class Dictionary>
void DictionaryAdd(Dictionary& dict, bool isClearDict, int count,
                   const std::function<typename Dictionary::key_type(int)>& getKey,
                   const std::function<typename Dictionary::mapped_type(int)>& getValue,
                   const std::function<bool(const typename Dictionary::mapped_type&)>& checkValue = {},
                   const std::function<void(const std::string&)>& errorHandler = {}) {
  const auto report = [&](const std::string& text) {
    if (errorHandler) errorHandler(text);
  };
  if (isClearDict) dict.clear();
  if (!getKey) return report("Null getKey function");
  if (!getValue) return report("Null getValue function");

  for (int i = 0; i < count; ++i) {
    auto key = getKey(i);
    if (dict.contains(key)) {
      report(Format("Key {} ('{}') is duplicate", i, TextOf(key)));
    } else if (auto value = getValue(i); !checkValue || checkValue(value)) {
      dict.emplace(std::move(key), std::move(value));
    } else {
      report(Format("Value {} ('{}') is invalid", i, TextOf(value)));
    }
  }
}

}  // namespace Utils

namespace ListUtil {

// By identity, whatever equality the objects have. The list holds pointers or handles.
template <class List, class T>
bool Contains(const List& list, const T& needle) {
  return std::ranges::any_of(list, [&](const auto& element) { return element && &*element == &needle; });
}

}  // namespace ListUtil

namespace Extensions {

using Utils::Shuffle;

template <std::ranges::range List>
std::string StringJoin(const List& array, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& element : array) text.append(std::exchange(before, separator)).append(Utils::TextOf(element));
  return text;
}

template <std::ranges::range List>
std::string StringJoin(const List* array, std::string_view separator) {
  return array ? StringJoin(*array, separator) : "NULL";
}

// The elements may be the list's own.
template <class List, class Elements>
void Add(List& list, const Elements& elements) {
  const List copy(std::begin(elements), std::end(elements));
  list.insert(list.end(), copy.begin(), copy.end());
}

template <class Dictionary, class Action>
void EnumerateDictionary(Dictionary&& dict, Action&& action) {
  for (auto& [key, value] : dict) action(key, value);
}

}  // namespace Extensions
