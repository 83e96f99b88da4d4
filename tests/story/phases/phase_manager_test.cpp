/*
 * Drives the story from phase to phase and checks what completes a phase, what a new phase resets
 * and what listens in it. Scenes are small JSON texts with goals, switches or a plain toy, started
 * in a given phase or merely loaded, which leaves the story before its first phase. Taps, the
 * buttons and direct calls to the phase manager then move it on. Visible objects, sounds and the
 * number of items left to unlock show the outcome.
 */
#include "../story_test.h"
#include "platform/base/error.h"
#include "platform/collision/collider.h"
#include "platform/reflect/type_of.h"
#include "story/phases/phase_base.h"
#include "story/phases/phase_progress_trigger.h"
#include "story/princess/princess.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using PhaseManagerTest = StoryTest;

constexpr char TOY[] = R"([{"name": "Toy", "position": [2, 1, 0], "components": {"SphereCollider": {"radius": 1},
  "InteractiveObject": {"interactiveInPhases": ["ANY"], "sfxOnInteract": "Squeak"}}}])";

TEST_F(PhaseManagerTest, APhaseIsCompleteOnceItsOwnGoalsAreMetAndTheStoryGoesRound) {
  // Makes the JSON for one goal. Doubled braces come out as single ones, and the last argument is
  // the number of taps that the goal needs; with 0 it does not hold the phase up.
  const auto goal = [](const char* name, int x, const char* phase, int taps) {
    return Format(R"({{"name": "{}", "position": [{}, 0, 0], "components": {{"SphereCollider": {{"radius": 1}},
      "PhaseProgressTrigger": {{"interactiveInPhases": ["{}"], "numInteractionsToTrigger": {}, "isStoryObject": true}}}}}})",
                  name, x, phase, taps);
  };
  StartStory(Format("[{}, {}, {}, {}]", goal("A", -3, "PHASE_5", 1), goal("B", 0, "PHASE_5", 2),
                    goal("Free", 3, "PHASE_5", 0), goal("Other", 6, "PHASE_1", 1)),
             Phase::PHASE_5);
  std::vector<Phase> completed;
  PhaseManager::_OnPhaseCompleted->Add([&](Phase phase) { completed.push_back(phase); });
  EXPECT_FALSE(Get<Collider>("Other").IsEnabled());

  TapOn("A");
  TapOn("B");
  // A report for a phase that is not the current one must be ignored. B still lacks one of its two
  // taps, so the button stays hidden.
  Phases().OnPhaseComplete(Phase::PHASE_2);
  EXPECT_FALSE(IsShown("Next"));
  TapOn("B");
  TapOn("B");
  // The third tap on B reports the phase again, so listeners must bear a repeat. The flourish is
  // not repeated, and the report for PHASE_2 does not arrive.
  EXPECT_THAT(completed, ElementsAre(Phase::PHASE_5, Phase::PHASE_5));
  EXPECT_THAT(TakeSounds(), ElementsAre("Unlock Flourish"));

  // PHASE_5 is the last one, so the button leads round to PHASE_1, and the goals that were met are
  // open again.
  PressButton("Next");
  EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_1);
  EXPECT_FALSE(IsShown("Next"));
  EXPECT_TRUE(IsShown("Dots/1/Current") && IsShown("Dots/5/Ahead"));
  EXPECT_FALSE(Get<PhaseProgressTrigger>("A")._pIsTriggered());
  EXPECT_TRUE(Get<Collider>("Other").IsEnabled());
  EXPECT_THROW(Phases().GetPhase(Phase::ANY), Error);
}

TEST_F(PhaseManagerTest, TheMagicObjectUnlocksOneItemInEachStartUntilNoneIsLeft) {
  StartStory(TOY);
  // The toy is the one interactive object in the scene, so the sparkle has to choose it; it floats
  // 0.1 above the toy.
  EXPECT_THAT(Object("Magic Sparkle").Position(), IsNear(Vector3(2, 1.1f, 0)));
  Drag(ScreenPoint("Toy"), ScreenPoint("Toy"));
  TapOn("Toy");
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 14);
  EXPECT_THAT(TakeSounds(), ElementsAre("Squeak", "Magic Object", "Squeak"));
  EXPECT_FALSE(IsShown("Magic Sparkle"));

  // One of 15 items went above, so 14 starts use up the rest. PHASE_1 follows PHASE_5, so the loop
  // passes through the same phases more than once, and each start offers an item anew.
  for (int start = 0; start < 14; ++start) {
    Phases().MoveToNextPhase();
    ASSERT_TRUE(IsShown("Magic Sparkle"));
    Phases().GetCurrentMagicObject()->OnInteracted();
  }
  Phases().MoveToNextPhase();
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 0);
  EXPECT_FALSE(IsShown("Magic Sparkle"));
}

TEST_F(PhaseManagerTest, ThingsWiggleByThemselvesOnlyInPlayAndUnlockNothing) {
  LoadStory(TOY);
  Phases().ResetGame();
  StepFor(13);
  EXPECT_THAT(TakeSounds(), testing::Not(Contains("Squeak")));

  PressButton("Play");
  StepFor(12);
  // The normal times, 8 fixed and 4 variable, add up to 12: one wiggle is due by then, and a
  // second, at least 8 s later, is not.
  EXPECT_THAT(TakeSounds(), Contains("Squeak").Times(1));
  EXPECT_EQ(Stickers()._pNumItemsLeftToUnlock(), 15);
}

// Counts the camera reports that reach a phase, which shows whether it is listening, and whether
// it does so twice.
struct WatchfulPhase : PhaseBase {
  Phase _pPhase() const override { return Phase::PHASE_1; }
  void OnCameraPhasePositionProgressChanged(Phase, int, float) override { ++reports; }

  int reports = 0;

  VELTO_REFLECT(WatchfulPhase, PhaseBase)
};

TEST_F(PhaseManagerTest, ARestartedPhaseHearsTheCameraOnceAndAStoppedOneNotAtAll) {
  Types::Register<WatchfulPhase>();
  StartStory(R"([{"name": "Phase1", "components": {"WatchfulPhase": {}}}])");
  int& reports = Get<WatchfulPhase>("Phase1").reports;
  for (const auto& [phase, expected] : {std::pair(Phase::PHASE_1, 1), std::pair(Phase::PHASE_2, 0)}) {
    GoToPhase(phase);
    // Going to a phase may itself cause reports, so the count starts after it and covers a single
    // frame. A phase that was started again without being stopped would count 2.
    reports = 0;
    Step();
    EXPECT_EQ(reports, expected);
  }
}

TEST_F(PhaseManagerTest, ATapDuringItsAnimationCannotMeetAnAnimatedGoal) {
  StartStory(R"([{"name": "Lid", "children": [{"name": "Hinge"}], "components": {"SphereCollider": {"radius": 1},
    "Animator": {"clips": [{"name": "Open", "tracks": [["Hinge", "position", [[0, [0, 0, 0]], [1, [0, 1, 0]]]]]}]},
    "AnimatedPhaseProgressTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true,
      "numInteractionsToTrigger": 2, "animator": ".", "animationStateName": "Open"}}}])");
  TapOn("Lid");
  // The first tap counts and starts the animation of one second; this one comes while it plays and
  // is lost. The tap after the end is therefore the second of the two needed.
  TapOn("Lid");
  EXPECT_GT(Object("Hinge").Position().y, 0);
  EXPECT_FALSE(IsShown("Next"));
  StepFor(1);
  EXPECT_EQ(Object("Hinge").Position().y, 0);
  TapOn("Lid");
  EXPECT_TRUE(IsShown("Next"));
}

TEST_F(PhaseManagerTest, ACameraTriggerTurnsThePageOnceAndASwitchFollowsThePhase) {
  StartStory(R"([{"name": "Day"}, {"name": "Night"},
    {"name": "Door", "components": {"SphereCollider": {"radius": 1},
      "PhaseCameraChangeTrigger": {"interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "newCameraIdx": 1},
      "PhaseSwitch": {"phase": "PHASE_2", "during": "/Night", "otherwise": "/Day"}}}])");
  TapOn("Door");
  TapOn("Door");
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_1, 1));
  EXPECT_THAT(TakeSounds(), ElementsAre("Turning Page"));

  EXPECT_TRUE(IsShown("Day") && !IsShown("Night"));
  Phases().MoveToNextPhase();
  EXPECT_TRUE(IsShown("Night") && !IsShown("Day"));
}

// The splash screen shows the castle before the story starts: by day alone, not by day and at evening at once.
TEST_F(PhaseManagerTest, ASwitchShowsTheOtherObjectAloneBeforeTheFirstPhase) {
  LoadStory(R"([{"name": "Day"}, {"name": "Evening"},
    {"name": "Sky", "components": {"PhaseSwitch": {"phase": "PHASE_5", "during": "/Evening", "otherwise": "/Day"}}}])");
  // The check needs a story that has not begun. ANY must not be taken as a match for PHASE_5 here.
  ASSERT_EQ(Phases()._pCurrentGamePhase(), Phase::ANY);
  EXPECT_TRUE(IsShown("Day"));
  EXPECT_FALSE(IsShown("Evening"));
}

TEST_F(PhaseManagerTest, TheDebugPageGoesToAnyPhaseAndHyperModeComesBackAsItWas) {
  StartStory();
  OpenDebugMenu();
  PressDebugButtons({"Phase Menu", "GoTo Phase 4"});
  EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_4);
  PressDebugButtons({"GoTo Phase 1"});
  EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_1);

  // Four presses are an even number, so the times, which belong to the class and not to one phase,
  // end at their normal values.
  for (const float expected : {0.5f, 8.0f, 0.5f, 8.0f}) {
    PressDebugButtons({"Toggle Hyper Mode"});
    EXPECT_EQ(*PhaseBase::RANDOM_ITEM_ACTIVATION_TIME_FIXED, expected);
    EXPECT_EQ(*PhaseBase::RANDOM_ITEM_ACTIVATION_TIME_VARIABLE, expected == 8 ? 4 : 0.5f);
  }
}

}  // namespace
