/*
 * Plays the balloon and flower phase with simulated taps on a small scene written as JSON text.
 * Garden() builds two balloons and two flowers, and GardenTest reads the current wish from the
 * phase and taps the triggers one after the other until they show it. Balloon wishes come first
 * and flower wishes after them, and three of each end the phase. The helpers that grant a wish
 * must therefore be called in that order, while a wish of their kind is showing.
 */
#include <set>

#include "../story_test.h"
#include "platform/text/text.h"
#include "story/phases/phase_4.h"
#include "story/props/balloon_trigger.h"
#include "story/props/flower_trigger.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ThoughtBubbleContents;

// Garden() inserts this text unchanged, so the single-colour test can find it in the finished
// scene and replace it.
constexpr char FLOWER_COLOURS[] = R"("#000001", "#000002", "#000003")";

std::string Garden() {
  std::string objects = "[";
  for (int i = 0; i < 2; ++i) {
    objects += Format(R"(
      {{"name": "Balloon{0}", "position": [{1}, 2, 0], "children": [{{"name": "Star"}}, {{"name": "Heart"}}],
        "components": {{"SphereCollider": {{"radius": 1}}, "BalloonTrigger": {{{2}, "objectA": "Star", "objectB": "Heart",
          "coloursToCycle": ["#000000", "#FFFFFF"], "lockedColours":
            [["BALLOON_RED", "#FF0000"], ["BALLOON_GREEN", "#00FF00"], ["BALLOON_YELLOW", "#FFFF00"]]}}}}}},
      {{"name": "Flower{0}", "position": [{1}, -2, 0], "components": {{"SphereCollider": {{"radius": 1}},
        "FlowerTrigger": {{{2}, "coloursToCycle": [{3}],
          "lockedColours": [["FLOWER_PURPLE", "#FF00FF"], ["FLOWER_GREEN", "#00FF00"]]}}}}}},)",
                      i, 6 * i - 3, R"("interactiveInPhases": ["PHASE_4"], "isStoryObject": true)", FLOWER_COLOURS);
  }
  // The null entries make the phase cope with gaps in its lists. The sound on this same object
  // lets the tests hear when FlowerController finds the flowers in step.
  return objects + R"({"name": "Phase4", "components": {
    "Phase_4": {"balloons": ["/Balloon0", null, "/Balloon1"], "flowers": ["/Flower0", "/Flower1", null]},
    "InteractiveObject": {"sfxOnInteract": "Alike"},
    "FlowerController": {"flowers": ["/Flower0", "/Flower1"], "objectToTriggerOnSync": "."}}}])";
}

class GardenTest : public StoryTest {
 protected:
  Phase_4& Party() { return Get<Phase_4>("Phase4"); }

  void TapUntilItMatches(std::string_view path, const std::function<bool()>& isWishOver) {
    // Granting a wish can bring on the next one, which this trigger may not meet, so the loop also
    // stops once the wish has changed. Ten taps are ample: two shapes in at most three unlocked
    // colours make six states.
    for (int taps = 0; !Get<GardenTrigger>(path).MeetsWish() && !isWishOver(); ++taps) {
      ASSERT_LT(taps, 10) << path << " cannot show the wish";
      TapOn(path);
    }
  }
  // Gives the colour that was wished for.
  int GrantBalloonWish() {
    const int colour = Party()._pDesiredBalloonIndex();
    EXPECT_EQ(Wish(), Party()._pDoWantStarBalloon() ? BALLOON_STAR : BALLON_HEART);
    for (const char* balloon : {"Balloon0", "Balloon1"}) {
      TapUntilItMatches(balloon, [&] { return Party()._pDesiredBalloonIndex() != colour; });
    }
    return colour;
  }
  int GrantFlowerWish() {
    const int colour = Party()._pDesiredFlowerIndex();
    EXPECT_EQ(Wish(), FLOWERS);
    for (const char* flower : {"Flower0", "Flower1"}) {
      TapUntilItMatches(flower, [&] { return Party()._pDesiredFlowerIndex() != colour; });
    }
    return colour;
  }
};

TEST_F(GardenTest, ThreeBalloonWishesWakeTheFlowersAndThreeOfThoseEndThePhase) {
  StartStory(Garden(), Phase::PHASE_4);
  const int flowerColour = Get<FlowerTrigger>("Flower0")._pCurrentColourIndex();
  TapOn("Flower0");
  EXPECT_EQ(Get<FlowerTrigger>("Flower0")._pCurrentColourIndex(), flowerColour);

  // With only colours 0 and 1 unlocked and no balloon starting on its wish, the wished colours
  // have to alternate.
  for (const int colour : {1, 0, 1}) EXPECT_EQ(GrantBalloonWish(), colour);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(IsPhaseComplete());
    GrantFlowerWish();
  }
  EXPECT_TRUE(IsPhaseComplete());
  EXPECT_EQ(Wish(), NONE);
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Short Flourish"), 6);

  // Two shapes in two colours make four states, so four taps can take a balloon once round. The
  // flowers end the phase alike, and one tap on each brings them level again.
  for (const char* path : {"Balloon0", "Balloon0", "Balloon0", "Balloon0", "Flower0", "Flower1"}) TapOn(path);
  EXPECT_THAT(TakeSounds(), ElementsAre("Yay Presents", "Alike")) << "free play grants no wish";
}

TEST_F(GardenTest, ABalloonGoesThroughBothShapesAndThenHoldsStillAndStopsFlashing) {
  StartStory(Garden(), Phase::PHASE_4);
  const auto& balloon = Get<BalloonTrigger>("Balloon0");
  while (!balloon.MeetsWish()) {
    EXPECT_TRUE(balloon.ShouldFlash());
    const bool wasStar = balloon._pIsStar();
    TapOn("Balloon0");
    // The shape changes exactly when the colour wraps round to 0: star 0, star 1, heart 0, heart
    // 1.
    EXPECT_EQ(balloon._pIsStar() != wasStar, balloon._pCurrentColourIndex() == 0);
    EXPECT_EQ(IsShown("Balloon0/Star"), balloon._pIsStar());
    EXPECT_NE(IsShown("Balloon0/Heart"), balloon._pIsStar());
  }
  EXPECT_THAT(TakeSounds(), ElementsAre("Yay Presents"));
  TapOn("Balloon0");
  EXPECT_TRUE(balloon.MeetsWish());
  EXPECT_FALSE(balloon.ShouldFlash());
}

TEST_F(GardenTest, WishesTakeInUnlockedColoursByNumberAndNothingStartsOnTheWish) {
  StartStory(Garden());
  Stickers().Unlock(Unlockables::BALLOON_YELLOW);
  Stickers().Unlock(Unlockables::FLOWER_GREEN);
  std::set<int> balloonColours, flowerColours;
  for (int round = 0; round < 8; ++round) {
    GoToPhase(Phase::PHASE_4);
    for (const auto& trigger : Scene::FindAll<GardenTrigger>()) EXPECT_FALSE(trigger->MeetsWish());
    for (int i = 0; i < 3; ++i) balloonColours.insert(GrantBalloonWish());
    for (int i = 0; i < 3; ++i) flowerColours.insert(GrantFlowerWish());
  }
  // Locked colours are numbered on from the free ones, whether unlocked or not. After balloon
  // colours 0 and 1 come red 2, green 3 and yellow 4, so unlocking yellow alone adds 4. Flowers
  // have three free colours, which makes purple 3 and green 4.
  EXPECT_THAT(balloonColours, ElementsAre(0, 1, 4));
  EXPECT_THAT(flowerColours, ElementsAre(0, 1, 2, 4));
}

TEST_F(GardenTest, AFlowerWhoseOnlyColourIsWishedKeepsIt) {
  StartStory(Text::Replace(Garden(), FLOWER_COLOURS, R"("#000001")"));
  EXPECT_TRUE(Get<FlowerTrigger>("Flower0").MeetsWish()) << "before the phase has run, the wish is colour 0";
}

}  // namespace
