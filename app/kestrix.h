#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/frm_login.h"
#include "admin/frm_logs.h"
#include "admin/frm_message.h"
#include "admin/frm_mute.h"
#include "admin/frm_options.h"
#include "admin/frm_policy.h"
#include "admin/login.h"
#include "app/frm_about.h"
#include "app/frm_clock.h"
#include "app/frm_kestrix.h"
#include "lockdown/frm_lockout.h"
#include "lockdown/frm_security.h"
#include "model/signal.h"
#include "platform/platform.h"
#include "runs/timed_run.h"

namespace kestrix {

// How the program starts.
struct StartOptions {
  // Begin with the lockout screen whatever the settings say: the program
  // was brought back after an irregular end while the workstation was guarded.
  bool lockoutScreen = false;
};

// The whole program: its windows, which read and write each other's
// controls through this one context, and the platform it runs on.
class Kestrix {
 public:
  explicit Kestrix(platform::Platform& platform);
  Kestrix(const Kestrix&) = delete;
  Kestrix& operator=(const Kestrix&) = delete;

  // The flat buttons' short click, a file shipped with the program.
  static constexpr const char* kClickSound = "sounds/click.wav";

  platform::Platform& platform;

  FrmKestrix frmKestrix{*this};
  FrmPolicy frmPolicy{*this};
  FrmLockout frmLockout{*this};
  FrmLoad frmLoad{*this};
  FrmClock frmClock{*this};
  FrmLogin frmLogin{*this};
  FrmLogs frmLogs{*this};
  FrmMessage frmMessage{*this};
  FrmMute frmMute{*this};
  FrmOptions frmOptions{*this};
  FrmPassword frmPassword{*this};
  FrmSecurity frmSecurity{*this};
  FrmAbout frmAbout{*this};

  TimedRun timedRun{*this};
  // The login's slowing of repeated failures.
  LoginBackOff loginBackOff;

  // Creates the main window, runs its load steps and shows it.
  void start(StartOptions options = {});
  const StartOptions& startOptions() const { return startOptions_; }
  // Unloads every window still loaded; the last one ends the program.
  void unloadAll();
  bool running() const { return running_; }
  // The workstation is guarded: NT security on, or the lockout screen shown.
  // An end from outside then brings the program back on the lockout screen.
  bool guarded() const { return frmKestrix.chkNT.checked() || frmLockout.visible(); }

  std::vector<Window*> windows();

  // The end of a secondary window's unload: its keys saved, then every window unloaded.
  void finishUnload(Window& window);
  // Saves the window's keys. A save that fails (the file on disk keeps its
  // old content) is told in a message box while the window is loaded (an
  // administrator's "close"), and on standard error when it is unloading
  // (the end of the program, when no box can be answered). False when it failed.
  bool saveKeys(const Window& window);
  // Tells the administrator, once, about damage the settings store found
  // when it was opened or keys it lost of what was saved: how many lines
  // and settings could not be read, and where the damaged file is kept.
  void reportSettingsDamage();
  // Whether the program begins on the lockout screen: asked for at the
  // start, NT security stored on, or the stored security settings unknown
  // (the settings file could not be read, or they were lost from it).
  bool startsOnLockout();
  // The stored security settings could not be read at the start.
  bool securityUnknown() const { return securityUnknown_; }
  void centreOnScreen(Window& window);

  // The language of the windows: the patron's pick, else the site's
  // (frmKestrix.txtSiteLanguage; empty is the desktop's). A renderer draws
  // every text in it and hears of each change through languageChanged.
  std::string language() const;
  Signal<> languageChanged;
  // The patron's pick on the main window ("" gives the site's back).
  void pickLanguage(std::string_view code);
  // The next patron: back to the site's language. Called when the lockout
  // screen is shown.
  void resetPatronLanguage();

  // The install folder and the files in it.
  std::string dataPath(const std::string& file) const;

 private:
  // Plays the click sound when it is installed; found at the first click.
  void playClick();
  // Tells the platform when the guard (NT security on, or the lockout screen
  // shown) comes or goes.
  void updateLockoutGuard();
  // Looks at the settings store before any window applies its keys: damage,
  // lost keys, and whether the security settings are known.
  void checkSettings();

  StartOptions startOptions_;
  bool guarded_ = false;
  bool lockoutShown_ = false;
  bool running_ = false;
  bool settingsDamageReported_ = false;
  std::optional<std::string> settingsNotice_;  // what reportSettingsDamage tells
  bool securityUnknown_ = false;
  std::optional<std::string> clickSound_;
  std::string patronLanguage_;
  std::string languageTold_;
};

}  // namespace kestrix
