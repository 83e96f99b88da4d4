/*
 * Feeds fingers, mouse presses and window changes into a running story and checks which objects
 * hear of them. Touches are given as screen points worked out from world positions, so a test
 * either holds the camera still or asks for the point just before using it. The first tests cover
 * taps and the triggers that count them, the next ones the glow that invites a touch and the
 * sparkle that follows a finger. The last group drags a kite along a line, where the finger, the
 * kite and the camera must not get in each other's way.
 */
#include "../story_test.h"
#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/text/text.h"
#include "story/interactives/interactive_drag_line.h"
#include "story/interactives/interactivity_raycast_manager.h"
#include "story/interactives/twinkle_manager.h"
#include "support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = StoryTest;

// Two counted taps are needed: the first only dings, the second also shows the bird and hides the
// door. The tests below rely on that count to tell one tap from two.
constexpr char BELL[] = R"([
  {"name": "Bell", "components": {"SphereCollider": {"radius": 1}, "MeshRenderer": {}, "InteractionTrigger": {
    "interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "numInteractionsToTrigger": 2,
    "sfxOnInteract": "Ding", "doSFXOnTrigger": false,
    "objectsToActivateOnTrigger": ["/Bird"], "objectsToDectivateOnTrigger": ["/Door"]}}},
  {"name": "Bird"}, {"name": "Door"}])";

TEST_F(TouchTest, ATapCountsOnceHoweverLongItIsHeldAndASlideNeverDoes) {
  StartStory(BELL);
  CastleCamera().DisableUserMovement();
  // The finger comes down beside the bell, outside its radius of 1, and slides onto it. What
  // counts is where a touch begins.
  Drag(ScreenPoint({3, 0, 0}), ScreenPoint("Bell"));
  EXPECT_THAT(TakeSounds(), IsEmpty());

  Drag(ScreenPoint("Bell"), ScreenPoint("Bell"), 60);
  EXPECT_THAT(TakeSounds(), ElementsAre("Ding"));
  EXPECT_FALSE(IsShown("Bird"));

  // The button is pressed and not let go, so the second ding and the bird prove that a tap counts
  // on the press and does not wait for the release.
  Player().MouseMove(ScreenPoint("Bell"));
  Player().MouseButton(0, true);
  Step(5);
  EXPECT_THAT(TakeSounds(), ElementsAre("Ding"));
  EXPECT_TRUE(IsShown("Bird"));
  EXPECT_FALSE(IsShown("Door"));
}

// A new shape of the window, wider than before, is framed in the next frame, and the taps that waited behind it still
// ring the bell that they were made on, as many as the game was not too far behind for, and nothing elsewhere.
TEST_F(TouchTest, TapsWaitingAsTheWindowTakesANewShapeLandOnWhatTheyTouched) {
  StartStory(BELL);
  CastleCamera().DisableUserMovement();
  Engine::Current().SetSize(1600, 1000);
  // Off the middle of the picture, the bell gets another pixel position when the window grows
  // wider. The taps below are made at its old pixel position and reach the game after the change.
  Object("Bell").SetPosition({4, 0, 0});
  Step();
  const Vector2 bell = ScreenPoint("Bell");
  for (int tap = 0; tap < 40; ++tap) {
    Player().FingerDown(1, bell);
    Player().FingerUp(1, bell);
  }
  Engine::Current().SetSize(2400, 1000);
  Step();
  EXPECT_EQ(Camera::Main()->PixelRect().Size(), Vector2(2400, 1000));
  EXPECT_THAT(TakeSounds(), ElementsAre("Ding"));
  // The check above took the first ding, so this one is the second. Of the forty taps two ring the
  // bell, which is the number it needs to show the bird.
  Step(3 * InputState::MAX_WAIT_FRAMES);
  EXPECT_THAT(TakeSounds(), ElementsAre("Ding"));
  EXPECT_TRUE(IsShown("Bird"));
}

TEST_F(TouchTest, WhatATriggerShowedGoesASecondAfterItsPhaseButNotAfterAFreshStart) {
  StartStory(Text::Replace(BELL, R"("isStoryObject")", R"("resetPhase": "PHASE_1", "isStoryObject")"));
  auto& bell = Get<InteractionTrigger>("Bell");
  const auto ringTwice = [&] {
    // Four calls give two dings, because the second call of a pair comes in the same frame. The
    // three steps afterwards are enough for the next pair to count again.
    for (int i = 0; i < 2; ++i) {
      bell.OnInteracted();
      bell.OnInteracted();  // too soon to count
      Step(3);
    }
  };
  ringTwice();
  EXPECT_THAT(TakeSounds(), ElementsAre("Ding", "Ding"));
  Phases().MoveToNextPhase();
  StepFor(0.9);
  EXPECT_TRUE(IsShown("Bird"));
  StepFor(0.2);
  EXPECT_FALSE(IsShown("Bird"));

  Phases().ResetGame();
  EXPECT_TRUE(IsShown("Door"));
  ringTwice();
  // Two seconds are well past the one second after which the bird went before, so a hiding left
  // over from before the reset would show here.
  StepFor(2);
  EXPECT_TRUE(IsShown("Bird"));
}

TEST_F(TouchTest, OnlyEnabledComponentsOfTheCurrentPhaseAreToldAndNeverThroughAButton) {
  // The wall is 50 units wide and high, so it also lies behind the settings button. Its four
  // components differ in one respect or another, and just the last is enabled and listens in the
  // current phase.
  StartStory(R"([{"name": "Wall", "components": {"BoxCollider": {"size": [50, 50, 1]},
    "InteractiveObject": {"sfxOnInteract": "No phases"},
    "InteractiveObject#2": {"sfxOnInteract": "Later", "interactiveInPhases": ["PHASE_2"]},
    "InteractiveObject#3": {"sfxOnInteract": "Off", "interactiveInPhases": ["ANY"], "isStoryObject": true, "enabled": false},
    "InteractiveObject#4": {"sfxOnInteract": "Knock", "interactiveInPhases": ["ANY"], "isStoryObject": true}}}])");
  TapOn("Wall");
  EXPECT_THAT(TakeSounds(), ElementsAre("Knock"));

  InteractivityRaycastManager::_pInstance()->DisableUpdateRaycasting();
  TapOn("Wall");
  // Touches must work again before the button is pressed. Otherwise the silence of the last tap
  // would prove nothing about the button.
  InteractivityRaycastManager::_pInstance()->EnableUpdateRaycasting();
  PressButton("Controls/Settings");
  TapOn("Wall");
  // Other sounds are let through here, since pressing a button may make one of its own.
  EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("Knock")));
}

TEST_F(TouchTest, AnObjectFlashesUntilItIsTappedWithoutAllocating) {
  StartStory(BELL);
  const auto brightestInASecond = [&] {
    float brightest = 0;
    // The step runs after each reading, so 60 frames of glow are sampled, and the highest red
    // value stands for the peak of the flash.
    for (int frame = 0; frame < 60; ++frame, Step()) {
      const auto glow = Get<Renderer>("Bell").PropertyBlock().GetColor(MaterialProperties::EMISSIVE_COLOR);
      brightest = std::max(brightest, glow.value().r);
    }
    return brightest;
  };
  EXPECT_NEAR(brightestInASecond(), 0.3, 0.01);
  // A second of flashing has already run, so what is allocated once at the start is not counted,
  // just what a steady frame would allocate.
  EXPECT_EQ(CountAllocations([&] { Step(60); }), 0);
  TapOn("Bell");
  StepFor(0.5);
  EXPECT_EQ(brightestInASecond(), 0);
}

// Changes the set of interactive objects from inside a reset: it destroys the object made by the
// previous reset at once and makes a new one with fifty components. Code that walks the set while
// resetting must bear both.
struct Breeder : InteractiveObject {
  void ResetObject() override {
    if (young) young->DestroyNow();
    young = SceneObject::Create("Young");
    for (int i = 0; i < 50; ++i) young->AddComponent<InteractiveObject>();
  }

  Handle<SceneObject> young;

  VELTO_REFLECT(Breeder, InteractiveObject)
};

TEST_F(TouchTest, AResetMayMakeAndDestroyInteractiveObjects) {
  // The type has to be known before the story is loaded, because the scene text names it.
  Types::Register<Breeder>();
  StartStory(R"([{"name": "Breeder", "components": {"Breeder": {}}}])");
  Phases().ResetGame();
  Phases().MoveToNextPhase();
  // Fifty young ones and the breeder itself. The sum does not grow with the number of resets,
  // since the old young are destroyed each time.
  EXPECT_EQ(InteractiveObject::_allInteractiveObjects->size(), 51);
}

TEST_F(TouchTest, TheSparkleFollowsTheFingerAndItsTwinkleEndsAfterIt) {
  StartStory();
  // Twinkles from the start of the story run out here and are dropped, so that the list below
  // holds those of the finger.
  StepFor(2);
  TakeTwinkles();
  CastleCamera().DisableUserMovement();
  const Vector2 point = ScreenPoint({2, 1, 0});
  Drag(ScreenPoint(Math::ZERO), point, 60);
  EXPECT_THAT(ScreenPoint("Finger Sparkle"), IsNear(point, 1));
  EXPECT_THAT(TakeTwinkles(), ElementsAre("TwinkleIntro", "TwinkleMainLoop"));

  StepFor(0.7);
  EXPECT_TRUE(Get<ParticleSystem>("Finger Sparkle").IsEmitting());
  StepFor(0.1);
  EXPECT_FALSE(Get<ParticleSystem>("Finger Sparkle").IsEmitting());
  EXPECT_THAT(TakeTwinkles(), ElementsAre("TwinkleOutro"));
  StepFor(1);
  EXPECT_EQ(Get<TwinkleManager>("Touch").State(), TwinkleManager::TwinkleState::NOT_PLAYING);
}

TEST_F(TouchTest, ATwinkleStoppedInItsIntroNeverLoopsAndOneRestartedInItsOutroDoes) {
  LoadStory();
  auto& twinkle = Get<TwinkleManager>("Touch");
  // The second call changes nothing: one intro is heard. The stop comes before a single frame has
  // run, and the outro then follows the intro with no main loop between them.
  twinkle.PlayTwinkle();
  twinkle.PlayTwinkle();
  twinkle.StopTwinkle();
  StepFor(0.7);
  EXPECT_THAT(TakeTwinkles(), ElementsAre("TwinkleIntro", "TwinkleOutro"));

  twinkle.PlayTwinkle();
  StepFor(1);
  EXPECT_THAT(TakeTwinkles(), ElementsAre("TwinkleIntro", "TwinkleMainLoop"));
  EXPECT_EQ(twinkle.State(), TwinkleManager::TwinkleState::MAIN_LOOP);
}

class DragTest : public StoryTest {
 protected:
  // The extra fields are put in front of others in the same JSON object, so they must be empty or
  // end with a comma. The line runs from (0, 0, 0) to (5, 0, 0), with the tree 3 above its end.
  InteractiveDragLine& StartWithKite(std::string_view moreFields = "") {
    StartStory(Text::Replace(R"([
      {"name": "From"}, {"name": "To", "position": [5, 0, 0]},
      {"name": "Tree", "position": [5, 3, 0], "components": {"SphereCollider": {"radius": 1}, "InteractiveObject": {}}},
      {"name": "Kite", "components": {"SphereCollider": {"radius": 1}, "InteractiveDragLine": {MORE
        "interactiveInPhases": ["PHASE_1"], "isStoryObject": true, "numInteractionsToTrigger": 1,
        "fromPoint": "/From", "toPoint": "/To", "transformToMove": "."}}}])",
                             "MORE", moreFields));
    return Get<InteractiveDragLine>("Kite");
  }
};

TEST_F(DragTest, ItKeepsToItsLineSpringsBackAndIsDeliveredOnlyPastTheThreshold) {
  const InteractiveDragLine& kite = StartWithKite();
  Player().FingerDown(0, ScreenPoint("Kite"));
  Step();
  // The finger leaves the line by 3 downwards, and the kite takes just the part along it: (4, -3,
  // 0) becomes (4, 0, 0).
  Player().FingerMove(0, ScreenPoint({4, -3, 0}));
  Step(5);
  EXPECT_THAT(Object("Kite").Position(), IsNear(Vector3(4, 0, 0), 0.01f));
  EXPECT_NEAR(CastleCamera().RingProgress(), VIEW_PROGRESS, 1e-4);

  // Let go at 4 of 5, or 0.8 of the way, the kite goes home. Further down 4.7 of 5, or 0.94,
  // delivers it, so the threshold lies between the two.
  Player().FingerUp(0, ScreenPoint({4, -3, 0}));
  StepFor(0.7);
  EXPECT_GT(Object("Kite").Position().x, 0.1);
  StepFor(0.2);
  EXPECT_THAT(Object("Kite").Position(), IsNear(Math::ZERO));
  EXPECT_FALSE(kite._pIsTriggered());
  EXPECT_THAT(TakeSounds(), ElementsAre("Woosh"));

  Drag(ScreenPoint("Kite"), ScreenPoint({4.7f, 0, 0}));
  EXPECT_TRUE(kite._pIsTriggered());
  EXPECT_FALSE(InteractiveDrag::_pIsDraggingAnything());
}

TEST_F(DragTest, OneThatEndsItselfLeavesTheFingerUnableToMoveAnythingUntilItLifts) {
  const InteractiveDragLine& kite = StartWithKite(R"("doAutoTriggerOnThreshiold": true, "doSpringBack": false,)");
  Player().FingerDown(0, ScreenPoint("Kite"));
  Step();
  Player().FingerMove(0, ScreenPoint("To"));
  Step();
  EXPECT_TRUE(kite._pIsTriggered());
  EXPECT_FALSE(kite._pIsDragging());

  // The finger is still down after the kite has ended its own drag. Until it lifts it must neither
  // pull the kite back nor turn the camera.
  Player().FingerMove(0, ScreenPoint({-5, 0, 0}));
  StepFor(1);
  EXPECT_THAT(Object("Kite").Position(), IsNear(Vector3(5, 0, 0), 0.01f));
  EXPECT_NEAR(CastleCamera().RingProgress(), VIEW_PROGRESS, 1e-4);
}

TEST_F(DragTest, ASlideStartsNoneAndOneThatIsHiddenUnderTheFingerFreesTheCamera) {
  const InteractiveDragLine& kite = StartWithKite();
  Player().FingerDown(0, ScreenPoint({0, 3, 0}));
  Step();
  Player().FingerMove(0, ScreenPoint("Kite"));
  Step(3);
  EXPECT_FALSE(kite._pIsDragging());
  Player().FingerUp(0, ScreenPoint("Kite"));
  Step(2);

  Player().FingerDown(0, ScreenPoint("Kite"));
  Step();
  EXPECT_TRUE(InteractiveDrag::_pIsDraggingAnything());
  // No frame runs between hiding the kite and the check, so the drag has to end as the object is
  // switched off.
  Object("Kite").SetActive(false);
  EXPECT_FALSE(InteractiveDrag::_pIsDraggingAnything());
}

// The picture moves under a finger that stays, but only the finger's moves carry the kite to the tree it is for.
TEST_F(DragTest, ANewShapeOfTheWindowUnderAStillFingerBringsItNowhere) {
  const InteractiveDragLine& kite = StartWithKite(R"("doAutoTriggerOnThreshiold": true, "receiver": "/Tree",)");
  Player().FingerDown(0, ScreenPoint("Kite"));
  Step();
  Player().FingerMove(0, ScreenPoint({2, -3, 0}));
  Step(3);
  const Vector3 held = Object("Kite").Position();
  ASSERT_THAT(held, IsNear(Vector3(2, 0, 0), 0.01f));
  ReshapeAtRandom(16, [&](const std::string& shape) {
    EXPECT_THAT(Object("Kite").Position(), IsNear(held)) << shape;
    EXPECT_TRUE(kite._pIsDragging() && !kite._pIsTriggered()) << shape;
  });

  const Vector2 finger = Input::MousePosition();
  // The finger is not on the kite but below it, so it is moved by the way from kite to tree on the
  // screen, a tenth in each frame, and not to the tree itself.
  const Vector2 way = ScreenPoint("Tree") - ScreenPoint("Kite");
  for (int frame = 1; frame <= 10 && !kite._pIsTriggered(); ++frame) {
    Player().FingerMove(0, finger + way * (static_cast<float>(frame) / 10));
    Step();
  }
  EXPECT_TRUE(kite._pIsTriggered());
}

}  // namespace
