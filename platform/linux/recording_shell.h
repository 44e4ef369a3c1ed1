#pragma once

#include <vector>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The shell switches (the desktop restrictions of the 95/98 security) and
// the "screen saver running" flag that disables system keys have no Linux
// counterpart: each write is kept here and told on stderr, nothing else.
class RecordingShell : public platform::Shell {
 public:
  void writeSwitch(platform::ShellObject object, std::int32_t dispatchId, bool value) override;
  void setScreenSaverRunning(bool running) override;

  const std::vector<platform::SwitchWrite>& writes() const { return writes_; }
  const std::vector<bool>& screenSaverWrites() const { return screenSaver_; }

 private:
  std::vector<platform::SwitchWrite> writes_;
  std::vector<bool> screenSaver_;
};

}  // namespace kestrix::linux_platform
