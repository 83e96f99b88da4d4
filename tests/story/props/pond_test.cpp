/*
 * Tests the pond phase, where a tapped frog turns into a prince and a fiddle is then dragged to
 * the fiddler, along with the turntable and two small components. The scene is one JSON constant,
 * started in PHASE_5 before each test. The fiddle stays disabled until the frog's scene is over,
 * so tests about music first tap the pad and let about three seconds pass. Recorded sounds pile up
 * until TakeSounds() collects them, which lets a single check cover everything heard since the
 * last one.
 */
#include "../story_test.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/engine/engine.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "story/props/interactive_drag_fiddle.h"
#include "story/props/turn_table.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ThoughtBubbleContents;

// Hands lies at (5, 3 - 2.5) = (5, 0.5), well below the fiddler's own centre at (5, 3). Letting
// the fiddle go over his picture therefore tests his role as receiver and not just nearness to
// toPoint.
constexpr char POND[] = R"([
  {"name": "Phase5", "components": {"Phase_5": {"frog": "/Pad"}}},
  {"name": "Pad", "position": [-6, 0, 0], "children": [{"name": "Frog"}, {"name": "Prince"}],
   "components": {"SphereCollider": {"radius": 1}, "Frog": {
     "interactiveInPhases": ["PHASE_5"], "isStoryObject": true, "numInteractionsToTrigger": 1, "bubbleRef": "PRINCE",
     "fiddlerInteractionScript": "/Fiddle:InteractiveDragFiddle", "princeSceneObject": "Prince", "frogSceneObject": "Frog"}}},
  {"name": "Fiddle", "position": [0, 3, 0], "children": [{"name": "Held"}],
   "components": {"SphereCollider": {"radius": 1}, "InteractiveDragFiddle": {
     "interactiveInPhases": ["PHASE_5"], "isStoryObject": true, "numInteractionsToTrigger": 1, "bubbleRef": "MUSIC",
     "fromPoint": ".", "toPoint": "/Fiddler/Hands", "receiver": "/Fiddler", "transformToMove": "Held",
     "theFiddler": "/Fiddler"}}},
  {"name": "Fiddler", "position": [5, 3, 0], "children": [{"name": "Hands", "position": [0, -2.5, 0]}],
   "components": {"SphereCollider": {"radius": 1.2}, "Animator": {}, "ParticleSystem": {}, "Fiddler": {
     "interactiveInPhases": ["PHASE_5"], "isStoryObject": true, "numInteractionsToTrigger": 1, "bubbleRef": "MUSIC",
     "fiddlerAnimatior": ".", "musicNotesParticles": ".", "musicParticleColours": ["#FF0000", "#00FF00", "#0000FF"]}}},
  {"name": "Table", "position": [2, -2, 0], "children": [{"name": "Deck"}, {"name": "Posies", "active": false}],
   "components": {"BoxCollider": {"size": [8, 2, 1]}, "TurnTable": {
     "interactiveInPhases": ["PHASE_5"], "isStoryObject": true, "rotateables": [{"transformToRotate": "Deck"}],
     "ornimentGroups": [[["Posies", null], ["Posies"], 0.5]], "ornimentAppearFX": "@puff"}}}])";

class PondTest : public StoryTest {
 protected:
  PondTest() {
    // The scene refers to this template as "@puff", so it has to exist before the story starts.
    content.Write("templates/puff.json", "{}");
    StartStory(POND, Phase::PHASE_5);
  }

  // To his picture, which lies off the fiddle's way to his hands.
  void BringFiddle() {
    Drag(ScreenPoint("Fiddle"), ScreenPoint("Fiddler"));
    StepFor(1.1);
  }
  // In degrees per second.
  float DeckSpeed() {
    const float before = Object("Deck").EulerAngles().y;
    Step(6);
    // Six frames last a tenth of a second, hence the factor of ten. DeltaAngle copes with the wrap
    // at 360: from 350 to 8 degrees is 18, which gives 180 per second. Measuring moves the scene
    // on by those six frames.
    return Math::DeltaAngle(before, Object("Deck").EulerAngles().y) * 10;
  }
  void SwipeTable(float pixels) { Drag(ScreenPoint("Table"), ScreenPoint("Table") + Vector2(pixels, 0), 20); }
};

TEST_F(PondTest, TheFrogBecomesThePrinceBeforeTheFiddleCanEndThePhase) {
  EXPECT_EQ(Wish(), PRINCE);
  EXPECT_FALSE(Get<InteractiveDragFiddle>("Fiddle").IsEnabled());
  TapOn("Pad");
  // The second tap must not start the change again, so the sound is heard only once.
  TapOn("Pad");
  EXPECT_THAT(TakeSounds(), ElementsAre("Smoke Woosh"));

  // The waits add up, so the checks fall at 0.2, 0.7, 1.4, 2.4 and 3.1 seconds. The prince appears
  // between the second and the third, and the wish for music comes last; other tests wait 3.1
  // seconds for the same reason.
  const std::tuple<double, ThoughtBubbleContents, bool> timeline[] = {
      {0.2, NONE, false}, {0.5, EXCLAMATION, false}, {0.7, EXCLAMATION, true}, {1, NONE, true}, {0.7, MUSIC, true}};
  for (const auto& [seconds, wish, isPrince] : timeline) {
    StepFor(seconds);
    EXPECT_EQ(Wish(), wish);
    EXPECT_EQ(IsShown("Pad/Prince"), isPrince);
    EXPECT_NE(IsShown("Pad/Frog"), isPrince);
  }
  EXPECT_FALSE(IsPhaseComplete());

  BringFiddle();
  EXPECT_THAT(Object("Fiddle/Held").Position(), IsNear(Object("Fiddle").Position())) << "it springs back";
  EXPECT_THAT(TakeSounds(), Contains("Fiddle1"));
  EXPECT_TRUE(Get<Animator>("Fiddler").GetBool("IsFiddling"));
  EXPECT_EQ(Wish(), NONE);
  EXPECT_TRUE(IsPhaseComplete());
}

TEST_F(PondTest, TheFrogsSceneEndsWithItsPhaseOrAReset) {
  for (const Phase next : {Phase::PHASE_5, Phase::PHASE_1}) {
    GoToView();
    TapOn("Pad");
    Phases().ChangePhase(next);
    // Four seconds outlast the whole scene, so any step of it that survived the change of phase
    // would show by now.
    StepFor(4);
    EXPECT_FALSE(IsShown("Pad/Prince"));
    EXPECT_FALSE(Get<InteractiveDragFiddle>("Fiddle").IsEnabled());
    EXPECT_EQ(Wish(), NONE);
  }
}

TEST_F(PondTest, EachDeliveryPlaysTheNextUnlockedTune) {
  TapOn("Pad");
  StepFor(3.1);
  const auto tunesOf = [&](int deliveries) {
    for (int i = 0; i < deliveries; ++i) BringFiddle();
    std::vector<std::string> tunes = TakeSounds();
    // Deliveries make other sounds too, and only the tunes matter here.
    std::erase_if(tunes, [](const std::string& sound) { return !sound.starts_with("Fiddle"); });
    return tunes;
  };
  // With a single tune unlocked, a second delivery does not start it again.
  EXPECT_THAT(tunesOf(2), ElementsAre("Fiddle1"));
  Stickers().Unlock(Unlockables::FIDDLER_MUSIC_3);
  EXPECT_THAT(tunesOf(1), ElementsAre("Fiddle3"));
  // The third tune goes with the third of musicParticleColours.
  EXPECT_EQ(Get<ParticleSystem>("Fiddler").startColor, Colors::BLUE);
  EXPECT_THAT(tunesOf(1), ElementsAre("Fiddle1"));
  Stickers().Unlock(Unlockables::FIDDLER_MUSIC_2);
  // The last tune was the first, so the newly unlocked second comes next, then the third, then
  // round to the first.
  EXPECT_THAT(tunesOf(3), ElementsAre("Fiddle2", "Fiddle3", "Fiddle1"));
}

TEST_F(PondTest, TheFiddleLetGoOverTheFiddlerReachesHimAtEveryShape) {
  for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(2340, 1080)}) {
    Engine::Current().SetSize(width, height);
    GoToPhase(Phase::PHASE_5);
    TapOn("Pad");
    StepFor(3.1);
    TakeSounds();
    BringFiddle();
    EXPECT_THAT(TakeSounds(), Contains("Fiddle1")) << width << "x" << height;
  }
}

TEST_F(PondTest, TheTurntableWindsUpOnlyOnceTheFingerLifts) {
  Player().FingerDown(0, ScreenPoint("Table"));
  StepFor(2);
  EXPECT_EQ(DeckSpeed(), 0);
  EXPECT_TRUE(CastleCamera().IsAtPosition(Phase::PHASE_5, 1));
  Player().FingerUp(0, ScreenPoint("Table"));
  StepFor(0.9);
  EXPECT_GT(DeckSpeed(), 150);
  StepFor(1.2);
  EXPECT_EQ(DeckSpeed(), 0);
  EXPECT_TRUE(CastleCamera().IsUserMovementEnabled() && Get<TurnTable>("Table").ShouldFlash());
  TapOn("Table");
  // This takes in every sound since the test began: a long press and a tap together give one
  // chuckle.
  EXPECT_THAT(TakeSounds(), ElementsAre("Chuckle"));
}

TEST_F(PondTest, SwipesEitherWayChargeTheTurntableUntilItCelebratesOnce) {
  for (int swipe = 0; swipe < 6; ++swipe) {
    const float direction = swipe % 2 ? -1 : 1;
    SwipeTable(direction * 250);
    EXPECT_NEAR(DeckSpeed(), direction * 180, 1);
    // The deck has come to rest by now, so the next swipe the other way starts from a standstill.
    StepFor(2.1);
    // One swipe charges the table too little for the ornament group's threshold of 0.5, and the
    // second takes it there.
    EXPECT_EQ(IsShown("Posies"), swipe >= 1) << swipe;
  }
  EXPECT_THAT(TakeSounds(), ElementsAre("Chuckle", "Magic Explosion", "Short Flourish"));
  EXPECT_FALSE(Get<TurnTable>("Table").ShouldFlash());

  Phases().ResetGame();
  EXPECT_FALSE(IsShown("Posies"));
  EXPECT_EQ(Object("Deck").Rotation(), Math::IDENTITY);
}

TEST_F(PondTest, TheTurntablesSwipeFollowsTheSizeOfTheWindow) {
  Engine::Current().SetSize(4000, 3000);
  // The direction tells the two cases apart: a leftward swipe would turn the deck backwards,
  // whereas a tap turns it forwards.
  SwipeTable(-250);
  Step(5);
  EXPECT_GT(DeckSpeed(), 0) << "too short for a swipe now, so it winds up forwards like a tap";
}

TEST_F(PondTest, AClipPlaysAfreshOnEveryEnablingAndALightFollowsItsCamera) {
  LoadScene(R"([
    {"name": "Jack", "components": {"AnimateOnEnable": {"onEnableAnims": [
      {"name": "Pop", "tracks": [[".", "scale", [[0, 0], [1, 2]]]]}]}}},
    {"name": "Eye", "components": {"Camera": {}, "Light": {},
      "LightCameraLayerMatcher": {"cameraToMatch": "/Cameras/Castle Camera", "lightToApplyTo": "."}}}])");
  for (const Phase phase : {Phase::PHASE_2, Phase::PHASE_3}) {
    Phases().ChangePhase(phase);
    StepFor(0.5);
    // The clip scales from 0 to 2 within a second, so it passes 1 halfway. Had it gone on from
    // where it was instead of starting afresh, the second round would find it near 2.
    EXPECT_THAT(Object("Jack").LocalScale(), IsNear(Math::ONE, 0.1f));
    EXPECT_EQ(Get<Light>("Eye").CullingMask(), CastleCamera()._castleCamera->CullingMask());
    Object("Jack").SetActive(false);
    Object("Jack").SetActive(true);
  }
}

}  // namespace
