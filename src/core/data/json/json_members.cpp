/*
 * Stores members in insertion order and finds them by key, by plain search up to 16 members and
 * through a hash table beyond that. Entries and hashes run in parallel, and each used slot of the
 * table leads to a position in both. Every change must keep the three in step, which is why
 * removal rebuilds the table and an append either enters one slot or rebuilds.
 */
#include "core/data/json/json_members.h"

#include <algorithm>
#include <bit>

JsonNode* JsonMembers::Find(std::string_view key) { return const_cast<JsonNode*>(std::as_const(*this).Find(key)); }

const JsonNode* JsonMembers::Find(std::string_view key) const {
  const size_t position = PositionOf(key, HasTable() ? Hash(key) : 0);
  return position < size() ? &_entries[position].second : nullptr;
}

JsonNode& JsonMembers::operator[](std::string key) {
  const size_t hash = HasTable() ? Hash(key) : 0;
  if (const size_t position = PositionOf(key, hash); position < size()) return _entries[position].second;

  _entries.emplace_back(std::move(key), JsonNode());
  if (!HasTable()) {
    if (size() > MOST_WITHOUT_TABLE) RebuildTable();
  } else if (size() * 4 > _slots.size() * 3) {
    // Pushed before the rebuild, which hashes only the keys that have no stored hash yet.
    _hashes.push_back(hash);
    RebuildTable();
  } else {
    _hashes.push_back(hash);
    EnterInTable(size() - 1);
  }
  return _entries.back().second;
}

bool JsonMembers::Remove(std::string_view key) {
  const size_t position = PositionOf(key, HasTable() ? Hash(key) : 0);
  if (position == size()) return false;
  _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
  if (HasTable()) {
    _hashes.erase(_hashes.begin() + static_cast<ptrdiff_t>(position));
    RebuildTable();  // the later members have moved up
  }
  return true;
}

size_t JsonMembers::PositionOf(std::string_view key, size_t hash) const {
  if (!HasTable()) {
    return std::ranges::find(_entries, key, &Entry::first) - _entries.begin();
  }
  const size_t mask = _slots.size() - 1;
  // Steps to the next slot, wrapping at the end, until an empty one shows that the key is absent.
  // As the table is never full, the loop ends. Comparing hashes first avoids most string
  // comparisons.
  for (size_t slot = hash & mask; _slots[slot] != EMPTY_SLOT; slot = (slot + 1) & mask) {
    const size_t position = _slots[slot] - 1;
    if (_hashes[position] == hash && _entries[position].first == key) return position;
  }
  return size();
}

void JsonMembers::EnterInTable(size_t position) {
  const size_t mask = _slots.size() - 1;
  size_t slot = _hashes[position] & mask;
  while (_slots[slot] != EMPTY_SLOT) slot = (slot + 1) & mask;
  _slots[slot] = static_cast<uint32_t>(position + 1);
}

void JsonMembers::RebuildTable() {
  _slots.clear();
  // Going from 17 members to 16 drops the table, and the hashes go too, since later appends would
  // not keep them up.
  if (size() <= MOST_WITHOUT_TABLE) {
    _hashes.clear();
    return;
  }
  for (size_t position = _hashes.size(); position < size(); ++position)
    _hashes.push_back(Hash(_entries[position].first));
  // 17 members get 64 slots. Those serve up to 48 members, and the 49th brings a table of 128.
  _slots.assign(std::bit_ceil(size() * 2), EMPTY_SLOT);
  for (size_t position = 0; position < size(); ++position) EnterInTable(position);
}
