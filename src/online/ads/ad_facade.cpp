/*
 * Passes each advert or tracking request on to the ad managers that are ready and support it.
 * Requests come from direct calls and from the flow: startInitialising() registers for location
 * changes and builds the managers, and ChangeLocation() turns keys in a location's data into calls
 * of the same public methods. TellManagers() then picks the receivers. The stored disable key is
 * looked up on creation and stops banner, interstitial and video requests.
 */
#include "online/ads/ad_facade.h"

#include "navigation/flow/flow_facade.h"
#include "online/ads/debug_ad_manager.h"
#include "online/ads/network_ad_managers.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"

namespace {

using Manager = AdManagerInterface;

// ChangeLocation() walks this table from top to bottom, and each cache entry stands before its
// show entry, so a location that names both caches first. A further key needs a pair here and a
// method that takes the location string.
constexpr std::pair<const char*, void (AdFacade::*)(const std::string&)> FLOW_OPERATIONS[] = {
    {AdFacade::CACHE_BANNER_FLOW_KEY, &AdFacade::cacheBanner},
    {AdFacade::SHOW_BANNER_FLOW_KEY, &AdFacade::showBanner},
    {AdFacade::CACHE_INTERSTITIAL_FLOW_KEY, &AdFacade::cacheInterstitial},
    {AdFacade::SHOW_INTERSTITIAL_FLOW_KEY, &AdFacade::showInterstitial},
    {AdFacade::CACHE_VIDEO_FLOW_KEY, &AdFacade::cacheVideo},
    {AdFacade::SHOW_VIDEO_FLOW_KEY, &AdFacade::showVideo},
    {AdFacade::CACHE_MORE_APPS_FLOW_KEY, &AdFacade::cacheMoreApps},
    {AdFacade::SHOW_MORE_APPS_KEY, &AdFacade::showMoreApps}};

}  // namespace

std::unique_ptr<AdManagerInterface> AdFacade::getAdManagerFromEnum(SupportedAdManagers kind) {
  switch (kind) {
    case SupportedAdManagers::CHARTBOOST: return std::make_unique<ChartboostAdManager>();
    case SupportedAdManagers::ADMOB: return std::make_unique<AdMobAdManager>();
    case SupportedAdManagers::IAD: return std::make_unique<IAdManager>();
    // DEBUG leaves the switch, so it shares the debug manager with any value outside the enum.
    case SupportedAdManagers::DEBUG: break;
  }
  return std::make_unique<DebugAdManager>();
}

void AdFacade::OnCreated() {
  // A later facade destroys its object and returns before it can replace the instance or run the
  // base class's set-up.
  if (Instance()) return Owner().Destroy();
  *_instance = this;
  Owner().KeepAcrossScenes();
  // The key's presence is what counts, not its value: a stored 0 would disable adverts too.
  _doDisableAds = Preferences::HasKey(DISABLE_ADS_KEY);
  InitialisationObject::OnCreated();
}

void AdFacade::OnQuit() {
  // Goes through the same check as other interstitials, so none is requested on quitting once
  // adverts are off.
  if (_showAdOnQuit) showInterstitial("Quit");
}

void AdFacade::startInitialising() {
  LOG("AD FACADE: Initialise Advert Facade", &Owner());
  _currentState = InitialisationState::INITIALISING;
  FlowFacade::AddLocationHandler(this);
  addAdManagers();
  for (const auto& manager : _adManagers) manager->init();
  // Says that init() has been called on each manager, not that each is ready; TellManagers() asks
  // about that on every request.
  _currentState = InitialisationState::FINISHED;
}

void AdFacade::addAdManagers() {
  if (_adManagersToUse.empty()) LOG("No ad managers defined in Ad Facade.", &Owner());
  for (const SupportedAdManagers kind : _adManagersToUse) _adManagers.push_back(getAdManagerFromEnum(kind));
}

void AdFacade::ChangeLocation(const std::string&, std::string& current, const std::string&, const JsonNode&,
                              const JsonNode& currentLocationData) {
  LOG(Format("AD FACADE: Checking Ads for location [{}]", current), &Owner());
  if (!currentLocationData.Is(JsonType::Object)) return;
  for (const auto& [key, operation] : FLOW_OPERATIONS) {
    // A key that is absent gives a node that tests false, and its operation is skipped.
    if (const JsonNode location = currentLocationData.Find(key)) (this->*operation)(location.ToString());
  }
}

void AdFacade::permanentlyDisableAdsOnThisDevice() {
  _doDisableAds = true;
  // The flag above serves the current run; OnCreated() looks for this key in later ones.
  Preferences::SetInt(DISABLE_ADS_KEY, true);
}

template <class Operation, class... Args>
void AdFacade::TellManagers(bool (Manager::*doesSupport)() const, Operation operation, const Args&... args) {
  // The request goes to every match, not just the first: two ready managers that support banners
  // are both told to show one. A manager that is not ready misses the request, as nothing is
  // queued.
  for (const auto& manager : _adManagers) {
    if (manager->_pIsInitialised() && std::invoke(doesSupport, manager)) std::invoke(operation, manager, args...);
  }
}

void AdFacade::cacheInterstitial(const std::string& location) {
  if (AllowsAdAt(location)) TellManagers(&Manager::_pDoesSupportInterstitial, &Manager::cacheInterstitial, location);
}

void AdFacade::showInterstitial(const std::string& location) {
  if (!AllowsAdAt(location)) return;
  LOG("SHOW INTERSTITIAL: " + location, &Owner());
  TellManagers(&Manager::_pDoesSupportInterstitial, &Manager::showInterstitial, location);
}

void AdFacade::cacheBanner(const std::string& location) {
  if (AllowsAdAt(location)) TellManagers(&Manager::_pDoesSupportBanner, &Manager::cacheBanner, location);
}

void AdFacade::showBanner(const std::string& location) {
  if (!AllowsAdAt(location)) return;
  LOG("SHOW BANNER: " + location, &Owner());
  TellManagers(&Manager::_pDoesSupportBanner, &Manager::showBanner, location);
}

void AdFacade::cacheVideo(const std::string& location) {
  if (AllowsAdAt(location)) TellManagers(&Manager::_pDoesSupportVideo, &Manager::cacheVideo, location);
}

void AdFacade::showVideo(const std::string& location) {
  if (!AllowsAdAt(location)) return;
  LOG("SHOW VIDEO: " + location, &Owner());
  TellManagers(&Manager::_pDoesSupportVideo, &Manager::showVideo, location);
}

// The location is unused; the parameter gives the method the signature that FLOW_OPERATIONS calls
// for.
void AdFacade::cacheMoreApps(const std::string&) {
  TellManagers(&Manager::_pDoesSupportMoreApps, &Manager::cacheMoreApps);
}

void AdFacade::showMoreApps(const std::string&) {
  LOG("SHOW MORE APPS", &Owner());
  TellManagers(&Manager::_pDoesSupportMoreApps, &Manager::showMoreApps);
}

void AdFacade::trackEvent(const std::string& eventId) {
  if (!eventId.empty()) TellManagers(&Manager::_pDoesSupportTracking, &Manager::trackEvent, eventId);
}

void AdFacade::trackEventWithMetadata(const std::string& eventId, const Manager::Metadata& metadata) {
  if (eventId.empty()) return;
  TellManagers(&Manager::_pDoesSupportTracking, &Manager::trackEventWithMetadata, eventId, metadata);
}

void AdFacade::trackEventWithValue(const std::string& eventId, float value) {
  if (!eventId.empty()) TellManagers(&Manager::_pDoesSupportTracking, &Manager::trackEventWithValue, eventId, value);
}

void AdFacade::trackEventWithValueAndMetadata(const std::string& eventId, float value,
                                              const Manager::ValueMetadata& metadata) {
  if (eventId.empty()) return;
  TellManagers(&Manager::_pDoesSupportTracking, &Manager::trackEventWithValueAndMetadata, eventId, value, metadata);
}
