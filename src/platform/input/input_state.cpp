#include "platform/input/input_state.h"

#include <algorithm>
#include <utility>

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
  ++_frameNumber;
  LetGoOfStaleTaps();
  ApplyWhatCan();
}

std::optional<InputState::Source> InputState::SourceOf(const AnyReport& report) {
  if (const auto* finger = std::get_if<FingerReport>(&report)) return Source{Source::FINGER, finger->finger};
  if (const auto* button = std::get_if<MouseButtonReport>(&report)) return Source{Source::MOUSE_BUTTON, button->button};
  if (const auto* key = std::get_if<KeyReport>(&report)) return Source{Source::KEY, static_cast<int64_t>(key->key)};
  return std::nullopt;
}

int InputState::ChangeOf(const AnyReport& report) {
  if (const auto* finger = std::get_if<FingerReport>(&report)) {
    return finger->phase == TouchPhase::BEGAN ? 1 : finger->phase == TouchPhase::ENDED ? -1 : 0;
  }
  if (const auto* button = std::get_if<MouseButtonReport>(&report)) return button->isDown ? 1 : -1;
  if (const auto* key = std::get_if<KeyReport>(&report)) return key->isDown ? 1 : -1;
  return 0;
}

// The fingers and the mouse act on one another, as the first touch is also the mouse; a key acts alone.
std::optional<InputState::Source> InputState::QueueOf(const AnyReport& report) {
  if (std::holds_alternative<FingerReport>(report) || std::holds_alternative<MouseMoveReport>(report) ||
      std::holds_alternative<MouseButtonReport>(report)) {
    return Source{Source::POINTERS};
  }
  return std::holds_alternative<KeyReport>(report) ? SourceOf(report) : std::nullopt;
}

// A tap or a key press that has waited too long goes whole: the press, what the finger did while down, and the
// release. One whose release has yet to come is held, and stays; so does what the mouse did between its press and
// release, as moves of the mouse tell where it is.
void InputState::LetGoOfStaleTaps() {
  bool hasLetGo = false;
  for (auto press = _reports.begin(); press != _reports.end() && _frameNumber - press->since > MAX_WAIT_FRAMES;
       ++press) {
    if (press->isLetGo || ChangeOf(press->report) != 1) continue;
    const std::optional<Source> source = SourceOf(press->report);
    const auto isOfSource = [&](const WaitingReport& other) {
      return !other.isLetGo && SourceOf(other.report) == source;
    };
    const auto release = std::find_if(press + 1, _reports.end(), [&](const WaitingReport& other) {
      return isOfSource(other) && ChangeOf(other.report) != 0;
    });
    if (release == _reports.end() || ChangeOf(release->report) != -1) continue;
    for (auto other = press; other != release + 1; ++other) other->isLetGo |= isOfSource(*other);
    hasLetGo = true;
  }
  if (hasLetGo) std::erase_if(_reports, [](const WaitingReport& report) { return report.isLetGo; });
}

// In the order reported, except that a report waits only behind those of its own queue: the pointers', or a key's.
void InputState::ApplyWhatCan() {
  _waitingQueues.clear();
  bool doesAllWait = false;
  auto kept = _reports.begin();
  for (auto report = _reports.begin(); report != _reports.end(); ++report) {
    const std::optional<Source> queue = QueueOf(report->report);
    const bool isForAll = std::holds_alternative<ReleaseAllReport>(report->report);
    const bool doesQueueWait = queue && std::ranges::count(_waitingQueues, *queue) > 0;
    const bool mustWait = doesAllWait || doesQueueWait || (isForAll && !_waitingQueues.empty());
    if (!mustWait && std::visit([&](const auto& each) { return Apply(each); }, report->report)) continue;
    doesAllWait |= isForAll;
    if (queue && !doesQueueWait) _waitingQueues.push_back(*queue);
    if (kept != report) *kept = std::move(*report);
    ++kept;
  }
  _reports.erase(kept, _reports.end());
}

// It has to come at once, and what waits would otherwise come before it.
void InputState::ReleaseAll() {
  _reports.clear();
  Report(ReleaseAllReport{});
}

// A pointer that the scene has seen down must not seem to leap at its next move, and so keeps its place on the glass.
// The widgets have had this frame's input on the old layout already.
void InputState::FollowWindow(Vector2 from, Vector2 to, bool hasSceneSeenInput) {
  const auto follow = [&](Vector2& point, bool isHeld, Vector2 shape) {
    if (shape == Vector2()) shape = from;
    if (shape == to) return;
    point = isHeld ? point + Vector2(0, to.y - shape.y) : to / 2.0f + (point - shape / 2.0f) * (to.y / shape.y);
  };
  const auto isSeen = [&](bool isNew) { return hasSceneSeenInput || !isNew; };

  std::vector<int64_t> heldFingers;
  for (size_t i = 0; i < _fingers.size(); ++i) {
    Touch& touch = _frame.touches[i];
    const bool isHeld = isSeen(touch.phase == TouchPhase::BEGAN);
    follow(touch.position, isHeld, from);
    if (isHeld && !touch.IsOver()) heldFingers.push_back(_fingers[i]);
  }
  const Button& primary = _frame.mouseButtons[0];
  bool isMouseHeld = primary.isHeld && isSeen(primary.hasChanged);
  follow(_frame.mousePosition, isMouseHeld || hasSceneSeenInput, from);

  for (WaitingReport& waiting : _reports) {
    const Vector2 shape = std::exchange(waiting.shape, Vector2());
    if (auto* finger = std::get_if<FingerReport>(&waiting.report)) {
      const bool isHeld = std::ranges::count(heldFingers, finger->finger) > 0;
      follow(finger->position, isHeld, shape);
      if (isHeld && finger->phase == TouchPhase::ENDED) std::erase(heldFingers, finger->finger);
    } else if (auto* move = std::get_if<MouseMoveReport>(&waiting.report)) {
      follow(move->position, isMouseHeld, shape);
    } else if (const auto* button = std::get_if<MouseButtonReport>(&waiting.report)) {
      isMouseHeld &= button->button != 0 || button->isDown;
    }
  }
  _reportingShape = {};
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
