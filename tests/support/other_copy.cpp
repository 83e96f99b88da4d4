#include "support/other_copy.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

// The bytes are where SQLite keeps those locks in every file: a writer locks the one after the pending byte, a reader
// the range after that, and a writer that has begun to write out locks the pending byte, which every reader must pass.
OtherCopyCommitting::OtherCopyCommitting(const std::string& path, Stage stage) {
  int ready[2], release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe");
  _release = release[1];
  _child = fork();
  if (_child == 0) {
    close(release[1]);  // so that the read below ends when the parent closes its end
    flock lock{};
    lock.l_type = stage == Stage::READING ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = stage == Stage::READING ? 0x40000002 : stage == Stage::WRITING_OUT ? 0x40000000 : 0x40000001;
    lock.l_len = stage == Stage::READING ? 510 : 1;
    const int file = open(path.c_str(), O_RDWR);
    char byte = fcntl(file, F_SETLK, &lock) == 0 ? 'y' : 'n';
    [[maybe_unused]] const bool told = write(ready[1], &byte, 1) == 1;
    [[maybe_unused]] const bool released = read(release[0], &byte, 1) >= 0;
    _exit(0);
  }
  char byte = 'n';
  _isHolding = read(ready[0], &byte, 1) == 1 && byte == 'y';
  close(ready[0]);
  close(ready[1]);
  close(release[0]);
}

void OtherCopyCommitting::Stop() {
  kill(_child, SIGSTOP);
  int status = 0;
  _isStopped = waitpid(_child, &status, WUNTRACED) == _child && WIFSTOPPED(status);
}

OtherCopyCommitting::~OtherCopyCommitting() {
  if (_isStopped) kill(_child, SIGCONT);
  close(_release);
  waitpid(_child, nullptr, 0);
}
