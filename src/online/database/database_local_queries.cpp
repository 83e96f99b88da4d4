/*
 * Answers queries on the in-memory boards after a random delay. Each query becomes a request
 * object that carries its arguments as text, along with the caller's callbacks. When the delay
 * ends, a handler reads them back, looks up the board and hands a page of rows to the caller. The
 * board is read at that moment, so scores saved during the wait are included.
 */
#include <algorithm>

#include "online/database/database_facade.h"
#include "online/database/database_local.h"
#include "online/database/local_database_request.h"
#include "platform/geometry/random.h"
#include "platform/text/text.h"
#include "save/groups/save_clock.h"

namespace {

constexpr const char* BOARD = DatabaseFacade::LEADERBOARD_NAME_KEY;
constexpr char UNIQUE_ID[] = "uniqueId";
constexpr char CURRENT_IDX[] = "currentIdx";
constexpr char LENGTH[] = "length";
constexpr char FRIENDS_ONLY[] = "friendsOnly";

// The scene object owns the request; callers only borrow the reference to fill it in and start it.
LocalDatabaseRequest& NewQuery(std::string objectName, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  SceneObject& object = SceneObject::Create(std::move(objectName));
  object.KeepAcrossScenes();  // as a download is, so that the caller always gets an answer
  auto& query = object.AddComponent<LocalDatabaseRequest>();
  query._onFinalSuccess = std::move(onSuccess);
  query._onFinalFail = std::move(onFail);
  return query;
}

// A number that is missing or does not parse counts as 0.
int NumberOf(LocalDatabaseRequest& query, const char* key) { return Text::ParseInt(query._metaData[key]).value_or(0); }

// The caller must have checked that _onFinalSuccess is set. The function lets go of the answer
// when it returns, so the callback may not keep the bare pointer, though it may share the rows.
void Answer(const LocalDatabaseRequest& query, const LeaderboardEntries& rows, int first, int length) {
  const auto answer = std::make_shared<DatabaseRequest>();
  // A first row past the end or a length below 1 gives an empty answer, still reported as success.
  for (int i = first; i < std::ssize(rows) && i - first < length; ++i) {
    // Rows are shared, so the time is written into the board's own entry.
    rows[i]->_timestamp = SaveClock::Now().ticks;
    answer->responseUserData.push_back(rows[i]);
  }
  query._onFinalSuccess(answer.get());
}

}  // namespace

void Database_Local::getUserPosition(const std::string& leaderboardName, const std::string& uniqueId, int length,
                                     bool friendsOnly, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("LOCAL Get user score.");
  LocalDatabaseRequest& query = NewQuery("GetUserRequest", std::move(onSuccess), std::move(onFail));
  query._metaData = {
      {BOARD, leaderboardName}, {UNIQUE_ID, uniqueId}, {LENGTH, ToText(length)}, {FRIENDS_ONLY, ToText(friendsOnly)}};
  StartQuery(query, &Database_Local::OnUserPositionSuccess, &Database_Local::OnUserPositionFail);
}

void Database_Local::getHighScores(const std::string& leaderboardName, int currentIdx, int length, bool friendsOnly,
                                   DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("LOCAL Get high scores.");
  LocalDatabaseRequest& query = NewQuery("GetHighScoresRequest", std::move(onSuccess), std::move(onFail));
  query._metaData = {{BOARD, leaderboardName},
                     {CURRENT_IDX, ToText(currentIdx)},
                     {LENGTH, ToText(length)},
                     {FRIENDS_ONLY, ToText(friendsOnly)}};
  StartQuery(query, &Database_Local::OnHighScoresSuccess, &Database_Local::OnQueryFail);
}

void Database_Local::StartQuery(LocalDatabaseRequest& query, QueryHandler onSuccess, QueryHandler onFail) {
  // With the default settings the wait is from 1 to 7 seconds.
  const float delay = _baseResponseTime + Random::Float(0, _variableResponseTime);
  query.startRequest(delay, Weakly(this, onSuccess), Weakly(this, onFail), _failureRate);
}

void Database_Local::OnUserPositionSuccess(LocalDatabaseRequest& query) {
  DatabaseFacade::Log("LOCAL get user success");
  const LocalLeaderboard* board = getLeaderboard(query._metaData[BOARD]);
  if (!board || !query._onFinalSuccess) return OnUserPositionFail(query);
  const LeaderboardEntries& rows = board->_leaderboard;
  const auto user = FindUser(rows, query._metaData[UNIQUE_ID]);
  if (user == rows.end()) return OnUserPositionFail(query);

  DatabaseFacade::Log("LOCAL get user success 2");
  const int index = static_cast<int>(user - rows.begin());
  const int length = NumberOf(query, LENGTH);
  // Integer division finds the start of the page: index 13 with length 5 gives 10, so rows 10 to
  // 14 are answered. The test for a length above 0 avoids a division by zero.
  Answer(query, rows, length > 0 ? index / length * length : index, length);
}

void Database_Local::OnUserPositionFail(LocalDatabaseRequest& query) {
  DatabaseFacade::Log("LOCAL get user fail");
  OnQueryFail(query);
}

void Database_Local::OnHighScoresSuccess(LocalDatabaseRequest& query) {
  DatabaseFacade::Log("LOCAL get high scores success");
  const LocalLeaderboard* board = getLeaderboard(query._metaData[BOARD]);
  if (!board) return OnQueryFail(query);
  // A missing success callback ends the query quietly here, where a user query would go to the
  // fail callback.
  if (!query._onFinalSuccess) return;
  // A negative index starts at the first row.
  Answer(query, board->_leaderboard, std::max(NumberOf(query, CURRENT_IDX), 0), NumberOf(query, LENGTH));
}

void Database_Local::OnQueryFail(LocalDatabaseRequest& query) {
  if (query._onFinalFail) query._onFinalFail(nullptr);
}
