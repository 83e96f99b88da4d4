/*
 * Turns advert and tracking requests into log lines, so that the game's calls can be followed
 * without a network. The overrides build a message from the call and its location or event id,
 * many of them through LogCall, and hand it to the private Log override, which decides whether it
 * is written.
 */
#pragma once

#include "online/ads/ad_manager_base.h"

// Supports every kind of advert, and logs each call in place of showing one.
class DebugAdManager : public AdManagerBase {
 public:
  DebugAdManager() : AdManagerBase("Debug AdManager: ") {}

  void init() override;

  bool _pDoesSupportInterstitial() const override { return true; }
  void cacheInterstitial(const std::string& location) override { LogCall("Cache interstitial", location); }
  void showInterstitial(const std::string& location) override { LogCall("Show interstitial", location); }

  bool _pDoesSupportVideo() const override { return true; }
  void cacheVideo(const std::string& location) override { LogCall("Cache video", location); }
  void showVideo(const std::string& location) override { LogCall("Show video", location); }

  bool _pDoesSupportBanner() const override { return true; }
  void cacheBanner(const std::string& location) override { LogCall("Cache banner", location); }
  void showBanner(const std::string& location) override { LogCall("Show banner", location); }

  bool _pDoesSupportMoreApps() const override { return true; }
  void cacheMoreApps() override { Log("Cache more apps"); }
  void showMoreApps() override { Log("Show more apps"); }

  bool _pDoesSupportTracking() const override { return true; }
  void trackEvent(const std::string& eventId) override { LogCall("Track event", eventId); }
  void trackEventWithMetadata(const std::string& eventId, const Metadata& metadata) override;
  void trackEventWithValue(const std::string& eventId, float value) override;
  void trackEventWithValueAndMetadata(const std::string& eventId, float value, const ValueMetadata& metadata) override;

  // Read afresh for each message, so a change takes effect at the next one. Set it before init,
  // whose announcement quotes the value.
  bool _doLogInRelease = true;

 private:
  // Private here, yet calls made through the base class still reach it, because it is virtual.
  void Log(std::string_view message) const override;
  void LogCall(std::string_view call, std::string_view subject) const;
};
