/*
 * Exercises sign-in, sign-out and reporting through a facade, with a fake social service that
 * records the reports and screens reaching it. A test that wants the fake installs it before
 * Start, because loading EveryServiceFacade already begins a sign-in. Answer then releases the
 * waiting callback, and count tallies the completions.
 */
#include "online/gameservices/game_services_facade.h"
#include "platform/host/host.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char SIGN_IN_FAILED[] = "Sign in attempt finished. Did succeed? [False]";

// Answers a sign-in only when the test says so.
class SlowSocialService : public SocialService {
 public:
  // Holds one callback at a time, so a second call before Answer replaces the first, which then
  // never runs.
  void Authenticate(std::function<void(bool)> onComplete) override { _onComplete = std::move(onComplete); }
  bool IsAuthenticated() const override { return _isSignedIn; }
  void ShowLeaderboards() override { calls.push_back("leaderboards"); }
  void ShowAchievements() override { calls.push_back("achievements"); }
  void ReportScore(const std::string& id, int64_t score) override { calls.push_back(Format("{} {}", id, score)); }
  void ReportProgress(const std::string& id, double percent) override {
    calls.push_back(Format("{} {}%", id, percent));
  }

  // The flag is set and the stored callback cleared before the call, so the callback sees the new
  // state and may start another sign-in. Needs a pending Authenticate, since calling an empty
  // std::function throws.
  void Answer(bool isSignedIn) { std::exchange(_onComplete, nullptr)(_isSignedIn = isSignedIn); }

  std::vector<std::string> calls;

 private:
  std::function<void(bool)> _onComplete;
  bool _isSignedIn = false;
};

class EveryServiceFacade : public GameServicesFacade {
  // Slot 1 is null, so index 1 meets a gap between two services. The pointers refer to the
  // facade's own members.
  void setUpActiveGameServices() override { _activeGameServices = {&_googlePlayServices, nullptr, &_gameCenter}; }
};

class GameServicesTest : public RunTest {
 protected:
  // Registers the subclass first, since the scene text names its component by type. The key best
  // appears twice under gameCenter, and the tests expect gc.best, so the first pair wins.
  GameServicesFacade& Start(std::string_view type) {
    Types::Register<EveryServiceFacade>();
    LoadScene(Format(R"([{{"name": "Services", "components": {{"{}": {}}}}}])", type, R"({
      "gameCenter": {"leaderboardLookup": [["best", "gc.best"], ["best", "later"]], "achievementLookup": [["cat", "gc.cat"]]},
      "googlePlayServices": {"leaderboardLookup": [["best", "gp.best"]]}})"));
    Step(2);
    GameServicesFacade& facade = *GameServicesFacade::Instance();
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::FINISHED);
    return facade;
  }

  SlowSocialService& UseSlowService() {
    const auto social = std::make_shared<SlowSocialService>();
    Host::Current().social = social;
    return *social;
  }

  int completions = 0;
  const GameServicesFacade::Callback count = [this] { ++completions; };
};

TEST_F(GameServicesTest, WithoutAServiceEveryAttemptEndsAtOnce) {
  GameServicesFacade& facade = Start("EveryServiceFacade");
  EXPECT_FALSE(facade._pIsSigningIn());
  TakeMessages();
  facade.signIn(count);
  // One message for each of the two non-null services.
  EXPECT_THAT(TakeMessages(), ElementsAre(SIGN_IN_FAILED, SIGN_IN_FAILED));
  EXPECT_FALSE(facade._pIsSigningIn());
  EXPECT_FALSE(facade._pIsSignedIn());

  facade.signOut(count);
  for (const int index : {-1, 1, 3}) facade.signIn(index, count);
  facade.signIn(nullptr);
  // signIn, signOut and the three unusable indexes complete once each; the null callback adds
  // nothing.
  EXPECT_EQ(completions, 5);
}

TEST_F(GameServicesTest, TheDefaultServiceIsNeverSignedInSoNothingIsReported) {
  SlowSocialService& social = UseSlowService();
  GameServicesFacade& facade = Start("GameServicesFacade");
  facade.reportNewScore("best", 5);
  facade.showAchievementUI();
  EXPECT_THAT(social.calls, IsEmpty());
  // Goes around the facade, which held back the two calls above.
  facade._googlePlayServices.reportNewScore("best", 5);
  EXPECT_THAT(social.calls, ElementsAre("gp.best 5"));
}

TEST_F(GameServicesTest, SigningInCompletesOnceAfterTheSlowestService) {
  SlowSocialService& social = UseSlowService();
  GameServicesFacade& facade = Start("EveryServiceFacade");
  // Ends the sign-in begun by Start, so that the next one waits for its own answer.
  social.Answer(false);
  facade.signIn(count);
  Step(3);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(facade._pIsSigningIn());
  social.Answer(true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(facade._pIsSigningIn());

  facade.signOut(count);
  EXPECT_TRUE(facade._pIsSignedIn());
  facade._gameCenter.signOut(count);
  EXPECT_THAT(TakeErrors(), ElementsAre("[GameCenter] Can not sign out of this service"));
  EXPECT_EQ(completions, 3);
}

TEST_F(GameServicesTest, ASignedInServiceReportsUnderItsOwnIdentifiers) {
  SlowSocialService& social = UseSlowService();
  GameServicesFacade& facade = Start("EveryServiceFacade");
  social.Answer(true);
  // Neither unknown nor an achievement called best has a lookup entry, so those calls send
  // nothing.
  for (const char* key : {"best", "unknown"}) {
    facade.reportNewScore(key, 70);
    facade.showLeaderboardUI(key);
    facade.reportAchievement(key, 1);
  }
  // Progress is limited to 0 to 1 and sent as a percentage: 1.7 gives 100, 0.25 gives 25 and -0.2
  // gives 0.
  for (const float progress : {1.7f, 0.25f, -0.2f}) facade.reportAchievement("cat", progress);
  facade.showAchievementUI();
  EXPECT_THAT(social.calls,
              ElementsAre("gc.best 70", "leaderboards", "gc.cat 100%", "gc.cat 25%", "gc.cat 0%", "achievements"));
}

}  // namespace
