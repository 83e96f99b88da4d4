/*
 * Makes, stores and checks numbered copies of one asset, and runs this same program again as a
 * child, either plain or traced. A generation fixes both the bytes of a copy and the ETag in its
 * header file, so a process can tell a whole pair from a mixed one by the two files alone. In a
 * traced child a seccomp filter stops the calls that may store; RunToNextCall passes over those
 * outside the data folder, and MakeCall then carries out the one it stopped at. Await is where the
 * wait status and the end of that child are recorded.
 */
#include "crash/stores.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "online/downloads/download_cache.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace fs = std::filesystem;

// exit does not unwind the stack, so a TracedChild held by a caller is not killed by its
// destructor. PTRACE_O_EXITKILL ends it when this process goes.
void Fail(const std::string& problem) {
  std::fprintf(stderr, "%s\n", problem.c_str());
  std::exit(1);
}

// The copy

namespace {

// Used as a modulus, so a copy has from 0 to 199,999 bytes.
constexpr size_t LARGEST_COPY = 200'000;  // bytes

std::string HeadersOf(uint32_t generation) {
  DownloadCache::Headers headers;
  headers["ETAG"] = Format("\"{}\"", generation);
  headers["CACHE-CONTROL"] = "max-age=600";
  return DownloadCache::WriteHeaders(headers, DateTime::UtcNow());
}

// 0 means that neither file is there; one without the other is a failure. The ETag is stored in
// quotes, so \"2\" loses them before it is parsed as 2, and the bytes are then compared with a
// fresh CopyOf(2).
uint32_t GenerationOf(const std::optional<std::string>& copy, const std::optional<std::string>& text) {
  if (!copy && !text) return 0;
  if (!copy || !text) Fail("the copy or its header file is missing");
  DownloadCache::Headers headers;
  DownloadCache::ReadHeaders(*text, headers);
  const std::optional<int64_t> generation =
      headers.Contains("ETAG") ? Text::ParseLong(Text::Replace(headers["ETAG"], "\"", "")) : std::nullopt;
  if (!generation) Fail("the header file is not whole");
  if (*copy != CopyOf(*generation)) Fail(Format("the copy is not the one of its header file, {}", *generation));
  return *generation;
}

}  // namespace

// The generation seeds the engine, whose sequence the C++ standard fixes, so separate processes
// make the same bytes without sharing them. The first draw gives the length, and each later one
// gives a byte from its low eight bits.
std::string CopyOf(uint32_t generation) {
  std::mt19937 chance(generation);
  std::string bytes(chance() % LARGEST_COPY, '\0');
  for (char& byte : bytes) byte = static_cast<char>(chance());
  return bytes;
}

bool StoreCopy(const std::string& folder, uint32_t generation) {
  const std::string path = folder + "/" + ASSET;
  std::string problem;
  if (Files::WritePair(path, CopyOf(generation), DownloadCache::HeaderPathFor(path), HeadersOf(generation), &problem)) {
    return true;
  }
  // A busy folder is an outcome that the caller handles; other problems end the process.
  if (problem != Files::BUSY) Fail("cannot store the copy: " + problem);
  return false;
}

void LeaveMarkedCopy(const std::string& folder, uint32_t generation) {
  const std::string path = Format("{}/{}.41-7", folder, ASSET);
  if (!Files::Write(path + ".new~", CopyOf(generation)) || !Files::Write(path + ".other~", HeadersOf(generation))) {
    Fail("cannot leave the pieces of a copy");
  }
}

uint32_t LoadCopy(const std::string& folder) {
  const std::string path = folder + "/" + ASSET, headerPath = DownloadCache::HeaderPathFor(path);
  // This must come before the two reads, or they would find the older pair while the marked pieces
  // still wait to be moved.
  if (!Files::FinishPair(path, headerPath)) Fail("cannot finish the copy");
  return GenerationOf(Files::Read(path), Files::Read(headerPath));
}

std::optional<uint32_t> ReadCopy(const std::string& folder) {
  const std::string path = folder + "/" + ASSET;
  const Files::Pair pair = Files::ReadPair(path, DownloadCache::HeaderPathFor(path));
  // Kept apart from generation 0, which is an answer: no copy is stored. A caller that tests the
  // optional alone takes 0 as a success.
  if (pair.isBusy) return std::nullopt;
  return GenerationOf(pair.bytes, pair.otherBytes);
}

// The children

Child StartChild(const std::vector<std::string>& arguments) {
  int output[2];
  if (pipe(output) != 0) Fail("cannot make a pipe");
  const pid_t pid = fork();
  if (pid < 0) Fail("cannot start a child");
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Starts the running program whatever the first argument says, since that only becomes its
    // argv[0].
    execv("/proc/self/exe", argv.data());
    // Reached only if execv fails. _exit leaves out the exit handlers and the output buffers
    // copied from the parent, which exit would run and flush a second time.
    _exit(127);
  }
  // ReadAll sees the end of the pipe only when no process holds its writing end, so the parent
  // must give up its own.
  close(output[1]);
  return {pid, output[0]};
}

std::string ReadAll(int fd) {
  std::string text;
  char block[4096];
  for (ssize_t count; (count = read(fd, block, sizeof block)) > 0;) text.append(block, count);
  close(fd);
  return text;
}

// The tracing

namespace {

std::string LinkOf(pid_t child, const std::string& what) {
  std::error_code problem;
  const fs::path target = fs::read_symlink(Format("/proc/{}/{}", child, what), problem);
  return problem ? "" : target.string();
}

// A path in the child's memory, read a page at a time, since the page after it may not be there.
std::string PathAt(pid_t child, uint64_t address, int64_t folderFd) {
  constexpr uint64_t PAGE = 4096;
  std::string path;
  // Each read ends at a page border. From address 8190 the first takes 4096 - 4094 = 2 bytes, and
  // the next starts at 8192.
  for (uint64_t at = address; path.size() < PATH_MAX; at = (at / PAGE + 1) * PAGE) {
    char piece[PAGE];
    const iovec local{piece, PAGE - at % PAGE}, remote{reinterpret_cast<void*>(at), local.iov_len};
    const ssize_t count = process_vm_readv(child, &local, 1, &remote, 1, 0);
    // An address that cannot be read gives an empty path, which never counts as being in the
    // folder.
    if (count <= 0) return "";
    const std::string_view read(piece, count);
    path += read.substr(0, read.find('\0'));
    if (read.find('\0') != std::string_view::npos) break;
  }
  if (path.starts_with('/')) return path;
  // The register may hold AT_FDCWD, which is -100, as the unsigned 4294967196; cutting it to 32
  // bits makes it -100 again.
  const int fd = static_cast<int>(folderFd);
  return (fd == AT_FDCWD ? LinkOf(child, "cwd") : LinkOf(child, Format("fd/{}", fd))) + "/" + path;
}

// The calls that may store, which the child stops at.
constexpr std::array STORING_CALLS = {
    SYS_write,     SYS_pwrite64,  SYS_writev,   SYS_pwritev,  SYS_pwritev2,  SYS_fsync,    SYS_fdatasync,
    SYS_ftruncate, SYS_fallocate, SYS_openat,   SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_flock,
#ifdef SYS_open
    SYS_open,      SYS_creat,     SYS_truncate, SYS_rename,   SYS_unlink,
#endif
};

// What the call about to be made does to a file in the folder, or the folder, if anything.
std::optional<Call> StoringCall(pid_t child, const __ptrace_syscall_info& info, const std::string& folder) {
  const auto& args = info.seccomp.args;
  // The slash keeps out neighbours that begin with the same name, such as the folder's own name
  // followed by \".content\". Paths are compared as text, and links under /proc are already
  // resolved, so the folder must be given in its resolved form.
  const auto inFolder = [&](const std::string& path) { return path == folder || path.starts_with(folder + "/"); };
  const auto byFd = [&](Call call) -> std::optional<Call> {
    if (inFolder(LinkOf(child, Format("fd/{}", static_cast<int>(args[0]))))) return call;
    return std::nullopt;
  };
  const auto byPath = [&](Call call, uint64_t address, int64_t dirFd = AT_FDCWD) -> std::optional<Call> {
    if (inFolder(PathAt(child, address, dirFd))) return call;
    return std::nullopt;
  };
  // Opening changes a file only when it makes one, or empties one.
  const auto opening = [&](uint64_t address, int64_t dirFd, uint64_t flags) -> std::optional<Call> {
    const std::string path = PathAt(child, address, dirFd);
    if (!inFolder(path)) return std::nullopt;
    // The child is stopped before the call, so a file missing now is one that the call would make.
    // With O_CREAT and O_TRUNC together, a missing file gives CREATE and an existing one TRUNCATE;
    // a plain open for reading gives none.
    if (!fs::exists(path)) return flags & O_CREAT ? std::optional(CREATE) : std::nullopt;
    return flags & O_TRUNC ? std::optional(TRUNCATE) : std::nullopt;
  };
  switch (info.seccomp.nr) {
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
    case SYS_pwritev2: return byFd(WRITE);
    case SYS_fsync:
    case SYS_fdatasync: return byFd(SYNC);
    case SYS_ftruncate:
    case SYS_fallocate: return byFd(TRUNCATE);
    case SYS_openat: return opening(args[1], static_cast<int64_t>(args[0]), args[2]);
    case SYS_renameat:
    // Judged by the old name alone, so a move counts when it starts in the folder.
    case SYS_renameat2: return byPath(RENAME, args[1], static_cast<int64_t>(args[0]));
    case SYS_unlinkat: return byPath(DELETE, args[1], static_cast<int64_t>(args[0]));
    case SYS_flock: return byFd(LOCK);
#ifdef SYS_open
    case SYS_open: return opening(args[0], AT_FDCWD, args[1]);
    case SYS_creat: return opening(args[0], AT_FDCWD, O_CREAT | O_TRUNC);
    case SYS_truncate: return byPath(TRUNCATE, args[0]);
    case SYS_rename: return byPath(RENAME, args[0]);
    case SYS_unlink: return byPath(DELETE, args[0]);
#endif
    // This switch and STORING_CALLS must be changed together: a call listed only there stops the
    // child but is passed over, and one handled only here never stops it.
    default: return std::nullopt;
  }
}

// So that the child stops at those calls alone, and not at the hundreds that start a program.
void StopAtStoringCalls() {
  std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const long call : STORING_CALLS) {
    // On a match the next instruction runs and hands the call to the tracer; otherwise it is
    // skipped. With all 19 calls the filter has 1 + 2 * 19 + 1 = 40 instructions.
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Without no_new_privs the kernel refuses a filter from an unprivileged process. The filter
  // outlives execv, so it holds for the program started next.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(126);
  }
}

}  // namespace

TracedChild::TracedChild(const std::vector<std::string>& arguments, std::string folder) : _folder(std::move(folder)) {
  _child = fork();
  if (_child < 0) Fail("cannot start a child");
  if (_child == 0) {
    // A leak check cannot run in a traced process.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", Format("{}:detect_leaks=0", sanitizer ? sanitizer : "").c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    StopAtStoringCalls();
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  waitpid(_child, &_status, 0);  // at the start of the program
  // Set before the child runs on, because a filtered call fails with ENOSYS while its tracer has
  // not asked for seccomp events. TRACESYSGOOD adds the 0x80 that MakeCall looks for.
  ptrace(PTRACE_SETOPTIONS, _child, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
}

TracedChild::~TracedChild() {
  if (!_hasEnded) Kill();
}

void TracedChild::Await() {
  if (waitpid(_child, &_status, 0) < 0) Fail("lost the child");
  _hasEnded = WIFEXITED(_status) || WIFSIGNALED(_status);
}

std::optional<Call> TracedChild::RunToNextCall() {
  int signal = 0;
  while (!_hasEnded) {
    // Continuing also makes the call at which the child was stopped, if MakeCall has not made it
    // yet.
    ptrace(PTRACE_CONT, _child, nullptr, signal);
    signal = 0;
    Await();
    if (_hasEnded) break;
    if (_status >> 8 != (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
      // Other signals are handed on with the next continue, so that the child still gets them; a
      // SIGTRAP comes from the tracing and is dropped.
      if (WSTOPSIG(_status) != SIGTRAP) signal = WSTOPSIG(_status);
      continue;
    }
    __ptrace_syscall_info info{};
    ptrace(PTRACE_GET_SYSCALL_INFO, _child, sizeof info, &info);
    if (const std::optional<Call> call = StoringCall(_child, info, _folder)) return call;
  }
  return std::nullopt;
}

void TracedChild::MakeCall() {
  for (int signal = 0; !_hasEnded;) {
    ptrace(PTRACE_SYSCALL, _child, nullptr, signal);
    Await();
    if (_hasEnded || WSTOPSIG(_status) == (SIGTRAP | 0x80)) break;  // after the call
    signal = WSTOPSIG(_status) == SIGTRAP ? 0 : WSTOPSIG(_status);
  }
}

void TracedChild::Kill() {
  kill(_child, SIGKILL);
  // The loop lasts until the end has been waited for, so no zombie is left, even if another stop
  // is reported first.
  while (!_hasEnded) {
    ptrace(PTRACE_CONT, _child, nullptr, 0);
    Await();
  }
}

int TracedChild::RunToEnd() {
  while (RunToNextCall()) {
  }
  return _status;
}
