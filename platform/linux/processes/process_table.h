#pragma once

// The processes of this machine as /proc shows them, read in one pass:
// plain POSIX and standard C++, shared by Kestrix and its run keeper.

#include <sys/types.h>

#include <vector>

namespace kestrix::linux_platform {

struct ProcessEntry {
  pid_t pid = 0;
  pid_t parent = 0;
  pid_t session = 0;
  bool ended = false;                // a zombie: it has ended and waits to be collected
  unsigned long long startTime = 0;  // clock ticks since boot
};

class ProcessTable {
 public:
  // Reads every process now running.
  static ProcessTable read();

  // The processes whose parent is `parent`.
  std::vector<ProcessEntry> childrenOf(pid_t parent) const;
  // Every live process below `root` (zombies left out: they have ended).
  std::vector<pid_t> liveDescendantsOf(pid_t root) const;
  // One process, or an entry with pid 0 when it is not there.
  ProcessEntry find(pid_t pid) const;

 private:
  std::vector<ProcessEntry> entries_;
};

}  // namespace kestrix::linux_platform
