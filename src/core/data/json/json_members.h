#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/json/json_node.h"

// The members of one JSON object, in the order in which they were added; each JSON object node owns one. Small objects
// are searched in place. A wide one also keeps a table of positions by key hash, open-addressed and compact, so that
// reading an object of any width takes time in proportion to it and each key is stored once.
// Adding or removing a member invalidates pointers and iterators, as in a vector; removing takes linear time.
class JsonMembers {
 public:
  using Entry = JsonNode::Member;

  // Null when the key is absent.
  JsonNode* Find(std::string_view key);
  const JsonNode* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Appends a missing node when the key is absent.
  JsonNode& operator[](std::string key);
  bool Remove(std::string_view key);

  size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  static constexpr size_t MOST_WITHOUT_TABLE = 16;
  static constexpr uint32_t EMPTY_SLOT = 0;  // the others hold a position + 1

  static size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

  bool HasTable() const { return !_slots.empty(); }
  // size() when the key is absent. The hash is read only when there is a table.
  size_t PositionOf(std::string_view key, size_t hash) const;
  void EnterInTable(size_t position);
  // Makes the table anew, twice as large as the members need, or drops it for a small object.
  void RebuildTable();

  std::vector<Entry> _entries;
  std::vector<size_t> _hashes;   // of the keys, position for position, while there is a table
  std::vector<uint32_t> _slots;  // a power of two in length, never more than three quarters full
};
