#include "app/kestrix.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "app/desk_commands.h"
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
  // The staff desk's commands, handed on by the guard.
  platform.guard.onDeskCommand([this](const platform::Guard::DeskCommand& command) {
    return ApplyDeskCommand(*this, command);
  });
  frmLockout.changed.connect([this] { updateLockoutGuard(); });
  // The guard's deadline follows the countdown: it stops, starts again,
  // or is set anew ("close admin" reloads a running slot's time).
  for (int slot : kSlots) {
    for (Control* control : std::initializer_list<Control*>{&frmOptions.chkRemainOpen[slot],
                                                            &frmKestrix.tmrCounter[slot],
                                                            &frmKestrix.lblCounter[slot]}) {
      control->changed.connect([this, slot] { timedRun.reportDeadline(slot); });
    }
  }
}

void Kestrix::updateLockoutGuard() {
  if (frmLockout.visible() != lockoutShown_) {
    lockoutShown_ = frmLockout.visible();
    platform.guard.lockoutShown(lockoutShown_);
  }
  if (guarded() == guarded_) return;
  guarded_ = guarded();
  platform.session.setLockoutGuard(guarded_);
  platform.guard.guarding(guarded_);
}

void Kestrix::playClick() {
  if (!clickSound_) clickSound_ = platform.folders.assetPath(kClickSound);
  // Without the file there is nothing to play (and no default sound instead).
  if (!clickSound_->empty()) platform.sound.play(*clickSound_, true);
}

void Kestrix::start(StartOptions options) {
  startOptions_ = options;
  running_ = true;
  checkSettings();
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
    platform.guard.regularExit();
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

namespace {

// The main window's security group: what protects the workstation.
bool isSecurityKey(const SettingKey& key) {
  static constexpr std::string_view kSecurity[] = {"chkAuto", "chkLockout", "chkSecurity",
                                                   "chkDisableKeys", "chkNT"};
  return key.window == "frmKestrix" &&
         std::find(std::begin(kSecurity), std::end(kSecurity), key.control) != std::end(kSecurity);
}

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void Kestrix::checkSettings() {
  settingsNotice_.reset();
  securityUnknown_ = false;
  const std::optional<platform::SettingsDamage> damage = platform.settings.damage();
  std::string text;
  if (damage && !damage->unreadable.empty()) {
    securityUnknown_ = true;
    text = "The settings file \"" + damage->filePath +
           "\" could not be read: " + damage->unreadable +
           ".\r\nEvery setting is at its default. The file is left as it is and is not "
           "overwritten, so settings changed now are not saved: repair or remove it, then start "
           "Kestrix again.";
  } else {
    const LostSettings lost = lostSettingKeys(platform.settings);
    if (!damage && lost.lost.empty()) return;
    const bool mainWindowSaved = std::find(lost.savedWindows.begin(), lost.savedWindows.end(),
                                           "frmKestrix") != lost.savedWindows.end();
    // A damaged file that holds nothing of the main window may have lost
    // all of it.
    securityUnknown_ = std::any_of(lost.lost.begin(), lost.lost.end(), isSecurityKey) ||
                       (damage && damage->damagedLines > 0 && !mainWindowSaved);
    const int count = static_cast<int>(lost.lost.size());
    text = damage ? "The settings file was damaged." : "The settings file is incomplete.";
    if (damage && damage->damagedLines > 0) {
      text += " " + counted(damage->damagedLines, "line", "lines") + " of it could not be read.";
    }
    text += count == 0 ? " No saved setting was lost; every setting was kept."
                       : " " + std::to_string(count) + " of the " + std::to_string(lost.savedKeys) +
                             " settings saved in it " +
                             (count == 1 ? "is lost and back at its default"
                                         : "are lost and back at their defaults") +
                             "; every other setting was kept.";
    if (damage) {
      text += damage->copyPath.empty()
                  ? "\r\nNo copy of the damaged file could be kept."
                  : "\r\nThe damaged file is kept as \"" + damage->copyPath + "\".";
    }
  }
  if (securityUnknown_) {
    text +=
        "\r\nThe security settings are not known, so the workstation starts on the lockout "
        "screen. Log in, check them and close the administrator area to save them.";
  }
  settingsNotice_ = text;
}

bool Kestrix::startsOnLockout() {
  if (startOptions_.lockoutScreen || securityUnknown_) return true;
  const std::optional<std::string> nt =
      platform.settings.read(std::string(kControlSettings), "chkNTValue");
  return decodeCheckValue(nt.value_or("")) == 1;
}

void Kestrix::reportSettingsDamage() {
  if (!settingsNotice_ || settingsDamageReported_) return;
  settingsDamageReported_ = true;
  platform.desktop.messageBox(*settingsNotice_, "  Notice!", platform::MessageIcon::Information);
}

void Kestrix::centreOnScreen(Window& window) {
  const platform::ScreenSize screen = platform.desktop.screenSize();
  window.centre(screen.width, screen.height);
}

std::string Kestrix::dataPath(const std::string& file) const {
  return platform.folders.join(platform.folders.dataDir(), file);
}

}  // namespace kestrix
