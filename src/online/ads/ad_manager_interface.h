#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"

// One advert network. The AdFacade owns it, and once it is initialised asks it only for the kinds that it supports.
// A location names the place in the game where an advert is shown.
class AdManagerInterface {
 public:
  using Metadata = OrderedMap<std::string, std::string>;
  using ValueMetadata = OrderedMap<std::string, Value>;

  virtual ~AdManagerInterface() = default;

  virtual bool _pIsInitialised() const = 0;
  // Only a note for the network: a frozen manager is still asked for adverts.
  virtual bool _pIsFrozen() const = 0;
  virtual void _pIsFrozen(bool isFrozen) = 0;
  virtual void init() = 0;

  virtual bool _pDoesSupportInterstitial() const { return false; }
  virtual void cacheInterstitial(const std::string& /*location*/) {}
  virtual void showInterstitial(const std::string& /*location*/) {}

  virtual bool _pDoesSupportVideo() const { return false; }
  virtual void cacheVideo(const std::string& /*location*/) {}
  virtual void showVideo(const std::string& /*location*/) {}

  virtual bool _pDoesSupportBanner() const { return false; }
  virtual void cacheBanner(const std::string& /*location*/) {}
  virtual void showBanner(const std::string& /*location*/) {}

  virtual bool _pDoesSupportMoreApps() const { return false; }
  virtual void cacheMoreApps() {}
  virtual void showMoreApps() {}

  virtual bool _pDoesSupportTracking() const { return false; }
  virtual void trackEvent(const std::string& /*eventId*/) {}
  virtual void trackEventWithMetadata(const std::string& /*eventId*/, const Metadata&) {}
  virtual void trackEventWithValue(const std::string& /*eventId*/, float /*value*/) {}
  virtual void trackEventWithValueAndMetadata(const std::string& /*eventId*/, float /*value*/, const ValueMetadata&) {}
};
