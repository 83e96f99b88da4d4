#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/error.h"
#include "platform/geometry/random.h"
#include "platform/text/format.h"

// Operations on lists. Where there is no element to give, they give the type's empty value. Those that take the list by
// pointer allow for its absence.
namespace CollectionExtensions {

using IndexAction = std::function<void(int index)>;

// These keep an argument out of the deduction of T, so that a literal or a lambda converts.
template <class T>
using Element = std::type_identity_t<T>;
template <class T, class Result>
using ElementFunction = std::type_identity_t<std::function<Result(const T&)>>;

template <class T>
int Count(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

template <class List>
void SafeClear(List* list) {
  if (list) list->clear();
}

template <class T>
T First(const std::vector<T>& targ) {
  return targ.empty() ? T() : targ.front();
}

template <class T>
T Last(const std::vector<T>& targ) {
  return targ.empty() ? T() : targ.back();
}

template <class T>
[[nodiscard]] std::vector<T> Push(std::vector<T> targ, Element<T> item) {
  targ.push_back(std::move(item));
  return targ;
}

template <class T>
[[nodiscard]] std::vector<T> Concat(std::vector<T> targ, const std::vector<T>& other) {
  targ.insert(targ.end(), other.begin(), other.end());
  return targ;
}

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> targ, const std::vector<T>& others) {
  return Concat(std::move(targ), others);
}

// -1 when it is not there.
template <class T>
int IndexOf(const std::vector<T>& targ, const Element<T>& item) {
  const auto found = std::find(targ.begin(), targ.end(), item);
  return found == targ.end() ? -1 : static_cast<int>(found - targ.begin());
}

template <class T>
bool Contains(const std::vector<T>& targ, const Element<T>& item) {
  return IndexOf(targ, item) >= 0;
}

template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.empty() ? T() : list[Random::Int(0, Count(list))];
}

template <class T>
T GetRandom(std::vector<T>& list, std::same_as<bool> auto doRemove) {
  if (list.empty() || !doRemove) return GetRandom(list);
  const auto position = list.begin() + Random::Int(0, Count(list));
  T chosen = std::move(*position);
  list.erase(position);
  return chosen;
}

// Only the first element equal to `excluding` is left out of the draw.
template <class T>
T GetRandom(const std::vector<T>& list, const Element<T>& excluding) {
  const int excluded = IndexOf(list, excluding);
  if (excluded < 0) return GetRandom(list);
  if (list.size() == 1) return T();
  return list[(excluded + Random::Int(0, Count(list) - 1) + 1) % Count(list)];
}

// Removes one equal element for each of the items, which are copied because they may be the list itself.
template <class T>
void Remove(std::vector<T>& targ, std::vector<T> items) {
  for (const T& item : items) {
    if (const int index = IndexOf(targ, item); index >= 0) targ.erase(targ.begin() + index);
  }
}

template <class T>
void ForEach(const std::vector<T>& thisList, const ElementFunction<T, void>& elementAction) {
  if (!elementAction) return;
  for (size_t i = 0; i < thisList.size(); ++i) elementAction(T(thisList[i]));
}

// Without a test, all of them.
template <class T>
std::vector<T> FindAll(std::vector<T> thisList, const ElementFunction<T, bool>& elementMatch = {}) {
  if (elementMatch) std::erase_if(thisList, [&](const T& element) { return !elementMatch(element); });
  return thisList;
}

template <class T>
void CloneTo(const std::vector<T>& thisList, Element<std::vector<T>>* toList) {
  if (toList) *toList = thisList;
}

namespace Detail {

inline void CheckArguments(const void* list, int count = 0, std::string_view countName = {}) {
  if (!list) throw Error("list is null");
  if (count < 0) throw Error(Format("{} is {}: expected non-negative value", countName, count));
}

}  // namespace Detail

// The callbacks receive the index of the element that is being added or removed.
template <class T>
void SetCountAtLeast(std::vector<T>* list, int countAtLeast, Element<T> value = {}, const IndexAction& onPreAdd = {},
                     const IndexAction& onAdded = {}) {
  Detail::CheckArguments(list);
  while (Count(*list) < countAtLeast) {
    if (onPreAdd) onPreAdd(Count(*list));
    list->push_back(value);
    if (onAdded) onAdded(Count(*list) - 1);
  }
}

template <class T>
void SetCountAtMost(std::vector<T>* list, int countAtMost, const IndexAction& onPreRemove = {},
                    const IndexAction& onRemoved = {}) {
  Detail::CheckArguments(list, countAtMost, "countAtMost");
  while (Count(*list) > countAtMost) {
    if (onPreRemove) onPreRemove(Count(*list) - 1);
    if (!list->empty()) list->pop_back();
    if (onRemoved) onRemoved(Count(*list));
  }
}

template <class T>
void SetCount(std::vector<T>* list, int count, Element<T> defaultValue = {}, const IndexAction& onPreAdd = {},
              const IndexAction& onAdded = {}, const IndexAction& onPreRemove = {}, const IndexAction& onRemoved = {}) {
  Detail::CheckArguments(list, count, "count");
  SetCountAtLeast(list, count, std::move(defaultValue), onPreAdd, onAdded);
  SetCountAtMost(list, count, onPreRemove, onRemoved);
}

}  // namespace CollectionExtensions
