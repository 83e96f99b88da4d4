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

// Whether a relative path from outside, once joined to a folder, is sure to name something within that folder.
bool StaysInside(std::string_view relativePath);

}  // namespace Files
