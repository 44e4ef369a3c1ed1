#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace kestrix::linux_platform {

class X11SystemKeys;

// The shell switches (the desktop restrictions of the 95/98 security) have
// no Linux counterpart: each write is kept here and told on stderr, nothing
// else. The "screen saver running" flag that disables system keys is kept
// and told as well, and on an X11 display (Qt's xcb platform) it switches
// the keys off and on through X11SystemKeys.
class RecordingShell : public platform::Shell {
 public:
  RecordingShell();
  ~RecordingShell() override;
  void writeSwitch(platform::ShellObject object, std::int32_t dispatchId, bool value) override;
  void setScreenSaverRunning(bool running) override;

  const std::vector<platform::SwitchWrite>& writes() const { return writes_; }
  const std::vector<bool>& screenSaverWrites() const { return screenSaver_; }

 private:
  std::vector<platform::SwitchWrite> writes_;
  std::vector<bool> screenSaver_;
  std::unique_ptr<X11SystemKeys> keys_;
};

}  // namespace kestrix::linux_platform
