/*
 * Checks when the tutorials run, when their pointing hand shows and what ends them, along with how
 * they share the castle camera with the child. The tests enter by the Play button, step time on,
 * then read two separate signs: the tutorial's running flag and the alpha of its widget. What a
 * run stores outlasts Restart, so a test can span two runs.
 */
#include "../story_test.h"
#include "platform/engine/engine.h"
#include "platform/ui/widget.h"
#include "save/preferences/player_prefs_facade.h"
#include "story/tutorials/pointer_tutorial.h"

namespace {

class TutorialTest : public StoryTest {
 protected:
  bool IsRunning(const char* tutorial) { return Get<PointerTutorial>(tutorial)._pIsRunningTutorial(); }
  bool ShowsFinger(const char* tutorial) { return Get<Widget>(tutorial).Alpha() > 0; }

  // StartStory would return with no tutorial under way, so the tests come in through the button
  // instead.
  void StartAtTheFront() {
    LoadStory();
    PressButton("Play");
  }

  void StartInTheDressingCorner() {
    StartAtTheFront();
    StepFor(6);
    GoToView(1);
  }
};

TEST_F(TutorialTest, TheSwipeTurnsTheCastleByItselfAndShowsAgainInTheNextRunUntilTheChildSwipes) {
  StartAtTheFront();
  StepFor(2);
  EXPECT_GT(CastleCamera().RingProgress(), 0.02);
  ASSERT_TRUE(StepUntil([&] { return !IsRunning("Swipe"); }, 5));
  EXPECT_FALSE(ShowsFinger("Swipe"));
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled());

  Restart();
  StartAtTheFront();
  // The first run stored this without a swipe, yet the hand runs again. Here 80 pixels end it and
  // 50 do not.
  EXPECT_EQ(PlayerPrefsFacade::_pInstance()->GetInt("HasDoneMovementTutorial", 0), 1);
  Drag({600, 300}, {650, 300});
  EXPECT_TRUE(IsRunning("Swipe"));
  Drag({600, 300}, {680, 300});
  EXPECT_FALSE(IsRunning("Swipe") || ShowsFinger("Swipe"));
}

// A child who sees the hand swipes along with it, and as soon as it shows: upright, where a tenth of the height that
// ends it is a long way across, too.
TEST_F(TutorialTest, ASwipeWhileTheHandShowsTurnsTheCastleAsFarAsOneAfterIt) {
  for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(1280, 720)}) {
    const Vector2 size(width, height);
    // How far the swipe turns the castle beyond where the hand alone would have turned it.
    const auto turnBySwipeAt = [&](float seconds, bool isSwiping) {
      Restart();
      Engine::Current().SetSize(width, height);
      StartAtTheFront();
      StepFor(seconds);
      const float before = CastleCamera().RingProgress();
      if (isSwiping) {
        // A fifth of the width: upright that is 216 pixels, short of the 234 that make a tenth of
        // the height, so the castle has to turn while the tutorial still runs. Wide, it is 256
        // against 72.
        Drag(size * Vector2(0.4f, 0.5f), size * Vector2(0.6f, 0.5f), 20);
      } else {
        // Time passes here as well, so that the subtraction below takes out what the hand turns by
        // itself.
        Step(23);
      }
      return CastleCamera().RingProgress() - before;
    };
    const float afterTheHand = turnBySwipeAt(6, true) - turnBySwipeAt(6, false);
    EXPECT_GT(afterTheHand, 0.02f);
    for (const float seconds : {0.5f, 2.0f, 3.0f, 3.5f}) {
      const float whileItShows = turnBySwipeAt(seconds, true) - turnBySwipeAt(seconds, false);
      EXPECT_GT(whileItShows, 0.6f * afterTheHand) << width << "x" << height << ", " << seconds << " s in";
    }
  }
}

TEST_F(TutorialTest, TheSwipeThatEndsItIsMeasuredOnTheWindowAsItIsNow) {
  StartAtTheFront();
  Engine::Current().SetSize(2340, 1080);
  Step();
  Drag({1900, 500}, {1990, 500});
  EXPECT_TRUE(IsRunning("Swipe")) << "a tenth of the height is now 108 pixels";
  Drag({1900, 500}, {2020, 500});
  EXPECT_FALSE(IsRunning("Swipe"));
}

TEST_F(TutorialTest, TheTapShowsOnceOnReachingTheBedAndTheFiddleOnlyNearItsView) {
  StartAtTheFront();
  StepFor(6);
  // Cancelling this away from the view doesn't keep the fiddle's tutorial from running once the
  // camera gets there.
  Overlay().CancelDragFiddleTutorial();
  Overlay().ShowThoughtBubble(ThoughtBubbleContents::MUSIC);
  Step();
  EXPECT_FALSE(IsRunning("Tap") || IsRunning("Drag Fiddle"));

  GoToView();
  ASSERT_TRUE(StepUntil([&] { return IsRunning("Tap"); }, 1));
  EXPECT_TRUE(IsRunning("Drag Fiddle"));
  Overlay().CancelInteractionTutorial();
  StepFor(1);
  EXPECT_FALSE(IsRunning("Tap"));
}

TEST_F(TutorialTest, TheDressFingerWaitsASecondAndAWigTutorialCancelledBeforehandNeverRuns) {
  StartInTheDressingCorner();
  Overlay().CancelDragWigTutorial();
  Overlay().ShowThoughtBubble(ThoughtBubbleContents::WIG);
  EXPECT_FALSE(IsRunning("Drag Wig"));

  Overlay().ShowThoughtBubble(ThoughtBubbleContents::DRESS);
  // The camera is held before the finger appears: no finger at 0.9 seconds, but one by 1.4.
  StepFor(0.9);
  EXPECT_FALSE(CastleCamera().IsUserMovementEnabled() || ShowsFinger("Drag Dress"));
  StepFor(0.5);
  EXPECT_TRUE(ShowsFinger("Drag Dress"));
}

TEST_F(TutorialTest, ADressTutorialStoppedInItsFirstSecondNeverShowsItsFinger) {
  StartInTheDressingCorner();
  Overlay().RunDressTutorial();
  StepFor(0.5);
  Overlay().CancelDragDressTutorial();
  // Runs on to 2 seconds in all, past the moment when the finger would have come.
  StepFor(1.5);
  EXPECT_FALSE(ShowsFinger("Drag Dress"));
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled());
}

}  // namespace
