#pragma once

#include <functional>
#include <string>

// A service that signs the player in and keeps their scores and achievements. Keys are the game's own: each service
// maps them to its identifiers, and reports nothing for a key that it does not know.
class GameServiceInterface {
 public:
  // Runs once, however the attempt ends. It may be empty.
  using Callback = std::function<void()>;

  virtual ~GameServiceInterface() = default;

  virtual bool _pIsSignedIn() const = 0;
  virtual bool _pIsSigningIn() const = 0;
  virtual bool _pIsSignOutSupported() const = 0;
  virtual bool _pIsInitialising() const = 0;

  virtual void initialise() = 0;
  virtual void signIn(Callback onComplete) = 0;
  virtual void signOut(Callback onComplete) = 0;

  virtual void openAchievementsUI() = 0;
  virtual void openLeaderboardUI(const std::string& leaderboardKey) = 0;
  virtual void reportNewScore(const std::string& leaderboardKey, int score) = 0;
  // The progress runs from 0 to 1.
  virtual void reportAchievement(const std::string& achievementKey, float progress) = 0;
};
