#pragma once

#include <sys/types.h>

#include <string>

// While it lives another process holds a lock of the database, by default the one that a writer takes, as a second copy
// of the game does in the middle of its commit, so that a commit of this one waits. The file must exist.
class OtherCopyCommitting {
 public:
  enum class Stage {
    IN_TRANSACTION,  // other writers wait, readers go on
    WRITING_OUT,     // readers wait too, as while it writes its pages to the file
    READING,         // a writer may begin, but cannot commit
  };

  explicit OtherCopyCommitting(const std::string& path, Stage stage = Stage::IN_TRANSACTION);
  OtherCopyCommitting(const OtherCopyCommitting&) = delete;
  OtherCopyCommitting& operator=(const OtherCopyCommitting&) = delete;
  ~OtherCopyCommitting();

  bool IsHolding() const { return _isHolding; }
  // Stops it with SIGSTOP, as a debugger or a suspended terminal would, until this goes.
  void Stop();

 private:
  pid_t _child;
  int _release;
  bool _isHolding = false;
  bool _isStopped = false;
};
