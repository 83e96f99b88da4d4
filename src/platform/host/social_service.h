#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The player's account with a game service, which keeps scores and achievements and has screens for them. As it stands
// there is no such service: signing in fails at once, and the rest does nothing. Put a subclass into Host::social.
class SocialService {
 public:
  virtual ~SocialService() = default;

  // Answers once, on the main thread, inside the call or later.
  virtual void Authenticate(std::function<void(bool isSignedIn)> onComplete) { onComplete(false); }
  virtual bool IsAuthenticated() const { return false; }

  virtual void ShowLeaderboards() {}
  virtual void ShowAchievements() {}
  virtual void ReportScore(const std::string& /*leaderboardId*/, int64_t /*score*/) {}
  virtual void ReportProgress(const std::string& /*achievementId*/, double /*percent*/) {}
};
