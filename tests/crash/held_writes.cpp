// held_writes: stores a downloaded copy and its header file in a child process, and holds it before each of its storing
// calls in turn while two others work on the same pair from processes of their own, as far as they can: one stores a
// newer copy, and one reads the pair as a request does. Then it lets all three end, and checks that each ended well,
// that the reader found a whole pair, and that the folder holds one whole pair, of one writer or the other, and no
// pieces beside it. So every order of two writers and a reader, to within one call, is tried.
//
// The held writer may hold the folder's lock. The others must not wait for it: they find the folder busy, and end.

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "crash/stores.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The child says nothing.
pid_t Start(const std::vector<std::string>& arguments) {
  const Child child = StartChild(arguments);
  close(child.output);
  return child.pid;
}

// Asleep in the call that waits for a lock: the kernel says which call a process sleeps in.
bool IsWaitingForLock(pid_t child) {
  std::ifstream file(Format("/proc/{}/syscall", child));
  long call = -1;
  return file >> call && call == SYS_flock;
}

constexpr int BUSY = 3;  // the exit status of a child that found the folder busy

// Its wait status once it has ended. It must not wait for a lock.
int End(pid_t child) {
  for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return status;
    if (IsWaitingForLock(child)) Fail("a child waits for a lock");
    std::this_thread::sleep_for(1ms);
  }
  Fail("a child did not end");
}

bool HasEndedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
bool HasEndedWellOrBusy(int status) {
  return HasEndedWell(status) || (WIFEXITED(status) && WEXITSTATUS(status) == BUSY);
}

int Parent(const std::string& self) {
  const fs::path folder = fs::weakly_canonical(fs::temp_directory_path()) / Format("held_writes.{}", getpid());
  const std::string data = folder.string();
  int holds = 0, busy = 0, heldWon = 0;
  for (int holdAt = 1;; ++holdAt) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    StoreCopy(data, 1);

    TracedChild held({self, "--store", data, "2"}, data);
    bool isHeld = false;
    for (int call = 0; call < holdAt && (isHeld = held.RunToNextCall().has_value()); ++call) {
    }
    if (!isHeld) {
      if (!HasEndedWell(held.RunToEnd())) Fail("a store failed by itself");
      break;
    }
    ++holds;
    const pid_t writer = Start({self, "--store", data, "3"}), reader = Start({self, "--read", data});
    const int wrote = End(writer), read = End(reader);
    busy += !HasEndedWell(wrote) || !HasEndedWell(read);
    if (!HasEndedWell(held.RunToEnd())) Fail(Format("the held store failed, held at its call {}", holdAt));
    if (!HasEndedWellOrBusy(wrote)) Fail(Format("the other store failed, with the first held at its call {}", holdAt));
    if (!HasEndedWellOrBusy(read)) Fail(Format("the reader failed, with the store held at its call {}", holdAt));

    const uint32_t found = ReadCopy(data).value_or(0);
    if (found != 2 && found != 3) Fail(Format("found the copy {}, with the store held at its call {}", found, holdAt));
    heldWon += found == 2;
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().string().ends_with('~')) Fail(Format("left {} behind, held at {}", file.path().string(), holdAt));
    }
  }
  fs::remove_all(folder);
  std::printf(
      "held a store before each of its %d storing calls: the others found the folder busy %d times, and its pair "
      "was the one in place after %d\n",
      holds, busy, heldWon);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--store") {
      if (!StoreCopy(arguments[1], static_cast<uint32_t>(std::stoul(arguments[2])))) return BUSY;
    } else if (arguments.size() == 2 && arguments[0] == "--read") {
      if (!ReadCopy(arguments[1])) return BUSY;
    } else if (arguments.empty()) {
      return Parent(argv[0]);
    } else {
      Fail("usage: held_writes");
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  return 0;
}
