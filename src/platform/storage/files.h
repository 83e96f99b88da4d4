#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files. Nothing here raises or logs.
namespace Files {

// Only a regular file counts.
bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Writes under a temporary name, syncs and renames, so that a reader finds the old file or the new one and never half
// of either. The folder must exist. False, with the reason in `problem`, leaves the old file as it was.
bool Write(const std::string& path, std::string_view bytes, std::string* problem = nullptr);

// Replaces two files together, so that a reader finds both old or both new, even after a kill anywhere in the middle,
// once FinishPair has run. The new ones are written beside the first file, under its name with an ending of "~" that
// no other file in its folder may have; once both are whole, a mark says so, and they are moved into place. False, with
// the reason in `problem`, leaves the old pair as it was, unless only moving them failed, which FinishPair completes.
bool WritePair(const std::string& path, std::string_view bytes, const std::string& otherPath,
               std::string_view otherBytes, std::string* problem = nullptr);
// Completes a replacement that was marked whole, and removes the pieces of one that was not. False when moving fails.
bool FinishPair(const std::string& path, const std::string& otherPath);

// Whether a relative path from outside, once joined to a folder, is sure to name something within that folder.
bool StaysInside(std::string_view relativePath);

}  // namespace Files
