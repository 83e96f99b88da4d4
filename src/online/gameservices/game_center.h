/*
 * Declares a game service that begins signing in when initialised, yet never reports itself as
 * initialising, so an owner polling that flag does not wait for the sign-in.
 */
#pragma once

#include "online/gameservices/social_game_service.h"
#include "platform/reflect/reflect.h"

// The game service whose account is the host's own. The GameServicesFacade owns it.
class GameCenter : public SocialGameService {
 public:
  struct VeltoKeyToGameCenterKey {
    std::string _veltoKey;
    std::string _gameCenterKey;

    VELTO_RECORD(VeltoKeyToGameCenterKey, _veltoKey, _gameCenterKey)
  };

  bool _pIsSignedIn() const override;
  bool _pIsSignOutSupported() const override { return false; }
  bool _pIsInitialising() const override { return false; }

  void initialise() override { signIn(nullptr); }
  void signIn(Callback onComplete) override;
  void signOut(Callback onComplete) override;

  void openLeaderboardUI(const std::string& leaderboardKey) override;
  void reportNewScore(const std::string& leaderboardKey, int score) override;
  void reportAchievement(const std::string& achievementKey, float progress) override;

 private:
  const std::string& UseLeaderboard(const std::string& key);

  // Both tables are searched by the game's key and yield the service's.
  std::vector<VeltoKeyToGameCenterKey> _achievementLookup;
  std::vector<VeltoKeyToGameCenterKey> _leaderboardLookup;
  // Keeps the last key looked up alive after the lookup, because UseLeaderboard returns a
  // reference to it.
  std::string _lastLeaderboardUsed;

  VELTO_RECORD(GameCenter, _achievementLookup, _leaderboardLookup)
};
