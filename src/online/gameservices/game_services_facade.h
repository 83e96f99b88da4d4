#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "online/gameservices/game_center.h"
#include "online/gameservices/google_play_services.h"
#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "platform/content/text_resource.h"

// Passes sign-ins, scores and achievements on to the active game services: to one by its index, or to all. A service
// that is not signed in is told nothing. As a start-up job it waits for their initialising. It lasts for the run.
class GameServicesFacade : public InitialisationObject {
 public:
  using Callback = GameServiceInterface::Callback;

  // For a subclass to raise; the facade itself never does.
  static inline RunLocal<Event<>> onSignedInToService;

  static Handle<GameServicesFacade> Instance() { return *_instance; }

  // Whether it is so for any service.
  bool _pIsSignedIn() const { return IsAny(&GameServiceInterface::_pIsSignedIn); }
  bool _pIsSigningIn() const { return IsAny(&GameServiceInterface::_pIsSigningIn); }
  bool _pIsSignOutSupported() const { return IsAny(&GameServiceInterface::_pIsSignOutSupported); }

  // The callback runs once, after the last service has answered, and at once when there is nothing to do.
  void signIn(Callback onComplete);
  void signIn(int index, Callback onComplete);
  void signOut(Callback onComplete);
  void signOut(int index, Callback onComplete);

  void reportNewScore(const std::string& key, int score);
  void reportNewScore(int index, const std::string& key, int score);
  void reportAchievement(const std::string& key, float progress);
  void reportAchievement(int index, const std::string& key, float progress);
  void showLeaderboardUI(const std::string& key);
  void showLeaderboardUI(int index, const std::string& key);
  void showAchievementUI();
  void showAchievementUI(int index);

  // The services call this when an attempt ends.
  virtual void onSignInToServiceFinished(bool didSucceed);

  void startInitialising() override;

  GooglePlayServices _googlePlayServices;
  GameCenter _gameCenter;

 protected:
  virtual void init() {}
  virtual void setUpActiveGameServices() { _activeGameServices = {&_googlePlayServices}; }

  void OnCreated() override;
  void Tick() override;

  std::vector<GameServiceInterface*> _activeGameServices;

 private:
  int ServiceCount() const { return static_cast<int>(_activeGameServices.size()); }
  GameServiceInterface* Service(int index) const;
  GameServiceInterface* SignedInService(int index) const;
  bool IsAny(bool (GameServiceInterface::*isSo)() const) const;
  void AwaitEveryService(void (GameServicesFacade::*operation)(int, Callback), Callback onComplete);

  static inline RunLocal<Handle<GameServicesFacade>> _instance;

  std::shared_ptr<TextResource> _googlePlayXML;  // settings for a connection to that service

  VELTO_REFLECT(GameServicesFacade, InitialisationObject, _googlePlayServices, _gameCenter, _googlePlayXML)
};
