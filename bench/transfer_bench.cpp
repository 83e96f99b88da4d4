#include <sys/resource.h>

#include "bench_support.h"
#include "platform/net/transfer.h"
#include "support/raw_server.h"

namespace {

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A body that never ends, which the transfer must refuse at its largest body without ever holding much more than that.
// It says nothing of its length, or (with 1) claims a length just below the largest body that its chunks then pass.
// The process's peak is reported before and after, in MiB.
void TransferEndlessChunkedBody(benchmark::State& state) {
  const std::string falseLength = state.range(0) ? "Content-Length: 500000000\r\n" : "";
  const RawServer server("HTTP/1.1 200 OK\r\n" + falseLength + "Transfer-Encoding: chunked\r\n\r\n",
                         "4000\r\n" + std::string(0x4000, 'x') + "\r\n");
  BenchRun run;
  const double peakBefore = PeakMebibytes();
  size_t room = 0;
  for (auto _ : state) {
    const auto transfer = Transfer::Start({server.Url("/endless")});
    while (!transfer->IsDone()) run.Step();
    room = transfer->Bytes().capacity();
    if (!transfer->Problem()) state.SkipWithError("the endless body was taken whole");
  }
  state.counters["peak_before_MiB"] = peakBefore;
  state.counters["peak_after_MiB"] = PeakMebibytes();
  state.counters["body_room_MiB"] = static_cast<double>(room) / (1 << 20);
}
BENCHMARK(TransferEndlessChunkedBody)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
