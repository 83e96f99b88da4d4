#pragma once

#include <functional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// Receives the events of the offer-wall network, logs them, and passes on the currency that the player earns. It has
// no connection to the network: a subclass that brings one calls the Handle methods. It lasts for the run.
class TapjoyManager : public Component {
 public:
  using VideoCallback = std::function<void(bool didSucceed)>;

  static constexpr bool DO_DEBUG = true;
  static constexpr char LOG_PREFIX[] = "TapjoyManager: ";
  static constexpr float TAPJOY_CURRENCY_POLLING_TIME = 10;  // real seconds, as is the next
  static constexpr float VIDEO_TEST_DELAY_TIME = 3;
  static constexpr char TAPJOY_DIRECT_PLAY_VIDEO[] = "AutoPlayVideo";
  static constexpr char TAPJOY_OFFERWALL[] = "Offerwall";

  // With the currency's name and the amount.
  static inline RunLocal<Event<const std::string&, int>> _onPremiumCurrencyGained;

  // From its first frame on.
  static Handle<TapjoyManager> Instance() { return *_instance; }

  bool _pIsConnected() const { return _isConnected; }
  bool _pIsDirectPlayVideoAvalible() const { return false; }
  // Never calls back, since there is no video to show. Ask first whether there is one.
  void showDirectPlayVideoAd(const VideoCallback& onComplete);
  void showOfferwall() {}
  void createNewDirectPlayplacement() {}
  void createOfferwallplacement() {}

  void HandleConnectSuccess();
  void HandleConnectFailure();

  void HandleViewWillOpen(int viewType);
  void HandleViewDidOpen(int viewType);
  void HandleViewWillClose(int viewType);
  void HandleViewDidClose(int viewType);
  void HandleShowOffers();
  void HandleShowOffersFailure(const std::string& error);

  void HandleAwardCurrencyResponse(const std::string& currencyName, int balance);
  void HandleAwardCurrencyResponseFailure(const std::string& error);
  void HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance);
  void HandleGetCurrencyBalanceResponseFailure(const std::string& error);
  void HandleEarnedCurrency(const std::string& currencyName, int amount);
  void HandleSpendCurrencyResponse(const std::string& currencyName, int balance);
  void HandleSpendCurrencyResponseFailure(const std::string& error);

  void HandleVideoStart();
  void HandleVideoError(const std::string& status);
  void HandleVideoComplete();
  void videoOver() { _onVideoCompleteCallback = nullptr; }

 protected:
  virtual void onCurrencyGained(const std::string& /*currencyName*/, int /*amount*/) {}

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnPauseChanged(bool isPaused) override;
  void Tick() override;

  // Settings for a connection.
  std::string _androidCurrencyId;
  std::string _iosCurrencyId;
  bool shouldPreload = false;
  bool contentIsReadyForPlacement = false;

  // A video that is showing ends by itself after the test delay.
  bool _runVideoTest = false;
  bool _doFailVideoTest = false;

  bool _isShowingVideo = false;
  VideoCallback _onVideoCompleteCallback;

 private:
  static constexpr int NOTHING_SPENT = -1;

  void PassOnCurrency(const std::string& currencyName, int amount, std::string_view repeatMessage);
  void EndVideo(bool didSucceed);
  void UpdateVideoTest();

  static inline RunLocal<Handle<TapjoyManager>> _instance;

  bool _isConnected = false;
  int _lastPointsSpent = NOTHING_SPENT;  // the network reports an amount again until it has confirmed the spending
  float _pollTimer = 0;
  float _videoTestTImer = 0;

  VELTO_REFLECT(TapjoyManager, Component, _androidCurrencyId, _iosCurrencyId, shouldPreload, _runVideoTest,
                _doFailVideoTest)
};
