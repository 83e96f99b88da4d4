/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/error.h"

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "wishing-day-XXXXXX") {
  // mkdtemp replaces the X's within `_path` itself, which thus holds the real name.
  if (!mkdtemp(_path.data())) throw Error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path path = *this / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}
