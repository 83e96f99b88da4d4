/*
 * Tests the stable phase, in which two horses wish for carrots and for a brushing, by dragging
 * props with a simulated finger. Horse() and Stable() write the scene, and the fixture starts it
 * in PHASE_3 before each test. A drag is split in two: Carry() puts the finger down and leaves it
 * there so that a test can look at the scene in mid-drag, and LetGo() ends it. Which horse is
 * wished for varies, so OfHorse() turns the current target into object names; a name needed after
 * the wish is granted has to be fetched beforehand.
 */
#include "../story_test.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "story/phases/phase_3.h"
#include "story/props/horse_controller.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum ThoughtBubbleContents;

constexpr char STORY_OBJECT[] = R"("interactiveInPhases": ["PHASE_3"], "isStoryObject": true)";

std::string Horse(char letter, int x) {
  // The mouth lies 3 above the horse and the brush 3 below it, while the flank shares its
  // position. A drag to one of them is thus clearly apart from a drag to another.
  return Format(R"(
    {{"name": "Horse{0}", "position": [{1}, 0, 0], "components": {{
      "Animator": {{"clips": [{{"name": "Idle", "tracks": [[".", "scale", [[1, 1]]]]}}]}},
      "SphereCollider": {{"radius": 1}}, "HorseInteractionTrigger": {{{3}, "isHorseA": {2}}}}}}},
    {{"name": "Mouth{0}", "position": [{1}, 3, 0]}}, {{"name": "Fed{0}", "active": false}}, {{"name": "Hearts{0}"}},
    {{"name": "Flank{0}", "position": [{1}, 0, 0], "rotation": [-90, 0, 0], "components": {{"BoxCollider": {{}}}}}},
    {{"name": "Brush{0}", "position": [{1}, -3, 0], "children": [{{"name": "Held"}}], "components": {{
      "SphereCollider": {{"radius": 0.8}}, "InteractiveHorsebrush": {{{3}, "isHorseA": {2}, "numInteractionsToTrigger": 2,
        "fromPoint": ".", "toPoint": "/Flank{0}", "receiver": "/Horse{0}", "transformToMove": "Held", "brushdragArea": "/Flank{0}",
        "objectsToActivateOnTrigger": ["/Hearts{0}"]}}}}}},)",
                letter, x, letter == 'A' ? "true" : "false", STORY_OBJECT);
}

std::string Stable() {
  std::string objects = "[" + Horse('A', -5) + Horse('B', 5);
  for (int i = 0; i < 4; ++i) {
    // The four carrots stand at x = -3, -1, 1 and 3, and their radius of 0.6 keeps neighbours from
    // overlapping, so a touch picks out just one.
    objects += Format(R"(
      {{"name": "Carrot{0}", "position": [{1}, -2, 0], "children": [{{"name": "Held"}}], "components": {{
        "SphereCollider": {{"radius": 0.6}}, "InteractiveDragCarrot": {{{2}, "numInteractionsToTrigger": 1,
          "fromPoint": ".", "toPointA": "/MouthA", "toPointB": "/MouthB", "transformToMove": "Held",
          "doAutoTriggerOnThreshiold": true, "dragBounds": "/Yard", "objectsToDectivateOnTrigger": ["."],
          "objectToActivateOnTriggerA": "/FedA", "objectToActivateOnTriggerB": "/FedB"}}}}}},
      {{"name": "Rosette{0}", "position": [{1}, 4, 0], "components": {{"SphereCollider": {{"radius": 0.6}},
        "ChangeColourOnTrigger": {{{2}, "coloursToCycle": ["#000000", "#FFFFFF"]}}}}}},)",
                      i, 2 * i - 3, STORY_OBJECT);
  }
  // The yard's box is centred at y = 1 - 0.5 = 0.5 and is 6 high, so it spans y from -2.5 to 3.5
  // and x from -6 to 6. Both mouths, at (-5, 3) and (5, 3), lie inside it. Rosette3 is left out of
  // both horses' lists.
  return objects + R"(
    {"name": "Yard", "position": [0, 1, 0], "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [12, 6, 1]}}},
    {"name": "Phase3", "components": {"Animator": {},
      "Princess": {"animator": ".", "hairAttachmentPoint": ".", "doIgnoreOutfitAndWig": true},
      "Phase_3": {"princess": ".", "horsebrushes": ["/BrushA", "/BrushB"],
                  "carrots": ["/Carrot0", "/Carrot1", "/Carrot2", "/Carrot3"],
                  "horseAHeadTransform": "/MouthA", "horseBHeadTransform": "/MouthB"},
      "HorseController": {"horseA": "/HorseA", "horseB": "/HorseB",
                          "horseARosettes": ["/Rosette0", "/Rosette1"], "horseBRosettes": ["/Rosette2"]}}}])";
}

class HorsesTest : public StoryTest {
 protected:
  HorsesTest() { StartStory(Stable(), Phase::PHASE_3); }

  std::string OfHorse(std::string_view thing, bool isWished = true) {
    // Comparing the two flags covers all four cases: if B is the target, asking for the horse that
    // is not wished compares false with false and gives A.
    return Format("{}{}", thing, Get<Phase_3>("Phase3")._pIsHorseATarget() == isWished ? 'A' : 'B');
  }
  void RestartUntilWishIs(ThoughtBubbleContents wish) {
    while (Wish() != wish) GoToPhase(Phase::PHASE_3);
  }
  // Leaves the finger down.
  void Carry(std::string_view path, Vector2 to, double seconds) {
    Player().FingerDown(0, ScreenPoint(path));
    Step();
    Player().FingerMove(0, to);
    StepFor(seconds);
  }
  void LetGo() {
    // Lifting at the finger's present position adds no last movement to the drag. The wait is long
    // enough for a dropped prop to spring back and for the princess's happiness to end.
    Player().FingerUp(0, Input::MousePosition());
    StepFor(1.1);
  }
  bool IsHappy() { return Get<Animator>("Phase3").GetBool("IsHappy"); }
  // Moves the finger as far as from where that is shown to `to`, in ten frames.
  void CarryOn(std::string_view path, Vector2 to) {
    const Vector2 from = Input::MousePosition();
    // The prop need not be under the finger, so the finger moves by the distance the prop has to
    // cover. With the finger at x = 500, the prop at 450 and the goal at 700, the finger ends at
    // 750.
    const Vector2 way = to - ScreenPoint(path);
    for (int frame = 1; frame <= 10; ++frame) {
      Player().FingerMove(0, from + way * (static_cast<float>(frame) / 10));
      Step();
    }
  }
};

TEST_F(HorsesTest, EachHorseWishesForTwoCarrotsAndItsBrush) {
  for (int round = 0; round < 5; ++round) {
    std::vector<std::string> granted;
    int carrot = 0;
    // The limit of ten ends the loop even if the wishes never run out; six are expected.
    while (Wish() != NONE && granted.size() < 10) {
      EXPECT_FALSE(IsPhaseComplete());
      if (Wish() == CARROT) {
        granted.push_back(OfHorse("Fed"));
        // A fed carrot is deactivated, so each carrot wish takes the next one.
        Carry(Format("Carrot{}", carrot++), ScreenPoint(OfHorse("Mouth")), 0.1);
        EXPECT_TRUE(IsShown(granted.back()));
      } else {
        granted.push_back(OfHorse("Hearts"));
        // The brush needs two strokes to trigger, and 4.2 seconds on the flank are enough for
        // both.
        Carry(OfHorse("Brush"), ScreenPoint(OfHorse("Flank")), 4.2);
        EXPECT_TRUE(IsShown(granted.back()));
      }
      EXPECT_TRUE(IsHappy());
      LetGo();
      EXPECT_FALSE(IsHappy());
    }
    EXPECT_THAT(granted, testing::UnorderedElementsAre("FedA", "FedA", "FedB", "FedB", "HeartsA", "HeartsB"));
    EXPECT_TRUE(IsPhaseComplete());
    GoToPhase(Phase::PHASE_3);
  }
}

TEST_F(HorsesTest, HappinessEndsEvenWhenItsTimerLandsOnZero) {
  Get<Phase_3>("Phase3").OnActivityComplete();
  // Quarter seconds are exact in floating point, so a countdown of one second reaches exactly zero
  // on the fourth step instead of jumping past it.
  for (int frame = 0; frame < 5; ++frame) Engine::Current().Step(0.25);
  EXPECT_FALSE(IsHappy());
}

TEST_F(HorsesTest, ACarrotStaysInTheYardAndTheWrongHorseOnlyWhinnies) {
  RestartUntilWishIs(CARROT);
  Carry("Carrot0", ScreenPoint({0, 5, 0}), 0.1);
  // The finger went to y = 5, but the carrot stops at the yard's upper edge, 3.5.
  EXPECT_THAT(Object("Carrot0/Held").Position(), IsNear(Vector3(0, 3.5f, 0), 0.01f));

  ASSERT_TRUE(StepUntil([] { return HorseController::_pInstance()->CanDoAnim(true); }));
  HorseController::_pInstance()->ResetAnimTimer();
  StepFor(1.6);
  // Whinnies also come unprompted, so sounds made up to now are dropped and only the wrong horse's
  // answer is counted.
  TakeSounds();
  Player().FingerMove(0, ScreenPoint(OfHorse("Mouth", /*isWished=*/false)));
  StepFor(1);
  LetGo();
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Horse Whinny"), 1);
  EXPECT_EQ(Get<Phase_3>("Phase3")._pNumCarrotsUntriggered(), 4);
  EXPECT_THAT(Object("Carrot0/Held").Position(), IsNear(Object("Carrot0").Position()));
}

// Upright and wide: a carrot let go at the wished horse's mouth as drawn, or anywhere over the horse, is eaten, and a
// brush taken onto the horse's picture brushes it.
TEST_F(HorsesTest, ACarrotOrABrushLetGoOverTheWishedHorseReachesItAtEveryShape) {
  for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(2340, 1080)}) {
    // The size has to be set before the drag, because ScreenPoint() depends on the shape of the
    // window.
    Engine::Current().SetSize(width, height);
    const std::string shape = Format("{}x{}", width, height);
    for (const char* aim : {"Mouth", "Horse"}) {
      RestartUntilWishIs(CARROT);
      const std::string fed = OfHorse("Fed");
      Carry("Carrot0", ScreenPoint(OfHorse(aim)), 0.1);
      LetGo();
      EXPECT_TRUE(IsShown(fed)) << aim << " at " << shape;
    }
    RestartUntilWishIs(HORSE_BRUSH);
    Carry(OfHorse("Brush"), ScreenPoint(OfHorse("Horse")), 4.2);
    LetGo();
    EXPECT_EQ(Get<Phase_3>("Phase3")._pNumBrushesUntriggered(), 1) << shape;
  }
}

TEST_F(HorsesTest, StrokesAddUpAcrossDragsButOnlyOnTheWishedHorse) {
  RestartUntilWishIs(HORSE_BRUSH);
  const std::string brush = OfHorse("Brush"), flank = OfHorse("Flank");
  Carry(OfHorse("Brush", false), ScreenPoint(OfHorse("Flank", false)), 4.5);
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Horse Brush"), 3);
  LetGo();
  EXPECT_FALSE(IsShown("HeartsA") || IsShown("HeartsB"));

  for (const int brushesLeft : {2, 1}) {
    Carry(brush, ScreenPoint(flank), 0.1);
    // The finger goes well past the flank while the brush stays at the edge of its drag area, half
    // a unit from the centre, and still strokes. Each drag lasts long enough for one stroke, so
    // the first leaves both brushes untriggered and the second completes the pair.
    Player().FingerMove(0, ScreenPoint(Object(flank).Position() + Vector3(0, 3, 0)));
    StepFor(2.1);
    EXPECT_THAT(Object(brush + "/Held").Position(), IsNear(Object(flank).Position() + Vector3(0, 0.5f, 0), 0.01f));
    LetGo();
    EXPECT_EQ(Get<Phase_3>("Phase3")._pNumBrushesUntriggered(), brushesLeft);
    EXPECT_THAT(Object(brush + "/Held").Position(), IsNear(Object(brush).Position())) << "it springs back";
  }
}

TEST_F(HorsesTest, AHorseWhinniesForATapOrMatchingRosettesButNotInItsCooldown) {
  const auto whinniesAfterTapOn = [&](const char* path, double wait) {
    HorseController::_pInstance()->ResetAnimTimer();
    StepFor(wait);
    TakeSounds();
    TapOn(path);
    return std::ranges::count(TakeSounds(), "Horse Whinny");
  };
  // The long wait rules out a cooldown as the reason for silence: horse B has just this one
  // rosette.
  EXPECT_EQ(whinniesAfterTapOn("Rosette2", 1.6), 0) << "one rosette matches nothing";
  // This tap puts Rosette0 out of step with Rosette1, and the next tap makes them match again,
  // which sets off horse A.
  EXPECT_EQ(whinniesAfterTapOn("Rosette0", 0), 0);
  EXPECT_EQ(whinniesAfterTapOn("Rosette1", 0), 1);
  // One second after its last whinny horse A is still in its cooldown, while horse B answers at
  // once, so each horse has a cooldown of its own.
  EXPECT_EQ(whinniesAfterTapOn("HorseA", 1), 0);
  EXPECT_EQ(whinniesAfterTapOn("HorseB", 0), 1);
  EXPECT_EQ(whinniesAfterTapOn("HorseA", 0.5), 1);

  StepFor(30);
  EXPECT_THAT(TakeSounds(), Contains("Horse Whinny"));
  GoToPhase(Phase::PHASE_2);
  TakeSounds();
  StepFor(30);
  EXPECT_THAT(TakeSounds(), IsEmpty());
}

// The picture moves under a finger that stays, upright and wide, but only the finger's moves carry a carrot to a horse
// or a brush onto it.
TEST_F(HorsesTest, ANewShapeOfTheWindowUnderAStillFingerFeedsAndBrushesNothing) {
  RestartUntilWishIs(CARROT);
  const std::string fed = OfHorse("Fed");
  Carry("Carrot0", ScreenPoint({-1, 0, 0}), 0.1);
  const Vector3 carrot = Object("Carrot0/Held").Position();
  ReshapeAtRandom(16, [&](const std::string& shape) {
    EXPECT_THAT(Object("Carrot0/Held").Position(), IsNear(carrot)) << shape;
    EXPECT_FALSE(IsShown("FedA") || IsShown("FedB")) << shape;
  });
  // The reshaping has moved the carrot's picture away from the finger, so the way is measured from
  // the carrot.
  CarryOn("Carrot0/Held", ScreenPoint(OfHorse("Mouth")));
  EXPECT_TRUE(IsShown(fed));
  LetGo();

  RestartUntilWishIs(HORSE_BRUSH);
  const std::string held = OfHorse("Brush") + "/Held", hearts = OfHorse("Hearts");
  // This lifts the brush from y = -3 to -1.5, short of the flank at 0, so a stroke during the
  // reshaping could only come from the window's change.
  Carry(OfHorse("Brush"), ScreenPoint(Object(OfHorse("Brush")).Position() + Vector3(0, 1.5f, 0)), 0.1);
  const Vector3 brush = Object(held).Position();
  TakeSounds();
  ReshapeAtRandom(16, [&](const std::string& shape) {
    EXPECT_THAT(Object(held).Position(), IsNear(brush)) << shape;
    EXPECT_THAT(TakeSounds(), IsEmpty()) << shape;
  });
  CarryOn(held, ScreenPoint(OfHorse("Flank")));
  StepFor(4.2);
  EXPECT_TRUE(IsShown(hearts));
}

}  // namespace
