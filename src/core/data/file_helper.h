#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday work on files and folders.
namespace FileHelper {

using Path = std::filesystem::path;
using Entry = std::filesystem::directory_entry;
using EntryAction = std::function<void(const Entry&)>;
using EntryMatch = std::function<bool(const Entry&)>;
// May change the lines, and gives how many to skip: 0 goes on to the next, -1 stays at this index.
using DForEachLineAction = std::function<int(std::vector<std::string>& lines, int index)>;
// May change the file's name, and gives whether to copy it.
using DDirectoryCopyFilter = std::function<bool(std::string& fileName)>;

std::string AddLocalFileUrlScheme(std::string_view absolutePath);
// An absolute piece starts the path again.
std::string CombinePaths(std::initializer_list<std::string_view> paths);

// These log a warning when they fail. Writing makes the folders on the way, and ends each line with a line feed.
void EnsureContainingDirectoryExists(const Path& filePath);
void WriteTextFile(const Path& filePath, std::string_view fileContents);
void WriteTextFile(const Path& filePath, std::span<const std::string> fileLines);

// What is directly in the folder, if that exists. It is listed first, so the action may change it.
void ForEachFileInDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = nullptr);
void ForEachSubDirectory(const Path& dirPath, const EntryAction& action, const EntryMatch& match = nullptr);
// The same over entries listed beforehand, in their order.
void ForEachFile(std::span<const Entry> fileInfos, const EntryAction& action, const EntryMatch& match = nullptr);
void ForEachDirectory(std::span<const Entry> dirInfos, const EntryAction& action, const EntryMatch& match = nullptr);

// Saves the lines afterwards, given a path for that. Raises when it cannot read or save.
void ForEachLine(const Path& filePath, const DForEachLineAction& lineAction, const Path& saveFilePath = {});

// These neither raise nor log: a failure gives false. A file that is already gone counts as deleted, a folder does not.
bool SafeDeleteFile(const Path& file);
bool SafeDeleteDirectory(const Path& dir, bool recursive);
// These two make the destination's folder, and never overwrite.
bool SafeCopyFile(const Path& fromFile, const Path& toFile);
bool SafeMoveFile(const Path& fromFile, const Path& toFile);
// Replaces a folder at the destination, but only when the move succeeds.
bool SafeMoveDirectory(const Path& fromDir, const Path& toDir);
// By the two rules above. What cannot be moved stays.
void SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName);

// Overwrites files. Does nothing for a missing source, and raises for any other failure.
void DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                   const DDirectoryCopyFilter& filter = nullptr);

}  // namespace FileHelper
