/*
 * Plays at random with several fingers, keys and the window itself. For each frame the caller runs
 * BeforeFrame, steps the engine by FrameTime and then runs AfterFrame; when BeforeFrame returns
 * false, no step follows. Decide picks one act at a time, and the gestures fill _fingers, _keys
 * and _errand, which are played out a frame at a time, so that gestures can overlap. Acts are
 * timed by _seconds, the game time that FrameTime adds up. ForgetRun empties the queues between
 * runs, and Finish also lets go of what is held and restores the window.
 */
#include "monkey.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/services/facades.h"
#include "eyes.h"
#include "navigation/flow/flow_facade.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "story/interactives/interactive_object.h"
#include "story/phases/phase_manager.h"

namespace {

// Indexed by the number of an ErrandStep in FollowErrand, so the order here must match that of the
// enum. BACK_KEY has no entry, as it is handled before the lookup.
constexpr std::string_view BUTTON_NAMES[] = {"Settings", "Exit", "Yes", "No"};

// The flow's location, and in the game its phase.
std::string CurrentPlace() {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  std::string place = flow ? flow->CurrentLocation() : "Starting";
  if (place == "Game" && PhaseManager::_pExists())
    place += Format("-{}", PhaseManager::_pInstance()->_pCurrentGamePhase());
  return place;
}

// The middles of the buttons that are shown and are what a touch there would reach, or of those of that name.
std::vector<Vector2> ShownButtons(std::string_view name = {}) {
  std::vector<Vector2> shown;
  for (const Handle<Button>& button : Scene::FindAll<Button>()) {
    if (!button->IsRunning() || (!name.empty() && button->Owner().Name() != name)) continue;
    const Handle<Widget> widget = button->Owner().GetComponent<Widget>();
    if (!widget || !widget->IsRunning() || widget->Alpha() <= 0) continue;
    const Vector2 middle = widget->ScreenRect().Center();
    // A button whose middle is off the screen or covered by another widget is left out, since a
    // touch there would not press it.
    if (Display::Area().Contains(middle) && UI::WidgetAt(middle) == widget) shown.push_back(middle);
  }
  return shown;
}

}  // namespace

// The seed is mixed with a constant so that these random numbers differ from those of a generator
// that is given the plain seed. The grown-up's hand first takes over after 5 to 40 seconds of
// play.
Monkey::Monkey(uint64_t seed, int framesPerSecond, double seconds)
    : _random(seed ^ 0x6d6f6e6b6579ULL), _framesPerSecond(framesPerSecond), _secondsToPlay(seconds) {
  _switchHelpAt = Uniform(5, 40);
}

int Monkey::FramesFor(float seconds) const {
  // The fraction is cut off, but at least one frame remains: 0.02 s is 1 frame at 60 a second, and
  // also at 30, where it comes to 0.6. The count uses the nominal rate, so with the uneven steps
  // of FrameTime the real length varies.
  return std::max(1, static_cast<int>(seconds * static_cast<float>(_framesPerSecond)));
}

bool Monkey::BeforeFrame(Engine& engine) {
  // The first call keeps the window's starting size, which Finish gives back after all the
  // resizing.
  if (_width == 0) std::tie(_width, _height) = std::pair(engine.Options().width, engine.Options().height);
  if (_framesPaused > 0) {
    // A pause is counted in calls, not in time, because the engine takes no steps during it. The
    // call that reaches zero wakes the engine and goes on as a normal frame.
    if (--_framesPaused > 0) return false;
    engine.SetPaused(false);
    engine.SetFocus(true);
  }
  if (_framesWithoutFocus > 0 && --_framesWithoutFocus == 0) engine.SetFocus(true);
  if (_seconds >= _nextGestureAt && _framesWithoutFocus == 0) Decide(engine);
  // Decide may just have begun a pause, and then nothing more may be fed to the input in this
  // frame.
  if (_framesPaused > 0) return false;
  // Errands come first, so that the finger or key that a step adds is already played by the two
  // calls below in this same frame.
  FollowErrand();
  MoveFingers();
  PressKeys();
  return true;
}

double Monkey::FrameTime() {
  const double usual = 1.0 / _framesPerSecond;
  // After a pause, the whole time away arrives as one long step, and only once.
  double step = std::exchange(_pausedSeconds, 0);
  if (step == 0) {
    const float kind = Uniform(0, 1);
    if (kind < 0.75f) {
      // At 60 frames a second this gives 10 to 25 ms.
      step = usual * Uniform(0.6f, 1.5f);
    } else if (kind < 0.77f) {
      step = Uniform(1e-6f, 1e-3f);  // a sliver, which the engine still takes
    } else if (kind < 0.93f) {
      step = Uniform(1.0f / 240, 1.0f / 15);
    } else if (kind < 0.995f) {
      step = Uniform(1.0f / 15, 1.0f / 3);
    } else {
      step = Uniform(1.0f / 3, 3);  // a stall, which the clock cuts short
    }
  }
  // The monkey's own time counts a long step only up to the clock's limit, so a pause of 120 s
  // adds no more than LONGEST_FRAME. The engine still gets the full step.
  _lastStep = std::min(step, Clock::LONGEST_FRAME);
  _seconds += _lastStep;
  return step;
}

void Monkey::Decide(Engine& engine) {
  _nextGestureAt = _seconds + Uniform(0.05f, 0.6f);
  ++_gestures;
  // Weights out of 910.
  const int choice = UniformInt(0, 909);
  const auto act = [&](std::string_view what, auto action) {
    Trace(what);
    action();
  };
  if (choice < 260) return act("tap", [&] { Tap(); });
  if (choice < 300) return act("mash", [&] { Mash(); });
  if (choice < 380) return act("hold", [&] { Hold(); });
  if (choice < 560) return act("drag", [&] { Drag(); });
  if (choice < 660) return act("several fingers", [&] { SeveralFingers(); });
  if (choice < 690) return act("the back key", [&] { PressBack(); });
  if (choice < 720) return act("any key", [&] { PressAnyKey(); });
  if (choice < 730) return act("off to the title", [&] { StartErrand(); });
  // Not wrapped in act, because Resize traces the size that it chose.
  if (choice < 770) return Resize(engine);
  if (choice < 800) return act("focus lost", [&] { LoseFocus(engine); });
  if (choice < 820) return act("paused", [&] { Pause(engine); });
  if (choice < 823) return act("quit", [&] { _wantsToQuit = true; });
  --_gestures;  // a moment of doing nothing
  _nextGestureAt = _seconds + Uniform(0.5f, 3);
}

void Monkey::AfterFrame() {
  _secondsAt[CurrentPlace()] += _lastStep;
  if (_seconds >= _switchHelpAt) SwitchHelp();
}

// Only once its own hands are off and the window is itself again.
void Monkey::SwitchHelp() {
  const bool isClear = _fingers.empty() && _keys.empty() && _errand.empty() && _framesWithoutFocus == 0;
  // While the grown-up's hand plays, BeforeFrame is not called, so a finger or key still held
  // would stay down. The switch time is left as it is, and the next frame tries again.
  if (!_isHelped && !isClear) return;
  _isHelped = !_isHelped;
  _switchHelpAt = _seconds + (_isHelped ? Uniform(20, 70) : Uniform(15, 50));
  Trace(_isHelped ? "a grown-up's hand plays" : "the monkey's turn");
}

void Monkey::Trace(std::string_view what) const {
  if (_isTracing) fmt::print(stderr, "{:8.2f} s  monkey at {}: {}\n", _seconds, CurrentPlace(), what);
}

// Anywhere on the screen, now and then a little beyond it; or often on what there is to touch.
Vector2 Monkey::AnyPoint() {
  // One time in ten a button and five in ten an interactive object, with up to four tries to find
  // one that can be reached. When there is none, it falls through to a random place.
  const float kind = Uniform(0, 1);
  if (kind < 0.1f) {
    const std::vector<Vector2> buttons = ShownButtons();
    if (!buttons.empty()) return buttons[UniformInt(0, static_cast<int>(buttons.size()) - 1)];
  } else if (kind < 0.6f) {
    const auto& objects = *InteractiveObject::_allInteractiveObjects;
    for (int attempt = 0; attempt < 4 && !objects.empty(); ++attempt) {
      const Handle<InteractiveObject>& object = objects[UniformInt(0, static_cast<int>(objects.size()) - 1)];
      if (!object) continue;
      if (const std::optional<Vector2> point = Eyes::PointOn(*object)) return *point;
    }
  }
  // One time in twenty the range grows by 5% on each side: on a screen 1000 wide, from -50 to
  // 1050.
  const float beyond = Chance(0.05f) ? 0.05f : 0;
  return Vector2(Uniform(-beyond, 1 + beyond), Uniform(-beyond, 1 + beyond)) * Display::Size();
}

// Through a few places in that many seconds, with a tremble.
std::vector<Vector2> Monkey::PathFrom(Vector2 start, float seconds) {
  std::vector<Vector2> places{start};
  for (int i = UniformInt(1, 4); i > 0; --i) {
    places.push_back(Chance(0.5f)
                         ? AnyPoint()
                         : places.back() + Vector2(Uniform(-0.3f, 0.3f), Uniform(-0.3f, 0.3f)) * Display::Size());
  }
  std::vector<Vector2> path;
  const int frames = FramesFor(seconds);
  const float tremble = Uniform(0, 0.004f) * static_cast<float>(Display::Height());
  for (int frame = 0; frame <= frames; ++frame) {
    // Each leg takes the same share of the frames, however long it is. With 3 places and 10
    // frames, frame 5 gives 1.0, the start of leg 1. Frame 10 gives 2.0, where the cap keeps leg
    // at 1 and share becomes 1, the last place. At least one place was added above, so size() - 2
    // cannot wrap around.
    const float along = static_cast<float>(frame) / static_cast<float>(frames) * static_cast<float>(places.size() - 1);
    const size_t leg = std::min(static_cast<size_t>(along), places.size() - 2);
    const float share = along - static_cast<float>(leg);
    path.push_back(places[leg] + (places[leg + 1] - places[leg]) * share +
                   Vector2(Uniform(-tremble, tremble), Uniform(-tremble, tremble)));
  }
  return path;
}

Monkey::Finger& Monkey::NewFinger(bool isMouse) {
  // One mouse at a time.
  isMouse = isMouse && std::ranges::none_of(_fingers, &Finger::isMouse);
  Finger& finger = _fingers.emplace_back();
  finger.id = _nextFinger++;
  finger.isMouse = isMouse;
  return finger;
}

// Some lift within the frame in which they land, as a device may report a quick tap.
void Monkey::Tap() {
  Finger& finger = NewFinger(Chance(0.15f));
  // Each entry of a path lasts one frame and the lift takes the next, so a path of one point is
  // down for a single frame.
  finger.path.assign(static_cast<size_t>(UniformInt(1, 3)), AnyPoint());
  finger.isQuick = !finger.isMouse && finger.path.size() == 1 && Chance(0.5f);
}

// The same place, over and over as fast as a hand can.
void Monkey::Mash() {
  const Vector2 point = AnyPoint();
  int delay = 0;
  for (int taps = UniformInt(3, 8); taps > 0; --taps) {
    Finger& finger = NewFinger();
    // Each delay counts from the start of the mash. With a gap of 1, a finger lifts in the very
    // frame in which the next one lands, and the lift goes first because MoveFingers works in list
    // order.
    finger.delay = delay;
    finger.path = {point};
    delay += UniformInt(1, 4);
  }
}

void Monkey::Hold() {
  Finger& finger = NewFinger(Chance(0.15f));
  finger.path.assign(static_cast<size_t>(FramesFor(Uniform(0.3f, 4))), AnyPoint());
}

void Monkey::Drag() {
  Finger& finger = NewFinger(Chance(0.15f));
  const std::vector<Vector2> path = PathFrom(AnyPoint(), Uniform(0.1f, 3));
  finger.path.assign(path.begin(), path.end());
}

void Monkey::SeveralFingers() {
  for (int count = UniformInt(2, 5); count > 0; --count) {
    Finger& finger = NewFinger();
    finger.delay = UniformInt(0, 6);
    const Vector2 start = AnyPoint();
    std::vector<Vector2> path = Chance(0.5f)
                                    ? PathFrom(start, Uniform(0.1f, 2))
                                    : std::vector<Vector2>(static_cast<size_t>(FramesFor(Uniform(0.1f, 3))), start);
    _fingers.back().path.assign(path.begin(), path.end());
  }
}

// Once, or mashed a few times, some of them within one frame.
void Monkey::PressBack() {
  for (int presses = Chance(0.7f) ? 1 : UniformInt(2, 4); presses > 0; --presses) {
    // A key's delay counts from the entry before it in the queue, so a release with delay 0 falls
    // in the same frame as its press.
    _keys.push_back({UniformInt(0, 3), Key::ESCAPE, true});
    _keys.push_back({UniformInt(0, 10), Key::ESCAPE, false});
  }
}

void Monkey::PressAnyKey() {
  // The wheel has no release to wait for, so it goes straight to the input and not through the
  // queue.
  if (Chance(0.2f)) return InputState::Current().Wheel(Uniform(-3, 3));
  const auto key = static_cast<Key>(UniformInt(1, static_cast<int>(Key::OTHER)));
  _keys.push_back({0, key, true});
  _keys.push_back({FramesFor(Uniform(0.02f, 2)), key, false});
}

// To the title, by the buttons or by the back key, wherever the story is; and now and then no after all.
void Monkey::StartErrand() {
  using enum ErrandStep;
  const float kind = Uniform(0, 1);
  if (kind < 0.5f) {
    _errand = {SETTINGS, EXIT, YES};
  } else if (kind < 0.8f) {
    _errand = {BACK_KEY, BACK_KEY, BACK_KEY};
  } else {
    _errand = {SETTINGS, EXIT, NO, BACK_KEY};
  }
  // With zero the first step is taken in this same frame. An errand still under way has been
  // replaced.
  _framesToNextErrandStep = 0;
}

void Monkey::FollowErrand() {
  if (_errand.empty() || --_framesToNextErrandStep > 0) return;
  _framesToNextErrandStep = FramesFor(Uniform(0.3f, 2));
  const ErrandStep step = _errand.front();
  _errand.pop_front();
  if (step == ErrandStep::BACK_KEY) {
    _keys.push_back({0, Key::ESCAPE, true});
    _keys.push_back({1, Key::ESCAPE, false});
    return;
  }
  const std::vector<Vector2> buttons = ShownButtons(BUTTON_NAMES[static_cast<int>(step)]);
  // Without the expected button the later steps make no sense either, so the whole errand is
  // dropped.
  if (buttons.empty()) return _errand.clear();  // the game has moved on
  NewFinger().path = {buttons.front()};
}

void Monkey::Resize(Engine& engine) {
  constexpr std::array<std::pair<int, int>, 7> SIZES{
      {{1280, 720}, {1024, 768}, {2340, 1080}, {800, 600}, {720, 1280}, {1920, 1080}, {640, 360}}};
  const auto resize = [&](int width, int height) {
    Trace(Format("resize to {}x{}", width, height));
    engine.SetSize(width, height);
  };
  const float kind = Uniform(0, 1);
  if (kind < 0.6f) {
    const auto [width, height] = SIZES[static_cast<size_t>(UniformInt(0, SIZES.size() - 1))];
    resize(width, height);
  } else if (kind < 0.95f) {
    resize(UniformInt(300, 2600), UniformInt(300, 1600));
  } else {
    resize(UniformInt(1, 120), UniformInt(1, 120));  // all but shut
  }
}

// The window loses its focus for a while, and the fingers on it with it, though the device may still tell of them.
void Monkey::LoseFocus(Engine& engine) {
  engine.SetFocus(false);
  // BeforeFrame counts this down and then gives the focus back. Until then it makes no new
  // decisions, though fingers and keys already queued play on.
  _framesWithoutFocus = FramesFor(Uniform(0.1f, 5));
  if (Chance(0.5f)) _fingers.clear();
}

// Sent away, for a while that only the next frame's step tells.
void Monkey::Pause(Engine& engine) {
  engine.SetFocus(false);
  engine.SetPaused(true);
  _framesPaused = UniformInt(1, 30);
  // Unrelated to the number of frames paused: FrameTime hands this over as the first step after
  // the pause.
  _pausedSeconds = Uniform(0.5f, 120);
  // What a device tells of fingers lifted meanwhile may come after the pause, or never.
  if (Chance(0.5f)) _fingers.clear();
  _keys.clear();
}

void Monkey::MoveFingers() {
  InputState& input = InputState::Current();
  // A finger first waits out its delay, then takes one point of its path in each frame, and lifts
  // at its last point in the frame after the path runs out. Erasing already yields the next
  // finger, hence the continue that skips the increment.
  for (auto finger = _fingers.begin(); finger != _fingers.end();) {
    if (finger->delay > 0) {
      --finger->delay;
    } else if (finger->path.empty()) {
      if (finger->isDown) finger->isMouse ? input.MouseButton(0, false) : input.FingerUp(finger->id, finger->point);
      finger = _fingers.erase(finger);
      continue;
    } else {
      finger->point = finger->path.front();
      finger->path.pop_front();
      if (finger->isMouse) {
        // The mouse moves before its button goes down, so that the press lands at the new point
        // and not where the mouse was.
        input.MouseMove(finger->point);
        if (!finger->isDown) input.MouseButton(0, true);
      } else if (finger->isDown) {
        input.FingerMove(finger->id, finger->point);
      } else {
        input.FingerDown(finger->id, finger->point);
        if (finger->isQuick && finger->path.empty()) {
          input.FingerUp(finger->id, finger->point);
          finger = _fingers.erase(finger);
          continue;
        }
      }
      finger->isDown = true;
    }
    ++finger;
  }
}

void Monkey::PressKeys() {
  // Only the front entry counts down, which keeps the order of the keys. With delays 0 and 3, the
  // press goes out now and the release three frames later; entries with delay 0 behind a sent one
  // follow in the same frame.
  while (!_keys.empty() && --_keys.front().delay < 0) {
    InputState::Current().KeyChange(_keys.front().key, _keys.front().isDown);
    _keys.pop_front();
  }
}

// Drops everything without telling the input, so whoever needs fingers lifted must do it before,
// as Finish does. The time played, the tally of places and the random sequence carry on into the
// next run.
void Monkey::ForgetRun() {
  _fingers.clear();
  _keys.clear();
  _errand.clear();
  _framesWithoutFocus = _framesPaused = 0;
  _pausedSeconds = 0;
}

void Monkey::Finish(Engine& engine) {
  InputState& input = InputState::Current();
  for (const Finger& finger : _fingers) {
    if (!finger.isDown) continue;
    finger.isMouse ? input.MouseButton(0, false) : input.FingerUp(finger.id, finger.point);
  }
  for (const KeyPress& press : _keys) {
    // Presses still waiting are dropped, but every queued release is sent, because its press may
    // already have gone out.
    if (!press.isDown) input.KeyChange(press.key, false);
  }
  ForgetRun();
  if (_isTracing) {
    for (const auto& [place, seconds] : _secondsAt)
      fmt::print(stderr, "The monkey spent {:.0f} s at {}\n", seconds, place);
  }
  engine.SetPaused(false);
  engine.SetFocus(true);
  engine.SetSize(_width, _height);
}
