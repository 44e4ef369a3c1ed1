#include "app/kestrix.h"

#include <cstdio>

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
  frmKestrix.chkNT.changed.connect([this] { updateLockoutGuard(); });
  frmLockout.changed.connect([this] { updateLockoutGuard(); });
}

void Kestrix::updateLockoutGuard() {
  if (guarded() == guarded_) return;
  guarded_ = guarded();
  platform.session.setLockoutGuard(guarded_);
}

void Kestrix::playClick() {
  if (!clickSound_) clickSound_ = platform.folders.assetPath(kClickSound);
  // Without the file there is nothing to play (and no default sound instead).
  if (!clickSound_->empty()) platform.sound.play(*clickSound_, true);
}

void Kestrix::start(StartOptions options) {
  startOptions_ = options;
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
  saveKeys(window);
  unloadAll();
}

bool Kestrix::saveKeys(const Window& window) {
  if (saveSettings(window, platform.settings)) return true;
  const std::string reason = platform.settings.flushError();
  if (!window.loaded()) {
    std::fprintf(stderr, "kestrix: the settings of %s were not saved. %s\n", window.name().c_str(),
                 reason.c_str());
    return false;
  }
  platform.desktop.messageBox("The settings could not be saved.\r\n" + reason +
                                  "\r\nThe settings saved before are kept unchanged.",
                              "  Error!", platform::MessageIcon::Information);
  return false;
}

void Kestrix::reportSettingsDamage() {
  const std::optional<platform::SettingsDamage> damage = platform.settings.damage();
  if (!damage || settingsDamageReported_) return;
  settingsDamageReported_ = true;
  const int missing = missingSettingKeys(platform.settings);
  const int total = static_cast<int>(settingKeys().size());
  std::string text = "The settings file was damaged. " + std::to_string(missing) + " of its " +
                     std::to_string(total) +
                     " settings could not be read and are back at their defaults; every other "
                     "setting was kept.";
  text += damage->copyPath.empty()
              ? "\r\nNo copy of the damaged file could be kept."
              : "\r\nThe damaged file is kept as \"" + damage->copyPath + "\".";
  platform.desktop.messageBox(text, "  Notice!", platform::MessageIcon::Information);
}

void Kestrix::centreOnScreen(Window& window) {
  const platform::ScreenSize screen = platform.desktop.screenSize();
  window.centre(screen.width, screen.height);
}

std::string Kestrix::dataPath(const std::string& file) const {
  return platform.folders.join(platform.folders.dataDir(), file);
}

}  // namespace kestrix
