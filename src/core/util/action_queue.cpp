#include "core/util/action_queue.h"

#include <utility>

namespace VeltoEngine {

void ActionQueue::AddAction(std::function<void()> action, std::string name) {
  if (action) _nodes.push_back({std::move(action), std::move(name)});
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed) {
  while (_pIsNextAction() && (!isNextActionAllowed || isNextActionAllowed())) {
    const std::function<void()> action = _nodes.at(_nextNode++).action;  // a copy, since it may change the list
    action();
  }
  ++_numBatches;
}

void ActionQueue::DoActions(int maxActions) {
  int asked = 0;
  DoActions([&] { return asked++ < maxActions; });
}

void ActionQueue::DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds) {
  const float start = getSystemSeconds();
  bool isFirst = true;  // which always runs, so that the queue advances on any budget
  DoActions([&] { return std::exchange(isFirst, false) || getSystemSeconds() - start < maxSeconds; });
}

void ActionQueue::Restart() {
  _nextNode = 0;
  _numBatches = 0;
}

void ActionQueue::Clear() {
  _nodes.clear();
  Restart();
}

}  // namespace VeltoEngine
