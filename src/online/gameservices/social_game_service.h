#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "online/gameservices/game_service_interface.h"
#include "platform/base/trackable.h"

// What the game services have in common: their reports and screens go through the host's SocialService.
class SocialGameService : public GameServiceInterface, public Trackable {
 public:
  bool _pIsSigningIn() const final { return _isSigningIn; }
  void openAchievementsUI() final;

 protected:
  // The identifier in the first pair with that key; empty without one.
  template <class Pair>
  static std::string LookUp(const std::vector<Pair>& table, const std::string& key, std::string Pair::*identifier) {
    const auto found = std::ranges::find(table, key, &Pair::_veltoKey);
    return found == table.end() ? "" : *found.*identifier;
  }

  static void OpenLeaderboard(const std::string& identifier);
  static void ReportScore(const std::string& identifier, int score);
  static void ReportProgress(const std::string& identifier, float progress);

  void EndSignIn(bool didSucceed, const Callback& onComplete);

  bool _isSigningIn = false;
};
