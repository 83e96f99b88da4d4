#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that is walked in insertion order. Small ones are searched in place and large ones through an index.
// Adding or removing invalidates pointers and iterators, as in a vector; removing takes linear time.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  // Null when the key is absent.
  Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const Key& key) const {
    const size_t position = PositionOf(key);
    return position < size() ? &_entries[position].second : nullptr;
  }
  bool Contains(const Key& key) const { return PositionOf(key) < size(); }

  // Appends a default value when the key is absent.
  Mapped& operator[](Key key) {
    if (Mapped* found = Find(key)) return *found;
    _entries.emplace_back(std::move(key), Mapped());
    ExtendIndex();
    return _entries.back().second;
  }

  bool Remove(const Key& key) {
    const size_t position = PositionOf(key);
    if (position == size()) return false;
    _entries.erase(_entries.begin() + position);
    _index.clear();
    ExtendIndex();
    return true;
  }

  void Clear() {
    _entries.clear();
    _index.clear();
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // Keys must not be changed through these.
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  static constexpr size_t MOST_WITHOUT_INDEX = 16;

  size_t PositionOf(const Key& key) const {
    if (_index.empty()) {
      return std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; }) - begin();
    }
    const auto found = _index.find(key);
    return found == _index.end() ? size() : found->second;
  }

  void ExtendIndex() {
    if (size() <= MOST_WITHOUT_INDEX) return;
    for (size_t i = _index.size(); i < size(); ++i) _index.emplace(_entries[i].first, i);
  }

  std::vector<Entry> _entries;
  std::unordered_map<Key, size_t> _index;
};
