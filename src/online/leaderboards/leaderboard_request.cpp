/*
 * Puts one question to the active database and brings either outcome back through Finish, which
 * stores the reply before the leaderboard's handler runs. The leaderboard then answers the caller
 * by Succeed or Fail.
 */
#include "online/leaderboards/leaderboard_request.h"

#include <algorithm>

#include "online/database/database_facade.h"
#include "platform/base/log.h"

void LeaderboardRequest::startUserPositionRequest() {
  const Handle<DatabaseFacade> databases = DatabaseFacade::Instance();
  // This fails inside the call, so the handlers must be set before the start.
  if (!databases) return OnFailed(nullptr);
  databases->getUserPosition(_leaderboardName, _uniqueId, _length, _isFriendsOnlyLeaderboard,
                             Weakly(this, &LeaderboardRequest::OnComplete),
                             Weakly(this, &LeaderboardRequest::OnFailed));
}

// Position 11 goes to the local database as 10, and anything below 1 goes as 0. NewRequest has
// already made the board's database the active one.
void LeaderboardRequest::startHighScoresRequest() {
  const Handle<DatabaseFacade> databases = DatabaseFacade::Instance();
  if (!databases) return OnFailed(nullptr);
  // The server is given the position as it is, but the local database counts its rows from 0.
  const int start = databases->_activeDatabase == DatabaseType::LOCAL ? std::max(_startIdx, 1) - 1 : _startIdx;
  databases->getHighScores(_leaderboardName, start, _length, _isFriendsOnlyLeaderboard,
                           Weakly(this, &LeaderboardRequest::OnComplete), Weakly(this, &LeaderboardRequest::OnFailed));
}

void LeaderboardRequest::OnComplete(DownloadRequest* response) {
  Log::Message("Leaderboard Request: Complete.");
  Finish(response, _onSuccess);
}

void LeaderboardRequest::OnFailed(DownloadRequest* response) {
  Log::Message("Leaderboard Request: Failed.");
  Finish(response, _onFail);
}

void LeaderboardRequest::Finish(DownloadRequest* response, const Handler& handler) {
  const auto keepAlive = shared_from_this();  // the handler lets go of it
  // Null for a response of another kind as well, which the leaderboard treats as a failure even
  // after OnComplete. Sharing ownership keeps the reply alive while its rows are merged.
  _response = response ? std::dynamic_pointer_cast<DatabaseRequest>(response->shared_from_this()) : nullptr;
  if (handler) handler(*this);
}

void LeaderboardRequest::Succeed(const LeaderboardEntries& entries) const {
  if (_onFinalSuccessCallback) _onFinalSuccessCallback(entries);
}

void LeaderboardRequest::Fail() const {
  if (_onFinalFailCallback) _onFinalFailCallback(_response.get());
}
