#pragma once

#include <cstdint>

#include "model/controls.h"
#include "model/slot_panels.h"
#include "model/slots.h"
#include "model/text.h"
#include "model/time_entry.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

enum class Mode { User, Admin };

// Why the main window is asked to close.
enum class CloseReason {
  WindowCommand,   // the window's own close command (Alt+F4)
  Code,            // the system's own code unloads it
  SystemShutdown,  // the desktop session ends
  TaskManager,     // the program is ended from outside (SIGTERM, SIGINT, SIGHUP)
  ParentClosing,
  Other,
};

// The main window: the user area with the program list, "start" and
// "admin", and below it the administrator area.
class FrmKestrix : public Window {
  Kestrix& app_;  // first: the members below are built with it

 public:
  static constexpr int kUserHeight = 2370;
  static constexpr int kAdminHeight = 4780;
  static constexpr int kWidth = 4800;
  // Where the time panel of the selected slot stands.
  static constexpr PanelPlace kTimerPanelPlace{160, 2400};

  explicit FrmKestrix(Kestrix& app);

  bool isUserMode() const { return height() == kUserHeight && width() == kWidth; }
  bool isAdminMode() const { return height() == kAdminHeight && width() == kWidth; }
  // Changes the outer size; left and top stay.
  void setMode(Mode mode);

  // The close request: true when the close is allowed.
  bool queryUnload(CloseReason reason);

  // The notification-area icon's callback.
  void trayMessage(int mouseMessage);

  // Time values of one slot.
  // Re-reads all three boxes and rebuilds the remaining time, the counter and the clock.
  void ReloadDuration(int slot);
  Seconds RemainingTime(int slot) const { return remaining_[index(slot)]; }
  // SlotHours, SlotMinutes and SlotSeconds of the slot, as last read.
  const Duration& SlotDuration(int slot) const { return durations_[index(slot)]; }
  // Takes one second off a running slot (never below zero) and shows it.
  void DecrementRemainingTime(int slot);
  // Sets what is left of a running slot and shows it.
  void SetRemainingTime(int slot, Seconds value);
  // The slot's three time boxes.
  TimeEntry timeEntry(int slot);
  // Writes "hh:mm:ss" into the slot's counter and the clock.
  void showCounter(int slot, Seconds value);
  bool tickRunning(int slot) { return tmrCounter[slot].enabled(); }
  bool anyTickRunning(int firstSlot = 1, int lastSlot = kSlotCount);

  // Run state, one set for all slots.
  std::int32_t ProcessId = 0;
  std::uint32_t ExitCode = 0;

  // ---- User area ----
  Image imgLogo{*this, "imgLogo", "logo"};
  Label Label2{*this, "Label2"};
  Panel picPrograms{*this, "picPrograms"};
  Panel picPrograms2{*this, "picPrograms2"};
  PerSlot<CheckBox> chkProgram;
  PerSlot<Label> lblTitle;
  // The arrows lie under their flat buttons (later controls lie on top).
  Image picUpArrow{*this, "picUpArrow", "arrow-up"};
  Image picUpArrow2{*this, "picUpArrow2", "arrow-up-grey"};
  Image picDownArrow{*this, "picDownArrow", "arrow-down"};
  Image picDownArrow2{*this, "picDownArrow2", "arrow-down-grey"};
  FlatButton FlatBttnUp{*this, "FlatBttnUp"};
  FlatButton FlatBttnDown{*this, "FlatBttnDown"};
  FlatButton FlatBttnStart{*this, "FlatBttnStart"};
  FlatButton FlatBttnAdmin{*this, "FlatBttnAdmin"};
  // The patron's language picker: one button per language of kLanguages,
  // each named in its own language; a notice lies over it.
  std::array<FlatButton, 6> FlatBttnLanguage{
      FlatButton{*this, "FlatBttnLanguageEn"}, FlatButton{*this, "FlatBttnLanguageDe"},
      FlatButton{*this, "FlatBttnLanguageFr"}, FlatButton{*this, "FlatBttnLanguageEs"},
      FlatButton{*this, "FlatBttnLanguageAr"}, FlatButton{*this, "FlatBttnLanguageZh"}};
  PerSlot<Panel> picMessage;
  PerSlot<TextBox> txtCustomMessage;
  PerSlot<TextBox> txtTimeRemaining;
  PerSlot<FlatButton> FlatBttnOk;
  // On the last notice of a run that may take more time.
  PerSlot<FlatButton> FlatBttnMoreTime;

  // ---- Administrator area ----
  Frame fraTimers{*this, "fraTimers"};
  Label lblTimers{*this, "lblTimers"};
  OptionGroup timerGroup;
  PerSlot<OptionButton> optTimer;
  PerSlot<Panel> picTimer;
  PerSlot<Label> lblTimerCaption;
  PerSlot<TextBox> txtHours;
  PerSlot<TextBox> txtMinutes;
  PerSlot<TextBox> txtSeconds;
  PerSlot<Label> lblHrs;
  PerSlot<Label> lblMins;
  PerSlot<Label> lblSecs;
  PerSlot<Label> lblCounter;
  PerSlot<FlatButton> FlatBttnOptions;
  PerSlot<TickTimer> tmrCounter;

  Frame fraSecurity{*this, "fraSecurity"};
  Label lblSecurityGroup{*this, "lblSecurityGroup"};
  CheckBox chkAuto{*this, "chkAuto"};
  CheckBox chkDisableKeys{*this, "chkDisableKeys"};
  CheckBox chkLockout{*this, "chkLockout"};
  CheckBox chkSecurity{*this, "chkSecurity"};
  Label lblSecurity{*this, "lblSecurity"};
  CheckBox chkNT{*this, "chkNT"};

  Frame fraButtons{*this, "fraButtons"};
  FlatButton FlatBttnAbout{*this, "FlatBttnAbout"};
  FlatButton FlatBttnHelp{*this, "FlatBttnHelp"};
  FlatButton FlatBttnLogs{*this, "FlatBttnLogs"};
  FlatButton FlatBttnPassword{*this, "FlatBttnPassword"};
  FlatButton FlatBttnPolicy{*this, "FlatBttnPolicy"};
  FlatButton FlatBttnSound{*this, "FlatBttnSound"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};
  FlatButton FlatBttnExit{*this, "FlatBttnExit"};
  // Beside "exit timer": the session ends and the workstation is made ready
  // for the next patron (through the workstation's guard).
  FlatButton FlatBttnNextPatron{*this, "FlatBttnNextPatron"};
  FlatButton FlatBttnName1{*this, "FlatBttnName1"};
  FlatButton FlatBttnName2{*this, "FlatBttnName2"};
  FlatButton FlatBttnName3{*this, "FlatBttnName3"};

  CheckBox chkAlt{*this, "chkAlt"};  // the close guard, never shown

  // The site's language: a button that steps through the desktop's and each
  // language, kept in a hidden box (the stored, lockable key).
  Label lblSiteLanguage{*this, "lblSiteLanguage"};
  FlatButton FlatBttnSiteLanguage{*this, "FlatBttnSiteLanguage"};
  TextBox txtSiteLanguage{*this, "txtSiteLanguage"};
  // Shows the language in force: the picker's button of it, the site's choice.
  void showLanguage();

  // Where the keyboard's focus rests once a run has started, for when the
  // window comes back: a notice's "ok" while a notice shows, else the
  // program's entry (the checked one, else the first offered), else
  // "admin"; never "start", which a patron cannot use while the program runs.
  void placeFocusAfterStart();

  // The notification-area icon's tip and its one-item menu.
  static constexpr const char* kTrayTip = KX_TR(" Click Right Mouse Button ");
  static constexpr const char* kTrayMenuAbout = KX_TR("About");

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  void layout();
  void connectReactions();
  Panel* pagePanel(int slot);
  static std::size_t index(int slot) { return static_cast<std::size_t>(slot - 1); }
  void readTimeBox(int slot, TextBox& box);  // the time-box reaction
  void rebuildRemainingTime(int slot);
  void resizeReaction();
  void pickReaction(int slot);

  // A notice panel coming into view takes the focus to its "ok"; going, the
  // focus rests as after a start.
  void noticeShownOrHidden(int slot);

  std::array<Duration, kSlotCount> durations_{};
  std::array<bool, kSlotCount> noticeShown_{};
  std::array<Seconds, kSlotCount> remaining_{};
  bool trayIconAdded_ = false;
};

}  // namespace kestrix
