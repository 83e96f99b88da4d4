/*
 * Checks how the advert facade passes calls on to its managers, and how the offer wall reports
 * currency and test videos. The debug managers log what they are told, so the log serves as the
 * record of calls. Taking messages also empties that record, so a check sees what came since the
 * last one, and the order of taking and starting matters. The facade is found through its static
 * instance, which one test relies on to show that the first one stays.
 */
#include "navigation/flow/flow_facade.h"
#include "online/ads/ad_facade.h"
#include "online/ads/debug_ad_manager.h"
#include "online/ads/tapjoy_manager.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BannerlessManager : public DebugAdManager {
  bool _pDoesSupportBanner() const override { return false; }
};

// Without the work of init it does not count as initialised, so a call that reached it would add a
// line to the log that no test expects.
class SleepingManager : public DebugAdManager {
  void init() override {}
};

// Fills the list in code, because neither of these managers has a name that the scene's list could
// use.
class MixedAdFacade : public AdFacade {
  void addAdManagers() override {
    _adManagers.push_back(std::make_unique<BannerlessManager>());
    _adManagers.push_back(std::make_unique<SleepingManager>());
  }
};

class AdsTest : public RunTest {
 protected:
  // The managers are the inside of a JSON list, so each name keeps its quotes. The messages of
  // starting up are thrown away, and the result is the current instance, which may be an earlier
  // facade than the one just loaded.
  AdFacade& Start(std::string_view managers = R"("DEBUG", "CHARTBOOST", "ADMOB", "IAD")") {
    LoadScene(Format(R"([{{"name": "Ads", "components": {{"AdFacade": {{"adManagersToUse": [{}]}}}}}}])", managers));
    Step(2);
    TakeMessages();
    return *AdFacade::Instance();
  }

  // What the debug managers were told since the last time.
  std::vector<std::string> TakeCalls() {
    constexpr std::string_view PREFIX = "Debug AdManager: ";
    std::vector<std::string> calls;
    for (const std::string& message : TakeMessages()) {
      // The other managers log under prefixes of their own, so with the default list one call
      // gives one line here and not four.
      if (message.starts_with(PREFIX)) calls.push_back(message.substr(PREFIX.size()));
    }
    return calls;
  }
};

TEST_F(AdsTest, ALocationsAdvertsComeInAFixedOrder) {
  // The keys stand in the reverse of the expected order, which shows that the order in the
  // document does not count. For each kind the caching comes before the showing.
  content.Write("texts/flow.json", R"({"StartLocation": "Title",
    "Title": {"links": [{"link": "Go", "location": "Menu"}]},
    "Menu": {"ShowMoreAppsLocation": "", "CacheMoreAppsLocation": "", "ShowVideoLocation": "f", "CacheVideoLocation": "e",
             "ShowInterstitialLocation": "d", "CacheInterstitialLocation": "c", "ShowBannerLocation": "b",
             "CacheBannerLocation": "a"}})");
  // Loaded before Start, which adds its scene to this one and then clears the log, so that only
  // the link below is recorded.
  LoadScene(R"([{"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow"}}}])");
  Start();
  ASSERT_TRUE(Get<FlowFacade>("Flow").FollowLink("Go"));
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Cache banner 'a' ", "Show banner 'b' ", "Cache interstitial 'c' ", "Show interstitial 'd' ",
                          "Cache video 'e' ", "Show video 'f' ", "Cache more apps", "Show more apps"));
}

TEST_F(AdsTest, OnlyInitialisedManagersOfTheKindAreTold) {
  auto& ads = Add<MixedAdFacade>();
  Step(2);
  TakeCalls();
  // Neither manager may take this: one does not support banners, and the other is not initialised.
  ads.showBanner("Top");
  ads.showInterstitial("");
  ads.trackEvent("");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  ads.showVideo("End");
  ads.trackEventWithValue("coins", 2.5f);
  // One line for each call, though there are two managers: the sleeping one stays silent.
  EXPECT_THAT(TakeCalls(), ElementsAre("Show video 'End' ", "Track event with value 'coins' '2.5'"));
}

TEST_F(AdsTest, SwitchingOffLastsButSparesMoreAppsAndTracking) {
  Start().permanentlyDisableAdsOnThisDevice();
  // The first round uses the facade that was switched off, the second a new one after a restart,
  // so the setting must have been stored. The instance is fetched anew in each round, as the old
  // one does not outlive the restart.
  for (int run = 0; run < 2; ++run) {
    AdFacade& ads = *AdFacade::Instance();
    for (const auto operation :
         {&AdFacade::cacheBanner, &AdFacade::showBanner, &AdFacade::cacheInterstitial, &AdFacade::showInterstitial,
          &AdFacade::cacheVideo, &AdFacade::showVideo, &AdFacade::showMoreApps, &AdFacade::trackEvent}) {
      (ads.*operation)("x");
    }
    Restart();
    // Has to come before Start, which clears the log. Of the eight operations just these two get
    // through.
    EXPECT_THAT(TakeCalls(), ElementsAre("Show more apps", "Track event 'x' "));
    Start();
  }
}

TEST_F(AdsTest, TheFirstFacadeStaysAndShowsAnAdvertOnQuitting) {
  const AdFacade& first = Start(R"("DEBUG", "DEBUG")");
  EXPECT_EQ(&Start(), &first);
  EXPECT_EQ(Scene::FindAll<AdFacade>().size(), 1u);
  Quit();
  // Two lines, because the first facade has two debug managers. The list of the second facade
  // names just one, so a single line would mean that the wrong facade had stayed.
  EXPECT_THAT(TakeCalls(), ElementsAre("Show interstitial 'Quit' ", "Show interstitial 'Quit' "));
}

TEST_F(AdsTest, FreezingIsLoggedOnlyAsAChangeToAnInitialisedManager) {
  const auto manager = AdFacade::getAdManagerFromEnum(SupportedAdManagers::CHARTBOOST);
  // This freeze is kept but not logged, as the manager is not initialised yet. The first true in
  // the loop is therefore no change, false logs UnFreeze, the next true logs Freeze, and the last
  // one is again no change.
  manager->_pIsFrozen(true);
  manager->init();
  for (const bool isFrozen : {true, false, true, true}) manager->_pIsFrozen(isFrozen);
  EXPECT_THAT(TakeMessages(), ElementsAre("Chartboost AdManager: Initalised", "Chartboost Ad Manager: UnFreeze",
                                          "Chartboost Ad Manager: Freeze"));
}

class ConnectedOfferWall : public TapjoyManager {
 public:
  // Puts the wall into the state of a running test video by setting its fields, so no connection
  // is needed. The callback is moved in and belongs to the wall from then on.
  void ShowTestVideo(bool shouldFail, VideoCallback onComplete) {
    _runVideoTest = _isShowingVideo = true;
    _doFailVideoTest = shouldFail;
    _onVideoCompleteCallback = std::move(onComplete);
  }
};

TEST_F(AdsTest, AnAmountIsPassedOnOnceUntilItsSpendingIsAnswered) {
  auto& wall = Add<TapjoyManager>();
  std::vector<int> gains;
  TapjoyManager::_onPremiumCurrencyGained->Add([&](const std::string&, int amount) { gains.push_back(amount); });
  // The first 40 is passed on. The 0 is no gain and does not make the wall forget the 40, so the
  // third answer counts as the same amount.
  for (const int balance : {40, 0, 40}) wall.HandleGetCurrencyBalanceResponse("Gems", balance);
  EXPECT_THAT(TakeMessages(), Contains(HasSubstr("same amount")));
  // An answer to spending clears the remembered amount, so the next 40 is a gain again, the one
  // after it is a repeat, and 5 is new. A failed spending clears it too, which lets the second 5
  // through.
  wall.HandleSpendCurrencyResponse("Gems", 0);
  for (const int amount : {40, 40, 5}) wall.HandleEarnedCurrency("Gems", amount);
  wall.HandleSpendCurrencyResponseFailure("busy");
  wall.HandleEarnedCurrency("Gems", 5);
  EXPECT_THAT(gains, ElementsAre(40, 40, 5, 5));
}

TEST_F(AdsTest, ATestVideoEndsOnceAfterThreeRealSeconds) {
  // With the scale at 0 no scaled time passes, so the video can end only if it counts real time.
  Time::SetScale(0);
  for (const bool shouldFail : {false, true}) {
    auto& wall = Add<ConnectedOfferWall>();
    std::vector<bool> results;
    wall.ShowTestVideo(shouldFail, [&](bool didSucceed) { results.push_back(didSucceed); });
    StepFor(2.9);
    EXPECT_THAT(results, IsEmpty());
    StepFor(0.5);
    // The video has ended by itself at 3 s, so this late report must not call the callback a
    // second time.
    wall.HandleVideoComplete();
    EXPECT_THAT(results, ElementsAre(!shouldFail));
  }
}

}  // namespace
