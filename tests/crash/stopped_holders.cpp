// stopped_holders: stops a process that stores a downloaded copy and its header file, one that reads them, and one that
// finishes the pair that a killed writer left marked whole, after each of their calls in turn, locks included, and
// leaves it stopped while two requests of other processes, each in its own game loop, use the same copy: one reads it
// from the cache, one fetches it from a server on this machine and stores it. Each must end within its time-out, with
// the copy, or failed because the cache is busy, or with the copy that it could not store, and no frame of theirs may
// wait for the stopped process. Then the stopped one is let end, and the folder must hold one whole pair. Prints how
// long the requests took at the points where the cache was busy, and their longest frame.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "crash/stores.h"
#include "online/downloads/download_request.h"
#include "online/online_types.h"
#include "platform/engine/engine.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr float TIMEOUT = 1;                   // seconds, of each request
constexpr double SLACK = 1;                    // seconds past it that a loaded machine may need to notice
constexpr double LONGEST_FRAME = TIMEOUT / 2;  // seconds: a frame that stores a copy syncs it, and a disk may be slow
constexpr uint32_t SERVED = 9;                 // the generation that the server sends
constexpr auto FROZEN = 5s;                    // a request that has not ended by then waits for the stopped process

// The child: runs one request in a game loop, and prints on one line "ok" or "failed", the generation that it found or
// the error text, the seconds it took and its longest frame in seconds.
int Request(const std::string& kind, const std::string& url, const std::string& folder) {
  RegisterOnlineTypes();
  EngineOptions options;
  options.dataFolder = folder;
  options.contentFolder = folder + ".content";
  options.hasManualClock = false;
  Engine engine(options);
  const std::shared_ptr<DownloadRequest> request =
      kind == "read" ? std::shared_ptr<DownloadRequest>(std::make_shared<DownloadRequest_LocalOnly>())
                     : std::make_shared<DownloadRequest_RemoteWCaching>();
  request->requestUrl(url);
  request->_requestTimeout = TIMEOUT;
  bool isDone = false;
  request->onSuccessCallBack.Add([&](DownloadRequest&) { isDone = true; });
  request->onFailCallback.Add([&](DownloadRequest&) { isDone = true; });

  const Stopwatch::time_point started = Stopwatch::now();
  request->download();
  Seconds longest{0};
  Stopwatch::time_point last = started;
  while (!isDone) {
    const Stopwatch::time_point frame = Stopwatch::now();
    engine.Step(Seconds(frame - std::exchange(last, frame)).count());
    longest = std::max<Seconds>(longest, Stopwatch::now() - frame);
    std::this_thread::sleep_for(1ms);
  }
  const double took = Seconds(Stopwatch::now() - started).count();
  if (request->_pCurrentStatus() == DownloadStatus::SUCCEEDED) {
    // The body must be the one of the headers that came with it.
    const std::string body(request->ResponseView());
    std::string found = "mixed";
    for (const uint32_t generation : {1u, 2u, SERVED}) {
      if (body == CopyOf(generation)) found = Format("{}", generation);
    }
    std::printf("ok %s %.3f %.3f\n", found.c_str(), took, longest.count());
  } else {
    const std::string error = Text::Replace(request->_pErrorString().value_or("(none)"), " ", "_");
    std::printf("failed %s %.3f %.3f\n", error.c_str(), took, longest.count());
  }
  return 0;
}

// What it printed, or none if it had not ended by FROZEN, when it is killed.
std::optional<std::vector<std::string>> Outcome(const Child& child) {
  int status = 0;
  bool hasEnded = false;
  for (const auto until = Stopwatch::now() + FROZEN; !hasEnded && Stopwatch::now() < until;) {
    hasEnded = waitpid(child.pid, &status, WNOHANG) == child.pid;
    if (!hasEnded) std::this_thread::sleep_for(5ms);
  }
  if (!hasEnded) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
  }
  const std::string text = ReadAll(child.output);
  if (!hasEnded) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("a request did not report: " + text);
  return Text::Split(Text::Trim(text), ' ');
}

struct Figures {
  int points = 0, busy = 0;
  double longestBusyWait = 0, longestFrame = 0;
};

int Parent(const std::string& self) {
  LoopbackServer server;
  server.On("/" + std::string(ASSET),
            LoopbackServer::Reply{.body = CopyOf(SERVED),
                                  .headers = {{"ETag", Format("\"{}\"", SERVED)}, {"Cache-Control", "max-age=600"}}});
  const std::string url = server.Url("/" + std::string(ASSET));
  const fs::path folder = fs::weakly_canonical(fs::temp_directory_path()) / Format("stopped_holders.{}", getpid());
  const std::string data = folder.string();
  std::map<std::string, Figures> figures;
  bool isSound = true;

  for (const std::string holder : {"--store", "--read", "--finish"}) {
    Figures& each = figures[holder.substr(2)];
    for (int stopAfter = 1;; ++stopAfter) {
      fs::remove_all(folder);
      fs::create_directories(folder);
      fs::create_directories(data + ".content");
      StoreCopy(data, 1);
      if (holder == "--finish") LeaveMarkedCopy(data, 2);

      TracedChild held({self, holder, data}, data);
      bool isStopped = false;
      std::optional<Call> call;
      for (int made = 0; made < stopAfter && (isStopped = (call = held.RunToNextCall()).has_value()); ++made) {
        held.MakeCall();
      }
      if (!isStopped) {
        if (!WIFEXITED(held.RunToEnd())) Fail("a holder failed by itself");
        break;
      }
      ++each.points;
      const Child reader = StartChild({self, "--request", "read", url, data});
      const Child storer = StartChild({self, "--request", "store", url, data});
      for (const auto& [what, child] : {std::pair{"read", reader}, std::pair{"store", storer}}) {
        const std::string where =
            Format("{} stopped after its call {} ({})", holder.substr(2), stopAfter, CALL_NAMES[*call]);
        const std::optional<std::vector<std::string>> words = Outcome(child);
        if (!words) {
          std::printf("the %s request froze with the %s\n", what, where.c_str());
          isSound = false;
          continue;
        }
        if (words->size() != 4) Fail("a request printed something else");
        const double took = std::stod((*words)[2]), frame = std::stod((*words)[3]);
        const bool isOk = (*words)[0] == "ok" && (*words)[1] != "mixed";
        const bool isBusy = (*words)[0] == "failed" && Text::Contains((*words)[1], "busy");
        each.longestFrame = std::max(each.longestFrame, frame);
        if (took > TIMEOUT / 2) {
          ++each.busy;
          each.longestBusyWait = std::max(each.longestBusyWait, took);
        }
        if ((!isOk && !isBusy) || took > TIMEOUT + SLACK || frame > LONGEST_FRAME) {
          std::printf("the %s request, with the %s: %s\n", what, where.c_str(), Text::Join(*words, " ").c_str());
          isSound = false;
        }
      }
      const int status = held.RunToEnd();
      // The stopped one may have found the folder busy itself, when it was let go on.
      if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)) {
        Fail(Format("the {} failed once let go on after its call {}", holder.substr(2), stopAfter));
      }
      if (const uint32_t found = LoadCopy(data); found != 1 && found != 2 && found != SERVED) {
        Fail(Format("found the copy {}", found));
      }
      for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().string().ends_with('~')) {
          Fail(Format("left {} behind, after the call {} of the {}", file.path().string(), stopAfter, holder));
        }
      }
    }
  }
  fs::remove_all(folder);
  fs::remove_all(data + ".content");
  for (const auto& [holder, each] : figures) {
    std::printf(
        "%s stopped after each of its %d calls: %d of the other %d requests found the cache busy, and ended after "
        "%.3f s at most, with a time-out of %.1f s; their longest frame took %.3f s\n",
        holder.c_str(), each.points, each.busy, 2 * each.points, each.longestBusyWait, TIMEOUT, each.longestFrame);
  }
  return isSound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "--request") return Request(arguments[1], arguments[2], arguments[3]);
    if (arguments.size() == 2 && arguments[0] == "--store") return StoreCopy(arguments[1], 2) ? 0 : 3;
    if (arguments.size() == 2 && arguments[0] == "--read") return ReadCopy(arguments[1]) ? 0 : 3;
    if (arguments.size() == 2 && arguments[0] == "--finish") {
      LoadCopy(arguments[1]);
      return 0;
    }
    if (arguments.empty()) return Parent(argv[0]);
    Fail("usage: stopped_holders");
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}
