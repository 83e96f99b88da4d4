/*
 * Finds the board for a database, a name and a friends-only flag, adding it on first use, and
 * hands the question to it. The shorter overloads fill in the active database or the device's user
 * and end in the full ones. Tick copies the save clock, and the boards judge the age of their rows
 * by that copy.
 */
#include "online/leaderboards/leaderboard_facade.h"

#include "devtools/logging/personal_logs.h"
#include "online/database/database_facade.h"
#include "platform/text/format.h"
#include "save/groups/save_clock.h"

namespace {

DatabaseType ActiveDatabase() {
  const Handle<DatabaseFacade> databases = DatabaseFacade::Instance();
  return databases ? databases->_activeDatabase : DatabaseType::VELTO;
}

// Gives an empty id when there is no DatabaseFacade or no database of that type; the question is
// sent all the same.
std::string DeviceUserId(DatabaseType type) {
  const Handle<DatabaseFacade> databases = DatabaseFacade::Instance();
  const Handle<Database> database = databases ? databases->FindDatabase(type) : nullptr;
  return database ? database->_userUniqueId : "";
}

}  // namespace

void LeaderboardFacade::OnCreated() {
  *_instance = this;
  // The boards and their caches live in this object, so it has to outlast the scene that made it.
  Owner().KeepAcrossScenes();
  InitialisationObject::OnCreated();
}

void LeaderboardFacade::startInitialising() {
  // Until this has run the timeout is 0, and a cached row does not count as fresh.
  _timeout = _cacheTimeout * DateTime::TICKS_PER_SECOND;
  _currentState = InitialisationState::FINISHED;
}

// The time stands still between ticks, so rows checked within one tick are measured against the
// same moment.
void LeaderboardFacade::Tick() { _currentTicks = SaveClock::Now().ticks; }

void LeaderboardFacade::getPosition(DatabaseType type, const std::string& name, const std::string& uniqueId, int count,
                                    bool friendsOnly, LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  PersonalLogs::MagentaTagLog(Format("DATABASE POSITION : {} : {} : {}", name, friendsOnly, uniqueId));
  getLeaderboard(type, name, friendsOnly).getPosition(uniqueId, count, std::move(onSuccess), std::move(onFail));
}

void LeaderboardFacade::getPosition(const std::string& name, const std::string& uniqueId, int count, bool friendsOnly,
                                    LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  // The active database is read at the moment of the call, and asking any board for rows by type
  // can have changed it.
  getPosition(ActiveDatabase(), name, uniqueId, count, friendsOnly, std::move(onSuccess), std::move(onFail));
}

void LeaderboardFacade::getPosition(DatabaseType type, const std::string& name, int count, bool friendsOnly,
                                    LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  getPosition(type, name, DeviceUserId(type), count, friendsOnly, std::move(onSuccess), std::move(onFail));
}

void LeaderboardFacade::getPositions(DatabaseType type, const std::string& name, int start, int count, bool friendsOnly,
                                     LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  getLeaderboard(type, name, friendsOnly).getPositions(start, count, std::move(onSuccess), std::move(onFail));
}

void LeaderboardFacade::getPositions(const std::string& name, int start, int count, bool friendsOnly,
                                     LeaderboardCallback onSuccess, DatabaseCallback onFail) {
  getPositions(ActiveDatabase(), name, start, count, friendsOnly, std::move(onSuccess), std::move(onFail));
}

Leaderboard& LeaderboardFacade::getLeaderboard(DatabaseType type, const std::string& name, bool friendsOnly) {
  for (const std::shared_ptr<Leaderboard>& board : _leaderboards) {
    // All three must match, so the friends-only board of a name has its own cache, apart from the
    // full one. Null elements are passed over.
    if (board && board->_databaseType == type && board->_leaderboardName == name &&
        board->_isFriendsOnlyLeaderboard == friendsOnly) {
      return *board;
    }
  }
  return addNewLeaderboard(type, name, friendsOnly);
}

Leaderboard& LeaderboardFacade::addNewLeaderboard(DatabaseType type, const std::string& name, bool friendsOnly) {
  // The list holds pointers, so this reference stays good when the list grows.
  Leaderboard& board = *_leaderboards.emplace_back(std::make_shared<Leaderboard>());
  board._databaseType = type;
  board._leaderboardName = name;
  board._isFriendsOnlyLeaderboard = friendsOnly;
  return board;
}
