#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VeltoEngine {

// Actions that their owner runs in order, a batch at a time. They stay listed, so the queue can be replayed.
class ActionQueue {
 public:
  explicit ActionQueue(std::string name = "") : _name(std::move(name)) {}

  void AddAction(std::function<void()> action, std::string name = "");

  // Each runs one batch, which takes in actions added meanwhile. One that raises an error counts as done.
  void DoActions(const std::function<bool()>& isNextActionAllowed = nullptr);
  void DoActions(int maxActions);
  void DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds);

  void Restart();
  void Clear();

  bool _pIsNextAction() const { return _nextNode < _pTotalCount(); }
  bool _pIsEmpty() const { return !_pIsNextAction(); }
  int _pTotalCount() const { return static_cast<int>(_nodes.size()); }
  int _pDoneCount() const { return _nextNode; }
  int _pBatchCount() const { return _numBatches; }
  std::string _pLogTag() const { return "[ActionQueue:" + _name + "] "; }

 private:
  struct Node {
    std::function<void()> action;
    std::string name;
  };

  std::string _name;
  std::vector<Node> _nodes;
  int _nextNode = 0;
  int _numBatches = 0;
};

}  // namespace VeltoEngine
