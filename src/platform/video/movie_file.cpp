#include "platform/video/movie_file.h"

#include <dlfcn.h>

#include "platform/base/error.h"
#include "platform/storage/folders.h"

// The module is never unloaded, and asking for it again only finds it.
std::unique_ptr<MovieFile> MovieFile::Open(const std::string& path) {
  void* module = dlopen((Folders::Generated() + "/movie_decoder.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "OpenMovieFile") : nullptr;
  if (!entry) throw Error(dlerror());
  return std::unique_ptr<MovieFile>(reinterpret_cast<decltype(&OpenMovieFile)>(entry)(path.c_str()));
}
