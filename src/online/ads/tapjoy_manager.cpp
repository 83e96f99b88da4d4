/*
 * Turns the network's events into log lines, and balance responses and earned currency also into
 * currency for the game. Both of these go through PassOnCurrency, which ignores a repeat of the
 * last amount until a spend response, good or bad, resets _lastPointsSpent. A video ends in
 * EndVideo, whether an event or the built-in test ended it.
 */
#include "online/ads/tapjoy_manager.h"

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

void LogDebug(std::string_view message) {
  if (TapjoyManager::DO_DEBUG) Log::Message(Format("{}{}", TapjoyManager::LOG_PREFIX, message));
}

void LogView(std::string_view event, int viewType) { LogDebug(Format("{}, viewType: {}", event, viewType)); }

void LogBalance(std::string_view event, std::string_view currencyName, int balance) {
  LogDebug(Format("{}: currencyName: {}, balance: {}", event, currencyName, balance));
}

}  // namespace

void TapjoyManager::OnCreated() { LogDebug("Awaking and adding Tapjoy Events"); }
void TapjoyManager::OnDisabled() { LogDebug("Disabling and removing Tapjoy Events"); }
void TapjoyManager::OnPauseChanged(bool isPaused) { LogDebug(Format("Application Pause: {}", isPaused)); }

void TapjoyManager::OnFirstFrame() {
  *_instance = this;
  Owner().KeepAcrossScenes();
}

void TapjoyManager::Tick() {
  // This class never sets _isShowingVideo to true, so the test does nothing until a subclass does.
  if (_runVideoTest && _isShowingVideo) UpdateVideoTest();
  if (_isConnected) _pollTimer = _pollTimer < TAPJOY_CURRENCY_POLLING_TIME ? _pollTimer + Time::RealDelta() : 0;
}

void TapjoyManager::HandleConnectSuccess() {
  LogDebug("Handle Connect Success");
  _isConnected = true;
}

void TapjoyManager::HandleConnectFailure() { LogDebug("Handle Connect Failure"); }

void TapjoyManager::HandleViewWillOpen(int viewType) { LogView("HandleViewWillOpen", viewType); }
void TapjoyManager::HandleViewDidOpen(int viewType) { LogView("HandleViewDidOpen", viewType); }
void TapjoyManager::HandleViewWillClose(int viewType) { LogView("HandleViewWillClose", viewType); }
void TapjoyManager::HandleViewDidClose(int viewType) { LogView("HandleViewDidClose", viewType); }
void TapjoyManager::HandleShowOffers() { LogDebug("HandleShowOffers"); }
void TapjoyManager::HandleShowOffersFailure(const std::string& error) { LogDebug("HandleShowOffersFailure: " + error); }

// Only logged: unlike the balance response below, this balance is not passed on as a gain.
void TapjoyManager::HandleAwardCurrencyResponse(const std::string& currencyName, int balance) {
  LogBalance("HandleAwardCurrencySucceeded", currencyName, balance);
}

void TapjoyManager::HandleAwardCurrencyResponseFailure(const std::string& error) {
  LogDebug("HandleAwardCurrencyResponseFailure: " + error);
}

void TapjoyManager::HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance) {
  LogBalance("HandleGetCurrencyBalanceResponse", currencyName, balance);
  // The whole balance counts as gained, not its difference from an earlier one.
  PassOnCurrency(currencyName, balance,
                 "Not spending points as a spend points request for the same amount is in progress.");
}

void TapjoyManager::HandleGetCurrencyBalanceResponseFailure(const std::string& error) {
  LogDebug("HandleGetCurrencyBalanceResponseFailure: " + error);
}

void TapjoyManager::HandleEarnedCurrency(const std::string& currencyName, int amount) {
  LogDebug(Format("HandleEarnedCurrency: currencyName: {}, amount: {}", currencyName, amount));
  PassOnCurrency(currencyName, amount,
                 "Not spending points as a spend points request for the same ammount is in progress.");
}

void TapjoyManager::HandleSpendCurrencyResponse(const std::string& currencyName, int balance) {
  LogBalance("HandleSpendCurrencyResponse", currencyName, balance);
  _lastPointsSpent = NOTHING_SPENT;
}

void TapjoyManager::HandleSpendCurrencyResponseFailure(const std::string& error) {
  LogDebug("HandleSpendCurrencyResponseFailure: " + error);
  // A failure ends the wait too; otherwise later reports of the same amount would stay ignored.
  _lastPointsSpent = NOTHING_SPENT;
}

// Passes an amount on once per spending. If 50 is reported twice, the second is dropped; after a
// spend response 50 passes again. Amounts below 1 are dropped first, so NOTHING_SPENT, which is
// -1, can never match a real amount.
void TapjoyManager::PassOnCurrency(const std::string& currencyName, int amount, std::string_view repeatMessage) {
  if (amount < 1) return;
  if (amount == _lastPointsSpent) return LogDebug(repeatMessage);
  onCurrencyGained(currencyName, amount);
  // Set before the event is raised, so a listener that triggers another report of this amount
  // meets the check above.
  _lastPointsSpent = amount;
  _onPremiumCurrencyGained->Raise(currencyName, amount);
}

void TapjoyManager::showDirectPlayVideoAd(const VideoCallback&) { LogDebug("No direct play videos avalible."); }

void TapjoyManager::HandleVideoStart() { LogDebug("HandleVideoStarted"); }

void TapjoyManager::HandleVideoError(const std::string& status) {
  LogDebug("HandleVideoError, status: " + status);
  EndVideo(false);
}

void TapjoyManager::HandleVideoComplete() {
  LogDebug("HandleVideoComplete");
  EndVideo(true);
}

void TapjoyManager::EndVideo(bool didSucceed) {
  _isShowingVideo = false;
  // Calls a copy, because a callback that calls videoOver clears the member, which would destroy
  // the function while it runs.
  if (const VideoCallback onComplete = _onVideoCompleteCallback) onComplete(didSucceed);
  videoOver();
}

void TapjoyManager::UpdateVideoTest() {
  // Filling the timer and ending the video take separate frames: a step from 2.99 to 3.01 ends it
  // on the next Tick.
  if (_videoTestTImer < VIDEO_TEST_DELAY_TIME) {
    _videoTestTImer += Time::RealDelta();
  } else if (_doFailVideoTest) {
    HandleVideoError("TestError");
  } else {
    HandleVideoComplete();
  }
}
