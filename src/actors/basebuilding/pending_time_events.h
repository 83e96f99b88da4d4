#pragma once

#include <string>
#include <vector>

// The ids of time events that completed while a manager could not apply them. The TimeManager forgets an event as it
// fires, so these are stored too, under a prefix followed by 0, 1, 2 and so on.
class PendingTimeEvents {
 public:
  explicit PendingTimeEvents(std::string keyPrefix = "") : _keyPrefix(std::move(keyPrefix)) {}

  // Only the first call reads, so no entry comes twice. Whatever writes loads first, so none is erased unread.
  void Load();
  void Save();
  void AddAndSave(std::string eventId);
  void ClearStored() const;

  std::string TakeFirst();
  std::string TakeLast();

  std::vector<std::string> ids;  // oldest first

 private:
  std::string KeyOf(size_t index) const;

  std::string _keyPrefix;
  bool _hasLoaded = false;
};
