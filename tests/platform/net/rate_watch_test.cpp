#include "platform/net/rate_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

using std::chrono::microseconds;
using std::chrono::seconds;

// How many bytes a sender has sent by a moment after the start.
using Sender = std::function<uint64_t(microseconds)>;

// Pieces of `bytes` each `spacing` from the start, the first at once, each later than that by what `lateness` says.
Sender Pieces(uint64_t bytes, microseconds spacing, std::function<microseconds(int)> lateness = {}) {
  return [=](microseconds time) {
    uint64_t sent = 0;
    for (int piece = 0; piece * spacing <= time; ++piece) {
      if (piece * spacing + (lateness ? lateness(piece) : microseconds()) <= time) sent += bytes;
    }
    return sent;
  };
}

// When a watch of 100 bytes a second over 10 seconds, told the count at each frame, first finds the sender too slow;
// none within a minute.
std::optional<microseconds> FailsAt(const Sender& sender, microseconds frame) {
  const RateWatch::Clock::time_point start{};
  RateWatch watch(100, 10, start);
  for (microseconds time = frame; time <= seconds(60); time += frame) {
    if (watch.IsTooSlow(start + time, sender(time))) return time;
  }
  return std::nullopt;
}

// Bytes come in pieces, which the network and the sender space unevenly. A sender at exactly the least rate, 1,000
// bytes in each window of 10 seconds, is taken however late within its spacing a piece comes, at 60 frames a second and
// at 1,000 alike; so is one that falls behind by less than a piece in each window, as one that sleeps between its
// pieces does. One a byte below it in each window, silence and a trickle fail when the first window ends, or as soon as
// a piece after it shows that it fell short.
TEST(RateWatchTest, TakesASenderAtTheLeastRateWhateverItsPiecesAndFailsOneBelow) {
  struct Case {
    std::string name;
    Sender sender;
    std::optional<seconds> failsAt;  // to within a frame and a piece
  };
  const microseconds tenth(100'000);
  const Case cases[] = {
      {"10 bytes each 0.1 s", Pieces(10, tenth), std::nullopt},
      {"10 bytes each 0.1 s, the 101st 50 ms late",
       Pieces(10, tenth, [](int piece) { return piece == 100 ? 50ms : 0ms; }), std::nullopt},
      {"10 bytes each 0.1 s, each up to 80 ms late", Pieces(10, tenth, [](int piece) { return piece * 37 % 11 * 8ms; }),
       std::nullopt},
      {"100 bytes each second, each up to 0.8 s late", Pieces(100, 1s, [](int piece) { return piece * 7 % 11 * 80ms; }),
       std::nullopt},
      {"10 bytes each 0.1 s, each 0.3 ms later than the one before",
       Pieces(10, tenth, [](int piece) { return piece * 300us; }), std::nullopt},
      {"1,000 bytes each 10 s", Pieces(1000, 10s), std::nullopt},
      {"9 bytes each 0.1 s", Pieces(9, tenth), 10s},
      {"999 bytes each 10 s", Pieces(999, 10s), 20s},  // the first piece came within the first window
      {"1,000 bytes at once, then nothing", [](microseconds) { return 1000; }, 10s},
      {"nothing", [](microseconds) { return 0; }, 10s},
      {"2 bytes a second", Pieces(2, 500ms), 10s},
  };
  for (const microseconds frame : {microseconds(16'667), microseconds(1'000)}) {
    for (const Case& each : cases) {
      const std::string where = each.name + ", at frames of " + std::to_string(frame.count()) + " µs";
      const std::optional<microseconds> failsAt = FailsAt(each.sender, frame);
      EXPECT_EQ(failsAt.has_value(), each.failsAt.has_value()) << where;
      if (failsAt && each.failsAt) {
        EXPECT_GE(*failsAt, *each.failsAt) << where;
        EXPECT_LE(*failsAt, *each.failsAt + 1s) << where;
      }
    }
  }
}

TEST(RateWatchTest, NoRateOrNoWindowNeverFails) {
  const RateWatch::Clock::time_point start{};
  for (const auto& [rate, window] : {std::pair{0L, 10L}, {100L, 0L}}) {
    RateWatch watch(rate, window, start);
    EXPECT_FALSE(watch.IsTooSlow(start + 1h, 0)) << rate << " bytes a second over " << window << " s";
  }
}

}  // namespace
