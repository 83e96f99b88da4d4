#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "bench_support.h"
#include "online/content/catalogue_query.h"
#include "platform/net/transfer.h"
#include "platform/text/format.h"
#include "socket_queries.h"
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

// A raw server in a process of its own, as a real server is. In this one, its thread for each connection would weigh on
// every frame: libcurl sets how SIGPIPE is handled around each transfer's step, and the system then visits every thread
// of the process. It ends with this object, or with this process.
class ServerProcess {
 public:
  ServerProcess(std::string reply, std::string repeated, std::chrono::milliseconds pause) {
    int url[2];
    int life[2];
    if (pipe(url) != 0 || pipe(life) != 0) throw std::runtime_error("no pipe for the server");
    _child = fork();
    if (_child == 0) {
      close(url[0]);
      close(life[1]);
      const RawServer server(std::move(reply), std::move(repeated), pause);
      const std::string address = server.Url("/");
      if (write(url[1], address.data(), address.size()) == static_cast<ssize_t>(address.size())) close(url[1]);
      char ignored;
      while (read(life[0], &ignored, 1) > 0) {
      }
      _exit(0);
    }
    close(url[1]);
    close(life[0]);
    _life = life[1];
    char text[64];
    const ssize_t length = read(url[0], text, sizeof text);
    close(url[0]);
    if (length > 0) _url.assign(text, length);
  }

  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  ~ServerProcess() {
    close(_life);
    waitpid(_child, nullptr, 0);
  }

  // Empty when the server did not start.
  const std::string& Url() const { return _url; }

 private:
  pid_t _child = -1;
  int _life = -1;  // the child ends when it closes
  std::string _url;
};

// A frame while `count` remote transfers are open, each inside a head that has begun and then stalls. A frame looks at
// each transfer's socket for the bytes that came, and what it asks the system about sockets in all, per transfer, is
// reported: it must not grow with the number of transfers. They start one after another, which the server's queue of
// connections allows.
void TransferFrameWithOpenTransfers(benchmark::State& state) {
  const auto count = static_cast<size_t>(state.range(0));
  const ServerProcess server("HTTP/1.1 200 OK\r\nX-Long: a", "a", std::chrono::hours(1));
  BenchRun run;
  Transfer::SetLimits({.leastRate = 0});  // however long the stall, and the benchmark, takes
  const auto hasBegun = [](const std::shared_ptr<Transfer>& transfer) { return transfer->ReceivedBytes() > 0; };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::vector<std::shared_ptr<Transfer>> transfers;
  while (transfers.size() < count && std::chrono::steady_clock::now() < deadline && !server.Url().empty()) {
    if (transfers.empty() || hasBegun(transfers.back())) transfers.push_back(Transfer::Start({server.Url()}));
    run.Step();
  }
  while (!std::ranges::all_of(transfers, hasBegun) && std::chrono::steady_clock::now() < deadline) run.Step();
  const uint64_t queriesBefore = SocketQueries();
  for (auto _ : state) run.Step();
  const auto queries = static_cast<double>(SocketQueries() - queriesBefore);
  state.counters["socket_queries_per_transfer"] = queries / static_cast<double>(state.iterations() * count);
  if (transfers.size() < count || !std::ranges::all_of(transfers, hasBegun)) {
    state.SkipWithError("a transfer never connected");
  }
  if (std::ranges::any_of(transfers, &Transfer::IsDone)) state.SkipWithError("a transfer ended");
}
BENCHMARK(TransferFrameWithOpenTransfers)->Arg(8)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
