#pragma once

#include "platform/platform.h"

namespace kestrix::linux_platform {

class QtSession : public platform::Session {
 public:
  // Leaves the Qt event loop, once it runs; a regular end for the supervisor.
  void quit() override;
  // Ends the process at once: standard output flushed, no destructors, no
  // exit handlers, exit code 0. A regular end for the supervisor.
  [[noreturn]] void exitNow() override;
  // Starts this program once more: through the supervisor (see
  // supervisor.h) once this process has ended, or else detached from it,
  // with the same arguments.
  void startNewInstance() override;
  // Handed to the supervisor.
  void setLockoutGuard(bool guarded) override;
};

}  // namespace kestrix::linux_platform
