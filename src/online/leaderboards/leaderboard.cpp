/*
 * Answers questions about one board from its cache when the rows are fresh, and otherwise sends a
 * LeaderboardRequest. A reply comes back through OnRequestSuccess, which drops the cached rows it
 * replaces, merges the new ones and then answers the caller out of the cache. A failure, or a
 * reply that cannot be placed, goes to OnRequestFail. Either way the request leaves the list of
 * those in progress before the caller's callback runs.
 */
#include "online/leaderboards/leaderboard.h"

#include <algorithm>
#include <set>

#include "online/database/database_facade.h"
#include "online/leaderboards/leaderboard_facade.h"
#include "platform/text/text.h"

namespace {

constexpr int NO_POSITION = LeaderboardRequest::NO_POSITION;

// Without a facade there is no clock, so nothing counts as fresh. A row whose age equals the
// timeout is already too old.
bool IsFresh(const std::shared_ptr<LeaderboardEntry>& row) {
  const Handle<LeaderboardFacade> facade = LeaderboardFacade::Instance();
  return facade && facade->_pCurrentTicks() - row->_timestamp < facade->_pCacheTimeout();
}

// Start 11 and length 5 take positions 11 to 15. The 64-bit start keeps the sum from overflowing
// near the top of the int range.
auto IsInRange(int64_t start, int length) {
  return [=](const auto& row) { return row->_position >= start && row->_position < start + length; };
}

// Users may share a position, so this can be less than the number of rows.
int CountPositions(const LeaderboardEntries& rows) {
  std::set<int> positions;
  for (const auto& row : rows) positions.insert(row->_position);
  return static_cast<int>(positions.size());
}

// NO_POSITION when the request names no user, the reply lacks that user, or the position is
// missing or not a number.
int PositionInReply(const LeaderboardRequest& request) {
  const auto& rows = request._response->responseUserData;
  const auto user = std::ranges::find(rows, request._uniqueId, &UserData::_uniqueId);
  if (!request.HasUniqueId() || user == rows.end()) return NO_POSITION;
  return Text::ParseInt((*user)->getData(DatabaseFacade::POSITION_KEY).value_or("")).value_or(NO_POSITION);
}

}  // namespace

void Leaderboard::getPosition(const std::string& uniqueId, int length, LeaderboardCallback onSuccess,
                              DatabaseCallback onFail) {
  if (const auto row = getPositionImmediate(uniqueId); UsesCache() && row && IsFresh(row)) {
    if (onSuccess) onSuccess({row});
    return;
  }
  const auto request = NewRequest(length, std::move(onSuccess), std::move(onFail));
  request->_uniqueId = uniqueId;
  request->startUserPositionRequest();
}

void Leaderboard::getPositions(int startIdx, int length, LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  if (UsesCache()) {
    const LeaderboardEntries rows = CachedRange(startIdx, length);
    // Fresh rows are not enough: with only positions 1 and 2 cached, a request for three from 1
    // goes to the database. A length of 0 finds no rows and succeeds at once with an empty list.
    if (CountPositions(rows) >= length && std::ranges::all_of(rows, IsFresh)) {
      if (onSuccess) onSuccess(rows);
      return;
    }
  }
  const auto request = NewRequest(length, std::move(onSuccess), std::move(onFail));
  request->_startIdx = startIdx;
  request->startHighScoresRequest();
}

std::shared_ptr<LeaderboardEntry> Leaderboard::getPositionImmediate(std::string_view uniqueId) const {
  if (!_entries) return nullptr;
  const auto found = FindUser(*_entries, uniqueId);
  return found == _entries->end() ? nullptr : *found;
}

int Leaderboard::getPositionOf(std::string_view uniqueId) const {
  const auto row = getPositionImmediate(uniqueId);
  return row ? row->_position : NO_POSITION;
}

// Needs a cache: getPositions checks for one first, and Answer runs after Merge has made it.
LeaderboardEntries Leaderboard::CachedRange(int64_t start, int length) const {
  LeaderboardEntries rows;
  std::ranges::copy_if(*_entries, std::back_inserter(rows), IsInRange(start, length));
  return rows;
}

// It is listed before it starts, because it can fail at once.
std::shared_ptr<LeaderboardRequest> Leaderboard::NewRequest(int length, LeaderboardCallback onSuccess,
                                                            DatabaseCallback onFail) {
  // The request asks whichever database is active, so this board's must be made so before it
  // starts. It stays active afterwards.
  if (const Handle<DatabaseFacade> databases = DatabaseFacade::Instance()) databases->_activeDatabase = _databaseType;
  const auto request = _requestsInProgress.emplace_back(std::make_shared<LeaderboardRequest>());
  request->_length = length;
  request->_leaderboardName = _leaderboardName;
  request->_isFriendsOnlyLeaderboard = _isFriendsOnlyLeaderboard;
  request->_onFinalSuccessCallback = std::move(onSuccess);
  request->_onFinalFailCallback = std::move(onFail);
  request->_onSuccess = Weakly(this, &Leaderboard::OnRequestSuccess);
  request->_onFail = Weakly(this, &Leaderboard::OnRequestFail);
  return request;
}

void Leaderboard::OnRequestSuccess(LeaderboardRequest& request) {
  if (!request._response || !DropReplacedRows(request)) return OnRequestFail(request);
  std::erase(_requestsInProgress, request.shared_from_this());
  // Answer reads the cache, so the merge has to come first.
  Merge(*request._response);
  Answer(request);
  if (const Handle<LeaderboardFacade> facade = LeaderboardFacade::Instance()) facade->leaderboardUpdated(*this);
}

void Leaderboard::OnRequestFail(LeaderboardRequest& request) {
  std::erase(_requestsInProgress, request.shared_from_this());
  request.Fail();
}

// False when there is a cache, and the reply does not place the user who was asked about. The span that is dropped
// begins at that user, not at the top of the page.
bool Leaderboard::DropReplacedRows(const LeaderboardRequest& request) {
  // Before the first answer there is nothing to replace, so the position is not looked at either.
  if (!_entries) return true;
  const int start = request._startIdx == NO_POSITION ? PositionInReply(request) : request._startIdx;
  if (start == NO_POSITION) return false;
  // Without this, a user who has left the span and is not in the reply would keep an old position.
  // Start 11 and length 5 clear 11 to 15; a length below 1 still clears the one row at the start.
  std::erase_if(*_entries, IsInRange(start, std::max(1, request._length)));
  return true;
}

void Leaderboard::Merge(const DatabaseRequest& reply) {
  if (!_entries) _entries.emplace();
  for (const std::shared_ptr<UserData>& user : reply.responseUserData) {
    // A known user's row is updated in place, which keeps one row for each user. Callers who hold
    // that row from an earlier answer see the new values too.
    std::shared_ptr<LeaderboardEntry> row = getPositionImmediate(user->_uniqueId);
    if (!row) row = _entries->emplace_back(std::make_shared<LeaderboardEntry>());
    row->clone(*user);
  }
  // CachedRange copies in stored order, so this sort is what puts answers in order of position.
  std::ranges::stable_sort(*_entries, {}, &LeaderboardEntry::_position);
}

void Leaderboard::Answer(const LeaderboardRequest& request) const {
  const int length = request._length;
  if (!request.HasUniqueId()) return request.Succeed(CachedRange(request._startIdx, length));
  if (length < 2) {
    const auto row = getPositionImmediate(request._uniqueId);
    return row ? request.Succeed({row}) : request.Fail();
  }
  // Pages start at 1. For a user at position 7 and a length of 5, (7 - 1) / 5 is page 1, which
  // begins at 1 * 5 + 1 = 6 and runs to 10.
  const int64_t page = (int64_t{getPositionOf(request._uniqueId)} - 1) / length;
  request.Succeed(CachedRange(page * length + 1, length));
}
