/*
 * Tells the facade which advert kinds three networks support. A kind that a class doesn't override
 * keeps the interface's answer of false. The cache and show calls are inherited with empty bodies,
 * so calling one for a supported kind has no effect.
 */
#pragma once

#include "online/ads/ad_manager_base.h"

// These state what each network offers. None has a connection to its network, so none shows an advert.

class ChartboostAdManager : public AdManagerBase {
 public:
  static constexpr char CONFIG_NAME[] = "chartboost";

  ChartboostAdManager() : AdManagerBase("Chartboost Ad Manager: ") {}

  void init() override { MarkInitialised("Chartboost AdManager: Initalised"); }
  bool _pDoesSupportInterstitial() const override { return true; }
  bool _pDoesSupportVideo() const override { return true; }
  bool _pDoesSupportMoreApps() const override { return true; }
};

// Video and more apps stay unsupported through the interface's defaults.
class AdMobAdManager : public AdManagerBase {
 public:
  static constexpr bool DO_ENABLE_ON_IOS = false;

  AdMobAdManager() : AdManagerBase("AdMob AdManager: ") {}

  void init() override { MarkInitialised("AdMob AdManager: Initialised"); }
  bool _pDoesSupportInterstitial() const override { return true; }
  bool _pDoesSupportBanner() const override { return true; }

  // Settings of the studio's account.
  std::string _interstitialUnitId;
  std::string _bannerUnitId;
};

// A concrete manager in spite of its leading I; the interface is AdManagerInterface.
class IAdManager : public AdManagerBase {
 public:
  IAdManager() : AdManagerBase("iAd AdManager: ") {}

  void init() override { MarkInitialised("iAd AdManager: Initialised"); }
  bool _pDoesSupportInterstitial() const override { return true; }
  bool _pDoesSupportBanner() const override { return true; }
};
