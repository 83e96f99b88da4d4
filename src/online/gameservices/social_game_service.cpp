/*
 * Passes scores, progress and screens to the host's social service, and closes a sign-in attempt
 * by telling first the facade, then the caller.
 */
#include "online/gameservices/social_game_service.h"

#include "online/gameservices/game_services_facade.h"
#include "platform/host/host.h"

void SocialGameService::openAchievementsUI() { Host::Current().social->ShowAchievements(); }

// The host has no screen for a single board, so only a request for none in particular opens anything.
void SocialGameService::OpenLeaderboard(const std::string& identifier) {
  if (identifier.empty()) Host::Current().social->ShowLeaderboards();
}

void SocialGameService::ReportScore(const std::string& identifier, int score) {
  if (!identifier.empty()) Host::Current().social->ReportScore(identifier, score);
}

void SocialGameService::ReportProgress(const std::string& identifier, float progress) {
  // Progress is a fraction and the host gets a percentage: 0.25 becomes 25, and 1.5 is held to
  // 100.
  if (!identifier.empty()) Host::Current().social->ReportProgress(identifier, std::clamp(progress, 0.0f, 1.0f) * 100);
}

void SocialGameService::EndSignIn(bool didSucceed, const Callback& onComplete) {
  // Cleared first, so whoever is told below finds no attempt under way.
  _isSigningIn = false;
  if (const auto facade = GameServicesFacade::Instance()) facade->onSignInToServiceFinished(didSucceed);
  if (onComplete) onComplete();
}
