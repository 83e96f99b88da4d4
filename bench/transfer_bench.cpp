#include <sys/resource.h>

#include "bench_support.h"
#include "online/content/catalogue_query.h"
#include "platform/net/transfer.h"
#include "platform/text/format.h"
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

// A catalogue's reply of the largest body, which the query reads before it takes it: with 0 no JSON at all, which it
// refuses at the first byte, and with 1 a list of one asset followed by spaces. The process's peak is reported, in MiB.
void CatalogueQueryAtTheBodyLimit(benchmark::State& state) {
  const bool isList = state.range(0) == 1;
  const std::string list = R"([{"name": "a", "downloadURL": "http://127.0.0.1:9/a.txt", "type": "TEXT", "tags": "",
                                "size": 1}])";
  const RawServer server(
      Format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", Transfer::MOST_BYTES, isList ? list : ""),
      std::string(1 << 16, isList ? ' ' : 'x'));
  BenchRun run;
  const double peakBefore = PeakMebibytes();
  for (auto _ : state) {
    const auto query = std::make_shared<CatalogueQuery>();
    query->requestUrl(server.Url("/DLCTest/exampleResponse.json"));
    query->doLocalDownload = query->doCacheDownload = query->doCacheHeaderInfo = false;
    query->maxAttempts = 0;
    query->_requestTimeout = -1;  // a loaded machine may stall it for a while
    query->download();
    while (query->_pCurrentStatus() == DownloadStatus::DOWNLOADING) run.Step();
    const bool isAccepted = query->_pCurrentStatus() == DownloadStatus::SUCCEEDED;
    if (query->ResponseView().size() != Transfer::MOST_BYTES) state.SkipWithError("the reply did not come whole");
    if (isAccepted != isList) state.SkipWithError("the reply was judged wrongly");
  }
  state.counters["peak_before_MiB"] = peakBefore;
  state.counters["peak_after_MiB"] = PeakMebibytes();
}
BENCHMARK(CatalogueQueryAtTheBodyLimit)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
