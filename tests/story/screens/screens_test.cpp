/*
 * Plays through the story's screens with taps, keys and stepped frames, and checks what is then
 * shown, heard or drawn. BubbleTest builds its scene in its constructor, while the tests of
 * ScreensTest load or start the story themselves, since some look at what comes before play.
 * DrawnScreensTest restarts the engine with offscreen video, so that pixels and draw calls can be
 * compared. The screen, the phase, the time scale and the mute carry over from one step of a test
 * to the next, so the order of presses matters.
 */
#include "../story_test.h"
#include "navigation/screens/screen_button.h"
#include "platform/content/scene_load.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/host/host.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/storage/files.h"
#include "platform/text/encoding.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "story/screens/loading_screens.h"
#include "story/story_sounds.h"
#include "story/tutorials/pointer_tutorial.h"

namespace {

using testing::ElementsAre;
using enum ThoughtBubbleContents;

class BubbleTest : public StoryTest {
 protected:
  // Two princesses are active, but in phase 1 the castle camera's mask takes in only the layers
  // Default and Phase1. The one on Phase2 comes first in the list and stays out of sight, so a
  // bubble that took the first princess it found would open in the wrong place.
  BubbleTest() {
    StartStory(R"([
      {"name": "Hidden", "layer": "Phase2", "position": [3, 0, 0],
       "components": {"Princess": {"hairAttachmentPoint": "."}}},
      {"name": "Princess", "layer": "Phase1", "position": [-2, 1, 0],
       "components": {"Princess": {"hairAttachmentPoint": "."}}},
      {"name": "Horse", "position": [4, -1, 0]}])");
  }

  // The container's local position counts from the middle of the display. Adding the centre gives
  // a window point that can be compared with ScreenPoint().
  static Vector2 BubblePoint() {
    return Display::Area().Center() + Vector2(Overlay().Bubble()._pThoughtBubbleContainer().LocalPosition());
  }
  // The cloud's horizontal scale, which is 0 before the bubble has begun to open and grows as it
  // does.
  static float Openness() { return Object("Bubble/Cloud").LocalScale().x; }
};

TEST_F(BubbleTest, ItOpensOverThePrincessInSightSwapsItsPictureWhileOpenAndCloses) {
  Overlay().ShowThoughtBubble(CARROT);
  // No frame has run since the call, so the opening has not begun.
  EXPECT_EQ(Openness(), 0);
  StepFor(1);
  EXPECT_THAT(BubblePoint(), IsNear(ScreenPoint("Princess"), 1));
  const float open = Openness();
  EXPECT_GT(open, 0.5);

  // No frame is stepped between the wishes: each call must set its picture at once, while the
  // bubble is open.
  for (const ThoughtBubbleContents wish : {EXCLAMATION, DRESS, WIG, PRESENT_DRAGON, PRESENT_BOW, PRESENT_PURSE,
                                           PRESENT_MASK, HORSE_BRUSH, PRINCE, MUSIC}) {
    Overlay().ShowThoughtBubble(wish);
    EXPECT_TRUE(Get<Sprite>("Wish/Picture").Picture()) << ToText(wish);
  }
  Overlay().ShowThoughtBubble(BALLON_HEART, /*doUseChangeEffect=*/true);
  // The index is far beyond a handful of colours and must still give a definite tint, checked
  // below.
  Overlay().SetThoughtBubbleColourIndex(99, false, false);
  Step();
  // Exactly equal, not just near: a new wish must not start the opening again.
  EXPECT_EQ(Openness(), open);
  EXPECT_TRUE(IsShown("Wish/Heart") && !IsShown("Wish/Star") && !IsShown("Wish/Picture"));
  EXPECT_EQ(Get<Sprite>("Wish/Heart").Tint(), Color::Parse("#FFE34F"));

  Overlay().HideThoughtBubble();
  // Closing takes time, so the bubble is still there after two frames and gone a second later.
  Step(2);
  EXPECT_TRUE(IsShown("Bubble"));
  StepFor(1);
  EXPECT_FALSE(IsShown("Bubble"));
}

TEST_F(BubbleTest, ItWaitsOutTransitionsFollowsAnotherTargetAndIsNotLeftBehindByItsMirrorImage) {
  Overlay().ShowThoughtBubble(CARROT);
  // With a page curl, unlike GoToView(). Half a second later the bubble has to be out of the way,
  // and it comes back by itself once the transition is over, without a second call to show it.
  CastleCamera().TransitionToCameraPhasePoisition(1, true, true);
  StepFor(0.5);
  EXPECT_FALSE(IsShown("Bubble"));
  StepFor(2);
  EXPECT_TRUE(IsShown("Bubble"));

  Overlay().SetDoUseReverseBubbleContainer(true);
  Overlay().SetThoughtBubbleTargetOverride(Object("Horse"));
  // Shown again after the container and the target have changed, so this call has to pick up both.
  Overlay().ShowThoughtBubble(CARROT);
  StepFor(1);
  EXPECT_TRUE(IsShown("Mirrored Bubble") && !IsShown("Bubble"));
  EXPECT_THAT(BubblePoint(), IsNear(ScreenPoint("Horse"), 1));

  Overlay().ClearThoughtBubbleTargetOverride();
  // With the override cleared the princess is the target again, but she is now inactive and the
  // other one is on a layer out of sight. Nobody is left to point at, so the mirrored bubble has
  // to go within one frame.
  Object("Princess").SetActive(false);
  Step();
  EXPECT_FALSE(IsShown("Mirrored Bubble"));
}

class ScreensTest : public StoryTest {
 protected:
  // Waits as long as PressButton() does, so that the next press meets a screen that has finished
  // coming or going.
  void PressBackKey() {
    PressKey(Key::ESCAPE);
    StepFor(0.7);
  }
};

TEST_F(ScreensTest, ATapAnywhereOnTheSplashScreenStartsTheStoryWithoutATransition) {
  // StartStory() would not do here: it presses Play itself and throws away the sounds recorded so
  // far.
  LoadStory();
  EXPECT_FALSE(GlobalDefines::_pIsInGame());
  Tap({100, 100});
  // Asked before the second below has run, because a transition that had ended by then would go
  // unnoticed.
  EXPECT_FALSE(CastleCamera()._pIsTransitioning());
  StepFor(1);
  // Music and effects go into one list in the recorder, so this also fixes their order and rules
  // out other sounds.
  EXPECT_THAT(TakeSounds(), ElementsAre("MainLoop", "Magic Sparkle"));
  EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_1);
  EXPECT_TRUE(GlobalDefines::_pIsInGame());
}

TEST_F(ScreensTest, TheSettingsPauseTheStoryAndGiveItBackAsItWas) {
  StartStory();
  // Completing the phase brings up the Next button, which must be there again once the settings
  // close.
  Phases().OnPhaseComplete(Phase::PHASE_1);
  PressButton("Controls/Settings");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Get<Label>("Exit/Caption").GetText(), "Home");
  PressButton("Mute");
  EXPECT_TRUE(GlobalDefines::_pIsMute());
  PressButton("Exit");
  EXPECT_FALSE(IsShown("Choices"));
  // Refusing leads back to the choices, and only then does Back leave the settings.
  PressButton("No");
  PressButton("Back");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsShown("Next"));

  // Too early to leave, and so too early to end the pause.
  Tap(Get<Widget>("Controls/Settings").ScreenRect().Center());
  PressButton("Back");
  EXPECT_EQ(Location(), "Settings");
  EXPECT_EQ(Time::Scale(), 0);
  // The mute was pressed once, on the first visit, and must still hold when the screen opens
  // again.
  EXPECT_EQ(Get<Sprite>("Mute").SpriteName(), "SoundOffIcon");
}

// A child's second tap lands where the first did: in the next frame, while the screen comes or goes, or just after.
// So no button of the book or the settings may lie over one of the overlay's, nor close to it.
TEST_F(ScreensTest, ADoubleTapOpensAndClosesTheBookAndTheSettingsOnceAtEveryShape) {
  // At 1080x2340 this makes 0.03 * 1080 = 32.4 pixels around a button, and at 1000x1000 it makes
  // 30.
  constexpr float LEAST_GAP = 0.03f;  // of the window's shorter side
  StartStory();
  Phases().OnPhaseComplete(Phase::PHASE_1);  // for the next button
  const auto doubleTap = [&](std::string_view button, int framesBetween) {
    // Read once, before the first tap: the second has to land on the same spot even if the button
    // has gone by then.
    const Vector2 point = Get<Widget>(button).ScreenRect().Center();
    Tap(point);
    Step(framesBetween);
    Tap(point);
    StepFor(0.7);
  };
  for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(800, 1280), std::pair(1000, 1000),
                                      std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
    Engine::Current().SetSize(width, height);
    Step();
    for (const auto& [opener, location, back] : {std::tuple("Controls/Book/Stickerbook", "Stickerbook", "Book/Back"),
                                                 std::tuple("Controls/Settings", "Settings", "Choices/Back")}) {
      // One number for each moment named above: the next frame, during the change of screen, and
      // just after it.
      for (const int framesBetween : {0, 6, 15}) {
        const std::string where = Format("{}x{}, {} frames apart", width, height, framesBetween);
        doubleTap(opener, framesBetween);
        // Fatal, because the search for the back button below makes sense only on the right
        // screen.
        ASSERT_EQ(Location(), location) << where;
        // Climbs from the back button to the screen that holds it, so a button added to that
        // screen later is checked as well.
        Object(back).GetComponentInParents<ScreenBase>()->ForEachButton([&](ScreenButton& button) {
          const Rect rect = button.GetComponent<Widget>()->ScreenRect().Grown(LEAST_GAP * std::min(width, height));
          for (const char* below : {"Controls/Book/Stickerbook", "Controls/Settings", "Controls/Next"}) {
            EXPECT_FALSE(rect.Overlaps(Get<Widget>(below).ScreenRect()))
                << button.Name() << " and " << below << ", " << where;
          }
        });
        // If the back button lay over an opener, the second tap would open the screen again and
        // the location would not be Game.
        doubleTap(back, framesBetween);
        ASSERT_EQ(Location(), "Game") << where;
      }
    }
  }
}

// A tablet turned during a tap on the green arrow: the arrow moves away from the finger, which still pressed it. The
// window may tell of its new shape in any frame of the tap, and before or after the finger's reports in one frame.
TEST_F(ScreensTest, ATapOnTheGreenArrowCountsThoughTheWindowChangesItsShapeDuringIt) {
  using Event = std::function<void(Vector2)>;
  // Each event takes the finger's point, even those that ignore it, so that one list can hold them
  // in any order.
  const Event down = [](Vector2 point) { Player().FingerDown(1, point); };
  const Event up = [](Vector2 point) { Player().FingerUp(1, point); };
  const Event frame = [this](Vector2) { Step(); };
  for (const auto& [from, to] :
       {std::pair(Vector2(1920, 800), Vector2(1100, 1100)), std::pair(Vector2(720, 1280), Vector2(1920, 800))}) {
    // Changes the size without stepping, so the list of events decides in which frame the turn
    // falls.
    const Event turn = [to](Vector2) { Engine::Current().SetSize(int(to.x), int(to.y)); };
    for (const auto& [name, events] : {std::pair("held through the turn", std::vector{down, frame, turn, frame, up}),
                                       std::pair("turned as it lifts", std::vector{down, frame, turn, up}),
                                       std::pair("turned once it lifted", std::vector{down, frame, up, turn}),
                                       std::pair("all in one frame", std::vector{down, turn, up}),
                                       std::pair("turned after the tap", std::vector{down, up, turn})}) {
      // Ten runs in all, five orders for each of two turns. Each starts afresh, as the one before
      // has moved on to phase 2 and left the window in its new shape.
      Restart();
      StartStory();
      Engine::Current().SetSize(int(from.x), int(from.y));
      Step();
      Phases().OnPhaseComplete(Phase::PHASE_1);
      Step();
      // Where the finger stays on the glass: in the window's old pixels until the window has a new size.
      const Vector2 point = Get<Widget>("Controls/Next").ScreenRect().Center();
      // The same point throughout, though the arrow may have moved away from it by the time the
      // finger lifts.
      for (const Event& event : events) event(point);
      StepFor(0.5);
      EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_2)
          << name << ", from " << Format("{}", from) << " to " << Format("{}", to);
    }
  }
}

TEST_F(ScreensTest, EachPressOfTheBackKeyGoesOneStepOutOfTheStoryAndThenOutOfTheProgram) {
  StartStory("[]", Phase::PHASE_3);
  // Opened and closed once beforehand, to show that a finished visit does not count as a step for
  // the back key.
  PressButton("Controls/Settings");
  PressButton("Back");
  PressBackKey();
  EXPECT_TRUE(IsShown("Choices"));
  PressBackKey();
  EXPECT_TRUE(IsShown("Question"));
  // Left running on purpose: going home has to stop it, as checked below.
  Get<PointerTutorial>("Tap").RunTutorial();
  PressBackKey();
  EXPECT_EQ(Location(), "Title");
  // The question stood over a paused story, so leaving has to set time going again as well as
  // return to phase 1.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Phases()._pCurrentGamePhase(), Phase::PHASE_1);
  EXPECT_FALSE(CastleCamera().IsUserMovementEnabled());
  EXPECT_FALSE(Object("Tap").GetComponent<PointerTutorial>()->_pIsRunningTutorial());

  PressButton("Credits");
  PressButton("Back");
  PressButton("Content/Settings");
  // Opened from the title, the settings do not offer the sticker book.
  EXPECT_FALSE(IsShown("Choices/Stickerbook"));
  // This press only closes the settings. The next one, on the title itself, asks to quit.
  PressBackKey();
  EXPECT_FALSE(Application::IsQuitRequested());
  PressBackKey();
  EXPECT_TRUE(Application::IsQuitRequested());
}

// Drawn in a small window, with a square in the world ahead of the camera.
class DrawnScreensTest : public StoryTest {
 protected:
  // The base constructor has already started the engine with the default options, so these take
  // effect only with another Restart().
  DrawnScreensTest() {
    options.video = EngineOptions::Video::OFFSCREEN;
    options.width = 320;
    options.height = 240;
    Restart();
  }

  void AddSquare() {
    MeshData square;
    square.positions = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    // Two triangles that share the diagonal from (-2, -2) to (2, 2).
    square.submeshes = {{0, 1, 2, 0, 2, 3}};
    square.CalculateNormals();
    MeshRenderer& renderer = Add<MeshRenderer>("Square");
    renderer.SetSharedMesh(std::make_shared<Mesh>(square));
    renderer.SetSharedMaterial(std::make_shared<Material>(*Shader::Find("Unlit")));
    renderer.Owner().SetEulerAngles({0, 180, 30});
  }

  static std::vector<Pixel> Picture() { return Graphics::ReadScreen()->CopyPixels(); }
  static int DrawCalls() { return Graphics::LastFrame().drawCalls; }
};

// The world stands still behind a screen that paused the game, and its picture is kept, to the pixel, until it closes.
TEST_F(DrawnScreensTest, TheBookAndTheSettingsDrawTheWorldBehindThemOnce) {
  StartStory();
  Step();
  // Taken before the square is added. If it were 12, a frame that draws the world would take 13
  // from then on.
  const int bareCalls = DrawCalls();
  AddSquare();
  Step();
  ASSERT_EQ(DrawCalls(), bareCalls + 1) << "the square is in sight";

  for (const auto& [opener, back] :
       {std::pair("Controls/Book/Stickerbook", "Book/Back"), std::pair("Controls/Settings", "Choices/Back")}) {
    PressButton(opener);
    const std::vector<Pixel> held = Picture();
    const int heldCalls = DrawCalls();
    // Dropping the kept picture forces the next frame to draw the world afresh. That costs one
    // call more, the square's, and must give the same pixels.
    Graphics::ReleaseHold();
    Step();
    EXPECT_EQ(DrawCalls(), heldCalls + 1) << opener;
    EXPECT_TRUE(Picture() == held) << opener;

    PressButton(back);
    // The world is drawn live again, at the same cost as before the screen opened.
    EXPECT_EQ(DrawCalls(), bareCalls + 1) << back;
  }
}

TEST_F(ScreensTest, TheShippedGameReachesItsSplashScreenAndOpensThePackagedPrivacyPage) {
  // Without a content folder of the test's own, the restarted engine runs on the packaged content.
  options.contentFolder.clear();
  Restart();
  std::string opened;
  // Catches the address instead of opening it. The lambda refers to a local variable, so it must
  // not be called after the test has ended.
  Host::Current().openUrl = [&](const std::string& url) { opened = url; };
  ASSERT_TRUE(SceneLoad::Now("startup", LoadMode::SINGLE));
  ASSERT_TRUE(StepUntil([] { return Location() == "Splash"; }, 5));
  StepFor(1);
  PressBackKey();
  PressButton("Privacy");
  ASSERT_THAT(opened, testing::StartsWith("file:///"));
  EXPECT_THAT(Files::Read(Text::UnescapeUrl(opened.substr(7))), testing::Optional(testing::HasSubstr("Privacy")));
}

TEST_F(ScreensTest, TheLoaderFillsItsBarInASecondAndOnlyAWideTitleIsShrunk) {
  LoadScene(R"([{"name": "Loader", "components": {"Sprite": {}, "HorloLoaderScreen": {"loadingBar": "."}}},
    {"name": "Short", "components": {"Label": {"text": "Hi"}, "TitleResizer": {"labelWidth": 100}}},
    {"name": "Long", "components": {"Label": {"text": "A very long title"}, "TitleResizer": {"labelWidth": 100}}}])");
  Get<HorloLoaderScreen>("Loader").ShowScreen(false);
  StepFor(0.5);
  // Half a second of a one-second fill, with a little room for the length of a frame.
  EXPECT_NEAR(Get<Sprite>("Loader").FillAmount(), 0.5, 0.02);
  EXPECT_LT(Get<Label>("Short").Width(), 100);
  EXPECT_EQ(Get<Label>("Long").Width(), 100);
  // Both labels are set up alike except for their text, so a smaller size on the long one shows
  // that it was shrunk to fit.
  EXPECT_LT(Get<Label>("Long").ShownFontSize(), Get<Label>("Short").ShownFontSize());
}

}  // namespace
