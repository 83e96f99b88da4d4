// shared_cache ROUNDS: three processes fetch one asset into one data folder at once, ROUNDS times over, from a server
// on this machine that sends a new body of 256 KiB each time, with its SHA-256 as its ETag and a max-age of one second.
// Each round waits until the copy has expired, so that all three fetch it afresh and store it together. Checks that
// every fetch succeeded with a whole body that the server sent, and that after each round the copy on disk is the one
// that its header file names, with no pieces left beside it. Prints its counts, and fails if any check failed.

#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "crash/stores.h"
#include "online/downloads/download_request.h"
#include "online/online_types.h"
#include "platform/engine/engine.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int PROCESSES = 3;
constexpr size_t BODY_BYTES = 256 << 10;
constexpr auto MOST_TIME = 60s;  // for one fetch

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr)) Fail("cannot hash");
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += Format("{:02x}", digest[i]);
  return hex;
}

// The child: waits for a byte on `start`, fetches the asset once, and prints on one line "ok", where the body came
// from and its hash, or "failed", the status and the error text, followed by the number of errors logged.
int Fetch(const std::string& url, const std::string& folder, int start) {
  RegisterOnlineTypes();
  const fs::path content = folder + ".content";
  EngineOptions options;
  options.dataFolder = folder;
  options.contentFolder = content.string();
  options.hasManualClock = false;
  int errors = 0;
  std::string lastError;
  options.onLog = [&](const LogEntry& entry) {
    if (entry.level != LogLevel::Error) return;
    ++errors;
    lastError = entry.message;
  };
  Engine engine(options);
  const auto request = std::make_shared<DownloadRequest>();
  request->requestUrl(url);
  bool isDone = false;
  request->onSuccessCallBack.Add([&](DownloadRequest&) { isDone = true; });
  request->onFailCallback.Add([&](DownloadRequest&) { isDone = true; });
  char go = 0;
  if (read(start, &go, 1) != 1) Fail("no start");

  request->download();
  const auto started = std::chrono::steady_clock::now();
  while (!isDone && std::chrono::steady_clock::now() - started < MOST_TIME) {
    engine.Step();
    std::this_thread::sleep_for(1ms);
  }
  if (request->_pCurrentStatus() == DownloadStatus::SUCCEEDED) {
    std::printf("ok %s %s %d\n", Format("{}", request->_pDownloadLocation()).c_str(),
                Sha256(request->ResponseView()).c_str(), errors);
  } else {
    const std::string error = request->_pErrorString().value_or(lastError.empty() ? "(none)" : "(none) " + lastError);
    std::printf("failed %s %s %d\n", Format("{}", request->_pCurrentStatus()).c_str(),
                Text::Replace(error, "\n", " ").c_str(), errors);
  }
  return 0;
}

// The hash that the header file names, or "" for none.
std::string StoredHash(const std::string& folder) {
  const std::optional<std::string> text = Files::Read(DownloadCache::HeaderPathFor(folder + "/" + ASSET));
  DownloadCache::Headers headers;
  if (text) DownloadCache::ReadHeaders(*text, headers);
  const std::string* tag = headers.Find("ETAG");
  return tag ? Text::Replace(*tag, "\"", "") : "";
}

int Parent(const std::string& self, int rounds) {
  LoopbackServer server;
  std::mutex sentLock;
  std::set<std::string> sent;
  uint32_t replies = 0;
  server.On("/" + std::string(ASSET), [&](const LoopbackServer::Request&) {
    std::string body(BODY_BYTES, '\0');
    std::unique_lock lock(sentLock);
    std::mt19937 chance(++replies);
    lock.unlock();
    for (char& byte : body) byte = static_cast<char>(chance());
    const std::string hash = Sha256(body);
    lock.lock();
    sent.insert(hash);
    return LoopbackServer::Reply{.body = std::move(body),
                                 .headers = {{"ETag", Format("\"{}\"", hash)}, {"Cache-Control", "max-age=1"}}};
  });

  const fs::path folder = fs::weakly_canonical(fs::temp_directory_path()) / Format("shared_cache.{}", getpid());
  fs::create_directories(folder);
  fs::create_directories(folder.string() + ".content");
  int succeeded = 0, whole = 0, fromCache = 0, failed = 0, withoutReason = 0, errorsLogged = 0;
  int matchingRounds = 0, roundsWithPieces = 0;
  std::map<std::string, int> reasons;

  for (int round = 0; round < rounds; ++round) {
    int start[2];
    if (pipe(start) != 0) Fail("cannot make a pipe");
    std::vector<Child> children;
    for (int i = 0; i < PROCESSES; ++i) {
      // The child reads its start where this one wrote it, since it keeps the pipe's end.
      children.push_back(
          StartChild({self, "--fetch", server.Url("/" + std::string(ASSET)), folder.string(), Format("{}", start[0])}));
    }
    std::this_thread::sleep_for(200ms);  // for each to have its engine running
    if (write(start[1], "...", PROCESSES) != PROCESSES) Fail("cannot start the children");
    close(start[0]);
    close(start[1]);

    for (const Child& child : children) {
      const std::vector<std::string> words = Text::Split(Text::Trim(ReadAll(child.output)), ' ');
      int status = 0;
      waitpid(child.pid, &status, 0);
      if (words.size() < 4 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("a child did not report");
      errorsLogged += Text::ParseInt(words.back()).value_or(0);
      if (words[0] == "ok") {
        ++succeeded;
        fromCache += words[1] != "REMOTE";
        const std::lock_guard lock(sentLock);
        whole += sent.contains(words[2]);
      } else {
        ++failed;
        const std::string reason = Text::Join(std::vector(words.begin() + 2, words.end() - 1), " ");
        withoutReason += reason.starts_with("(none)");
        ++reasons[reason];
      }
    }

    const std::optional<std::string> copy = Files::Read(folder.string() + "/" + ASSET);
    matchingRounds += copy && Sha256(*copy) == StoredHash(folder.string());
    bool hasPieces = false;
    for (const auto& file : fs::directory_iterator(folder)) hasPieces |= file.path().string().ends_with('~');
    roundsWithPieces += hasPieces;
    std::this_thread::sleep_for(1100ms);  // so that the copy has expired for the next round
  }
  fs::remove_all(folder);
  fs::remove_all(folder.string() + ".content");

  const int fetches = rounds * PROCESSES;
  std::printf(
      "%d rounds of %d processes: %d of %d fetches succeeded (%d with a whole body that was sent, %d from the "
      "cache), %d failed (%d without an error text, %d errors logged in all)\n",
      rounds, PROCESSES, succeeded, fetches, whole, fromCache, failed, withoutReason, errorsLogged);
  std::printf("after %d of %d rounds the copy on disk was the one its header file names; after %d, pieces were left\n",
              matchingRounds, rounds, roundsWithPieces);
  for (const auto& [reason, count] : reasons) std::printf("  %d failed with: %s\n", count, reason.c_str());
  const bool isSound = whole == fetches && matchingRounds == rounds && roundsWithPieces == 0;
  return isSound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "--fetch") {
      return Fetch(arguments[1], arguments[2], std::stoi(arguments[3]));
    }
    if (arguments.size() == 1) return Parent(argv[0], std::stoi(arguments[0]));
    Fail("usage: shared_cache ROUNDS");
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}
