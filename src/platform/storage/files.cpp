#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/text/text.h"

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Numbers this process's writers, which may run in several threads at once.
std::atomic<uint64_t> nextWriter = 0;

// The system would silently cut the path there.
bool HasNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool Fail(std::string* problem, int error) {
  if (problem) *problem = error == EWOULDBLOCK ? BUSY : std::strerror(error);
  return false;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : _fd(fd) {}
  Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_fd, other._fd);
    return *this;
  }
  ~Descriptor() {
    if (_fd >= 0) close(_fd);
  }

  int Get() const { return _fd; }
  explicit operator bool() const { return _fd >= 0; }

 private:
  int _fd;
};

// Advisory locks are held by an open file, so two writers in one process exclude each other as two processes do, and
// the system lets go of them when their holder dies, however it dies. Never waits: its holder may be stopped.
// EWOULDBLOCK while another holds it.
bool Take(const Descriptor& file, int operation) {
  while (flock(file.Get(), operation | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// All of them, or the error.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The moves of pairs, and the finishing and the reading of them, are made under the lock of the first file's folder.
// None when the folder cannot be opened, or while another holds its lock (EWOULDBLOCK).
std::optional<Descriptor> LockFolder(const std::string& path, int operation) {
  Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder || !Take(folder, operation)) return std::nullopt;
  return folder;
}

// One writer's pieces of a pair, as they wait beside its first file: the first's bytes, which the writer holds locked
// while it lives, the other's bytes, and the other's bytes once both are whole. A writer is named ".PID-N" in them;
// an earlier build named none, and locked nothing.
struct Pieces {
  std::string first, other, mark;
};

Pieces PiecesOf(const std::string& path, std::string_view writer) {
  return {Format("{}{}.new~", path, writer), Format("{}{}.other.new~", path, writer),
          Format("{}{}.other~", path, writer)};
}

bool IsWriter(std::string_view writer) {
  if (writer.empty()) return true;
  const size_t dash = writer.find('-');
  const auto isNumber = [](std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  return writer.starts_with('.') && dash != std::string_view::npos && isNumber(writer.substr(1, dash - 1)) &&
         isNumber(writer.substr(dash + 1));
}

// The names of the files beside `path` whose names go on from its own.
std::vector<std::string> NamesAfter(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::vector<std::string> rests;
  std::error_code problem;
  for (auto entry = std::filesystem::directory_iterator(FolderOf(path), problem);
       !problem && entry != std::filesystem::directory_iterator(); entry.increment(problem)) {
    const std::string file = entry->path().filename().string();
    if (file.size() > name.size() && file.starts_with(name)) rests.push_back(file.substr(name.size()));
  }
  return rests;
}

// The writers whose pieces of the pair of `path` lie beside it.
std::set<std::string> WritersOf(const std::string& path) {
  std::set<std::string> writers;
  for (const std::string_view rest : NamesAfter(path)) {
    for (const std::string_view ending : {".other.new~", ".other~", ".new~"}) {
      if (!rest.ends_with(ending)) continue;
      if (const std::string_view writer = rest.substr(0, rest.size() - ending.size()); IsWriter(writer)) {
        writers.emplace(writer);
      }
      break;
    }
  }
  return writers;
}

// A writer that can no longer move its first piece into place left the pair half moved: the other file it marked
// whole, which belongs with the first file now in place. There is at most one, since no pair is moved in before it is
// finished.
std::optional<std::string> HalfMovedMark(const std::string& path) {
  for (const std::string& writer : WritersOf(path)) {
    Pieces pieces = PiecesOf(path, writer);
    if (!Exists(pieces.first) && Exists(pieces.mark)) return std::move(pieces.mark);
  }
  return std::nullopt;
}

// What plain writes of `path` that are gone left: temporaries that no writer holds locked. An earlier build locked
// none, and wrote each in the blink of its own frame.
void ClearTemporaries(const std::string& path) {
  for (const std::string_view rest : NamesAfter(path)) {
    const std::string_view writer = rest.substr(0, rest.size() - std::min<size_t>(rest.size(), 4));
    if (!rest.ends_with(".tmp") || writer.empty() || !IsWriter(writer)) continue;
    const std::string temporary = path + std::string(rest);
    const Descriptor file(open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    struct stat named {};
    // Its writer may have moved it into place meanwhile, and made another under the same name: only the one locked here
    // goes.
    if (file && Take(file, LOCK_EX) && fstat(file.Get(), &opened) == 0 && lstat(temporary.c_str(), &named) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
      unlink(temporary.c_str());
    }
  }
}

// Under the folder's lock, what writers that are gone left: a pair marked whole is moved into place, and the pieces of
// one that is not are removed. A writer still at work holds its first piece locked from before the folder's lock lets
// anyone see it until the pair is in place, and is left alone. The error of a move that failed, or 0.
int FinishLeft(const std::string& path, const std::string& otherPath) {
  int error = 0;
  for (const std::string& writer : WritersOf(path)) {
    const Pieces pieces = PiecesOf(path, writer);
    const Descriptor first(open(pieces.first.c_str(), O_RDONLY | O_CLOEXEC));
    if (first && !Take(first, LOCK_EX)) continue;
    if (Exists(pieces.mark)) {
      // After a kill between the two moves, the first is in place already.
      if ((first && std::rename(pieces.first.c_str(), path.c_str()) != 0) ||
          std::rename(pieces.mark.c_str(), otherPath.c_str()) != 0) {
        error = errno;
        continue;
      }
    } else if (first) {
      unlink(pieces.first.c_str());
    }
    unlink(pieces.other.c_str());
  }
  return error;
}

// One writer's replacement of a pair, in its steps. Its pieces are its own, and it undoes them unless they were moved.
class Replacement {
 public:
  Replacement(const std::string& path, const std::string& otherPath) : _path(path), _otherPath(otherPath) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  // Needs no lock of the folder, which another may hold for ever: while the first piece is there and locked, no one
  // takes the others for a half moved pair, or for one to finish.
  ~Replacement() {
    if (!_first || _hasMovedFirst) return;
    unlink(_pieces.mark.c_str());
    unlink(_pieces.other.c_str());
    unlink(_pieces.first.c_str());  // last, while it is still locked
  }

  // Finishes what writers that are gone left, and makes the first piece under a name of this writer's own, locked
  // before anyone can see it.
  bool Claim() {
    const std::optional<Descriptor> folder = LockFolder(_path, LOCK_EX);
    if (!folder) return Failed();
    if (const int error = FinishLeft(_path, _otherPath)) return Failed(error);
    for (;;) {
      // The name of a process that is gone may come again with its number.
      _pieces = PiecesOf(_path, Format(".{}-{}", getpid(), nextWriter++));
      _first = Descriptor(open(_pieces.first.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (_first || errno != EEXIST) break;
    }
    return (_first && Take(_first, LOCK_EX)) || Failed();
  }

  // Writes and syncs both, and marks them whole.
  bool Write(std::string_view bytes, std::string_view otherBytes) {
    return (WriteAll(_first, bytes) && fsync(_first.Get()) == 0 && WriteAndSync(_pieces.other, otherBytes) &&
            std::rename(_pieces.other.c_str(), _pieces.mark.c_str()) == 0) ||
           Failed();
  }

  // Both moves, which no other writer's can come between. A pair that a writer left half moved is completed first,
  // since completing it later would put its other file beside this first one.
  bool Move() {
    const std::optional<Descriptor> folder = LockFolder(_path, LOCK_EX);
    if (!folder) return Failed();
    if (const int error = FinishLeft(_path, _otherPath)) return Failed(error);
    if (std::rename(_pieces.first.c_str(), _path.c_str()) != 0) return Failed();
    _hasMovedFirst = true;
    return std::rename(_pieces.mark.c_str(), _otherPath.c_str()) == 0 || Failed();
  }

  int Error() const { return _error; }

 private:
  bool Failed(int error = errno) {
    _error = error;
    return false;
  }

  const std::string& _path;
  const std::string& _otherPath;
  Pieces _pieces;
  Descriptor _first;
  bool _hasMovedFirst = false;
  int _error = 0;
};

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return !HasNul(path) && std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  const File file(Exists(path) ? std::fopen(path.c_str(), "rbe") : nullptr, std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  struct stat facts {};
  if (fstat(fileno(file.get()), &facts) == 0 && facts.st_size > 0) bytes.reserve(facts.st_size);  // else it may double
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes, std::string* problem) {
  if (HasNul(path)) return Fail(problem, EINVAL);
  ClearTemporaries(path);
  std::string temporary;
  Descriptor file;
  for (;;) {
    // The name of a process that is gone may come again with its number.
    temporary = Format("{}.{}-{}.tmp", path, getpid(), nextWriter++);
    file = Descriptor(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file && errno == EEXIST) continue;
    if (!file) return Fail(problem, errno);
    // Another write may have found it before it was locked, and taken it for one left behind. A file system without
    // locks leaves it unlocked, as an earlier build did.
    struct stat facts {};
    if (Take(file, LOCK_EX) ? fstat(file.Get(), &facts) != 0 || facts.st_nlink > 0 : errno != EWOULDBLOCK) break;
  }
  if (WriteAll(file, bytes) && fsync(file.Get()) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  const int error = errno;
  unlink(temporary.c_str());
  return Fail(problem, error);
}

bool WritePair(const std::string& path, std::string_view bytes, const std::string& otherPath,
               std::string_view otherBytes, std::string* problem) {
  if (HasNul(path) || HasNul(otherPath)) return Fail(problem, EINVAL);
  Replacement replacement(path, otherPath);
  return (replacement.Claim() && replacement.Write(bytes, otherBytes) && replacement.Move()) ||
         Fail(problem, replacement.Error());
}

bool FinishPair(const std::string& path, const std::string& otherPath) {
  if (HasNul(path) || HasNul(otherPath)) return false;
  const std::optional<Descriptor> folder = LockFolder(path, LOCK_EX);
  if (!folder) return errno == ENOENT;  // then there is nothing to finish, unless it is busy
  const int error = FinishLeft(path, otherPath);
  errno = error;
  return error == 0;
}

Pair ReadPair(const std::string& path, const std::string& otherPath) {
  if (HasNul(path) || HasNul(otherPath)) return {};
  for (bool hasFinished = false;; hasFinished = true) {
    {
      const std::optional<Descriptor> folder = LockFolder(path, LOCK_SH);
      if (!folder && errno == EWOULDBLOCK) return {std::nullopt, std::nullopt, true};
      const std::optional<std::string> mark = HalfMovedMark(path);
      if (!mark) return {Read(path), Read(otherPath)};
      // Where the writer's second move cannot be made, its other file is read where it waits.
      if (hasFinished) return {Read(path), Read(*mark)};
    }
    FinishPair(path, otherPath);
  }
}

bool StaysInside(std::string_view relativePath) {
  return !relativePath.empty() && !relativePath.starts_with('/') && !HasNul(relativePath) &&
         std::ranges::count(Text::SplitAtAny(relativePath, "/\\"), "..") == 0;
}

}  // namespace Files
