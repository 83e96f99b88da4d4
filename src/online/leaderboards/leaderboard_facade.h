#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "online/leaderboards/leaderboard.h"
#include "platform/base/run_local.h"

// Owns the leaderboards, which it adds as they are asked about, and the clock by which their cached rows age. It lasts
// for the run. A developer can switch on a panel for making requests by hand.
class LeaderboardFacade : public InitialisationObject {
 public:
  static inline RunLocal<bool> DO_SHOW_DEBUG_INTERFACE;

  static Handle<LeaderboardFacade> Instance() { return *_instance; }

  // See Leaderboard. Without a type they ask the active database, and without an id about the device's user.
  void getPosition(DatabaseType type, const std::string& name, const std::string& uniqueId, int count, bool friendsOnly,
                   LeaderboardCallback onSuccess, DatabaseCallback onFail);
  void getPosition(const std::string& name, const std::string& uniqueId, int count, bool friendsOnly,
                   LeaderboardCallback onSuccess, DatabaseCallback onFail);
  void getPosition(DatabaseType type, const std::string& name, int count, bool friendsOnly,
                   LeaderboardCallback onSuccess, DatabaseCallback onFail);
  void getPositions(DatabaseType type, const std::string& name, int start, int count, bool friendsOnly,
                    LeaderboardCallback onSuccess, DatabaseCallback onFail);
  void getPositions(const std::string& name, int start, int count, bool friendsOnly, LeaderboardCallback onSuccess,
                    DatabaseCallback onFail);

  // Lives as long as the facade.
  Leaderboard& getLeaderboard(DatabaseType type, const std::string& name, bool friendsOnly);
  // After a reply has been merged into its cache, and the caller answered.
  virtual void leaderboardUpdated(Leaderboard& /*leaderboard*/) {}

  // Both in ticks.
  int64_t _pCacheTimeout() const { return _timeout; }
  int64_t _pCurrentTicks() const { return _currentTicks; }

  void startInitialising() override;

 protected:
  void OnCreated() override;
  void Tick() override;
  void OnGUI() override;

 private:
  Leaderboard& addNewLeaderboard(DatabaseType type, const std::string& name, bool friendsOnly);

  // These are in leaderboard_facade_gui.cpp.
  void DrawDatabaseChoice();
  void DrawRequestSettings();
  void DrawRequestButtons();
  void DrawEntries() const;

  static inline RunLocal<Handle<LeaderboardFacade>> _instance;

  int _cacheTimeout = 300;  // seconds
  std::vector<std::shared_ptr<Leaderboard>> _leaderboards;
  int64_t _timeout = 0;
  int64_t _currentTicks = 0;

  // What the debug panel asks for, and its last answer.
  DatabaseType currentType = DatabaseType::VELTO;
  std::string leaderboardName = "Class1";
  bool doFriendsOnly = false;
  int startIdx = 0;
  int length = 5;
  LeaderboardEntries entries;

  VELTO_REFLECT(LeaderboardFacade, InitialisationObject, _cacheTimeout, _leaderboards)
};

// Has no behaviour. Scenes that name it still load.
class LeaderboardFacade_ZIMFAL : public Component {
  VELTO_REFLECT(LeaderboardFacade_ZIMFAL, Component)
};
