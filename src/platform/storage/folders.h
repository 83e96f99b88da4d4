#pragma once

#include <string>

// The run's folders, as absolute paths without a closing slash.
namespace Folders {

// Where progress, the log and downloads are kept.
const std::string& Writable();
// The game's content, which the program never changes.
const std::string& Packaged();
// Content that the build made: the build information and the font.
const std::string& Generated();
// The user's own documents.
std::string Documents();

// An empty path chooses the default: the XDG data folder, and the content that came with the program.
void Choose(const std::string& writable, const std::string& packaged);

}  // namespace Folders
