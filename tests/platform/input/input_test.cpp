#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "support/run_test.h"

namespace {

class InputTest : public RunTest {
 protected:
  // For each frame, the number of touches and what the primary button does: Pressed, Held, Released or nothing.
  std::string Watch(int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      Step();
      const char button = Input::WasMousePressed()    ? 'P'
                          : Input::IsMouseHeld()      ? 'H'
                          : Input::WasMouseReleased() ? 'R'
                                                      : '-';
      seen += Format("{}{} ", Input::TouchCount(), button);
    }
    return seen;
  }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenWhereTheyLanded) {
  for (const float x : {10.0f, 50.0f}) {
    Player().FingerDown(7, {x, 0});
    Player().FingerMove(7, {x + 5, 0});
    Player().FingerUp(7, {x + 5, 0});
  }
  EXPECT_EQ(Watch(4), "1P 1R 0- 1P ");
  EXPECT_EQ(Input::MousePosition(), Vector2(50, 0));
  EXPECT_EQ(Watch(2), "1R 0- ");

  Player().MouseButton(0, true);
  Player().MouseButton(0, false);
  EXPECT_EQ(Watch(3), "0P 0R 0- ");
}

// A new shape of the window shows in the next frame, however much input waits. A press made before it, which the scene
// has yet to see, keeps its place on the picture that it was made on: its middle moves with the window's, and its
// pixels scale with the height. A finger that the scene has seen down keeps its place on the glass, and what was
// reported after the new shape counts in it already.
TEST_F(InputTest, ANewShapeShowsInTheNextFrameAndWhatWaitsKeepsItsPlaceOnThePicture) {
  Engine::Current().SetSize(1600, 1000);
  Player().FingerDown(3, {100, 900});
  Step();
  for (int tap = 0; tap < 40; ++tap) {
    Player().FingerDown(1, {400, 250});
    Player().FingerUp(1, {400, 250});
  }
  Engine::Current().SetSize(2400, 1000);
  Player().FingerDown(2, {2000, 500});
  Step();
  EXPECT_EQ(Display::Size(), Vector2(2400, 1000));
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(100, 900));
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::BEGAN);
  EXPECT_EQ(Input::Touches()[1].position, Vector2(800, 250));
  Step();
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::ENDED);
  EXPECT_EQ(Input::Touches()[1].position, Vector2(800, 250));

  Step(2 * InputState::MAX_WAIT_FRAMES);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[1].position, Vector2(2000, 500));
}

// However fast the taps come, the game is at most a few frames behind them: older ones go whole, a press with its
// release. A finger that stays down is followed to its latest place, and a key does not wait behind the fingers.
TEST_F(InputTest, TapsFasterThanFramesLeaveTheGameOnlyAFewFramesBehind) {
  Player().FingerDown(1, {0, 100});
  int taps = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    for (int tap = 0; tap < 3; ++tap) {
      Player().FingerDown(2, {static_cast<float>(frame), 0});
      Player().FingerUp(2, {static_cast<float>(frame), 0});
    }
    Player().FingerMove(1, {static_cast<float>(frame), 100});
    if (frame == 300) Player().KeyChange(Key::ESCAPE, true);
    Step();
    EXPECT_EQ(Input::WasKeyPressed(Key::ESCAPE), frame == 300);
    ASSERT_LE(Player().LongestWait(), InputState::MAX_WAIT_FRAMES) << "in frame " << frame;
    ASSERT_LE(frame - Input::Touches()[0].position.x, InputState::MAX_WAIT_FRAMES + 1) << "in frame " << frame;
    taps += static_cast<int>(std::ranges::count(Input::Touches(), TouchPhase::BEGAN, &Touch::phase));
  }
  EXPECT_GT(taps, 200);
  Step(2 * InputState::MAX_WAIT_FRAMES);
  EXPECT_EQ(Player().LongestWait(), 0);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(600, 100));
}

// Points count from the bottom, but the window keeps its top left corner, and a finger or the mouse that stays with it.
TEST_F(InputTest, APointerThatStaysKeepsItsPlaceFromTheTopAsTheWindowChangesItsHeight) {
  Player().FingerDown(1, {10, 700});
  Player().FingerDown(2, {30, 600});
  Step();
  Engine::Current().SetSize(300, 1000);
  Step();
  EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 980));
  EXPECT_EQ(Input::Touches()[1].position, Vector2(30, 880));
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 980));
  EXPECT_EQ(Input::Touches()[0].delta, Vector2());
  Player().FingerMove(1, {12, 980});
  Step();
  EXPECT_EQ(Input::Touches()[0].delta, Vector2(2, 0));
}

TEST_F(InputTest, OnlyTheFirstTouchActsAsTheMouse) {
  Player().FingerDown(1, {10, 10});
  Player().FingerDown(2, {90, 90});
  EXPECT_EQ(Watch(1), "2P ");
  Player().FingerMove(2, {80, 80});
  Player().MouseMove({500, 500});
  Player().FingerUp(1, {12, 10});
  EXPECT_EQ(Watch(2), "2R 1- ");
  EXPECT_EQ(Input::MousePosition(), Vector2(12, 10));
  EXPECT_EQ(Input::Touches()[0].fingerId, 1);
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
  Player().FingerDown(1, {10, 10});
  Player().KeyChange(Key::LEFT, true);
  Step();
  EXPECT_EQ(Input::Axis("Horizontal"), -1);
  // Taps that are still waiting go with the focus.
  for (int tap = 0; tap < 10; ++tap) {
    Player().FingerDown(2, {20, 20});
    Player().FingerUp(2, {20, 20});
  }
  Engine::Current().SetFocus(false);
  EXPECT_EQ(Watch(1), "1R ");
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::CANCELED);
  EXPECT_FALSE(Input::IsAnyKeyOrButtonHeld());
  Player().FingerUp(1, {10, 10});
  EXPECT_EQ(Watch(1), "0- ");
}

}  // namespace
