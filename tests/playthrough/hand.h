#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/geometry/vector.h"
#include "platform/input/input.h"

// The player's one finger and the back key. It acts only through the input layer, as a window would report a child's
// hand: a gesture is planned as one report or none for each frame to come, and fed to the input a frame at a time.
class Hand {
 public:
  explicit Hand(int framesPerSecond) : _framesPerSecond(framesPerSecond) {}

  bool IsBusy() const { return !_plan.empty(); }
  bool IsDown() const { return _isDown; }

  // Down for a frame, up, and two quiet frames, so that the next touch counts as a tap of its own.
  void Tap(Vector2 point);
  // Down at the first point, through the others in that many seconds, and held still for a moment before it lifts.
  void Drag(const std::vector<Vector2>& path, float seconds, float holdSeconds = 0.15f);
  void PressBack();
  void Wait(float seconds);
  // Lifts the finger in the next frame, wherever it is, and forgets the rest of the plan.
  void LiftNow();

  // Before each frame.
  void BeforeFrame();

  // What the hand does in one frame.
  struct Report {
    enum class Kind { NOTHING, DOWN, MOVE, UP, BACK_DOWN, BACK_UP } kind = Kind::NOTHING;
    Vector2 point;
  };

 private:
  int FramesFor(float seconds) const;
  void Plan(Report::Kind kind, Vector2 point = {}) { _plan.push_back({kind, point}); }

  int _framesPerSecond;
  std::deque<Report> _plan;
  int64_t _finger = 0;  // a new number for every touch, as a device gives
  Vector2 _point;
  bool _isDown = false;
};
