#pragma once

#include <functional>

namespace VeltoEngine {

// Counts pending work, and calls one action as the first piece begins and another when the last has ended.
class JobCounter {
 public:
  using Action = std::function<void()>;

  JobCounter(Action onBegin, Action onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}
  explicit JobCounter(Action onEnd) : _onEnd(std::move(onEnd)) {}

  void BeginJob() {
    if (_count == 0) Call(_onBegin);
    ++_count;
  }

  void EndJob() {
    if (_count > 0 && --_count == 0) Call(_onEnd);
  }

 private:
  // A copy, because the action may replace the counter.
  static void Call(Action action) {
    if (action) action();
  }

  int _count = 0;
  Action _onBegin;
  Action _onEnd;
};

}  // namespace VeltoEngine
