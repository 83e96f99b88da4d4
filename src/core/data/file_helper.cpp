/*
 * Wraps std::filesystem in helpers that differ in how they report failure: some log, some raise,
 * and the Safe ones answer false by running their work through Succeeds. Folder walks work on a
 * list taken beforehand, so an action may move or add entries meanwhile. Replacing a folder goes
 * through a temporary sibling, and copying a tree recurses folder by folder.
 */
#include "core/data/file_helper.h"

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace FileHelper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TAG = "[FileHelper] ";

// Runs work that answers false or raises when it fails.
bool Succeeds(const auto& work) {
  // Only filesystem errors become false; any other exception still reaches the caller.
  try {
    return work();
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

bool IsFolder(const Path& path) {
  // The overload with an error code makes a missing or unreadable path count as no folder instead
  // of raising.
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// A link that leads nowhere takes its name too.
bool IsTaken(const Path& path) { return fs::exists(fs::symlink_status(path)); }

void CreateContainingFolder(const Path& path) {
  // A bare file name has no parent, and there is then nothing to create.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

std::vector<Entry> List(const Path& folder, bool isFolders) {
  std::vector<Entry> entries;
  if (!IsFolder(folder)) return entries;
  for (const Entry& entry : fs::directory_iterator(folder)) {
    // Links are followed, so a link to a folder is listed with the folders and a dangling one with
    // the files.
    if (IsFolder(entry) == isFolders) entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // Windows line ends are reduced first, since splitting at both characters would otherwise give
  // an empty line between them. "a\r\nb\n" becomes "a", "b" and an empty piece, which the next
  // step drops because it only marks the final line end.
  std::vector<std::string> lines = Text::SplitAtAny(Text::Replace(text, "\r\n", "\n"), "\r\n");
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string JoinLines(std::span<const std::string> lines) {
  return lines.empty() ? "" : Text::Join(lines, "\n") + "\n";
}

// The old folder waits beside its place until the new one is there, and goes back if that fails.
bool ReplaceFolder(const Path& from, const Path& to) {
  // Made in the same parent, so that setting the old folder aside is a plain rename within one
  // file system. mkdtemp writes the unique name over the X's in this string.
  std::string aside = to.parent_path() / ".replaced-XXXXXX";
  if (!mkdtemp(aside.data())) return false;
  std::error_code problem, ignored;
  // The rename may land on `aside` because that folder was just created and is empty.
  fs::rename(to, aside, problem);
  if (problem) {
    fs::remove(aside, ignored);
    return false;
  }
  fs::rename(from, to, problem);
  if (problem) {
    fs::rename(aside, to);
    return false;
  }
  // The new folder is already in place, so a failed clean-up does not change the answer.
  fs::remove_all(aside, ignored);
  return true;
}

// `topDest` is left out where it lies inside the source, or the copy would go on copying itself.
void CopyFolder(const Path& source, const Path& dest, const Path& topDest, bool copySubDirs,
                const DDirectoryCopyFilter& filter) {
  fs::create_directories(dest);
  ForEachFileInDirectory(source, [&](const Path& file) {
    // A copy of the name, which the filter may change: the file is read under its old name and
    // written under the new one.
    std::string name = file.filename();
    if (!filter || filter(name)) fs::copy_file(file, dest / name, fs::copy_options::overwrite_existing);
  });
  if (!copySubDirs) return;
  ForEachSubDirectory(source, [&](const Path& folder) {
    // Compares the folders themselves, not their spelling. When "a" is copied to "a/b", the first
    // call has already created "a/b" before listing "a", so it turns up here and must be skipped.
    if (!fs::equivalent(folder, topDest)) CopyFolder(folder, dest / folder.filename(), topDest, true, filter);
  });
}

}  // namespace

std::string AddLocalFileUrlScheme(std::string_view absolutePath) {
  return Format("file://{}{}", absolutePath.starts_with('/') ? "" : "/", absolutePath);
}

std::string CombinePaths(std::initializer_list<std::string_view> paths) {
  Path combined;
  for (const std::string_view piece : paths) {
    // Appending an empty piece to a path would leave a separator at its end.
    if (!piece.empty()) combined /= piece;
  }
  return combined;
}

void EnsureContainingDirectoryExists(const Path& filePath) {
  try {
    CreateContainingFolder(filePath);
  } catch (const fs::filesystem_error&) {
    Log::Warning(
        Format("{}EnsureDirectoryExists: Failed to create directory: {}", LOG_TAG, filePath.parent_path().string()));
  }
}

void WriteTextFile(const Path& filePath, std::string_view fileContents) {
  EnsureContainingDirectoryExists(filePath);
  if (!Files::Write(filePath, fileContents)) {
    Log::Warning(Format("{}WriteTextFile: Failed to write file:{}", LOG_TAG, filePath.string()));
  }
}

void WriteTextFile(const Path& filePath, std::span<const std::string> fileLines) {
  WriteTextFile(filePath, JoinLines(fileLines));
}

void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match) {
  ForEachFile(List(dirPath, /*isFolders=*/false), action, match);
}

void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match) {
  ForEachDirectory(List(dirPath, /*isFolders=*/true), action, match);
}

void ForEachFile(std::span<const Entry> fileInfos, const EntryAction& action, const EntryMatch& match) {
  for (const Entry& entry : fileInfos) {
    if (!match || match(entry)) action(entry);
  }
}

void ForEachDirectory(std::span<const Entry> dirInfos, const EntryAction& action, const EntryMatch& match) {
  ForEachFile(dirInfos, action, match);
}

void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath) {
  const std::optional<std::string> text = Files::Read(filePath);
  if (!text) {
    const std::string message = "Failed to read file: " + filePath.string();
    Log::Error(message);
    throw Error(message);
  }

  std::vector<std::string> lines = SplitLines(Text::WithoutByteOrderMark(*text));
  // The size is read anew on each turn because the action may insert or remove lines. Its result
  // is added before the loop's own step: 0 at index 4 leads to 5, 2 leads to 7, and -1 visits 4
  // again, as is needed after removing that line. Without an action the lines are left as read.
  for (int64_t index = 0; lineAction && index < std::ssize(lines); ++index) {
    // At index 0 a result of -1 is still fine, but -2 arrives here as -1 and would index before
    // the first line.
    if (index < 0) throw Error("A line action stepped back before the first line");
    index += lineAction(lines, static_cast<int>(index));
  }

  if (saveFilePath.empty()) return;
  EnsureContainingDirectoryExists(saveFilePath);
  if (std::string problem; !Files::Write(saveFilePath, JoinLines(lines), &problem)) {
    throw Error(Format("Cannot write {}: {}", saveFilePath.string(), problem));
  }
}

bool SafeDeleteFile(const Path& file) {
  // Folders are refused explicitly, since fs::remove would also delete an empty one.
  return Succeeds([&] { return !IsTaken(file) || (!IsFolder(file) && fs::remove(file)); });
}

bool SafeDeleteDirectory(const Path& dir, bool recursive) {
  // Without `recursive`, a folder that still holds something makes fs::remove raise, which ends as
  // false.
  return Succeeds([&] { return IsFolder(dir) && (recursive ? fs::remove_all(dir) > 0 : fs::remove(dir)); });
}

bool SafeCopyFile(const Path& fromFile, const Path& toFile) {
  return Succeeds([&] {
    CreateContainingFolder(toFile);
    // Without options, copy_file raises when the target exists; that is what prevents overwriting.
    return fs::copy_file(fromFile, toFile);
  });
}

bool SafeMoveFile(const Path& fromFile, const Path& toFile) {
  return Succeeds([&] {
    CreateContainingFolder(toFile);
    // Checked beforehand because a rename may silently replace an existing file.
    if (IsFolder(fromFile) || IsTaken(toFile)) return false;
    std::error_code problem;
    fs::rename(fromFile, toFile, problem);
    // A rename cannot cross file systems, so the file is copied instead, and the source is removed
    // only once the copy has succeeded.
    return problem == std::errc::cross_device_link ? fs::copy_file(fromFile, toFile) && fs::remove(fromFile) : !problem;
  });
}

bool SafeMoveDirectory(const Path& fromDir, const Path& toDir) {
  return Succeeds([&] {
    if (!IsFolder(fromDir)) return false;
    // "a/b/" has no file name, and its parent path is "a/b". Without this step, ReplaceFolder
    // would take the folder itself for its container and put the temporary one inside it.
    const Path to = toDir.has_filename() ? toDir : toDir.parent_path();
    // A folder moved onto itself is refused, as setting it aside would leave nothing to move in.
    if (IsFolder(to)) return !fs::equivalent(fromDir, to) && ReplaceFolder(fromDir, to);
    CreateContainingFolder(to);
    fs::rename(fromDir, to);
    return true;
  });
}

void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName) {
  if (!IsFolder(sourceDirName)) return;
  Succeeds([&] {
    fs::create_directories(destDirName);
    // Results are ignored on purpose of the loop: one entry that cannot be moved does not stop the
    // others.
    ForEachFileInDirectory(sourceDirName, [&](const Path& file) { SafeMoveFile(file, destDirName / file.filename()); });
    ForEachSubDirectory(sourceDirName, [&](const Path& dir) { SafeMoveDirectory(dir, destDirName / dir.filename()); });
    return true;
  });
}

void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter) {
  if (IsFolder(sourceDirName)) CopyFolder(sourceDirName, destDirName, destDirName, copySubDirs, filter);
}

}  // namespace FileHelper
