/*
 * Plays through the bedroom of the first phase: a sleeper is woken, the page turns, and the
 * princess is given dresses from a rack and wigs from a cabinet. One large JSON scene is built
 * from small helpers and started by the fixture, so each test begins with her asleep. Most tests
 * wake her first, since the corner with rack and cabinet is hidden until then. Outfits are told
 * apart by a letter and wigs by the name of their material, and the checks read these back from
 * the objects on the screen.
 */
#include "../story_test.h"
#include "platform/animation/animator.h"
#include "platform/collision/collider.h"
#include "platform/render/renderer.h"
#include "story/princess/dress_rack.h"
#include "story/princess/princess_manager.h"
#include "story/princess/wig_cabinet.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ThoughtBubbleContents;

// The letter goes into both the name of the cloth and the name of the hanger template: 'a' gives
// Clotha and @hanger_a. That lets a test read the same outfit on her and on the rack.
std::string Outfit(char letter, std::string_view legs) {
  return Format(R"(["{}", {{"name": "Cloth{}"}}, "@hanger_{}"])", legs, letter, letter);
}

// A place to take something from, at (x, y), on a line to the princess at the origin.
std::string Slot(std::string_view name, int x, int y, std::string_view type, std::string_view fields) {
  // The extra fields come last in their JSON object, so they must not be empty or end with a
  // comma. The child named Held is what moves along the line, while the slot stays in its place.
  return Format(
      R"({{"name": "{}", "position": [{}, {}, 0], "components": {{"SphereCollider": {{"radius": 0.8}}, "{}": {{
      "interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "fromPoint": ".", "toPoint": "/Corner/Princess",
      "transformToMove": "Held", {}}}}},
    "children": [{{"name": "Held", "components": {{"Dress": {{"isHangar": true}}}}}}]}})",
      name, x, y, type, fields);
}

std::string Bedroom() {
  const auto wig = [](int n) {
    return Slot(Format("Wig{}", n), 6, 2 * n - 2, "InteractiveDragWig", R"("wigCab": "..")");
  };
  // The arguments at the end fill the gaps in order: three open outfits, two locked ones, the two
  // sides of the rack, four wigs. The wigs stand in the order of the hairs, whose last number
  // picks the material: Wig0 is red, Wig1 and Wig3 gold, Wig2 blue.
  return Format(
      R"([{{"name": "Phase1", "components": {{"Phase_1": {{"princess": "/Corner/Princess", "defaultMagicObject": "/Cat",
           "wigCabinet": "/Corner/Cabinet", "dressRack": "/Corner/Rack"}}}}}},
      {{"name": "Wardrobe", "components": {{"PrincessManager": {{
        "outfits": [{}, {}, {}], "lockedOutfits": [["DRESS_01", {}], ["DRESS_02", {}]],
        "hairs": [["HAIR_WITHOUT_CROWN", "@hair", null, 0], ["HAIR_WITH_CROWN", "@hair", null, 1],
                  ["REALLY_LONG_HAIR", null, "@hair", 2], ["HAIR_WITH_CROWN", "@hair", null, 1]],
        "hairMaterials": [{{"name": "wigRed"}}, {{"name": "wigGold"}}, {{"name": "wigBlue"}}],
        "wigCab": "/Corner/Cabinet", "dressRack": "/Corner/Rack"}}}}}},
      {{"name": "Cat", "position": [-6, -3, 0], "components": {{"InteractiveObject": {{}}}}}},
      {{"name": "Corner", "children": [
        {{"name": "Princess", "components": {{"Animator": {{}}, "MeshRenderer": {{}},
           "Dress": {{"dressRenderersToSwitch": ["."], "ballgownObject": "Gown", "skirtObject": "Skirt"}},
           "Princess": {{"dress": ".", "animator": ".", "hairAttachmentPoint": "Head", "reallyLongHair": "Long"}}}},
          "children": [{{"name": "Gown"}}, {{"name": "Skirt"}}, {{"name": "Head", "layer": "Phase1"}},
                       {{"name": "Long", "template": "hair"}}]}},
        {{"name": "Rack", "components": {{"DressRack": {{"interactiveInPhases": ["PHASE_1"], "isStoryObject": true,
           "numInteractionsToTrigger": 1, "bubbleRef": "DRESS", "leftDress": "Left/Held", "rightDress": "Right/Held",
           "leftDressRack": "Left", "rightDressRack": "Right"}}}}, "children": [{}, {}]}},
        {{"name": "Cabinet", "components": {{"WigCabinet": {{"interactiveInPhases": ["PHASE_1"], "isStoryObject": true,
           "numInteractionsToTrigger": 1, "bubbleRef": "WIG", "dragWigs": ["Wig0", "Wig1", "Wig2", "Wig3"]}}}},
          "children": [{}, {}, {}, {}]}}]}},
      {{"name": "Bed", "position": [0, 3, 0]}}, {{"name": "Rug", "position": [2, 3, 0]}},
      {{"name": "Sleeper", "components": {{"SphereCollider": {{"radius": 1}}, "ParticleSystem": {{"loops": true}},
        "Animator": {{"loop": ["SleepLoop", "Idle"], "clips": [
            {{"name": "SleepLoop", "tracks": [[".", "scale", [[2, 1]]]]}},
            {{"name": "WakeUp 0", "tracks": [[".", "scale", [[3, 1]]]]}}, {{"name": "Idle", "tracks": [[".", "scale", [[1, 1]]]]}}],
          "transitions": [["SleepLoop", "WakeUp 0", "!IsSleeping"], ["WakeUp 0", "Idle"]]}},
        "PrincessInBed": {{"interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "numInteractionsToTrigger": 1,
          "sleepZZZs": ".", "animator": ".", "otherPrincess": "/Corner", "sleepingPosition": "/Bed",
          "outOfBedPosition": "/Rug"}}}}}}])",
      Outfit('a', "TROUSERS"), Outfit('b', "SKIRT"), Outfit('c', "BALLGOWN"), Outfit('d', "SKIRT"),
      Outfit('e', "SKIRT"), Slot("Left", -3, 0, "DressRackSide", R"("dressRack": "..", "isLeftHandSide": true)"),
      Slot("Right", 3, -3, "DressRackSide", R"("dressRack": "..")"), wig(0), wig(1), wig(2), wig(3));
}

class BedroomTest : public StoryTest {
 protected:
  BedroomTest() {
    // The templates must be written before the story starts, because the scene refers to them by
    // name.
    for (const char letter : {'a', 'b', 'c', 'd', 'e'}) content.Write(Format("templates/hanger_{}.json", letter), "{}");
    content.Write("templates/hair.json", R"({"components": {"MeshRenderer": {"materials": [{"name": "wig"}]}},
      "children": [{"name": "Crown", "components": {"MeshRenderer": {"materials": [{"name": "gold"}]}}}]})");
    StartStory(Bedroom());
  }

  void WakeHer() {
    TapOn("Sleeper");
    // Both conditions matter: drags are worked out from where things are on the screen, so the
    // camera has to have come to rest as well.
    ASSERT_TRUE(StepUntil([] { return !IsShown("Sleeper") && !CastleCamera()._pIsTransitioning(); }));
  }
  void DragToHer(std::string_view slot) {
    Drag(ScreenPoint(slot), ScreenPoint("Princess"));
    // Gives the rack or the cabinet time to settle after the drop, before the next drag or check.
    StepFor(1.1);
  }

  static std::string MaterialOf(std::string_view path) {
    return Object(path).GetComponent<Renderer>()->SharedMaterial()->Name();
  }
  // The letters of the outfits on the left, on the princess and on the right.
  static std::string Outfits() {
    // The letter is at index 7, after the seven characters of "hanger_": hanger_b(Clone) gives b.
    // On the princess it is the last letter of the material, as in Clothc.
    const auto on = [](const char* side) { return Object(side).Children().front()->Name().at(7); };
    return {on("Rack/Left/Held"), MaterialOf("Princess").back(), on("Rack/Right/Held")};
  }
};

TEST_F(BedroomTest, SheSnoresUntilATapAndThenGetsUpAndThePageTurns) {
  EXPECT_FALSE(IsShown("Corner"));
  StepFor(12);
  EXPECT_THAT(TakeSounds(), ElementsAre("Snore", "Snore"));

  TapOn("Sleeper");
  TapOn("Sleeper");
  EXPECT_THAT(TakeSounds(), ElementsAre("Yawn", "Magic Object"));
  EXPECT_FALSE(CastleCamera().IsUserMovementEnabled());
  StepFor(1.1);
  EXPECT_EQ(Wish(), EXCLAMATION);
  StepFor(2);
  EXPECT_EQ(Wish(), DRESS);

  float x = 0;
  ASSERT_TRUE(StepUntil([&] {
    // The check runs inside the condition, so it covers her whole way from the bed at x = 0 to the
    // rug at x = 2, not just the end.
    EXPECT_GE(Object("Sleeper").Position().x, x) << "she never jumps back";
    x = Object("Sleeper").Position().x;
    return IsShown("Corner");
  }));
  EXPECT_EQ(x, 2);
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_1, 1));
  StepFor(1.1);
  EXPECT_FALSE(IsShown("Sleeper"));
}

TEST_F(BedroomTest, NoStepOfHerWakingOutlivesAReset) {
  TapOn("Sleeper");
  Phases().ChangePhase(Phase::PHASE_1);
  // Undisturbed, her wishes show after 1.1 s and 3.1 s, as in the test before, so 4 s would bring
  // out a step that survived.
  StepFor(4);
  EXPECT_EQ(Wish(), NONE);

  GoToView();
  TapOn("Sleeper");
  ASSERT_TRUE(StepUntil([] { return IsShown("Corner"); }));
  // Here the reset comes after the corner is shown, at a time when the hiding of the sleeper may
  // still be due.
  Phases().ResetGame();
  StepFor(2);
  EXPECT_TRUE(IsShown("Sleeper"));
  EXPECT_FALSE(IsShown("Corner"));
  EXPECT_EQ(Object("Sleeper").Position(), Object("Bed").Position());
}

TEST_F(BedroomTest, SheWishesForADressAndThenAWigAndThatEndsThePhase) {
  EXPECT_EQ(Phases().GetCurrentMagicObject().Get(), &Get<InteractiveObject>("Cat"));
  WakeHer();
  const auto flashing = [&] {
    return std::pair(Get<DressRack>("Rack").ShouldFlash(), Get<InteractiveObject>("Wig0").ShouldFlash());
  };
  EXPECT_EQ(Wish(), DRESS);
  EXPECT_EQ(flashing(), std::pair(true, false));

  // A plain drag without the wait of DragToHer, because her happiness and next wish are checked
  // right after the drop.
  Drag(ScreenPoint("Rack/Left"), ScreenPoint("Princess"));
  EXPECT_TRUE(Get<Animator>("Princess").GetBool("IsHappy"));
  EXPECT_EQ(Wish(), WIG);
  EXPECT_EQ(flashing(), std::pair(false, true));
  EXPECT_FALSE(IsPhaseComplete());

  DragToHer("Wig0");
  EXPECT_EQ(Wish(), NONE);
  EXPECT_EQ(flashing(), std::pair(false, false));
  EXPECT_TRUE(IsPhaseComplete());
}

TEST_F(BedroomTest, TheRackIsACarouselThatTakesInUnlockedDressesInItsOwnOrder) {
  WakeHer();
  // Read as left, worn, right: she wears c, the ball gown, so the gown object is shown and the
  // skirt is not.
  EXPECT_EQ(Outfits(), "bca");
  EXPECT_TRUE(IsShown("Gown") && !IsShown("Skirt"));

  Drag(ScreenPoint("Rack/Left"), ScreenPoint({-1.5f, 0, 0}));
  StepFor(1);
  EXPECT_EQ(Outfits(), "bca") << "half-way is not enough";
  // A dress from the left pushes hers to the right, and the left takes the next one backwards in
  // the ring: from bca, b goes on, c moves right and a comes in. Three drags go once round.
  for (const char* expected : {"abc", "cab", "bca"}) {
    DragToHer("Rack/Left");
    EXPECT_EQ(Outfits(), expected);
    EXPECT_THAT(Object("Rack/Right/Held").Position(), IsNear(Object("Rack/Right").Position()));
  }

  // Unlocked in reverse, yet d comes before e below: the ring keeps the order of the list.
  // Dragging from the right goes forwards through it, so bcd follows abc, where bca came round
  // before.
  Stickers().Unlock(Unlockables::DRESS_02);
  Stickers().Unlock(Unlockables::DRESS_01);
  for (const char* expected : {"cab", "abc", "bcd", "cde", "dea"}) {
    DragToHer("Rack/Right");
    EXPECT_EQ(Outfits(), expected);
  }
}

TEST_F(BedroomTest, ATapRecoloursAWigAndADragSwapsItForTheOneSheWears) {
  WakeHer();
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigGold");
  EXPECT_FALSE(IsShown("Wig1/Held/hair(Clone)"));

  Drag(ScreenPoint("Wig0"), ScreenPoint("Wig0"), 40);
  EXPECT_EQ(MaterialOf("Wig0/Held/hair(Clone)"), "wigRed") << "a hold is no tap";
  // Red, gold, blue: two taps go two materials on from the red that the wig started with.
  for (int i = 0; i < 2; ++i) TapOn("Wig0");
  EXPECT_EQ(MaterialOf("Wig0/Held/hair(Clone)"), "wigBlue");

  DragToHer("Wig0");
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigBlue");
  // The crown has a material of its own, which recolouring the hair must leave alone.
  EXPECT_EQ(MaterialOf("Head/hair(Clone)/Crown"), "gold");
  EXPECT_EQ(Object("Head/hair(Clone)").Layer(), Object("Head").Layer());
  EXPECT_TRUE(IsShown("Wig1/Held/hair(Clone)") && !IsShown("Wig0/Held/hair(Clone)"));
  // Her old wig is back in its slot and can be touched, while the slot she took from is empty and
  // must not catch touches.
  EXPECT_TRUE(Get<Collider>("Wig1").IsEnabled() && !Get<Collider>("Wig0").IsEnabled());

  // Blue is the last material, so one tap wraps round to red. Really long hair is an object of her
  // own that gets shown, which is why nothing hangs on her head afterwards.
  TapOn("Wig2");
  DragToHer("Wig2");
  EXPECT_THAT(Object("Head").Children(), IsEmpty());
  EXPECT_TRUE(IsShown("Long"));
  EXPECT_EQ(MaterialOf("Long"), "wigRed");

  Phases().ResetGame();
  Step();
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigGold");
  EXPECT_EQ(MaterialOf("Long"), "wigBlue");
  // The number of hair instances is still two after all the swaps and the reset, so they do not
  // pile up.
  EXPECT_EQ(PrincessManager::_hairInstances->size(), 2u);
}

// Wig1 and Wig3 are two styles with a crown: whichever she puts on, she wears the colour last chosen for either.
TEST_F(BedroomTest, AColourBelongsToAllStylesOfItsType) {
  WakeHer();
  DragToHer("Wig0");
  TapOn("Wig1");
  EXPECT_EQ(MaterialOf("Wig1/Held/hair(Clone)"), "wigBlue");
  EXPECT_EQ(MaterialOf("Wig3/Held/hair(Clone)"), "wigBlue");
  // The tap changed both crowned wigs from gold to blue, but she wears Wig0, which is of another
  // type.
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigRed") << "hers has no crown";
  DragToHer("Wig1");
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigBlue");

  // She wears Wig1 now, so a tap on Wig3 in the cabinet recolours the hair on her head as well,
  // from blue round to red.
  TapOn("Wig3");
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigRed");
  DragToHer("Wig3");
  EXPECT_EQ(MaterialOf("Head/hair(Clone)"), "wigRed");
  EXPECT_EQ(MaterialOf("Wig1/Held/hair(Clone)"), "wigRed");
  // Wig0 is red because it began so, and the long hair is still blue: the taps on the crowned wigs
  // have not touched the other two types.
  EXPECT_EQ(MaterialOf("Wig0/Held/hair(Clone)"), "wigRed");
  EXPECT_EQ(MaterialOf("Long"), "wigBlue");
}

}  // namespace
