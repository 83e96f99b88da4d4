#pragma once

// What the crash tests share: a downloaded copy and its header file, stored and checked as a child process does it, and
// the tracing of such a child, which stops it at every call that changes a file in its data folder or locks one.

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

[[noreturn]] void Fail(const std::string& problem);

// Calls that change what is on the disk, by what they do, and those that lock a file, which others may then want.
enum Call { WRITE, SYNC, TRUNCATE, CREATE, RENAME, DELETE, LOCK, CALLS };
constexpr std::array<const char*, CALLS> CALL_NAMES = {"writes",  "syncs",     "truncations", "creations",
                                                       "renames", "deletions", "locks"};

// The copy, in the data folder `folder`. Each generation has a length and bytes of its own, which its header file
// names.
constexpr char ASSET[] = "castle.json";
std::string CopyOf(uint32_t generation);
// False while another process holds the folder's lock.
bool StoreCopy(const std::string& folder, uint32_t generation);
// The pieces of that generation, marked whole, as a writer killed before its moves leaves them.
void LeaveMarkedCopy(const std::string& folder, uint32_t generation);
// The generation that a reader finds, once it has finished what a kill cut short; 0 for none. Fails unless the copy
// is the one that its header file names.
uint32_t LoadCopy(const std::string& folder);
// As a request reads it, as one pair, with nothing finished first. None while another process holds the folder's lock.
std::optional<uint32_t> ReadCopy(const std::string& folder);

// This program, run as a child with `arguments`, the first of which names it; what it prints comes through `output`.
struct Child {
  pid_t pid;
  int output;
};
Child StartChild(const std::vector<std::string>& arguments);
// All that comes through `fd` until its other end is closed. Closes it.
std::string ReadAll(int fd);

// This program, run as a child that is stopped before each call that stores in `folder`, or locks a file there.
class TracedChild {
 public:
  TracedChild(const std::vector<std::string>& arguments, std::string folder);
  TracedChild(const TracedChild&) = delete;
  TracedChild& operator=(const TracedChild&) = delete;
  ~TracedChild();

  // Lets it run until it is about to make its next storing call, and says what that does; none once it has ended.
  std::optional<Call> RunToNextCall();
  // Lets it make the call before which it stopped, and stops it after.
  void MakeCall();
  void Kill();
  // Lets it run to its end. Its wait status.
  int RunToEnd();

 private:
  void Await();

  pid_t _child;
  std::string _folder;
  int _status = 0;
  bool _hasEnded = false;
};
