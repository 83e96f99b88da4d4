#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives no file can be written, as on a full disk, or none past `bytes`, as under `ulimit -f`. Unlike access
// rights, this binds root too.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit nothing{bytes, _usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

 private:
  rlimit _usual{};
};
