#pragma once

#include <sys/types.h>

#include <string>

// While it lives another process holds the lock that a writer of the database takes, as a second copy of the game does
// in the middle of its commit, so that a commit of this one waits. The file must exist.
class OtherCopyCommitting {
 public:
  explicit OtherCopyCommitting(const std::string& path);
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
