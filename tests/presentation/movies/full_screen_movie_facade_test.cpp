/*
 * Plays short movies in a scene where flow, download and tracking facades run too, and checks
 * locations, mute state, log messages and elapsed real time. Load writes the JSON texts before it
 * loads the scene that reads them; Start adds one playable movie and waits for the title location.
 * From there a link changes the location, the location names a movie, and the movie's end may
 * follow a further link.
 */
#include "presentation/movies/full_screen_movie_facade.h"

#include "core/data/global_defines.h"
#include "navigation/flow/flow_facade.h"
#include "platform/host/host.h"
#include "platform/storage/files.h"
#include "platform/time/time.h"
#include "support/loopback_server.h"
#include "support/make_movie.h"
#include "support/run_test.h"

using namespace testing;
using GameDefines::GlobalDefines::_pIsMute;

namespace {

// Plain names its movie with a bare string and has no link to follow at the end, while Detour
// reaches the same location and brings the link itself. So Detour ends in Game and Plain stays
// where it is.
constexpr char FLOW[] = R"({
  "StartLocation": "Title",
  "Global": {"links": [
    {"link": "Intro", "location": "Intro"}, {"link": "Plain", "location": "Plain"}, {"link": "Lost", "location": "Lost"},
    {"link": "Detour", "location": "Plain", "movie": {"onCompleteLink": "Done"}}, {"link": "Done", "location": "Game"}]},
  "Title": {}, "Game": {},
  "Intro": {"movie": {"movieName": "intro", "onCompleteLink": "Done"}},
  "Plain": {"movie": "intro"},
  "Lost": {"movie": {"movieName": "lost", "onCompleteLink": "Done"}}})";

class FullScreenMovieFacadeTest : public RunTest {
 protected:
  FullScreenMovieFacadeTest() {
    MakeMovie(content / "intro.mp4");
    Host::Current().isOnline = [] { return true; };
    Host::Current().evaluatePageScript = [this](const std::string& script) { scripts.push_back(script); };
  }

  // The argument is the inside of a JSON array, so several entries are passed with commas between
  // them. The component's own list gives intro another path, which the document must override
  // before intro can play.
  void Load(const std::string& movies) {
    content.Write("texts/flow.json", FLOW);
    content.Write("texts/movies.json", R"({"movies": [)" + movies + "]}");
    content.Write("texts/trackingMetrics.json", R"({"Trackers": [{"className": "GaTracker"}]})");
    // Flow waits for Movies, which waits for Json and Content, so reaching Title shows that the
    // movies are ready.
    LoadScene(R"([
      {"name": "Json", "components": {"TextLoaderBehaviour": {}, "JsonLoader": {"json": ["movies", "trackingMetrics"]}}},
      {"name": "Tracking", "components": {"TrackingFacade": {"initDepends": ["/Json"]}}},
      {"name": "Movies", "components": {"FullScreenMovieFacade": {"initDepends": ["/Json", "/Content"], "config": "movies",
        "movies": [{"movieName": "intro", "assetPath": "/replaced/by/the/document.mp4"}, null]}}},
      {"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow", "initDepends": ["/Movies"]}}},
      {"name": "Content", "components": {"DLCFacade": {"isExtendInitToInitialQueryResult": true,
        "contentServer": ")" +
              server.Url("") + R"("}}}])");
  }

  void Start() {
    Load(Format(R"({{"movieName": "intro", "assetPath": "{}"}})", content / "intro.mp4"));
    ASSERT_TRUE(WaitUntil([&] { return Flow().CurrentLocation() == "Title"; }));
  }

  // Each movie is two seconds long, and passes within one frame.
  int CountMoviesIn(int frames) {
    // Dividing by 1.9 instead of 2 tolerates a slightly short measurement: one movie gives 2 / 1.9
    // = 1.05, floored to 1, and two give 4 / 1.9 = 2.1, floored to 2.
    const float start = Time::RealNow();
    Step(frames);
    return Math::FloorToInt((Time::RealNow() - start) / 1.9f);
  }

  FlowFacade& Flow() { return Get<FlowFacade>("Flow"); }
  FullScreenMovieFacade& Movies() { return Get<FullScreenMovieFacade>("Movies"); }

  LoopbackServer server;
  std::vector<std::string> scripts;
};

TEST_F(FullScreenMovieFacadeTest, ALocationPlaysItsMovieMutedAndFollowsTheLink) {
  Start();
  Flow().FollowLink("Intro");
  EXPECT_EQ(CountMoviesIn(3), 0);
  EXPECT_FALSE(_pIsMute());
  // The movie takes up the fourth frame after the link. Sound is still muted when that frame ends,
  // and comes back within two more.
  EXPECT_EQ(CountMoviesIn(1), 1);
  EXPECT_TRUE(_pIsMute());
  EXPECT_EQ(Flow().CurrentLocation(), "Intro");
  EXPECT_THAT(scripts, Contains("_gaq.push(['_trackEvent', 'Video', 'intro']);"));

  Step(2);
  EXPECT_FALSE(_pIsMute());
  EXPECT_EQ(Flow().CurrentLocation(), "Game");
}

TEST_F(FullScreenMovieFacadeTest, TheLinkAddsToTheLocationAndTheLatestChangeWins) {
  Start();
  Flow().FollowLink("Intro");
  // No frame passes between the two links, so Intro's movie is dropped and one movie plays in
  // total.
  Flow().FollowLink("Plain");
  EXPECT_EQ(CountMoviesIn(10), 1);
  EXPECT_EQ(Flow().CurrentLocation(), "Plain");

  Flow().FollowLink("Done");
  Flow().FollowLink("Detour");
  EXPECT_EQ(CountMoviesIn(10), 1);
  EXPECT_EQ(Flow().CurrentLocation(), "Game");
}

TEST_F(FullScreenMovieFacadeTest, OverlappingMoviesLeaveTheSoundAsItWas) {
  Start();
  for (const bool wasMute : {false, true}) {
    _pIsMute(wasMute);
    Flow().FollowLink("Plain");
    // This frame lets the first movie get under way, so both play. The mute state to restore is
    // the one from before the first, not the muted state that the second finds.
    Step();
    Flow().FollowLink("Intro");
    EXPECT_EQ(CountMoviesIn(10), 2);
    EXPECT_EQ(_pIsMute(), wasMute);
  }
}

TEST_F(FullScreenMovieFacadeTest, WhatCannotBePlayedCompletesAtOnce) {
  Load(R"({"movieName": "no path", "assetPath": 5}, {"movieName": "empty", "assetPath": ""})");
  int completions = 0;
  const auto expectRefusal = [&](std::optional<std::string> name, const std::string& message) {
    Movies().PlayMovie(name, [&] { ++completions; });
    EXPECT_THAT(TakeErrors(), ElementsAre("[FullScreenMovieFacade] " + message));
  };
  // Called straight after loading, before start-up has built the dictionary, hence a different
  // message from the later refusals.
  expectRefusal("intro", "No movie dict");
  ASSERT_TRUE(WaitUntil([&] { return Flow().CurrentLocation() == "Title"; }));
  // The number 5 is no valid path: it is warned about while reading and leaves the path null,
  // which gives the "Null movie asset path" refusal below.
  EXPECT_THAT(TakeWarnings(), Contains("[FullScreenMovieFacade] unexpected type: Int"));
  expectRefusal(std::nullopt, "Null movie name");
  expectRefusal("", "Empty movie name");
  expectRefusal("no path", "Null movie asset path");
  expectRefusal("empty", "Empty movie asset path");
  EXPECT_EQ(completions, 5);

  Flow().FollowLink("Lost");
  Step(4);
  EXPECT_THAT(TakeErrors(), OneWith("Movie 'lost' not in movie dict"));
  EXPECT_EQ(Flow().CurrentLocation(), "Game");
  EXPECT_FALSE(_pIsMute());
}

TEST_F(FullScreenMovieFacadeTest, StartUpWaitsForEveryDownloadAndPlaysEachFromWhereItIs) {
  const auto entry = [&](const std::string& name, const std::string& path) {
    return Format(R"({{"name": "{}", "downloadURL": "{}", "type": "VIDEO", "tags": "", "size": 0}})", name,
                  server.Url(path));
  };
  const std::string movie = *Files::Read(content / "intro.mp4");
  // No reply is set for /intro.mp4, so "packaged" has to play from the content folder's file of
  // that name. "gone" has no reply either and fails; {platform} becomes WebPlayer in the request.
  server.On("/DLCTest/exampleResponse.json",
            {.body = Format("[{}, {}, {}, {}]", entry("packaged", "/intro.mp4"), entry("slow", "/slow.mp4"),
                            entry("fallback", "/{platform}/fallback.mp4"), entry("gone", "/{platform}/gone.mp4"))});
  server.On("/slow.mp4", {.body = movie, .ending = LoopbackServer::Reply::Ending::STALLED});
  server.On("/WebPlayer/fallback.mp4", {.body = movie});
  Load(R"({"movieName": "a", "downloadName": "packaged"}, {"movieName": "b", "downloadName": "slow"},
          {"movieName": "c", "downloadName": "fallback"}, {"movieName": "d", "downloadName": "gone"})");

  std::vector<std::string> errors;
  ASSERT_TRUE(WaitUntil([&] {
    // Errors are gathered across polls because taking them empties the log.
    for (const std::string& error : TakeErrors()) errors.push_back(error);
    return !errors.empty() && Files::Exists(data / "fallback.mp4");
  }));
  // One download has failed and one is stalled. The failure does not hold up start-up, but the
  // stalled one does until the server releases it.
  Step(5);
  EXPECT_THAT(errors, OneWith("Failed to download movie 'gone'"));
  EXPECT_EQ(Movies()._pInitialisationState(), InitialisationState::INITIALISING);

  server.Release();
  ASSERT_TRUE(WaitUntil([&] { return Flow().CurrentLocation() == "Title"; }));
  const float start = Time::RealNow();
  for (const char* name : {"a", "b", "c"}) Movies().PlayMovie(name);
  Step();
  // Three playable movies of two seconds each run one after another within a single frame: 3 * 2 =
  // 6.
  EXPECT_NEAR(Time::RealNow() - start, 6, 0.5);
}

}  // namespace
