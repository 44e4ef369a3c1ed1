/*
 * Stands in for the shell switches by appending every write to a list in call order and printing
 * it on stderr.
 */
#include "platform/linux/recording_shell.h"

#include <cstdio>

namespace kestrix::linux_platform {

void RecordingShell::writeSwitch(platform::ShellObject object, std::int32_t dispatchId,
                                 bool value) {
  writes_.push_back({object, dispatchId, value});
  std::fprintf(stderr, "kestrix: shell switch %s %d = %s (no effect on Linux)\n",
               platform::shellObjectName(object), static_cast<int>(dispatchId),
               value ? "on" : "off");
}

// Repeated values are kept too, so the list shows how often the flag was written, not just its
// changes.
void RecordingShell::setScreenSaverRunning(bool running) {
  screenSaver_.push_back(running);
  std::fprintf(stderr, "kestrix: shell switch screen saver running = %s (no effect on Linux)\n",
               running ? "on" : "off");
}

}  // namespace kestrix::linux_platform
