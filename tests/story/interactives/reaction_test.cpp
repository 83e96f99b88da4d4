/*
 * Taps an object in a small scene built from JSON text and checks how it reacts: by moving,
 * playing clips, spinning, vanishing, switching or recolouring things, or sounding. The fixture
 * puts the component under test on one object, and the tests step the game clock frame by frame.
 * State is compared at chosen moments, often in the middle of a motion and again after its end.
 * Reading the sounds also empties their record, so a check covers what came since the one before.
 */
#include "../story_test.h"
#include "platform/animation/clip_player.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "story/interactives/change_colour_on_trigger.h"
#include "story/interactives/sfx_trigger.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReactionTest : public StoryTest {
 protected:
  // A "Toy" at (1, 0, 0) that says "Tap" once for a touch, among some bare objects. `more` is further components.
  void StartWithToy(std::string_view type, std::string_view fields, std::string_view more = "") {
    content.Write("templates/puff.json", "{}");
    StartStory(Format(R"([{{"name": "Toy", "position": [1, 0, 0], "components": {{"SphereCollider": {{"radius": 3}},
        "{}": {{"interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "sfxOnInteract": "Tap", {}}} {}}}}},
      {{"name": "A"}}, {{"name": "B", "position": [4, 2, 0]}}])",
                      type, fields, more));
  }
  void TapToy() { Tap(ScreenPoint({1, 0, 0})); }
  // Game time since the finger came down, which Tap has already run two frames of.
  void WaitUntilAfterTap(double seconds) { Step(static_cast<int>(seconds * 60) - (Time::Frame() - _tapFrame)); }
  // The frame is noted before the tap, so that the frames the tap itself runs count as waiting. A
  // wait until 0.25 s means 15 frames from the note: with two already run, 13 are left to step.
  void TapAndTime() {
    _tapFrame = Time::Frame();
    TapToy();
  }
  static Vector3 ToyPosition() { return Object("Toy").Position(); }

 private:
  int _tapFrame = 0;
};

TEST_F(ReactionTest, AJumpIgnoresASecondTapAndEndsInAFullReset) {
  StartWithToy("InteractiveJump", R"("jumpHeight": 2, "jumpTime": 1, "doSFXOnInteract": false,
                                     "objectsToActivateOnTrigger": ["/A"])");
  TapAndTime();
  WaitUntilAfterTap(0.25);
  TapToy();
  WaitUntilAfterTap(0.5);
  EXPECT_THAT(ToyPosition(), IsNear(Vector3(1, 2, 0), 0.02f));
  EXPECT_TRUE(IsShown("A"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Tap"));
  WaitUntilAfterTap(1.1);
  // Exact equality, unlike the tolerance at the top of the jump: the end has to put the toy back
  // on its start, not leave it at the last point of a curve.
  EXPECT_EQ(ToyPosition(), Vector3(1, 0, 0));
  EXPECT_FALSE(IsShown("A"));
}

TEST_F(ReactionTest, ASlideSwingsBothWaysAndStartsAfreshOnATap) {
  StartWithToy("InteractiveSlide", R"("slideTime": 2)");
  // The second round taps 0.75 s into the first slide. Were the old slide to go on, the next check
  // would fall 1 s into it instead of 0.25 s into a new one.
  for (int round = 0; round < 2; ++round) {
    TapAndTime();
    WaitUntilAfterTap(0.25);
    EXPECT_THAT(ToyPosition(), IsNear(Vector3(2, 0, 0), 0.02f));
    WaitUntilAfterTap(0.75);
    EXPECT_THAT(ToyPosition(), IsNear(Vector3(0, 0, 0), 0.02f));
  }
  WaitUntilAfterTap(2.1);
  EXPECT_EQ(ToyPosition(), Vector3(1, 0, 0));
}

TEST_F(ReactionTest, ARattleSwingsAboutAPivotThatGoesWithItsEndOrAReset) {
  StartWithToy("InteractiveRattle", R"("rattlePivotOffset": [0, 1, 0], "numSwings": 2)");
  TapAndTime();
  WaitUntilAfterTap(0.25);
  // The pivot is at (1, 1, 0), one unit above the toy. A swing of 30 degrees puts the toy sin 30 =
  // 0.5 to the side of it and cos 30 = 0.866 below it.
  EXPECT_THAT(ToyPosition(), IsNear(Vector3(1.5f, 1 - 0.866f, 0), 0.02f));
  // The first pass lets the rattle run out, the second cuts a new one short. Both must remove the
  // pivot object and restore position and rotation exactly.
  for (const bool isCutShort : {false, true}) {
    if (isCutShort) {
      TapToy();
      Phases().ResetGame();
    }
    StepFor(isCutShort ? 0.05 : 2);
    EXPECT_FALSE(Scene::FindObject("RattlePivot"));
    EXPECT_EQ(ToyPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(Object("Toy").Rotation(), Math::IDENTITY);
  }
}

TEST_F(ReactionTest, AMoveStaysAtItsTargetAndSoundsOnArrival) {
  StartWithToy("InteractiveMove", R"("moveTarget": "/B", "moveTime": 1, "triggerOnDestination": ".",
                                     "doSFXOnTrigger": false)",
               R"(, "SFXTrigger": {"sfxName": "Arrived"})");
  TapAndTime();
  WaitUntilAfterTap(0.5);
  EXPECT_THAT(ToyPosition(), IsNear(Vector3(2.5f, 1, 0), 0.1f));
  StepFor(2);
  EXPECT_THAT(ToyPosition(), IsNear(Vector3(4, 2, 0)));
  EXPECT_THAT(TakeSounds(), ElementsAre("Tap", "Arrived"));
}

TEST_F(ReactionTest, ARiseStaysUpUntilAReset) {
  // The direction is five units long, yet the toy ends 2 higher: its length does not scale the
  // height.
  StartWithToy("InteractiveAscend", R"("ascentDirection": [0, 5, 0], "ascensionHeight": 2, "ascensionTime": 1)");
  TapToy();
  StepFor(3);
  EXPECT_THAT(ToyPosition(), IsNear(Vector3(1, 2, 0)));
  Phases().ResetGame();
  Step(2);
  EXPECT_EQ(ToyPosition(), Vector3(1, 0, 0));
}

TEST_F(ReactionTest, AnAnimationPlaysItsClipsInTurnAndSoundsEachEndOnce) {
  StartWithToy("InteractiveAnim", R"("doSFXOnInteract": false, "doSFXOnTrigger": false, "sfxOnStop": "End")",
               R"(, "ClipPlayer": {"clips": [{"name": "One", "tracks": [[".", "scale", [[0, 1], [1, 1]]]]},
                                             {"name": "Two", "tracks": [[".", "scale", [[0, 1], [1, 1]]]]}]})");
  // The clips wrap round, so the third is the first again. The tap at 0.5 s falls inside a clip of
  // one second and must neither start the next clip nor add a sound.
  for (const char* clip : {"One", "Two", "One"}) {
    TapToy();
    StepFor(0.5);
    TapToy();
    EXPECT_TRUE(Get<ClipPlayer>("Toy").Find(clip)->IsPlaying()) << clip;
    StepFor(1);
    EXPECT_THAT(TakeSounds(), ElementsAre("Tap", "End"));
  }
}

TEST_F(ReactionTest, ASpinWindsUpSustainsAndWindsDownAboutAnyAxis) {
  StartWithToy("InteractiveRotate", R"("targetTransform": "/A", "doXAxis": true, "doYAxis": false)");
  // Degrees per second: six frames are a tenth of a second, hence the factor of 10. At full speed
  // a sample turns 18 degrees, well below the half turn beyond which the angle between two
  // rotations shrinks again.
  const auto speed = [&] {
    const Quaternion before = Object("A").Rotation();
    Step(6);
    return Math::Angle(before, Object("A").Rotation()) * 10;
  };
  Drag(ScreenPoint("Toy"), ScreenPoint("Toy"), 24);
  StepFor(0.7);
  EXPECT_NEAR(speed(), 180, 1) << "past a quarter turn by now";
  StepFor(0.6);
  EXPECT_NEAR(speed(), 95, 15);
  TapToy();
  StepFor(0.6);
  EXPECT_NEAR(speed(), 0, 1) << "a touch does not stop it winding down";
}

TEST_F(ReactionTest, ADisappearanceWaitsForItsDelayAndAResetUndoesIt) {
  StartWithToy("DisappearOnTrigger", R"("disappearDelay": 0.5, "spawnPrefabsOnDisppear": ["@puff"],
                                        "spwanPositionTransform": "/B", "activateOnDisppear": ["/A"])");
  TapAndTime();
  WaitUntilAfterTap(0.4);
  EXPECT_TRUE(IsShown("Toy") && !IsShown("A"));
  WaitUntilAfterTap(0.6);
  EXPECT_TRUE(!IsShown("Toy") && IsShown("A"));
  EXPECT_THAT(Object("puff(Clone)").Position(), IsNear(Vector3(4, 2, 0)));
  Phases().ResetGame();
  EXPECT_TRUE(IsShown("Toy") && !IsShown("A"));
}

TEST_F(ReactionTest, ASwitchAlternatesItsObjects) {
  StartWithToy("SwitchObjectOnTrigger", R"("objectA": "/A", "objectB": "/B")");
  for (const bool isA : {true, false, true}) {
    EXPECT_EQ(IsShown("A"), isA);
    EXPECT_EQ(IsShown("B"), !isA);
    TapOn("Toy");
  }
}

TEST_F(ReactionTest, AColourCycleGrowsByWhatIsUnlocked) {
  StartWithToy("ChangeColourOnTrigger", R"("coloursToCycle": ["#000000", "#FFFFFF"], "renderersToChange": ["."],
                  "lockedColours": [["BALLOON_RED", "#FF0000"], ["BALLOON_GREEN", "#00FF00"]])",
               R"(, "MeshRenderer": {"materials": [{}]})");
  const auto coloursOfTaps = [&](int taps) {
    std::vector<Color> colours;
    for (int i = 0; i < taps; ++i) {
      TapOn("Toy");
      colours.push_back(Get<Renderer>("Toy").SharedMaterial()->MainColor());
    }
    return colours;
  };
  using namespace Colors;
  Stickers().Unlock(Unlockables::BALLOON_GREEN);
  EXPECT_THAT(coloursOfTaps(3), ElementsAre(WHITE, GREEN, BLACK));
  Stickers().Unlock(Unlockables::BALLOON_RED);
  // Red was unlocked after green but comes before it: the order is that of the list. The cycle
  // goes on from black, where the three taps before ended.
  EXPECT_THAT(coloursOfTaps(4), ElementsAre(WHITE, RED, GREEN, BLACK));
}

TEST_F(ReactionTest, ASoundTriggerKeepsToItsCooldownAndItsPhase) {
  StartStory(R"([{"name": "Sound4", "components": {
    "SFXTrigger": {"sfxName": "Ding", "cooldownTime": 2, "phaseLimit": "PHASE_4"}}}])");
  const auto trigger = [&] {
    TakeSounds();
    Get<SFXTrigger>("Sound4").Trigger();
    StepFor(1.2);
    return TakeSounds();
  };
  EXPECT_THAT(trigger(), IsEmpty());
  GoToPhase(Phase::PHASE_4);
  EXPECT_THAT(trigger(), ElementsAre("Ding"));
  // The trigger sounds at 0 s, refuses at 1.2 s and sounds again at 2.4 s. The refused call must
  // not restart the cooldown of 2 s, or the last one would be silent too.
  EXPECT_THAT(trigger(), IsEmpty());
  EXPECT_THAT(trigger(), ElementsAre("Ding"));
}

}  // namespace
