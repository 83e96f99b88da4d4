#include "platform/storage/folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/base/run_local.h"

namespace Folders {
namespace {

namespace fs = std::filesystem;

struct Paths {
  std::string writable, packaged, generated;
};
RunLocal<Paths> paths;

// As the XDG rules ask, a variable that does not hold an absolute path is ignored.
fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : fallback;
}

fs::path Home() { return FromEnvironment("HOME", "."); }

// The folder of that name beside the program, as in a build, or under the prefix it was installed to.
fs::path BesideProgram(const char* name) {
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  return fs::exists(folder / name, ignored) ? folder / name : folder / "../share/wishing-day" / name;
}

std::string Absolute(const fs::path& path) {
  std::error_code ignored;
  return (fs::absolute(path, ignored) / "").lexically_normal().parent_path();
}

}  // namespace

const std::string& Writable() { return paths->writable; }
const std::string& Packaged() { return paths->packaged; }
const std::string& Generated() { return paths->generated; }
std::string Documents() { return FromEnvironment("XDG_DOCUMENTS_DIR", Home() / "Documents"); }

void Choose(const std::string& writable, const std::string& packaged) {
  const fs::path usual = FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "wishing-day";
  paths->writable = Absolute(writable.empty() ? usual : fs::path(writable));
  paths->packaged = Absolute(packaged.empty() ? BesideProgram("content") : fs::path(packaged));
  paths->generated = Absolute(BesideProgram("generated"));

  std::error_code error;
  fs::create_directories(paths->writable, error);
  if (error) Log::Warning(Format("Cannot make the data folder {}: {}", paths->writable, error.message()));
}

}  // namespace Folders
