/*
 * Hands sign-in to the host's social layer, and swaps the game's keys for the service's own before
 * passing scores, achievements and leaderboards to inherited calls.
 */
#include "online/gameservices/game_center.h"

#include "platform/base/log.h"
#include "platform/host/host.h"

bool GameCenter::_pIsSignedIn() const { return Host::Current().social->IsAuthenticated(); }

void GameCenter::signIn(Callback onComplete) {
  // Raised before the call, so that an answer arriving inside it is not overwritten afterwards.
  _isSigningIn = true;
  Host::Current().social->Authenticate(
      Weakly(this, [this, onComplete](bool didSucceed) { EndSignIn(didSucceed, onComplete); }));
}

void GameCenter::signOut(Callback onComplete) {
  Log::Error("[GameCenter] Can not sign out of this service");
  if (onComplete) onComplete();
}

void GameCenter::openLeaderboardUI(const std::string& leaderboardKey) {
  OpenLeaderboard(UseLeaderboard(leaderboardKey));
}

void GameCenter::reportNewScore(const std::string& leaderboardKey, int score) {
  ReportScore(UseLeaderboard(leaderboardKey), score);
}

void GameCenter::reportAchievement(const std::string& achievementKey, float progress) {
  ReportProgress(LookUp(_achievementLookup, achievementKey, &VeltoKeyToGameCenterKey::_gameCenterKey), progress);
}

// The result refers to the member, so the next call changes what an earlier reference reads.
const std::string& GameCenter::UseLeaderboard(const std::string& key) {
  return _lastLeaderboardUsed = LookUp(_leaderboardLookup, key, &VeltoKeyToGameCenterKey::_gameCenterKey);
}
