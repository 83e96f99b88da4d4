#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeltoEngine {

// The way to a value inside nested data, such as "items[2].name": a list of elements, of which some are indices.
class DataPath {
 public:
  DataPath() = default;
  explicit DataPath(std::string_view pathStr) { ParsePathStr(pathStr); }

  const std::vector<std::string>& _pElements() const { return _elements; }
  // One for each element, set where that is an index.
  const std::vector<std::optional<int>>& _pIndices() const { return _indices; }
  const std::string& _pFullPath() const { return _fullPath; }
  bool _pIsEmpty() const { return _elements.empty(); }

  // A negative length means up to the end.
  DataPath Subpath(int startIndex, int length) const;

  // Spaces are ignored. A text that starts with an index gets an empty first element.
  void ParsePathStr(std::string_view pathStr);
  void Reset() { *this = DataPath(); }

  void Add(std::string elem, std::optional<int> index);
  // A text that reads as an integer becomes an index.
  void Add(std::string elem);
  void Add(int index);
  void RemoveLast();

  DataPath operator+(std::string elem) const;
  DataPath operator+(int index) const;
  DataPath WithoutLast() const;
  bool operator==(const DataPath&) const = default;

 private:
  std::vector<std::string> _elements;
  std::vector<std::optional<int>> _indices;
  std::vector<size_t> _textStarts;  // kept, not searched for, since an element may itself hold "." or "["
  std::string _fullPath;
};

}  // namespace VeltoEngine
