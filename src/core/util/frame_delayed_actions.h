#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace VeltoEngine {

// Runs actions some ticks from now, in the order they were added. Its owner ticks it once a frame.
class FrameDelayedActions {
 public:
  // The action sits out `frameDelay` ticks and runs at the next. Added by a running action, it counts the tick under
  // way as one of those, but never runs in it.
  void AddAction(std::function<void()> action, int frameDelay);
  void OnFrame();

 private:
  struct Pending {
    std::function<void()> action;
    int64_t dueTick;
  };

  std::vector<Pending> _actionQueue;
  int64_t _tick = 0;  // the latest to have begun
  bool _isTicking = false;
};

}  // namespace VeltoEngine
