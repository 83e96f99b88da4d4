#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "devtools/logging/personal_logs.h"
#include "navigation/flow/location_handler.h"
#include "online/ads/ad_manager_interface.h"
#include "platform/base/run_local.h"

enum class SupportedAdManagers { DEBUG, CHARTBOOST, ADMOB, IAD };
VELTO_ENUM(SupportedAdManagers, DEBUG, CHARTBOOST, ADMOB, IAD)

// Pre-loads and shows adverts for the game and for the flow's locations, through every chosen network that offers the
// kind. The first one to wake lasts for the run.
class AdFacade : public InitialisationObject, public ILocationHandler {
 public:
  static constexpr char DISABLE_ADS_KEY[] = "AdFacade_DisableAds";

  // Keys of a flow location's data, whose values are advert locations. They are acted on in this order.
  static constexpr char CACHE_BANNER_FLOW_KEY[] = "CacheBannerLocation";
  static constexpr char SHOW_BANNER_FLOW_KEY[] = "ShowBannerLocation";
  static constexpr char CACHE_INTERSTITIAL_FLOW_KEY[] = "CacheInterstitialLocation";
  static constexpr char SHOW_INTERSTITIAL_FLOW_KEY[] = "ShowInterstitialLocation";
  static constexpr char CACHE_VIDEO_FLOW_KEY[] = "CacheVideoLocation";
  static constexpr char SHOW_VIDEO_FLOW_KEY[] = "ShowVideoLocation";
  static constexpr char CACHE_MORE_APPS_FLOW_KEY[] = "CacheMoreAppsLocation";
  static constexpr char SHOW_MORE_APPS_KEY[] = "ShowMoreAppsLocation";

  static Handle<AdFacade> Instance() { return *_instance; }
  static std::unique_ptr<AdManagerInterface> getAdManagerFromEnum(SupportedAdManagers kind);

  bool _pAreAdsDisabled() const { return _doDisableAds; }
  // Nothing turns them back on.
  void permanentlyDisableAdsOnThisDevice();

  // These do nothing for an empty location, or once adverts are off.
  void cacheInterstitial(const std::string& location);
  void showInterstitial(const std::string& location);
  void cacheBanner(const std::string& location);
  void showBanner(const std::string& location);
  void cacheVideo(const std::string& location);
  void showVideo(const std::string& location);

  // The page of the studio's other games is the same in every location. It and tracking go on when adverts are off.
  void cacheMoreApps(const std::string& location);
  void showMoreApps(const std::string& location);
  void trackEvent(const std::string& eventId);
  void trackEventWithMetadata(const std::string& eventId, const AdManagerInterface::Metadata& metadata);
  void trackEventWithValue(const std::string& eventId, float value);
  void trackEventWithValueAndMetadata(const std::string& eventId, float value,
                                      const AdManagerInterface::ValueMetadata& metadata);

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return -4; }
  void startInitialising() override;

  std::function<void(std::string_view message, const Trackable* context)> LOG = PersonalLogs::MagentaTagLog;

 protected:
  virtual void addAdManagers();

  void OnCreated() override;
  void OnQuit() override;

  std::vector<std::unique_ptr<AdManagerInterface>> _adManagers;

 private:
  bool AllowsAdAt(const std::string& location) const { return !_doDisableAds && !location.empty(); }
  template <class Operation, class... Args>
  void TellManagers(bool (AdManagerInterface::*doesSupport)() const, Operation operation, const Args&... args);

  static inline RunLocal<Handle<AdFacade>> _instance;

  std::vector<SupportedAdManagers> _adManagersToUse;
  bool _showAdOnQuit = true;
  bool _doDisableAds = false;

  VELTO_REFLECT(AdFacade, InitialisationObject, _adManagersToUse, _showAdOnQuit)
};
