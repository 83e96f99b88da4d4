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
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/base/run_local.h"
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

// A temporary of a plain write that is gone: one that no writer holds locked. An earlier build locked none, and wrote
// each in the blink of its own frame.
void RemoveIfGone(const std::string& temporary) {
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

// A name and the writer that it ends in, as pieces and temporaries are named; the writer is empty for a name that ends
// in none, as an earlier build's pieces did.
std::pair<std::string_view, std::string_view> SplitWriter(std::string_view base) {
  const size_t dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || !IsWriter(base.substr(dot))) return {base, {}};
  return {base.substr(0, dot), base.substr(dot)};
}

// A writer names itself in it for the time of its two moves, so that if it dies between them the pair that it left
// half moved is found with one look, and not by listing the folder.
std::string MovingOf(const std::string& path) { return path + ".moving~"; }

std::string NameIn(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// What this run knows of a folder's leftovers. They are cleared at its first use, and a pair left half moved then
// waits for its own next use, which alone knows its other file.
struct FolderState {
  bool isCleared = false;
  std::map<std::string, std::string> halfMoved;  // the name of the first file, and the writer that left it so
};
// Writers may run in several threads at once.
std::mutex foldersLock;
RunLocal<std::map<std::string, FolderState>> folders;

bool IsCleared(const std::string& folder) {
  const std::lock_guard lock(foldersLock);
  return (*folders)[folder].isCleared;
}

// Under the folder's lock: what writers that are gone left anywhere in it. Their temporaries go, and so do the pieces
// of their pairs, whole or not, since only the pair's own writes know its other file: the old pair stays as it was. A
// pair left half moved stays for its own next use to finish. A writer still at work holds its temporary, or its first
// piece, locked, and is left alone.
void ClearLeftovers(const std::string& folder) {
  std::set<std::pair<std::string, std::string>> writers;  // of pairs, by the name of the first file
  std::vector<std::string> movings;
  std::error_code problem;
  for (auto entry = std::filesystem::directory_iterator(folder, problem);
       !problem && entry != std::filesystem::directory_iterator(); entry.increment(problem)) {
    const std::string file = entry->path().filename().string();
    const std::string_view name = file;
    if (name.ends_with(".tmp")) {
      const auto [written, writer] = SplitWriter(name.substr(0, name.size() - 4));
      if (!writer.empty()) RemoveIfGone(Format("{}/{}", folder, file));
    } else if (name.ends_with(".moving~")) {
      movings.emplace_back(name.substr(0, name.size() - 8));
    } else {
      for (const std::string_view ending : {".other.new~", ".other~", ".new~"}) {
        if (!name.ends_with(ending)) continue;
        const auto [first, writer] = SplitWriter(name.substr(0, name.size() - ending.size()));
        if (!first.empty()) writers.emplace(first, writer);
        break;
      }
    }
  }
  std::map<std::string, std::string> halfMoved;
  for (const auto& [first, writer] : writers) {
    const Pieces pieces = PiecesOf(Format("{}/{}", folder, first), writer);
    const Descriptor firstPiece(open(pieces.first.c_str(), O_RDONLY | O_CLOEXEC));
    if (firstPiece && !Take(firstPiece, LOCK_EX)) continue;
    if (!firstPiece && Exists(pieces.mark)) {
      halfMoved[first] = writer;
      continue;
    }
    unlink(pieces.mark.c_str());
    unlink(pieces.other.c_str());
    unlink(pieces.first.c_str());
  }
  for (const std::string& first : movings) {
    if (!halfMoved.contains(first)) unlink(MovingOf(Format("{}/{}", folder, first)).c_str());
  }
  const std::lock_guard lock(foldersLock);
  FolderState& state = (*folders)[folder];
  state.isCleared = true;
  state.halfMoved.merge(halfMoved);
}

// Once in a run, at the folder's first use. The first under the folder's lock, which it holds already.
void ClearUnderLock(const std::string& folder) {
  if (!IsCleared(folder)) ClearLeftovers(folder);
}
// The next use tries again while another process holds the folder's lock.
void ClearOnce(const std::string& folder) {
  if (IsCleared(folder)) return;
  if (const std::optional<Descriptor> held = LockFolder(folder + "/", LOCK_EX)) ClearLeftovers(folder);
}

// The writers that may have left the pair of `path` half moved: the one that the folder's clearing found, and the one
// that names itself as moving it, in a file that is there, whatever it holds, while `hasFile`.
struct MovingWriters {
  std::vector<std::string> writers;
  bool hasFile = false;
};
MovingWriters MovingWritersOf(const std::string& path) {
  MovingWriters moving;
  {
    const std::lock_guard lock(foldersLock);
    const FolderState& state = (*folders)[FolderOf(path)];
    if (const auto found = state.halfMoved.find(NameIn(path)); found != state.halfMoved.end()) {
      moving.writers.push_back(found->second);
    }
  }
  std::optional<std::string> writer = Read(MovingOf(path));
  moving.hasFile = writer.has_value();
  if (writer && !writer->empty() && IsWriter(*writer)) moving.writers.push_back(std::move(*writer));
  return moving;
}

// The writers that may have left the pair of `path` half moved, or, before the folder has been cleared, all those
// whose pieces lie beside it.
std::vector<std::string> WritersOf(const std::string& path, bool isCleared) {
  if (isCleared) return MovingWritersOf(path).writers;
  const std::set<std::string> writers = WritersOf(path);
  return {writers.begin(), writers.end()};
}

// A writer that can no longer move its first piece into place left the pair half moved: the other file it marked
// whole, which belongs with the first file now in place. There is at most one, since no pair is moved in before it is
// finished. Once the folder has been cleared in this run, the writers that may have left it so are known, and the
// folder is not listed.
std::optional<std::string> HalfMovedMark(const std::string& path, bool isCleared) {
  for (const std::string& writer : WritersOf(path, isCleared)) {
    Pieces pieces = PiecesOf(path, writer);
    if (!Exists(pieces.first) && Exists(pieces.mark)) return std::move(pieces.mark);
  }
  return std::nullopt;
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

// Under the folder's lock, the pair of `path` that a writer that is gone left half moved, or marked whole once it had
// named itself as moving it, is completed, without a look at the rest of the folder. The error of a move that failed,
// or 0.
int FinishMoving(const std::string& path, const std::string& otherPath) {
  const MovingWriters moving = MovingWritersOf(path);
  for (const std::string& writer : moving.writers) {
    const Pieces pieces = PiecesOf(path, writer);
    const Descriptor first(open(pieces.first.c_str(), O_RDONLY | O_CLOEXEC));
    if ((first && !Take(first, LOCK_EX)) || !Exists(pieces.mark)) continue;
    if ((first && std::rename(pieces.first.c_str(), path.c_str()) != 0) ||
        std::rename(pieces.mark.c_str(), otherPath.c_str()) != 0) {
      return errno;
    }
    unlink(pieces.other.c_str());
  }
  if (moving.hasFile) unlink(MovingOf(path).c_str());
  const std::lock_guard lock(foldersLock);
  (*folders)[FolderOf(path)].halfMoved.erase(NameIn(path));
  return 0;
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

  // Clears what writers that are gone left, at the folder's first use in the run, finishes a pair that one of them
  // left half moved, and makes the first piece under a name of this writer's own, locked before anyone can see it.
  bool Claim() {
    const std::optional<Descriptor> folder = LockFolder(_path, LOCK_EX);
    if (!folder) return Failed();
    ClearUnderLock(FolderOf(_path));
    if (const int error = FinishMoving(_path, _otherPath)) return Failed(error);
    for (;;) {
      // The name of a process that is gone may come again with its number.
      _writer = Format(".{}-{}", getpid(), nextWriter++);
      _pieces = PiecesOf(_path, _writer);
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
  // since completing it later would put its other file beside this first one. For the time of the moves this writer
  // names itself beside the pair, so that if it dies between them a reader finds its mark with one look.
  bool Move() {
    const std::optional<Descriptor> folder = LockFolder(_path, LOCK_EX);
    if (!folder) return Failed();
    if (const int error = FinishMoving(_path, _otherPath)) return Failed(error);
    const std::string moving = MovingOf(_path);
    const Descriptor naming(open(moving.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!naming || !WriteAll(naming, _writer) || std::rename(_pieces.first.c_str(), _path.c_str()) != 0) {
      const int error = errno;
      if (naming) unlink(moving.c_str());
      return Failed(error);
    }
    _hasMovedFirst = true;
    if (std::rename(_pieces.mark.c_str(), _otherPath.c_str()) != 0) return Failed();  // the pair is left half moved
    unlink(moving.c_str());
    return true;
  }

  int Error() const { return _error; }

 private:
  bool Failed(int error = errno) {
    _error = error;
    return false;
  }

  const std::string& _path;
  const std::string& _otherPath;
  std::string _writer;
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
  ClearOnce(FolderOf(path));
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
  int error = FinishMoving(path, otherPath);
  if (error == 0) error = FinishLeft(path, otherPath);
  // After the pair's own, which it finishes where the clearing could only remove them.
  ClearUnderLock(FolderOf(path));
  errno = error;
  return error == 0;
}

Pair ReadPair(const std::string& path, const std::string& otherPath) {
  if (HasNul(path) || HasNul(otherPath)) return {};
  ClearOnce(FolderOf(path));
  for (bool hasFinished = false;; hasFinished = true) {
    {
      const std::optional<Descriptor> folder = LockFolder(path, LOCK_SH);
      if (!folder && errno == EWOULDBLOCK) return {std::nullopt, std::nullopt, true};
      const std::optional<std::string> mark = HalfMovedMark(path, IsCleared(FolderOf(path)));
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
