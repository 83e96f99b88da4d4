#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/input.h"

// Where the window, or a test, reports what the player does. Reports show in Input from the next frame on.
// So that no tap is lost at a low frame rate, those that would hide an earlier one in the same frame wait their turn:
// a finger or the mouse behind what the pointers did before, a key behind that key. But the game is never more than
// MAX_WAIT_FRAMES behind the player: a press that has waited longer goes, with its release, once that has come.
class InputState {
 public:
  // Time for a double tap that came within one frame, at any rate; at 60 frames a second, a fifteenth of a second.
  static constexpr int MAX_WAIT_FRAMES = 4;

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
  // For the loss of focus, in the next frame: what is still waiting goes, and touches end as CANCELED.
  void ReleaseAll();
  // The window has a new shape, which the engine has yet to take: what is reported from now on counts in its pixels.
  void ReportShape(Vector2 shape) { _reportingShape = shape; }
  // The engine takes the window's new shape. A finger or the mouse that the scene has seen down keeps its place from
  // the top left corner, which stays where it is, as points count from the bottom. A point that the scene has yet to
  // see keeps its place on the picture that it was made on: a camera keeps its upright field of view, so that what it
  // shows keeps its bearing from the middle of the picture, in pixels that scale with the height.
  void FollowWindow(Vector2 from, Vector2 to, bool hasSceneSeenInput);
  bool IsWaiting() const { return !_reports.empty(); }

  // The engine's step.
  void BeginFrame();
  const Frame& ThisFrame() const { return _frame; }
  // How many frames the oldest report that is still waiting has waited; 0 when none is.
  int LongestWait() const { return _reports.empty() ? 0 : _frameNumber - _reports.front().since; }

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
  using AnyReport = std::variant<FingerReport, MouseMoveReport, MouseButtonReport, WheelReport, KeyReport, std::string,
                                 ReleaseAllReport>;
  // Whom a report is of, a finger, a mouse button or a key, or the queue that it waits in.
  struct Source {
    enum Kind { FINGER, MOUSE_BUTTON, KEY, POINTERS } kind;
    int64_t id = 0;
    bool operator==(const Source&) const = default;
  };
  struct WaitingReport {
    WaitingReport(auto report, int since, Vector2 shape) : report(std::move(report)), since(since), shape(shape) {}

    AnyReport report;
    int since;      // the frame number when it came
    Vector2 shape;  // of the window that it counts in, when not the engine's; else zero
    bool isLetGo = false;
  };

  static std::optional<Source> SourceOf(const AnyReport& report);
  static int ChangeOf(const AnyReport& report);  // 1 for a press, -1 for a release
  static std::optional<Source> QueueOf(const AnyReport& report);

  void Report(auto report) { _reports.emplace_back(std::move(report), _frameNumber, _reportingShape); }
  void ForgetLastFrame();
  void LetGoOfStaleTaps();
  void ApplyWhatCan();

  // Each answers false when the report has to wait for a later frame.
  bool Apply(const FingerReport& report);
  bool Apply(MouseMoveReport report);
  bool Apply(MouseButtonReport report);
  bool Apply(WheelReport report);
  bool Apply(KeyReport report);
  bool Apply(const std::string& text);
  bool Apply(ReleaseAllReport);
  bool BeginTouch(const FingerReport& report);
  void MoveMouse(Vector2 position, bool isFromTouch);

  std::deque<WaitingReport> _reports;
  std::vector<Source> _waitingQueues;  // of ApplyWhatCan, kept for its room
  int _frameNumber = 0;                // of BeginFrame
  Vector2 _reportingShape;             // of ReportShape, until the engine takes it
  Frame _frame;
  std::vector<int64_t> _fingers;  // of _frame.touches, in step
  std::optional<int64_t> _mouseFinger;
  bool _didTouchJustEnd = false;
};
