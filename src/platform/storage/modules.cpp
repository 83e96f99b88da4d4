/*
 * Finds a module by where the running program's own file lies, then loads it and looks up one
 * entry in it.
 */
#include "platform/storage/modules.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/base/error.h"

namespace Modules {
namespace {

namespace fs = std::filesystem;

// Architecture-dependent files go under lib/, apart from the content under share/.
fs::path PathOf(const std::string& fileName) {
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = folder / "generated" / fileName;
  return fs::exists(built, ignored) ? built : folder / "../lib/wishing-day" / fileName;
}

}  // namespace

void* Entry(const std::string& fileName, const char* entryName) {
  void* module = dlopen(PathOf(fileName).c_str(), RTLD_LAZY | RTLD_LOCAL);
  // The lookup is skipped when the load failed, so that dlerror below still tells why the module
  // could not be loaded.
  void* entry = module ? dlsym(module, entryName) : nullptr;
  if (!entry) throw Error(dlerror());
  return entry;
}

}  // namespace Modules
