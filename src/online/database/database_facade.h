#pragma once

#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "online/database/database_local.h"
#include "online/database/database_velto.h"
#include "online/database/user_data.h"
#include "platform/base/ordered_map.h"
#include "platform/base/run_local.h"

// The way in to the leaderboard databases. As a start-up job it starts its back ends one after the other, and from then
// on forwards requests to those that started. It neither queues nor retries. It lasts for the run.
class DatabaseFacade : public InitialisationObject {
 public:
  static constexpr bool DO_DEBUG = false;

  // Named values of a UserData.
  static constexpr char FACEBOOK_KEY[] = "facebookId";
  static constexpr char FRIENDS_KEY[] = "friends";
  static constexpr char CHALLENGES_KEY[] = "challenges";
  static constexpr char SCORE_KEY[] = "score";
  static constexpr char POSITION_KEY[] = "position";
  static constexpr char LEADERBOARD_NAME_KEY[] = "leaderboardName";

  static Handle<DatabaseFacade> Instance() { return *_instance; }
  static void Log(std::string_view message, const Trackable* context = nullptr);

  // Every back end has had its turn, and at least one has started.
  bool _pIsReady() const { return _isDatabaseReady; }
  // None unless a back end of that type has started.
  Handle<Database> FindDatabase(DatabaseType type) const;

  // Each fails at once, without a request, unless the facade is ready and that back end has started.
  void getUserPosition(DatabaseType type, const std::string& leaderboardName, const std::string& uniqueId, int length,
                       bool friendsOnly, DatabaseCallback onSuccess, DatabaseCallback onFail);
  void getHighScores(DatabaseType type, const std::string& leaderboardName, int currentIdx, int length,
                     bool friendsOnly, DatabaseCallback onSuccess, DatabaseCallback onFail);
  void saveUser(DatabaseType type, const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail);

  // The same for _activeDatabase.
  void getUserPosition(const std::string& leaderboardName, const std::string& uniqueId, int length, bool friendsOnly,
                       DatabaseCallback onSuccess, DatabaseCallback onFail);
  void getHighScores(const std::string& leaderboardName, int currentIdx, int length, bool friendsOnly,
                     DatabaseCallback onSuccess, DatabaseCallback onFail);
  void saveUser(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail);

  // Answers once for each back end.
  void saveUserToAllActiveDatabases(const UserData& user, const DatabaseCallback& onSuccess,
                                    const DatabaseCallback& onFail);

  void startInitialising() override;

  Database_Velto _veltoDatabaseConfig;
  Database_Local _localDatabaseConfig;
  DatabaseType _activeDatabase = DatabaseType::VELTO;  // the leaderboards set it before each of their requests
  UserData _userData;                                  // the current user

 protected:
  void OnCreated() override;

 private:
  void StartNextDatabase(bool isInitialised);
  void RegisterDatabase(Database& database);
  void FinishInitialising();
  void AddDebugMenu() const;

  Handle<Database> ReadyDatabase(DatabaseType type) const { return _isDatabaseReady ? FindDatabase(type) : nullptr; }
  void Refuse(DatabaseType type, const DatabaseCallback& onFail) const;

  static inline RunLocal<Handle<DatabaseFacade>> _instance;

  std::vector<Database*> _allDatabases;  // in the order of starting
  int _initIndex = -1;
  OrderedMap<DatabaseType, Database*> _databases;  // those that started
  bool _isDatabaseReady = false;

  VELTO_REFLECT(DatabaseFacade, InitialisationObject, _veltoDatabaseConfig, _localDatabaseConfig, _activeDatabase,
                _userData)
};

// Has no behaviour. Scenes that name it still load.
class DatabaseFacade_ZIMFAL : public Component {
  VELTO_REFLECT(DatabaseFacade_ZIMFAL, Component)
};
