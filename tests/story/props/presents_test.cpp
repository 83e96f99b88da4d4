/*
 * Tests the phase in which the queen hands out four boxed toys and the princess then wishes for
 * them one at a time. Hall() writes the scene, and PresentsTest starts it in PHASE_2. The presents
 * appear one after another and cannot be dragged until all have been shown and the first wish is
 * up, so tests that drag call WaitForWish() first. FindPresent() then compares the boxes' contents
 * with the wish, and Bring() drags the chosen box to the princess's lap.
 */
#include <set>

#include "../story_test.h"
#include "platform/collision/collider.h"
#include "platform/engine/engine.h"
#include "platform/time/time.h"
#include "story/phases/phase_2.h"
#include "story/props/interactive_present.h"
#include "story/props/present_mover.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int PRESENT_COUNT = 4;

std::string Hall() {
  std::string presents;
  for (int i = 0; i < PRESENT_COUNT; ++i) {
    // The resting places are at x = -4, -1, 2 and 5, three apart, so presents with a radius of 0.8
    // do not overlap. The present itself has no position here; fromPoint says where it belongs.
    presents += Format(R"(
      {{"name": "Rest{0}", "position": [{1}, -2, 0]}},
      {{"name": "Present{0}", "components": {{"SphereCollider": {{"radius": 0.8}}, "InteractivePresent": {{
         "interactiveInPhases": ["PHASE_2"], "isStoryObject": true, "numInteractionsToTrigger": 1,
         "fromPoint": "/Rest{0}", "toPoint": "/Lap", "receiver": "/Princess", "transformToMove": ".",
         "presentInstanceParent": "Inside", "presentBoxModel": "Box"}}}},
        "children": [{{"name": "Box"}}, {{"name": "Inside"}}]}},)",
                       i, 3 * i - 4);
  }
  // The carpet is turned 90 degrees about y, so a queen who takes on its rotation ends up facing
  // right. Four copies of one toy do for the contents, since presentTypes is what tells them
  // apart. The null checks that PresentController skips a gap in its list.
  return "[" + presents + R"(
    {"name": "Lap", "position": [0, -4, 0]}, {"name": "Hands", "position": [5, 3, 0]},
    {"name": "Princess", "position": [0, 1.5, 0], "components": {"BoxCollider": {"size": [2, 3, 1]},
      "InteractiveObject": {"interactiveInPhases": ["PHASE_2"], "isStoryObject": true}}},
    {"name": "Door", "position": [-1, 0, 0]}, {"name": "Carpet", "rotation": [0, 90, 0]},
    {"name": "Queen", "components": {"Animator": {},
      "WalkOnEnable": {"animator": ".", "fromPoint": "/Door", "toPoint": "/Carpet"}}},
    {"name": "Phase2", "components": {
      "Phase_2": {"queen": "/Queen", "presentDeployPoint": "/Hands",
                  "presents": ["/Present0", "/Present1", "/Present2", "/Present3"]},
      "PresentController": {"presentPrefabs": ["@toy", "@toy", "@toy", "@toy"],
        "presentTypes": ["PRESENT_DRAGON", "PRESENT_BOW", "PRESENT_MASK", "PRESENT_PURSE"],
        "presents": ["/Present0", null, "/Present1", "/Present2", "/Present3"]}}}])";
}

class PresentsTest : public StoryTest {
 protected:
  PresentsTest() {
    // The scene's "@toy" entries need this template, so it is written before the story starts.
    content.Write("templates/toy.json", "{}");
    StartStory(Hall(), Phase::PHASE_2);
  }

  // This and the two lookups below are static so that lambdas without a capture can use them in
  // StepUntil().
  static InteractivePresent& Present(int i) {
    return *Object(Format("Present{}", i)).GetComponent<InteractivePresent>();
  }
  static int ShownPresents() {
    int count = 0;
    for (int i = 0; i < PRESENT_COUNT; ++i) count += Present(i).Owner().IsActive();
    return count;
  }
  static InteractivePresent& FindPresent(bool isWished) {
    // The search has no upper limit, so a present of the kind asked for must exist. Looking for
    // the wished one needs a wish to be showing, since NONE matches no box.
    int i = 0;
    while ((Present(i)._pPresentContents() == Wish()) != isWished) ++i;
    return Present(i);
  }
  void WaitForWish() {
    ASSERT_TRUE(StepUntil([] { return Wish() != ThoughtBubbleContents::NONE; }));
    // Drops the sounds of the handing out, so that later checks hear only the drags.
    TakeSounds();
  }
  void Bring(InteractivePresent& present) {
    Drag(ScreenPoint(present.Name()), ScreenPoint("Lap"));
    StepFor(1.2);
  }
};

TEST_F(PresentsTest, TheQueenWalksInAndShowsEachToyBeforeAnyCanBeDragged) {
  EXPECT_TRUE(IsShown("Queen"));
  // Allows the queen just over five seconds for her walk before the first present appears.
  ASSERT_TRUE(StepUntil([] { return ShownPresents() == 1; }, 5.1));
  EXPECT_THAT(Object("Queen").Position(), IsNear(Math::ZERO));
  EXPECT_THAT(Object("Queen").Forward(), IsNear(Math::RIGHT));

  StepFor(0.5);
  EXPECT_THAT(Present(0).Owner().Position(), IsNear(Object("Hands").Position()));
  EXPECT_TRUE(IsShown("Present0/Inside/toy(Clone)") && !Present(0)._pIsShowingBox());
  StepFor(2);
  EXPECT_EQ(ShownPresents(), 2);
  EXPECT_THAT(TakeSounds(), Contains("Thud"));
  // The drag must have no effect while the handing out goes on: the present stays at its resting
  // place.
  Drag(ScreenPoint("Present0"), ScreenPoint("Lap"));
  EXPECT_THAT(Present(0).Owner().Position(), IsNear(Object("Rest0").Position()));
  // Nor does a present answer a touch where it is to rest while another hangs in the air.
  EXPECT_FALSE(Present(0).GetCollider()->IsRunning() || Present(1).GetCollider()->IsRunning());

  // These two waits bracket the moment the handing out ends: still no wish after the first, and
  // one 0.6 seconds later.
  StepFor(7);
  EXPECT_EQ(Wish(), ThoughtBubbleContents::NONE);
  StepFor(0.6);
  EXPECT_NE(Wish(), ThoughtBubbleContents::NONE);
  EXPECT_TRUE(Present(0)._pIsShowingBox() && CastleCamera().IsUserMovementEnabled());
  for (int i = 0; i < PRESENT_COUNT; ++i) EXPECT_TRUE(Present(i).GetCollider()->IsRunning()) << i;
}

TEST_F(PresentsTest, OnlyTheWishedPresentOpensAndFourOfThemEndThePhase) {
  WaitForWish();
  std::set<ThoughtBubbleContents> wishes;
  for (int i = 0; i < PRESENT_COUNT; ++i) {
    EXPECT_FALSE(IsPhaseComplete());
    const ThoughtBubbleContents wish = Wish();
    wishes.insert(wish);
    // By the fourth wish the other three boxes are all open, so this also shows that an opened
    // present is turned down in the same way as a closed one.
    Bring(FindPresent(/*isWished=*/false));
    EXPECT_THAT(TakeSounds(), ElementsAre("Woosh", "Aww", "Thud"));
    // A wrong present must leave the wish as it was.
    EXPECT_EQ(Wish(), wish);

    InteractivePresent& wished = FindPresent(/*isWished=*/true);
    Bring(wished);
    EXPECT_THAT(TakeSounds(), Contains("Magic Explosion"));
    EXPECT_FALSE(wished._pIsShowingBox() || wished.ShouldFlash());
  }
  // A set drops duplicates, so four entries mean that no toy was wished for twice.
  EXPECT_EQ(wishes.size(), 4u);
  EXPECT_EQ(Wish(), ThoughtBubbleContents::NONE);
  EXPECT_TRUE(IsPhaseComplete());
}

// Her lap lies below the presents and she stands above them, as in a window that looks down on her: a present taken
// straight to her picture is brought to her all the same, upright and wide.
TEST_F(PresentsTest, APresentLetGoOverThePrincessReachesHerAtEveryShape) {
  for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(2340, 1080)}) {
    Engine::Current().SetSize(width, height);
    GoToPhase(Phase::PHASE_2);
    WaitForWish();
    StepFor(2);  // for the view to settle on the wish
    InteractivePresent& wished = FindPresent(/*isWished=*/true);
    Drag(ScreenPoint(wished.Name()), ScreenPoint("Princess"));
    StepFor(1.2);
    EXPECT_FALSE(wished._pIsShowingBox()) << width << "x" << height;
    EXPECT_THAT(TakeSounds(), Contains("Magic Explosion"));
  }
}

TEST_F(PresentsTest, LeavingOrRestartingThePhaseEndsTheHandingOut) {
  ASSERT_TRUE(StepUntil([] { return ShownPresents() == 2; }));
  Phases().ChangePhase(Phase::PHASE_3);
  TakeSounds();
  // Fifteen seconds are more than the remaining presents need, so a hand-out still running would
  // raise the count above two.
  StepFor(15);
  EXPECT_EQ(ShownPresents(), 2);
  EXPECT_THAT(TakeSounds(), Not(Contains("Magic Explosion")));
  EXPECT_EQ(Wish(), ThoughtBubbleContents::NONE);
  EXPECT_FALSE(IsShown("Queen"));

  GoToPhase(Phase::PHASE_2);
  EXPECT_TRUE(Present(1).IsEnabled());
  ASSERT_TRUE(StepUntil([] { return ShownPresents() == 3; }));
  // Restarting while three presents are out must clear them away and stop the old hand-out, so
  // none is left to be seen.
  Phases().ChangePhase(Phase::PHASE_2);
  StepFor(15);
  EXPECT_EQ(ShownPresents(), 0);
}

TEST_F(PresentsTest, EveryRoundDealsEachToyOnce) {
  std::set<ThoughtBubbleContents> inFirstBox;
  for (int round = 0; round < 12; ++round) {
    Phases().ChangePhase(Phase::PHASE_1);
    Step();
    std::set<ThoughtBubbleContents> toys;
    for (int i = 0; i < PRESENT_COUNT; ++i) toys.insert(Present(i)._pPresentContents());
    EXPECT_EQ(toys.size(), 4u);
    // The toy of the round before must be gone, or the box would fill up with one more each round.
    EXPECT_EQ(Object("Present0/Inside").Children().size(), 1u);
    inFirstBox.insert(Present(0)._pPresentContents());
  }
  // Shows that the deal varies. If each toy were equally likely, twelve rounds with the same one
  // in the first box would come up about once in four million runs.
  EXPECT_GT(inFirstBox.size(), 1u);
}

TEST_F(PresentsTest, AMoverTakesASecondAndSoundsOnArrival) {
  LoadScene(R"([{"name": "Parcel", "components": {"SFXTrigger": {"sfxName": "Here"},
                                                  "PresentMover": {"triggerOnDestination": "."}}}])");
  Get<PresentMover>("Parcel").MoveToLocation(Object("Lap"));
  StepFor(0.5);
  // The parcel starts at the origin and the lap is at y = -4, so half of the one-second move puts
  // it at -2.
  EXPECT_THAT(Object("Parcel").Position(), IsNear(Vector3(0, -2, 0), 0.05f));
  StepFor(1);
  // The extra second passes the arrival by half a second, and the trigger must have sounded
  // exactly once.
  EXPECT_THAT(TakeSounds(), ElementsAre("Here"));
}

}  // namespace
