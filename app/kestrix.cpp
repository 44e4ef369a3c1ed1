#include "app/kestrix.h"

#include "model/settings.h"

namespace kestrix {

Kestrix::Kestrix(platform::Platform& platform) : platform(platform) {
  // Every flat button of every window clicks when it is pressed.
  for (Window* window : windows()) {
    for (Control* control : window->controls()) {
      if (control->kind() != ControlKind::FlatButton) continue;
      static_cast<FlatButton*>(control)->clicked.connect([this] { playClick(); });
    }
  }
}

void Kestrix::playClick() {
  if (!clickSound_) clickSound_ = platform.folders.assetPath(kClickSound);
  // Without the file there is nothing to play (and no default sound instead).
  if (!clickSound_->empty()) platform.sound.play(*clickSound_, true);
}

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
