/*
 * Keeps switch writes and screen-saver flags in two separate lists, in call order, and echoes them
 * on stderr; only the flag can go further, to the X11 key handler.
 */
#include "platform/linux/desktop/recording_shell.h"

#include <QGuiApplication>
#include <cstdio>

#include "platform/linux/desktop/x11_system_keys.h"

namespace kestrix::linux_platform {

RecordingShell::RecordingShell() = default;
// Defined here, where X11SystemKeys is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
RecordingShell::~RecordingShell() = default;

void RecordingShell::writeSwitch(platform::ShellObject object, std::int32_t dispatchId,
                                 bool value) {
  writes_.push_back({object, dispatchId, value});
  std::fprintf(stderr, "kestrix: shell switch %s %d = %s (no effect on Linux)\n",
               platform::shellObjectName(object), static_cast<int>(dispatchId),
               value ? "on" : "off");
}

void RecordingShell::setScreenSaverRunning(bool running) {
  screenSaver_.push_back(running);
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    std::fprintf(stderr, "kestrix: shell switch screen saver running = %s (no effect on Linux)\n",
                 running ? "on" : "off");
    return;
  }
  std::fprintf(stderr, "kestrix: disable keys = %s\n", running ? "on" : "off");
  // Made on the first call under xcb, even one with false, then kept so that on and off reach the
  // same object.
  if (keys_ == nullptr) keys_ = std::make_unique<X11SystemKeys>();
  keys_->setKeysDisabled(running);
}

}  // namespace kestrix::linux_platform
