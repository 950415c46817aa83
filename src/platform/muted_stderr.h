#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tt {

/// While it lives, standard error goes nowhere. The system's sound and display libraries complain at length about
/// each device that they try, which would bury the one line that tells the player what to do.
class MutedStderr {
 public:
  MutedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStderr() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

 private:
  int _saved = dup(STDERR_FILENO);
};

}  // namespace tt
