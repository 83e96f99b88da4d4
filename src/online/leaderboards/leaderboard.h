#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/leaderboards/leaderboard_request.h"

// One board of one database, with a cache of the rows seen so far. Rows answer from the cache, inside the call, until
// they are too old; those of the local database never do. The LeaderboardFacade owns it.
class Leaderboard : public Trackable {
 public:
  // Answers the page of `length` rows that holds the user; only the user's row for a length below 2, or from the cache.
  void getPosition(const std::string& uniqueId, int length, LeaderboardCallback onSuccess, DatabaseCallback onFail);
  // The first position is 1.
  void getPositions(int startIdx, int length, LeaderboardCallback onSuccess, DatabaseCallback onFail);

  // These two read the cache, however old, and give null and -1 for a user who is not in it.
  std::shared_ptr<LeaderboardEntry> getPositionImmediate(std::string_view uniqueId) const;
  int getPositionOf(std::string_view uniqueId) const;

  // Together these three tell it from any other.
  std::string _leaderboardName;
  bool _isFriendsOnlyLeaderboard = false;
  DatabaseType _databaseType = DatabaseType::VELTO;

  std::vector<std::shared_ptr<LeaderboardRequest>> _requestsInProgress;

 private:
  bool UsesCache() const { return _entries && _databaseType != DatabaseType::LOCAL; }
  LeaderboardEntries CachedRange(int64_t start, int length) const;

  std::shared_ptr<LeaderboardRequest> NewRequest(int length, LeaderboardCallback onSuccess, DatabaseCallback onFail);
  void OnRequestSuccess(LeaderboardRequest& request);
  void OnRequestFail(LeaderboardRequest& request);
  bool DropReplacedRows(const LeaderboardRequest& request);
  void Merge(const DatabaseRequest& reply);
  void Answer(const LeaderboardRequest& request) const;

  std::optional<LeaderboardEntries> _entries;  // by position, one for each user; none before the first answer

  VELTO_RECORD(Leaderboard, _leaderboardName, _isFriendsOnlyLeaderboard, _databaseType)
};
