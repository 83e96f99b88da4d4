#include "core/util/frame_delayed_actions.h"

#include <algorithm>

#include "platform/base/scope_exit.h"

namespace VeltoEngine {

void FrameDelayedActions::AddAction(std::function<void()> action, int frameDelay) {
  const int64_t ticksAhead = int64_t{frameDelay} + (_isTicking ? 0 : 1);
  if (action) _actionQueue.push_back({std::move(action), _tick + std::max<int64_t>(ticksAhead, 1)});
}

void FrameDelayedActions::OnFrame() {
  ++_tick;
  _isTicking = true;
  const ScopeExit done([this] { _isTicking = false; });
  for (size_t i = 0; i < _actionQueue.size();) {
    if (_actionQueue[i].dueTick > _tick) {
      ++i;
      continue;
    }
    const std::function<void()> action = std::move(_actionQueue[i].action);
    _actionQueue.erase(_actionQueue.begin() + i);
    action();
  }
}

}  // namespace VeltoEngine
