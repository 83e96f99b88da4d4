#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One node of a DebugProfiler's tree. The profiler owns it, and uses it again in every frame.
class DebugProfilerSection {
 public:
  struct Counter {
    std::string key;
    int value = 0;
  };

  // Forgets its earlier use, and becomes the last child of the parent, if there is one.
  void Init(std::string_view label, DebugProfilerSection* parent);
  void AddChild(DebugProfilerSection& newChild);
  // "root/physics/contacts"
  std::string _fullLabel() const { return _parent ? _parent->_fullLabel() + "/" + _label : _label; }

  void OnBegin(double now);
  void OnEnd(double now);

  void SetInt(std::string_view data, int value) { CounterValue(data) = value; }
  void Increment(std::string_view data) { ++CounterValue(data); }
  // Of the last run, in the order they were first set.
  std::span<const Counter> Counters() const { return std::span(_intData).first(_counterCount); }

 private:
  friend class DebugProfiler;

  int& CounterValue(std::string_view key);

  std::string _label;
  double _startTime = 0;
  double _duration = 0;
  double _durationAcc = 0;
  int _numIters = 0;
  std::vector<Counter> _intData;  // those past the count only keep their memory for the next run
  size_t _counterCount = 0;
  DebugProfilerSection* _parent = nullptr;
  DebugProfilerSection* _firstChild = nullptr;
  DebugProfilerSection* _nextSibling = nullptr;
};
