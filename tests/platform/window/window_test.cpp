/*
 * Pushes SDL events into the queue as the system would and checks what a component then sees of
 * them. The witness turns input and engine callbacks into a list of words, so one comparison
 * covers both what arrived and in what order. Events are taken in when a frame runs, hence a step
 * or a look between sending and checking.
 */
#include <SDL2/SDL.h>

#include "platform/engine/application.h"
#include "platform/input/input_state.h"
#include "support/picture_test.h"

namespace {

using testing::ElementsAre;

class Witness : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void Tick() override {
    const Vector2 position = Input::MousePosition();
    // The number of touches tells a finger from the mouse, which gives 0.
    if (Input::WasMousePressed()) seen.push_back(Format("down {} with {} touches", position, Input::TouchCount()));
    if (Input::WasMouseReleased()) seen.push_back("up");
    if (Input::WasKeyPressed(Key::ESCAPE)) seen.push_back("escape");
  }
  void OnFocusChanged(bool hasFocus) override { seen.push_back(hasFocus ? "focus" : "blur"); }
  void OnPauseChanged(bool isPaused) override { seen.push_back(isPaused ? "pause" : "resume"); }
};

class WindowEvents : public PictureTest {
 protected:
  // The events of opening the window pass first.
  Witness& AddWitness() {
    Step();
    return Add<Witness>();
  }

  static void Send(Uint32 type, SDL_Event event = {}) {
    event.type = type;
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
  }

  // The place is a share of the window, from 0 to 1 and counted from the top, as SDL gives it for
  // fingers.
  static void SendFinger(Uint32 type, Vector2 share) {
    SDL_Event event{};
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = 77;
    event.tfinger.x = share.x;
    event.tfinger.y = share.y;
    Send(type, event);
  }

  static void SendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.window.event = id;
    Send(SDL_WINDOWEVENT, event);
  }

  Witness& witness = AddWitness();
};

TEST_F(WindowEvents, AFingerDownAndUpWithinOneFrameIsOneTap) {
  SendFinger(SDL_FINGERDOWN, {0.25f, 0.25f});
  SendFinger(SDL_FINGERUP, {0.25f, 0.25f});
  Step(4);
  // A quarter of 320 is 80, and a quarter of 240 from the top is 180 from the bottom.
  EXPECT_THAT(witness.seen, ElementsAre("down (80.0, 180.0) with 1 touches", "up"));
  // SDL must not make mouse events out of touches, or a tap would count twice. The second argument
  // is the answer for a hint that is not set, so false shows that it was set.
  EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE));
}

TEST_F(WindowEvents, TheMouseCountsPixelsOnAHighDpiDisplayAndHeldKeysDoNotRepeat) {
  // The picture becomes twice the window's 320 by 240, as on a display with two pixels to a point.
  Engine::Current().SetSize(640, 480);
  SDL_Event click{};
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 10;
  click.button.y = 20;
  Send(SDL_MOUSEBUTTONDOWN, click);
  SDL_Event key{};
  key.key.keysym.sym = SDLK_ESCAPE;
  Send(SDL_KEYDOWN, key);
  key.key.repeat = 1;
  Send(SDL_KEYDOWN, key);
  Step(4);
  // A click counts at the middle of its point: 10.5 * 2 = 21, and 480 - 20.5 * 2 = 439. The
  // repeated key adds no second escape.
  EXPECT_THAT(witness.seen, ElementsAre("down (21.0, 439.0) with 0 touches", "escape"));
}

// The next frame fills the window's new shape. The clicks that wait as it comes were made on the old one and keep their
// place on its picture, which grows with the height; one made after it counts in the new one.
TEST_F(WindowEvents, ANewShapeIsDrawnInTheNextFrameHoweverManyClicksWait) {
  SDL_Event click{};
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 80;
  click.button.y = 60;
  for (int i = 0; i < 40; ++i) {
    Send(SDL_MOUSEBUTTONDOWN, click);
    Send(SDL_MOUSEBUTTONUP, click);
  }
  // The place of this call matters: clicks sent before it belong to the old shape and those after
  // it to the new one.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 480);
  click.button.x = 900;
  click.button.y = 100;
  Send(SDL_MOUSEBUTTONDOWN, click);
  EXPECT_EQ(Look().Size(), Vector2(960, 480));
  // The height doubles, and so does the distance from the middle: 80.5 is 79.5 left of 160, which
  // gives 480 - 159 = 321. From the top 60.5 becomes 121, and 480 - 121 = 359.
  EXPECT_THAT(witness.seen, ElementsAre("down (321.0, 359.0) with 0 touches"));
  Step(3 * InputState::MAX_WAIT_FRAMES);
  // Two of the forty old clicks come through and the rest are dropped, but the click on the new
  // shape is kept. It has no release, so the list ends with it down.
  EXPECT_THAT(witness.seen,
              ElementsAre("down (321.0, 359.0) with 0 touches", "up", "down (321.0, 359.0) with 0 touches", "up",
                          "down (900.5, 379.5) with 0 touches"));
}

TEST_F(WindowEvents, FocusMinimisingResizingAndClosingReachTheEngine) {
  for (const SDL_WindowEventID id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                     SDL_WINDOWEVENT_FOCUS_GAINED}) {
    // The four wait together for one frame, which must pass them on in the order they came.
    SendWindowEvent(id);
  }
  Step();
  EXPECT_THAT(witness.seen, ElementsAre("blur", "pause", "resume", "focus"));

  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 100);
  EXPECT_EQ(Look().Size(), Vector2(200, 100));

  Send(SDL_QUIT);
  Step();
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
