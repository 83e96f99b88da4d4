#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/text/text.h"

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The system would silently cut the path there.
bool HasNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

bool WriteAndSync(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// A pair's pieces, as they wait beside its first file.
std::string PendingOf(const std::string& path) { return path + ".new~"; }
std::string PendingOtherOf(const std::string& path) { return path + ".other.new~"; }
std::string MarkOf(const std::string& path) { return path + ".other~"; }  // the other's bytes, once both are whole

bool Fail(std::string* problem, int error) {
  if (problem) *problem = std::strerror(error);
  return false;
}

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
  const std::string temporary = Format("{}.{}.tmp", path, getpid());
  if (WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  const int error = errno;
  unlink(temporary.c_str());
  return Fail(problem, error);
}

bool WritePair(const std::string& path, std::string_view bytes, const std::string& otherPath,
               std::string_view otherBytes, std::string* problem) {
  if (HasNul(path) || HasNul(otherPath)) return Fail(problem, EINVAL);
  if (!FinishPair(path, otherPath)) return Fail(problem, errno);
  if (WriteAndSync(PendingOf(path), bytes) && WriteAndSync(PendingOtherOf(path), otherBytes) &&
      std::rename(PendingOtherOf(path).c_str(), MarkOf(path).c_str()) == 0) {
    return FinishPair(path, otherPath) || Fail(problem, errno);
  }
  const int error = errno;
  FinishPair(path, otherPath);
  return Fail(problem, error);
}

bool FinishPair(const std::string& path, const std::string& otherPath) {
  if (HasNul(path) || HasNul(otherPath)) return false;
  if (!Exists(MarkOf(path))) {
    unlink(PendingOf(path).c_str());
    unlink(PendingOtherOf(path).c_str());
    return true;
  }
  // After a kill between the two moves, the first is in place already.
  if (Exists(PendingOf(path)) && std::rename(PendingOf(path).c_str(), path.c_str()) != 0) return false;
  return std::rename(MarkOf(path).c_str(), otherPath.c_str()) == 0;
}

bool StaysInside(std::string_view relativePath) {
  return !relativePath.empty() && !relativePath.starts_with('/') && !HasNul(relativePath) &&
         std::ranges::count(Text::SplitAtAny(relativePath, "/\\"), "..") == 0;
}

}  // namespace Files
