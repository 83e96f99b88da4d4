#pragma once

#include "online/gameservices/social_game_service.h"
#include "platform/reflect/reflect.h"

// The game service that is active by default. It has no connection to its network, so every attempt to sign in fails
// inside the call. The GameServicesFacade owns it.
class GooglePlayServices : public SocialGameService {
 public:
  struct KeyToKey {
    std::string _veltoKey;
    std::string _GPGKey;

    VELTO_RECORD(KeyToKey, _veltoKey, _GPGKey)
  };

  bool _pIsSignedIn() const override { return false; }
  bool _pIsSignOutSupported() const override { return true; }
  bool _pIsInitialising() const override { return _isInitilaising; }

  void initialise() override;
  void signIn(Callback onComplete) override;
  void signOut(Callback onComplete) override;

  void openLeaderboardUI(const std::string& leaderboardKey) override;
  void reportNewScore(const std::string& leaderboardKey, int score) override;
  void reportAchievement(const std::string& achievementKey, float progress) override;

 private:
  std::vector<KeyToKey> _achievementLookup;
  std::vector<KeyToKey> _leaderboardLookup;
  bool _isInitilaising = false;

  VELTO_RECORD(GooglePlayServices, _achievementLookup, _leaderboardLookup)
};
