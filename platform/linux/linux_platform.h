#pragma once

// The real platform on a Linux desktop: Qt for timers, settings, dialogs and
// the tray; POSIX process groups for programs; PulseAudio for sound.

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

class QWidget;

namespace kestrix::linux_platform {

class QtTimers;
class LocaleClock;
class ProcessGroups;
class IniSettingsStore;
class LocalFiles;
class PulseSound;
class QtDesktop;
class XdgAutoStart;
class RecordingShell;
class XdgFolders;
class QtSession;

class LinuxPlatform {
 public:
  // Needs a QApplication to exist.
  LinuxPlatform();
  ~LinuxPlatform();
  LinuxPlatform(const LinuxPlatform&) = delete;
  LinuxPlatform& operator=(const LinuxPlatform&) = delete;

  platform::Platform& platform();

  // The renderer tells the desktop which widget shows a window of the core,
  // for the foreground and as the owner of dialogs.
  void setWindowResolver(std::function<QWidget*(const std::string& windowName)> resolver);

  // SIGTERM, SIGINT and SIGHUP (the program ended from outside) and the end
  // of the desktop session, delivered on the user-interface thread.
  void onTerminationSignal(std::function<void()> handler);
  void onSessionEnd(std::function<void()> handler);

  // The services themselves, for the renderer and for tests.
  QtTimers& timers();
  ProcessGroups& processes();
  IniSettingsStore& settings();
  PulseSound& sound();
  QtDesktop& desktop();
  RecordingShell& shell();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace kestrix::linux_platform
