#include "platform/input/input_state.h"

#include <algorithm>

#include "platform/base/run_local.h"

namespace {

bool Change(InputState::Button& button, bool isDown) {
  if (button.isHeld == isDown) return true;
  if (button.hasChanged) return false;
  button = {.isHeld = isDown, .hasChanged = true};
  return true;
}

}  // namespace

InputState& InputState::Current() {
  static RunLocal<InputState> state;
  return *state;
}

void InputState::BeginFrame() {
  ForgetLastFrame();
  _hasAppliedInput = false;
  while (!_reports.empty() && std::visit([&](const auto& report) { return Apply(report); }, _reports.front())) {
    _hasAppliedInput |= !std::holds_alternative<ResizeReport>(_reports.front());
    _reports.pop_front();
  }
}

void InputState::Resize(std::function<void()> apply) {
  if (_reports.empty()) return apply();
  Report(ResizeReport{std::move(apply)});
}

void InputState::KeepPointersFromTop(float heightChange) {
  _frame.mousePosition.y += heightChange;
  for (Touch& touch : _frame.touches) touch.position.y += heightChange;
}

bool InputState::Apply(const ResizeReport& report) {
  if (_hasAppliedInput) return false;
  report.apply();
  return true;
}

void InputState::ForgetLastFrame() {
  _didTouchJustEnd = false;
  for (size_t i = _frame.touches.size(); i-- > 0;) {
    if (!_frame.touches[i].IsOver()) continue;
    _frame.touches.erase(_frame.touches.begin() + i);
    _fingers.erase(_fingers.begin() + i);
    _didTouchJustEnd = true;
  }
  for (Touch& touch : _frame.touches) touch = {touch.fingerId, TouchPhase::STATIONARY, touch.position, {}};
  for (Button& button : _frame.mouseButtons) button.hasChanged = false;
  for (Button& key : _frame.keys) key.hasChanged = false;
  _frame.mouseDelta = {};
  _frame.wheelDelta = 0;
  _frame.typedText.clear();
}

bool InputState::Apply(const FingerReport& report) {
  const size_t index = std::ranges::find(_fingers, report.finger) - _fingers.begin();
  if (index == _fingers.size()) return report.phase != TouchPhase::BEGAN || BeginTouch(report);

  Touch& touch = _frame.touches[index];
  if (touch.IsOver()) return report.phase != TouchPhase::BEGAN;
  // A touch is first seen where it landed, however fast it then moves or lifts.
  if (touch.phase == TouchPhase::BEGAN) return false;

  touch.phase = report.phase == TouchPhase::ENDED ? TouchPhase::ENDED : TouchPhase::MOVED;
  touch.delta += report.position - touch.position;
  touch.position = report.position;
  if (_mouseFinger != report.finger) return true;
  MoveMouse(report.position, true);
  if (touch.IsOver()) {
    Change(_frame.mouseButtons[0], false);
    _mouseFinger.reset();
  }
  return true;
}

bool InputState::BeginTouch(const FingerReport& report) {
  // Two taps are told apart by a frame without any touch between them.
  const bool isFirst = std::ranges::all_of(_frame.touches, &Touch::IsOver);
  if (isFirst && (_didTouchJustEnd || !_frame.touches.empty())) return false;
  if (isFirst) {
    if (!Change(_frame.mouseButtons[0], true)) return false;
    _mouseFinger = report.finger;
    _frame.mousePosition = report.position;  // a jump, not a movement
    _frame.isMouseFromTouch = true;
  }
  int id = 0;
  while (std::ranges::count(_frame.touches, id, &Touch::fingerId)) ++id;
  _frame.touches.push_back({id, TouchPhase::BEGAN, report.position, {}});
  _fingers.push_back(report.finger);
  return true;
}

void InputState::MoveMouse(Vector2 position, bool isFromTouch) {
  _frame.mouseDelta += position - _frame.mousePosition;
  _frame.mousePosition = position;
  _frame.isMouseFromTouch = isFromTouch;
}

bool InputState::Apply(MouseMoveReport report) {
  if (_mouseFinger) return true;
  if (_frame.mouseButtons[0].hasChanged) return false;  // so that the click stays where it was made
  MoveMouse(report.position, false);
  return true;
}

bool InputState::Apply(MouseButtonReport report) {
  if (report.button < 0 || report.button >= Input::MOUSE_BUTTON_COUNT || (report.button == 0 && _mouseFinger))
    return true;
  return Change(_frame.mouseButtons[report.button], report.isDown);
}

bool InputState::Apply(WheelReport report) {
  _frame.wheelDelta += report.steps;
  return true;
}

bool InputState::Apply(KeyReport report) { return Change(_frame.keys.at(size_t(report.key)), report.isDown); }

bool InputState::Apply(const std::string& text) {
  _frame.typedText += text;
  return true;
}

bool InputState::Apply(ReleaseAllReport) {
  if (std::ranges::count(_frame.touches, TouchPhase::BEGAN, &Touch::phase)) return false;
  for (Touch& touch : _frame.touches) {
    if (!touch.IsOver()) touch.phase = TouchPhase::CANCELED;
  }
  _mouseFinger.reset();

  bool isAllReleased = true;
  for (Button& button : _frame.mouseButtons) isAllReleased &= Change(button, false);
  for (Button& key : _frame.keys) isAllReleased &= Change(key, false);
  return isAllReleased;
}
