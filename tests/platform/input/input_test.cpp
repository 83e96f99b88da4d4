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

// What was reported before a new shape of the window is seen on the old one, in a frame of its own; what came after,
// on the new one. Without input waiting, the shape changes at once.
TEST_F(InputTest, AResizeWaitsForTheInputReportedBeforeIt) {
  Player().FingerDown(1, {10, 10});
  Engine::Current().SetSize(300, 200);
  Player().FingerUp(1, {10, 10});
  Player().FingerDown(2, {20, 20});
  std::string seen;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    seen += Format("{}x{} {} ", Display::Width(), Display::Height(), Input::TouchCount());
  }
  EXPECT_EQ(seen, "1280x720 1 300x200 1 300x200 0 300x200 1 ");
  Engine::Current().SetSize(640, 480);
  EXPECT_EQ(Display::Size(), Vector2(640, 480));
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
  Engine::Current().SetFocus(false);
  EXPECT_EQ(Watch(1), "1R ");
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::CANCELED);
  EXPECT_FALSE(Input::IsAnyKeyOrButtonHeld());
  Player().FingerUp(1, {10, 10});
  EXPECT_EQ(Watch(1), "0- ");
}

}  // namespace
