#pragma once

#include "platform/platform.h"

namespace kestrix::linux_platform {

class QtSession : public platform::Session {
 public:
  // Leaves the Qt event loop, once it runs.
  void quit() override;
  // Ends the process at once: standard output flushed, no destructors, no
  // exit handlers, exit code 0.
  [[noreturn]] void exitNow() override;
  // Starts this program once more, detached from this process.
  void startNewInstance() override;
};

}  // namespace kestrix::linux_platform
