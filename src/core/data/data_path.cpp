/*
 * Keeps the elements, their optional indices, the text offsets and the joined text in step.
 * Parsing, slicing and appending end in the two-argument Add, which extends each of the four by
 * one element; RemoveLast undoes one such step.
 */
#include "core/data/data_path.h"

#include <algorithm>

#include "platform/text/text.h"

namespace VeltoEngine {

DataPath DataPath::Subpath(int startIndex, int length) const {
  const int64_t count = std::ssize(_elements);
  // Widened to 64 bits so that a huge `length` cannot overflow the sum. The end counts from the
  // unclamped start: start -1 with length 3 gives elements 0 and 1.
  const int64_t end = length < 0 ? count : std::min(count, int64_t{startIndex} + length);
  DataPath subpath;
  for (int i = std::max(startIndex, 0); i < end; ++i) subpath.Add(_elements[i], _indices[i]);
  return subpath;
}

void DataPath::ParsePathStr(std::string_view pathStr) {
  std::vector<std::string> pieces = Text::SplitAtAny(Text::Replace(pathStr, " ", ""), ".[");
  Reset();
  for (std::string& piece : pieces) {
    if (piece.ends_with(']')) piece.pop_back();
    Add(std::move(piece));
  }
}

void DataPath::Add(std::string elem, std::optional<int> index) {
  // Taken before the separator is appended, so that cutting here also drops the "." or "[": in
  // "a.b" the offsets are 0 and 1.
  _textStarts.push_back(_fullPath.size());
  _fullPath += index ? Format("[{}]", *index) : _fullPath.empty() ? elem : "." + elem;
  _elements.push_back(std::move(elem));
  _indices.push_back(index);
}

void DataPath::Add(std::string elem) {
  const std::optional<int> index = Text::ParseInt(elem);
  Add(std::move(elem), index);
}

void DataPath::Add(int index) { Add(ToText(index), index); }

void DataPath::RemoveLast() {
  if (_pIsEmpty()) return;
  _fullPath.resize(_textStarts.back());
  _textStarts.pop_back();
  _elements.pop_back();
  _indices.pop_back();
}

DataPath DataPath::operator+(std::string elem) const {
  DataPath longer = *this;
  longer.Add(std::move(elem));
  return longer;
}

DataPath DataPath::operator+(int index) const { return *this + ToText(index); }

DataPath DataPath::WithoutLast() const {
  DataPath shorter = *this;
  shorter.RemoveLast();
  return shorter;
}

}  // namespace VeltoEngine
