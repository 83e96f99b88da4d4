#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/database/database.h"
#include "online/database/leaderboard_entry.h"

class DatabaseRequest;

using LeaderboardCallback = std::function<void(const LeaderboardEntries& entries)>;

// One question from a Leaderboard to the active database: about a user, or about a range of positions. The leaderboard
// owns it until it has been answered.
class LeaderboardRequest : public Trackable, public std::enable_shared_from_this<LeaderboardRequest> {
 public:
  using Handler = std::function<void(LeaderboardRequest&)>;

  static constexpr char NOT_SET[] = "NotSet";
  static constexpr int NO_POSITION = -1;

  // Either may be answered inside the call. Without a DatabaseFacade, they fail.
  void startUserPositionRequest();
  void startHighScoresRequest();

  bool HasUniqueId() const { return _uniqueId != NOT_SET; }
  // These two answer the caller.
  void Succeed(const LeaderboardEntries& entries) const;
  void Fail() const;

  int _startIdx = NO_POSITION;  // a position, so from 1
  int _length = -1;
  std::string _uniqueId = NOT_SET;
  std::string _leaderboardName = NOT_SET;
  bool _isFriendsOnlyLeaderboard = false;

  LeaderboardCallback _onFinalSuccessCallback;
  DatabaseCallback _onFinalFailCallback;
  // The leaderboard's.
  Handler _onSuccess;
  Handler _onFail;

  std::shared_ptr<DatabaseRequest> _response;  // null when the database answered without one

 private:
  void OnComplete(DownloadRequest* response);
  void OnFailed(DownloadRequest* response);
  void Finish(DownloadRequest* response, const Handler& handler);
};
