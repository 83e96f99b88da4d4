#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The ids of time events that completed while a manager could not apply them. The TimeManager forgets an event as it
// fires, so these are stored too, under a prefix followed by 0, 1, 2 and so on.
class PendingTimeEvents {
 public:
  enum class From { FIRST, LAST };

  explicit PendingTimeEvents(std::string keyPrefix = "") : _keyPrefix(std::move(keyPrefix)) {}

  // Only the first call reads, so no entry comes twice. Whatever writes loads first, so none is erased unread.
  void Load();
  void Save();
  void AddAndSave(std::string eventId);
  // Takes out what this run knows to be stored, and leaves what another copy of the game stored meanwhile.
  void ClearStored() const;

  // Takes ids out of the list from one end, and calls `apply` with each that no other copy of the game on the same
  // folder took meanwhile, until it has been called `most` times or the list is empty, and stores the list, all in one
  // commit with what `apply` changes: so an event that several copies hold is applied once. Gives the ids applied, or
  // none, taking nothing, while another copy holds the file.
  std::optional<std::vector<std::string>> Take(From end, size_t most,
                                               const std::function<void(const std::string& eventId)>& apply);

  std::vector<std::string> ids;  // oldest first

 private:
  std::string _keyPrefix;
  bool _hasLoaded = false;
};
