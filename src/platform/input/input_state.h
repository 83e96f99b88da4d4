#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/input.h"

// Where the window, or a test, reports what the player does. Reports show in Input from the next frame on.
// So that no tap is lost at a low frame rate, those that would hide an earlier one in the same frame wait their turn.
class InputState {
 public:
  struct Button {
    bool isHeld = false;
    bool hasChanged = false;
  };

  struct Frame {
    std::vector<Touch> touches;
    std::array<Button, Input::MOUSE_BUTTON_COUNT> mouseButtons;
    std::array<Button, size_t(Key::OTHER) + 1> keys;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float wheelDelta = 0;
    bool isMouseFromTouch = false;
    std::string typedText;
  };

  static InputState& Current();

  // `finger` is any number that tells it from the others that are down.
  void FingerDown(int64_t finger, Vector2 position) { Report(FingerReport{finger, TouchPhase::BEGAN, position}); }
  void FingerMove(int64_t finger, Vector2 position) { Report(FingerReport{finger, TouchPhase::MOVED, position}); }
  void FingerUp(int64_t finger, Vector2 position) { Report(FingerReport{finger, TouchPhase::ENDED, position}); }
  void MouseMove(Vector2 position) { Report(MouseMoveReport{position}); }
  void MouseButton(int button, bool isDown) { Report(MouseButtonReport{button, isDown}); }
  void Wheel(float steps) { Report(WheelReport{steps}); }
  void KeyChange(Key key, bool isDown) { Report(KeyReport{key, isDown}); }
  void TypeText(std::string text) { Report(std::move(text)); }
  // For the loss of focus. Touches end as CANCELED.
  void ReleaseAll() { Report(ReleaseAllReport{}); }
  // The window's new shape, which `apply` gives the engine. Input reported before it reaches the game first, in a
  // frame of its own, so that a finger is judged on the picture that it touched.
  void Resize(std::function<void()> apply);
  // For `apply`: the window's height changes by that much. Its top left corner stays where it is, and so does a finger
  // or the mouse that does not move, but points count from the bottom.
  void KeepPointersFromTop(float heightChange);

  // The engine's step.
  void BeginFrame();
  const Frame& ThisFrame() const { return _frame; }

 private:
  struct FingerReport {
    int64_t finger;
    TouchPhase phase;
    Vector2 position;
  };
  struct MouseMoveReport {
    Vector2 position;
  };
  struct MouseButtonReport {
    int button;
    bool isDown;
  };
  struct WheelReport {
    float steps;
  };
  struct KeyReport {
    Key key;
    bool isDown;
  };
  struct ReleaseAllReport {};
  struct ResizeReport {
    std::function<void()> apply;
  };
  using AnyReport = std::variant<FingerReport, MouseMoveReport, MouseButtonReport, WheelReport, KeyReport, std::string,
                                 ReleaseAllReport, ResizeReport>;

  void Report(auto report) { _reports.emplace_back(std::move(report)); }
  void ForgetLastFrame();

  // Each answers false when the report has to wait for a later frame.
  bool Apply(const FingerReport& report);
  bool Apply(MouseMoveReport report);
  bool Apply(MouseButtonReport report);
  bool Apply(WheelReport report);
  bool Apply(KeyReport report);
  bool Apply(const std::string& text);
  bool Apply(ReleaseAllReport);
  bool Apply(const ResizeReport& report);
  bool BeginTouch(const FingerReport& report);
  void MoveMouse(Vector2 position, bool isFromTouch);

  std::deque<AnyReport> _reports;
  Frame _frame;
  std::vector<int64_t> _fingers;  // of _frame.touches, in step
  std::optional<int64_t> _mouseFinger;
  bool _didTouchJustEnd = false;
  bool _hasAppliedInput = false;  // in this frame
};
