/*
 * Loads a tracking configuration through a small scene and checks what the facade makes its
 * trackers emit: scripts for the page, or messages, warnings and errors in the log. Start writes
 * the JSON files, loads the scene, where initDepends sets the order Json, Tracking, Flow, and
 * steps until they are up. The fixture collects page scripts through a host callback, and
 * TakeScripts empties the collection, so a test sees what came since its last call.
 */
#include "online/tracking/tracking_facade.h"

#include "core/data/json/json_access.h"
#include "devtools/logging/personal_logs.h"
#include "navigation/flow/flow_facade.h"
#include "online/tracking/flurry_tracker.h"
#include "platform/base/scope_exit.h"
#include "platform/host/host.h"
#include "support/run_test.h"

using namespace testing;

namespace {

// The members of an object without its outer braces, which Start adds along with the tracker list.
// A parameter's data is looked up in trackingData, where dress gives pink; 7 is no key there and
// is sent as it stands. The entry other lacks the parameter type and is not sent.
constexpr char METRICS[] = R"(
  "gameId": "wish",
  "events": {"Win": "won", "Level": "TRACKING_VAR"},
  "trackingData": {"dress": "pink"},
  "metrics": {
    "Title:Shown": {"type": "pageview", "worn": {"type": "parameter", "data": "dress", "label": "wornLabel"},
                    "fixed": {"type": "parameter", "data": "7"}, "other": {"data": "dress"}},
    "Stopped": {"timer": "Stop", "worn": {"type": "parameter", "data": "dress"}},
    "Garden": {"level": "The Garden", "event": "win", "name": "Taps", "timer": true},
    "Odd": {"level": "Hall", "event": "nap"},
    "Scalar": 3})";

class TrackingFacadeTest : public RunTest {
 protected:
  TrackingFacade& Start(const std::string& trackers, const std::string& configuration = METRICS) {
    Host::Current().evaluatePageScript = [this](const std::string& script) { scripts.push_back(script); };
    content.Write("texts/trackingMetrics.json", Format(R"({{{}, "Trackers": [{}]}})", configuration, trackers));
    content.Write("texts/keys.json", R"({"googlePlay": {"API_Key": "store", "default": {"API_Key": "usual"}}})");
    content.Write("texts/flow.json", R"({"StartLocation": "Splash", "Title": {"logMetric": "Title:Shown"},
                                         "Splash": {"links": [{"link": "Next", "location": "Title"}]}})");
    LoadScene(R"([
      {"name": "Json", "components": {"TextLoaderBehaviour": {}, "JsonLoader": {"json": ["trackingMetrics", "keys"]}}},
      {"name": "Tracking", "components": {"TrackingFacade": {"initDepends": ["/Json"]}}},
      {"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow", "initDepends": ["/Tracking"]}}}])");
    Step(10);
    TakeMessages();
    return Get<TrackingFacade>("Tracking");
  }

  // Quitting can still send scripts through the callback, which writes to the fixture's scripts.
  // That member is destroyed before the base class, so the run has to end here.
  ~TrackingFacadeTest() override { Quit(); }

  std::vector<std::string> TakeScripts() { return std::exchange(scripts, {}); }

  std::vector<std::string> scripts;
};

TEST_F(TrackingFacadeTest, FlowLocationsReachThePage) {
  // Three unusable entries, an unknown class, an object without one and a number, do not keep the
  // fourth tracker from starting.
  TrackingFacade& tracking = Start(R"({"className": "Nobody"}, {"x": 1}, 5, {"className": "GaTracker"})");
  EXPECT_THAT(TakeWarnings(), OneWith("tracker type not supported:Nobody"));
  TakeScripts();
  tracking.SetMetricData("dress", "blue");
  // hat is not in trackingData, so setting it adds nothing, while dress takes its new value.
  tracking.SetMetricData("hat", "tall");
  EXPECT_EQ(tracking.GetMetricData("hat"), std::nullopt);

  // Entering Title reports the location first, then its logMetric: the page view with the colon
  // turned into a space, an event for each parameter sent, and last the metric itself.
  Get<FlowFacade>("Flow").FollowLink("Next");
  EXPECT_THAT(TakeScripts(),
              ElementsAre("_gaq.push(['_trackPageview', '/Title']);", "_gaq.push(['_trackEvent', 'Flow', 'Title']);",
                          "_gaq.push(['_trackPageview', '/Title Shown']);",
                          "_gaq.push(['_trackEvent', 'Title:Shown', 'worn', 'blue']);",
                          "_gaq.push(['_trackEvent', 'Title:Shown', 'fixed', '7']);",
                          "_gaq.push(['_trackEvent', 'Title:Shown']);"));

  tracking.LogCustomMetric("Unknown");
  EXPECT_THAT(TakeErrors(), OneWith("does not contain key looked for: Unknown"));
  // Quotes, backslashes and line breaks are escaped, so the text stays inside its script string.
  tracking.LogParameterMetric("a'); evil('", {{"back\\", "\"two\"\r\nlines"}});
  EXPECT_THAT(TakeScripts(),
              ElementsAre(R"(_gaq.push(['_trackEvent', 'a\'); evil(\'', 'back\\', '\"two\"\r\nlines']);)"));
}

TEST_F(TrackingFacadeTest, TheGameTrackerHearsEventsAndSessions) {
  const auto call = [](const std::string& text) {
    return "if ( typeof gameTracking != 'undefined' ) gameTracking." + text;
  };
  TrackingFacade& tracking = Start(R"({"className": "RundmarkTracker"})");
  EXPECT_THAT(TakeScripts(),
              ElementsAre(call("Progress.startGame('wish');"), call("CustomEvents.createReportingEvent('won');"),
                          call("CustomEvents.createReportingEvent('TRACKING_VAR');")));
  tracking.LogEvent("Win");
  // The value TRACKING_VAR makes the event's own name the base and appends the argument: Level and
  // 3 give Level3. The two calls with nothing to append raise Level once between them, and Unknown
  // raises nothing.
  tracking.LogEvent("Level", "3");
  tracking.LogEvent("Level", "");
  tracking.LogEvent("Level");
  tracking.LogEvent("Unknown");
  tracking.LogProgress("Queen's room");
  EXPECT_THAT(
      TakeScripts(),
      ElementsAre(call("CustomEvents.raise('won', 1);"), call("CustomEvents.raise('Level3', 1);"),
                  call("CustomEvents.raise('Level', 1);"), call("Progress.registerGameProgress('Queen\\'s room');")));
  Engine::Current().SetPaused(true);
  Engine::Current().SetPaused(false);
  Quit();
  // Pausing, resuming and quitting give three endGame calls in total.
  EXPECT_EQ(TakeScripts(), std::vector(3, call("Progress.endGame();")));
}

TEST_F(TrackingFacadeTest, TheDebugTrackerWritesLevelMetrics) {
  TrackingFacade& tracking = Start(R"({"className": "DebugTracker", "logInRelease": true})");
  TakeWarnings();
  tracking.LogLevelMetric("Garden");
  tracking.LogLevelCounterMetric("Garden");
  tracking.LogLevelRangedMetric("Garden", 12);
  tracking.LogLevelAverageMetric("Garden", 1.5);
  // The metric's event win is matched to Win in spite of its case, and the space in The Garden
  // becomes a hyphen.
  EXPECT_THAT(TakeMessages(), ElementsAre(EndsWith("</color>Tracking: Win The-Garden"),
                                          "Tracking: LevelCounterMetric Taps The-Garden timer: True",
                                          "Tracking: LevelRangedMetric Taps The-Garden 12 timer: True",
                                          "Tracking: LevelAverageMetric Taps The-Garden 1.5 timer: True"));
  // Odd refers to an event that is not configured and has no name; Scalar is a number, so it has
  // no level. These calls warn instead of writing a metric.
  tracking.LogLevelMetric("Odd");
  tracking.LogLevelCounterMetric("Odd");
  tracking.LogLevelMetric("Scalar");
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(EndsWith("unknown event 'nap'"), EndsWith("has no name"), EndsWith("has no level")));
}

TEST_F(TrackingFacadeTest, TheFlurryTrackerWritesForItsDeveloper) {
  // Runs even if the test returns early, so that later tests do not see this folder.
  const ScopeExit restore([] { unsetenv("XDG_DOCUMENTS_DIR"); });
  setenv("XDG_DOCUMENTS_DIR", Format("/users/{}/Documents", PersonalLogs::USERNAME_MAGENTA).c_str(), 1);
  options.isEditor = true;
  Restart();
  TrackingFacade& tracking = Start(R"({"className": "FlurryTracker", "dataFile": "keys", "wornLabel": "Dress"})");
  tracking.LogMetric("Plain", "Flow");
  tracking.LogMetric("Intro", "Video", true);
  tracking.StopTimerMetric("Intro", "Video");
  // worn has the label wornLabel, which the tracker's settings turn into Dress; fixed has no label
  // and goes by its own name. Stopped has the timer value Stop, and its parameter is not written.
  tracking.LogCustomMetric("Title:Shown");
  tracking.LogCustomMetric("Stopped");
  EXPECT_THAT(TakeMessages(), ElementsAre(EndsWith("START TIMER <color=#00ff00> Video: Intro</color>"),
                                          EndsWith("STOP TIMER <color=#00ff00> Video: Intro</color>"),
                                          EndsWith("LogCustomMetric Title:Shown"), EndsWith("FLURRY: Dress = pink"),
                                          EndsWith("FLURRY: fixed = 7"), EndsWith("LogCustomMetric Stopped")));

  FlurryTracker tracker(Extensions::LoadJson(R"({"dataFile": "keys"})"));
  tracker.Init();
  // The key in the nested default entry is taken, not the one beside it.
  EXPECT_EQ(tracker._pApiKey(), "usual");
}

TEST_F(TrackingFacadeTest, MissingConfigurationIsReportedAndSurvived) {
  auto& bare = Add<TrackingFacade>();
  Step();
  bare.LogMetric("Title", "Flow");
  EXPECT_EQ(bare._pInitialisationState(), InitialisationState::FINISHED);

  Restart();
  Start(R"({"className": "RundmarkTracker"}, {"className": "FlurryTracker"})", R"("gameId": "wish")")
      .LogCustomMetric("Any");
  EXPECT_THAT(TakeWarnings(), IsSupersetOf({HasSubstr("no event data"), HasSubstr("no metric data")}));
  EXPECT_THAT(TakeErrors(), OneWith("does not contain a parameter for the data file"));
}

TEST_F(TrackingFacadeTest, FiguresFallIntoTiers) {
  // A limit belongs to the next tier: 1799 is still 30 mins, 1800 is 1 hour. The last tier is
  // open, so even INT32_MAX gives 6 days.
  const std::pair<int, const char*> times[] = {{1799, "30 mins"},    {1800, "1 hour"},    {3600, "2 hours"},
                                               {57'599, "16 hours"}, {100'000, "2 days"}, {230'399, "3 days"},
                                               {INT32_MAX, "6 days"}};
  for (const auto& [seconds, tier] : times) EXPECT_EQ(TrackingFacade::GetTimerTier(seconds), tier);
  // Ten scores make a tier, its upper limit included: (200 - 1) / 10 = 19. Negative scores fall
  // into Tier 0.
  const std::pair<int, const char*> scores[] = {
      {-20, "Tier 0"}, {10, "Tier 0"}, {11, "Tier 1"}, {200, "Tier 19"}, {201, "Tier 20+"}};
  for (const auto& [score, tier] : scores) EXPECT_EQ(TrackingFacade::GetScoreTier(score), tier);
}

}  // namespace
