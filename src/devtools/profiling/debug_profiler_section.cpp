/*
 * Holds one node's links, times and counters in a form that can be refilled. Init clears what
 * lasts a frame, and OnBegin what lasts a single run.
 */
#include "devtools/profiling/debug_profiler_section.h"

void DebugProfilerSection::Init(std::string_view label, DebugProfilerSection* parent) {
  _label = label;
  _durationAcc = 0;
  _numIters = 0;
  _parent = _firstChild = _nextSibling = nullptr;
  if (parent) parent->AddChild(*this);
}

void DebugProfilerSection::AddChild(DebugProfilerSection& newChild) {
  // Follows the links rather than the nodes, so that an empty list needs no case of its own.
  DebugProfilerSection** link = &_firstChild;
  while (*link) link = &(*link)->_nextSibling;
  *link = &newChild;
  newChild._parent = this;
}

void DebugProfilerSection::OnBegin(double now) {
  _startTime = now;
  _duration = 0;
  _counterCount = 0;
}

void DebugProfilerSection::OnEnd(double now) {
  _duration = now - _startTime;
  _durationAcc += _duration;
  ++_numIters;
}

int& DebugProfilerSection::CounterValue(std::string_view key) {
  for (Counter& counter : std::span(_intData).first(_counterCount)) {
    if (counter.key == key) return counter.value;
  }
  // Grows only when no slot is left over from earlier runs. A leftover still has its old key and
  // value, so both are written below.
  if (_counterCount == _intData.size()) _intData.emplace_back();
  Counter& counter = _intData[_counterCount++];
  counter.key = key;
  counter.value = 0;
  return counter.value;
}
