/*
 * Starts the back ends one at a time, each one's report setting off the next, and afterwards
 * passes leaderboard requests to the back end of the requested type. Those that report success are
 * entered in a map by type, which lookups, the debug page and saving to all of them share.
 * Requests are refused until the whole chain has ended, even for a back end that has already
 * started. The overloads without a type use the one that is active at the time of the call.
 */
#include "online/database/database_facade.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/base/log.h"

// With DO_DEBUG false nothing is written here. Log::Error in RegisterDatabase bypasses this
// switch, because a name before :: is looked up as a type or namespace and so does not mean this
// function.
void DatabaseFacade::Log(std::string_view message, const Trackable* context) {
  if (DO_DEBUG) Log::Message(Format("DatabaseFacade: {}", message), context);
}

// The instance has to be set before start-up runs, since Database_Local reads it while restoring
// its stored rows.
void DatabaseFacade::OnCreated() {
  *_instance = this;
  Owner().KeepAcrossScenes();
  InitialisationObject::OnCreated();
}

void DatabaseFacade::startInitialising() {
  if (_currentState == InitialisationState::INITIALISING) {
    return Log("Already initalising. Ignoring new request to start.", this);
  }
  Log("Initalising...", this);
  _currentState = InitialisationState::INITIALISING;
  _allDatabases = {&_veltoDatabaseConfig, &_localDatabaseConfig};
  // On the first start the index is -1, so the true registers nothing and only moves on to the
  // first back end.
  StartNextDatabase(true);
}

// Takes the outcome of the back end whose turn it was.
void DatabaseFacade::StartNextDatabase(bool isInitialised) {
  if (isInitialised && _initIndex >= 0 && _initIndex < std::ssize(_allDatabases)) {
    RegisterDatabase(*_allDatabases[_initIndex]);
  }
  // With two back ends the index runs from -1 to 0 and 1, and the step to 2 ends the chain.
  if (++_initIndex >= std::ssize(_allDatabases)) return FinishInitialising();

  Database& database = *_allDatabases[_initIndex];
  if (!database._doEnable) return StartNextDatabase(false);
  // The back end must report exactly once: without a report the chain stops and the facade never
  // gets ready, and a second report would advance the index again.
  database.initialise(Weakly(this, &DatabaseFacade::StartNextDatabase));
}

void DatabaseFacade::RegisterDatabase(Database& database) {
  if (_databases.Contains(database._type)) {
    return Log::Error(Format("DatabaseFacade: Ignoring a second database of type [{}]", database._type), this);
  }
  Log(Format("Database [{}] was initilaised.", database._type), this);
  _databases[database._type] = &database;
}

void DatabaseFacade::FinishInitialising() {
  AddDebugMenu();
  // With no back end started the state still becomes FINISHED, but requests go on being refused.
  _isDatabaseReady = !_databases.empty();
  _currentState = InitialisationState::FINISHED;
  Log("... initialisation complete.", this);
}

void DatabaseFacade::AddDebugMenu() const {
  const auto page = std::make_shared<VeltoDebugMenu>("DATABASE FACADE");
  for (const auto& [type, database] : _databases) {
    if (database->_doEnable) database->addDebugMenu(*page);
  }
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}

Handle<Database> DatabaseFacade::FindDatabase(DatabaseType type) const {
  Database* const* found = _databases.Find(type);
  return found ? *found : nullptr;
}

void DatabaseFacade::Refuse(DatabaseType type, const DatabaseCallback& onFail) const {
  Log(_isDatabaseReady ? Format("Database [{}] is not enabled!", type) : "Database was not ready!", this);
  if (onFail) onFail(nullptr);
}

void DatabaseFacade::getUserPosition(DatabaseType type, const std::string& leaderboardName, const std::string& uniqueId,
                                     int length, bool friendsOnly, DatabaseCallback onSuccess,
                                     DatabaseCallback onFail) {
  Log("Get user request recieved.", this);
  if (const Handle<Database> database = ReadyDatabase(type)) {
    database->getUserPosition(leaderboardName, uniqueId, length, friendsOnly, std::move(onSuccess), std::move(onFail));
  } else {
    // onFail is still intact here, as it is moved from only in the other branch.
    Refuse(type, onFail);
  }
}

void DatabaseFacade::getHighScores(DatabaseType type, const std::string& leaderboardName, int currentIdx, int length,
                                   bool friendsOnly, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  Log("Get high score request recieved.", this);
  if (const Handle<Database> database = ReadyDatabase(type)) {
    database->getHighScores(leaderboardName, currentIdx, length, friendsOnly, std::move(onSuccess), std::move(onFail));
  } else if (onFail) {
    Refuse(type, onFail);
  }
}

void DatabaseFacade::saveUser(DatabaseType type, const UserData& user, DatabaseCallback onSuccess,
                              DatabaseCallback onFail) {
  Log("Save user request recieved.", this);
  if (const Handle<Database> database = ReadyDatabase(type)) {
    database->saveUserData(user, std::move(onSuccess), std::move(onFail));
  } else if (onFail) {
    Refuse(type, onFail);
  }
}

void DatabaseFacade::getUserPosition(const std::string& leaderboardName, const std::string& uniqueId, int length,
                                     bool friendsOnly, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  getUserPosition(_activeDatabase, leaderboardName, uniqueId, length, friendsOnly, std::move(onSuccess),
                  std::move(onFail));
}

void DatabaseFacade::getHighScores(const std::string& leaderboardName, int currentIdx, int length, bool friendsOnly,
                                   DatabaseCallback onSuccess, DatabaseCallback onFail) {
  getHighScores(_activeDatabase, leaderboardName, currentIdx, length, friendsOnly, std::move(onSuccess),
                std::move(onFail));
}

void DatabaseFacade::saveUser(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  saveUser(_activeDatabase, user, std::move(onSuccess), std::move(onFail));
}

void DatabaseFacade::saveUserToAllActiveDatabases(const UserData& user, const DatabaseCallback& onSuccess,
                                                  const DatabaseCallback& onFail) {
  // The flag is public and may have changed since the start, so it is checked again. The callbacks
  // are copied for each save, and with no enabled back end neither is called.
  for (const auto& [type, database] : _databases) {
    if (database->_doEnable) saveUser(type, user, onSuccess, onFail);
  }
}
