#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>

// The least rate of a remote transfer: fewer than `leastRate` bytes a second over a window of `window` seconds, from
// the start on, fail it. Bytes come in pieces, which the sender and the network space unevenly, so a window is judged
// where a piece ends it: a sender at exactly the least rate, whose piece comes a moment later than the one a window
// before it, has then sent a whole window's bytes, and is taken. A transfer to which nothing comes for a whole window
// fails. The owner tells it the count of bytes so far at each step; it keeps the counts of one window.
class RateWatch {
 public:
  using Clock = std::chrono::steady_clock;

  RateWatch(long leastRate, long window, Clock::time_point start = Clock::now())
      : _leastBytes(std::max(leastRate * window, 0L)), _window(std::chrono::seconds(window)), _arrivals{{start, 0}} {}

  bool IsTooSlow(Clock::time_point now, uint64_t bytes) {
    if (_window <= Clock::duration::zero() || _leastBytes == 0) return false;
    if (bytes == _arrivals.back().bytes) return _arrivals.back().time <= now - _window;
    _arrivals.push_back({now, bytes});
    // The window that these bytes end begins after the last arrival at or before its start, and has passed whole once
    // that is the start of the transfer or later.
    while (_arrivals.size() > 1 && _arrivals[1].time <= now - _window) _arrivals.pop_front();
    const Arrival& start = _arrivals.front();
    return start.time <= now - _window && bytes - start.bytes < _leastBytes;
  }

 private:
  struct Arrival {
    Clock::time_point time;
    uint64_t bytes;  // so far
  };

  uint64_t _leastBytes;
  Clock::duration _window;
  std::deque<Arrival> _arrivals;  // the first is the start
};
