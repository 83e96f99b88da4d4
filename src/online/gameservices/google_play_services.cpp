/*
 * Ends each sign-in or sign-out inside the call, and turns the game's own keys into the service's
 * identifiers before scores and achievements go on to the host.
 */
#include "online/gameservices/google_play_services.h"

#include "platform/base/log.h"

void GooglePlayServices::initialise() {
  _isInitilaising = true;
  signIn(nullptr);
}

void GooglePlayServices::signIn(Callback onComplete) {
  // Cleared before EndSignIn, so that the facade and the callback no longer find the service
  // initialising.
  _isInitilaising = false;
  EndSignIn(false, onComplete);
}

void GooglePlayServices::signOut(Callback onComplete) {
  if (onComplete) onComplete();
}

void GooglePlayServices::openLeaderboardUI(const std::string& leaderboardKey) {
  OpenLeaderboard(LookUp(_leaderboardLookup, leaderboardKey, &KeyToKey::_GPGKey));
}

void GooglePlayServices::reportNewScore(const std::string& leaderboardKey, int score) {
  // A key without a pair gives an empty identifier. It is still logged, but ReportScore drops it.
  const std::string identifier = LookUp(_leaderboardLookup, leaderboardKey, &KeyToKey::_GPGKey);
  Log::Message(Format("GooglePlayServices: Reporting new score [{}], score [{}]", identifier, score));
  ReportScore(identifier, score);
}

void GooglePlayServices::reportAchievement(const std::string& achievementKey, float progress) {
  const std::string identifier = LookUp(_achievementLookup, achievementKey, &KeyToKey::_GPGKey);
  Log::Message(Format("GooglePlayServices: Reporting achievement [{}]", identifier));
  ReportProgress(identifier, progress);
}
