#include "app/kestrix.h"

#include "model/settings.h"

namespace kestrix {

Kestrix::Kestrix(platform::Platform& platform) : platform(platform) {}

void Kestrix::start() {
  running_ = true;
  frmKestrix.load();
  if (running_) frmKestrix.show();
}

std::vector<Window*> Kestrix::windows() {
  return {&frmKestrix, &frmPolicy, &frmLockout, &frmLoad,     &frmClock,    &frmLogin, &frmLogs,
          &frmMessage, &frmMute,   &frmOptions, &frmPassword, &frmSecurity, &frmAbout};
}

void Kestrix::unloadAll() {
  for (Window* window : windows()) window->unload();
  if (running_) {
    running_ = false;
    platform.session.quit();
  }
}

void Kestrix::finishUnload(Window& window) {
  saveSettings(window, platform.settings);
  unloadAll();
}

void Kestrix::centreOnScreen(Window& window) {
  const platform::ScreenSize screen = platform.desktop.screenSize();
  window.centre(screen.width, screen.height);
}

std::string Kestrix::dataPath(const std::string& file) const {
  return platform.folders.dataDir() + "/" + file;
}

}  // namespace kestrix
