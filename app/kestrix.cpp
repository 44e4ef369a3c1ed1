#include "app/kestrix.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "app/desk_commands.h"
#include "app/languages.h"
#include "countdown/more_time.h"
#include "model/settings.h"
#include "model/text.h"

namespace kestrix {

Kestrix::Kestrix(platform::Platform& platform) : platform(platform) {
  // Every flat button of every window clicks when it is pressed.
  for (Window* window : windows()) {
    for (Control* control : window->controls()) {
      if (control->kind() != ControlKind::FlatButton) continue;
      static_cast<FlatButton*>(control)->clicked.connect([this] { playClick(); });
    }
  }
  frmKestrix.showLanguage();
  frmKestrix.chkNT.changed.connect([this] { updateLockoutGuard(); });
  // The staff desk's commands, handed on by the guard.
  platform.guard.onDeskCommand([this](const platform::Guard::DeskCommand& command) {
    return ApplyDeskCommand(*this, command);
  });
  frmLockout.changed.connect([this] {
    updateLockoutGuard();
    // The login offers "next patron" while the lockout is shown.
    frmLogin.FlatBttnNextPatron.setVisible(frmLockout.visible());
    if (frmLockout.visible()) resetPatronLanguage();
  });
  // The guard's deadline follows the countdown: it stops, starts again,
  // or is set anew ("close admin" reloads a running slot's time).
  for (int slot : kSlots) {
    for (Control* control : std::initializer_list<Control*>{&frmOptions.chkRemainOpen[slot],
                                                            &frmKestrix.tmrCounter[slot],
                                                            &frmKestrix.lblCounter[slot]}) {
      control->changed.connect([this, slot] { timedRun.reportDeadline(slot); });
    }
  }
  // More time is offered as the option, the run and the notice say.
  for (int slot : kSlots) {
    for (Control* control : std::initializer_list<Control*>{
             &frmOptions.chkExtend[slot], &frmOptions.txtExtendMinutes[slot],
             &frmOptions.txtExtendTimes[slot], &frmKestrix.tmrCounter[slot],
             &frmKestrix.picMessage[slot]}) {
      control->changed.connect([this] { ShowMoreTimeOffer(*this); });
    }
  }
}

std::string Kestrix::language() const {
  if (!patronLanguage_.empty()) return patronLanguage_;
  return std::string(knownLanguage(frmKestrix.txtSiteLanguage.text()));
}

void Kestrix::pickLanguage(std::string_view code) {
  patronLanguage_ = std::string(knownLanguage(code));
  if (language() != languageTold_) {
    languageTold_ = language();
    languageChanged.emit();
  }
  frmKestrix.showLanguage();
}

void Kestrix::resetPatronLanguage() {
  pickLanguage("");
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
  if (!running_) return;
  frmKestrix.show();
  // The policy shown at the start is what the patron answers first: it
  // stands in front with the keyboard, not the main window shown after it.
  // A lockout holds the keyboard itself.
  if (frmPolicy.visible() && !frmLockout.visible())
    platform.desktop.setForeground(frmPolicy.name());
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
  platform.desktop.messageBox(
      fillText(KX_TR("The settings could not be saved.\r\n%1\r\nThe settings saved before are "
                     "kept unchanged."),
               {reason}),
      KX_TR("  Error!"), platform::MessageIcon::Information);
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

}  // namespace

void Kestrix::checkSettings() {
  settingsNotice_.reset();
  securityUnknown_ = false;
  const std::optional<platform::SettingsDamage> damage = platform.settings.damage();
  std::string text;
  if (damage && !damage->unreadable.empty()) {
    securityUnknown_ = true;
    text = fillText(KX_TR("The settings file \"%1\" could not be read: %2.\r\nEvery setting is at "
                          "its default. The file is left as it is and is not overwritten, so "
                          "settings changed now are not saved: repair or remove it, then start "
                          "Kestrix again."),
                    {damage->filePath, damage->unreadable});
  } else {
    const LostSettings lost = lostSettingKeys(platform.settings);
    if (!damage && lost.lostKeys == 0) return;
    const bool damagedLines = damage && damage->damagedLines > 0;
    const bool mainWindowSaved = std::find(lost.savedWindows.begin(), lost.savedWindows.end(),
                                           "frmKestrix") != lost.savedWindows.end();
    // A file that lost keys but holds nothing of the main window may have
    // lost all of it.
    // A damaged line of a file written by hand may have held any key: the
    // security group is known only when the file still holds all of it (or
    // the system sets it).
    const bool securityHeld =
        std::all_of(settingKeys().begin(), settingKeys().end(), [&](const SettingKey& key) {
          const std::string section(key.section());
          return !isSecurityKey(key) || platform.settings.holdsOwn(section, key.key()) ||
                 platform.settings.locked(section, key.key());
        });
    securityUnknown_ = std::any_of(lost.lost.begin(), lost.lost.end(), isSecurityKey) ||
                       ((damagedLines || lost.lostKeys > 0) && !mainWindowSaved) ||
                       (damagedLines && !lost.marked && !securityHeld);
    const int count = lost.lostKeys;
    // Sentence by sentence, each a text of its own for the translators.
    text = damagedLines ? KX_TR("The settings file was damaged.")
                        : KX_TR("The settings file is incomplete.");
    if (damagedLines) {
      text += " " + fillText(damage->damagedLines == 1 ? KX_TR("%1 line of it could not be read.")
                                                       : KX_TR("%1 lines of it could not be read."),
                             {std::to_string(damage->damagedLines)});
    }
    if (lost.marked) {
      text += " ";
      text += count == 0 ? KX_TR("No saved setting was lost; every setting was kept.")
              : count == 1
                  ? fillText(KX_TR("%1 of the %2 settings saved in it is lost and back at its "
                                   "default; every other setting was kept."),
                             {std::to_string(count), std::to_string(lost.savedKeys)})
                  : fillText(KX_TR("%1 of the %2 settings saved in it are lost and back at their "
                                   "defaults; every other setting was kept."),
                             {std::to_string(count), std::to_string(lost.savedKeys)});
    }
    if (damage) {
      text += "\r\n";
      text += damage->copyPath.empty()
                  ? KX_TR("No copy of the damaged file could be kept.")
                  : fillText(KX_TR("The damaged file is kept as \"%1\"."), {damage->copyPath});
    }
  }
  if (securityUnknown_) {
    text += "\r\n";
    text += KX_TR(
        "The security settings are not known, so the workstation starts on the lockout "
        "screen. Log in, check them and close the administrator area to save them.");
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
  platform.desktop.messageBox(*settingsNotice_, KX_TR("  Notice!"),
                              platform::MessageIcon::Information);
}

void Kestrix::centreOnScreen(Window& window) {
  const platform::ScreenSize screen = platform.desktop.screenSize();
  window.centre(screen.width, screen.height);
}

std::string Kestrix::dataPath(const std::string& file) const {
  return platform.folders.join(platform.folders.dataDir(), file);
}

}  // namespace kestrix
