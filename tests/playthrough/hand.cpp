/*
 * Turns taps, drags and presses of the back key into a queue with one entry for each frame, and
 * plays it into the input. The gesture methods only append to _plan, so gestures asked for one
 * after another run in that order, and BeforeFrame hands over one entry at a time. LiftNow empties
 * the queue first, so its lift is the next thing to happen.
 */
#include "hand.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_state.h"

using Kind = Hand::Report::Kind;

int Hand::FramesFor(float seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(_framesPerSecond))));
}

void Hand::Tap(Vector2 point) {
  Plan(Kind::DOWN, point);
  Plan(Kind::UP, point);
  Wait(0);
  Wait(0);
}

void Hand::Drag(const std::vector<Vector2>& path, float seconds, float holdSeconds) {
  // The path needs at least one point; with a single one the finger lands, rests and lifts there.
  Plan(Kind::DOWN, path.front());
  // The points are spread evenly over the length of the path, so that the finger moves at one speed.
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + glm::distance(path[i - 1], path[i]));
  const int frames = FramesFor(seconds);
  size_t leg = 1;
  for (int frame = 1; frame <= frames && path.size() > 1; ++frame) {
    const float along = lengths.back() * static_cast<float>(frame) / static_cast<float>(frames);
    while (leg + 1 < path.size() && lengths[leg] < along) ++leg;
    // With points at 0, 30 and 40 along the path and 4 frames, frame 2 is at 20, two thirds of the
    // first leg, and frame 4 at 40, the end of the second. A leg between equal points has no
    // length, and a share of 1 avoids dividing by it.
    const float legLength = lengths[leg] - lengths[leg - 1];
    const float share = legLength > 0 ? (along - lengths[leg - 1]) / legLength : 1;
    Plan(Kind::MOVE, path[leg - 1] + (path[leg] - path[leg - 1]) * std::clamp(share, 0.0f, 1.0f));
  }
  for (int frame = FramesFor(holdSeconds); frame > 0; --frame) Wait(0);
  Plan(Kind::UP, path.back());
  Wait(0);
  Wait(0);
}

void Hand::PressBack() {
  Plan(Kind::BACK_DOWN);
  Plan(Kind::BACK_UP);
  Wait(0);
}

void Hand::Wait(float seconds) {
  for (int frame = seconds > 0 ? FramesFor(seconds) : 1; frame > 0; --frame) Plan(Kind::NOTHING);
}

void Hand::LiftNow() {
  _plan.clear();
  if (_isDown) Plan(Kind::UP, _point);
}

void Hand::BeforeFrame() {
  if (_plan.empty()) return;
  const Report report = _plan.front();
  _plan.pop_front();
  InputState& input = InputState::Current();
  switch (report.kind) {
    case Kind::NOTHING: break;
    case Kind::DOWN:
      input.FingerDown(++_finger, report.point);
      _isDown = true;
      break;
    case Kind::MOVE: input.FingerMove(_finger, report.point); break;
    case Kind::UP:
      input.FingerUp(_finger, report.point);
      _isDown = false;
      break;
    case Kind::BACK_DOWN: input.KeyChange(Key::ESCAPE, true); break;
    case Kind::BACK_UP: input.KeyChange(Key::ESCAPE, false); break;
  }
  // Quiet and back key entries carry no place of the finger, so they must not replace the one at
  // which LiftNow lifts.
  if (report.kind == Kind::DOWN || report.kind == Kind::MOVE) _point = report.point;
}
