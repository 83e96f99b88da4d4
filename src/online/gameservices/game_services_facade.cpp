/*
 * Passes game service requests on to the active services, either to one by its index or to all in
 * turn. Reports and UI calls reach only a service that is signed in, and a null slot or an index
 * out of range is skipped silently. Signing in or out everywhere shares one job counter, so the
 * caller hears back once, after the last answer. Initialising starts the services together, and
 * Tick then polls until none is busy.
 */
#include "online/gameservices/game_services_facade.h"

#include <algorithm>

#include "core/util/job_counter.h"
#include "platform/base/log.h"

void GameServicesFacade::OnCreated() {
  InitialisationObject::OnCreated();
  *_instance = this;
  Owner().KeepAcrossScenes();
  init();
}

void GameServicesFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  setUpActiveGameServices();
  // With no services there is nothing to poll for, so the state finishes here without waiting for
  // a Tick.
  if (_activeGameServices.empty()) _currentState = InitialisationState::FINISHED;
  for (GameServiceInterface* service : _activeGameServices) {
    if (service) service->initialise();
  }
}

// Finished does not mean signed in: GameCenter never reports itself as initialising, so its
// sign-in may still be running.
void GameServicesFacade::Tick() {
  if (_currentState == InitialisationState::INITIALISING && !IsAny(&GameServiceInterface::_pIsInitialising)) {
    _currentState = InitialisationState::FINISHED;
  }
}

void GameServicesFacade::onSignInToServiceFinished(bool didSucceed) {
  Log::Message(Format("Sign in attempt finished. Did succeed? [{}]", didSucceed));
}

GameServiceInterface* GameServicesFacade::Service(int index) const {
  return index >= 0 && index < ServiceCount() ? _activeGameServices[index] : nullptr;
}

GameServiceInterface* GameServicesFacade::SignedInService(int index) const {
  GameServiceInterface* service = Service(index);
  return service && service->_pIsSignedIn() ? service : nullptr;
}

bool GameServicesFacade::IsAny(bool (GameServiceInterface::*isSo)() const) const {
  return std::ranges::any_of(_activeGameServices, [&](const auto* service) { return service && (service->*isSo)(); });
}

// The operation must run its callback once for each index, even for one it skips, or the whole
// never completes.
void GameServicesFacade::AwaitEveryService(void (GameServicesFacade::*operation)(int, Callback), Callback onComplete) {
  // Shared, because a service may answer long after this call. The call's own job keeps an early answer from ending it.
  const auto jobs = std::make_shared<VeltoEngine::JobCounter>(std::move(onComplete));
  jobs->BeginJob();
  for (int i = 0; i < ServiceCount(); ++i) {
    jobs->BeginJob();
    (this->*operation)(i, [jobs] { jobs->EndJob(); });
  }
  // If two services answer at once, the open jobs go 1, 2, 1, 2, 1 and reach 0 only here.
  jobs->EndJob();
}

void GameServicesFacade::signIn(Callback onComplete) {
  AwaitEveryService(&GameServicesFacade::signIn, std::move(onComplete));
}

void GameServicesFacade::signIn(int index, Callback onComplete) {
  GameServiceInterface* service = Service(index);
  // A service that is missing or already signed in completes at once, which keeps the shared count
  // balanced.
  if (service && !service->_pIsSignedIn()) return service->signIn(std::move(onComplete));
  if (onComplete) onComplete();
}

void GameServicesFacade::signOut(Callback onComplete) {
  AwaitEveryService(&GameServicesFacade::signOut, std::move(onComplete));
}

void GameServicesFacade::signOut(int index, Callback onComplete) {
  GameServiceInterface* service = SignedInService(index);
  if (service && service->_pIsSignOutSupported()) return service->signOut(std::move(onComplete));
  if (onComplete) onComplete();
}

void GameServicesFacade::reportNewScore(const std::string& key, int score) {
  for (int i = 0; i < ServiceCount(); ++i) reportNewScore(i, key, score);
}

// Nothing is queued: a score reported before the service has signed in is dropped.
void GameServicesFacade::reportNewScore(int index, const std::string& key, int score) {
  if (GameServiceInterface* service = SignedInService(index)) service->reportNewScore(key, score);
}

void GameServicesFacade::reportAchievement(const std::string& key, float progress) {
  for (int i = 0; i < ServiceCount(); ++i) reportAchievement(i, key, progress);
}

void GameServicesFacade::reportAchievement(int index, const std::string& key, float progress) {
  if (GameServiceInterface* service = SignedInService(index)) service->reportAchievement(key, progress);
}

void GameServicesFacade::showLeaderboardUI(const std::string& key) {
  for (int i = 0; i < ServiceCount(); ++i) showLeaderboardUI(i, key);
}

void GameServicesFacade::showLeaderboardUI(int index, const std::string& key) {
  if (GameServiceInterface* service = SignedInService(index)) service->openLeaderboardUI(key);
}

void GameServicesFacade::showAchievementUI() {
  for (int i = 0; i < ServiceCount(); ++i) showAchievementUI(i);
}

void GameServicesFacade::showAchievementUI(int index) {
  if (GameServiceInterface* service = SignedInService(index)) service->openAchievementsUI();
}
