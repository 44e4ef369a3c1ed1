/*
 * Builds the main window, which patrons and administrators share, and keeps the time of every
 * slot. The constructor places the controls and connects their reactions, many of which hand over
 * to free functions that take the application and a slot; formLoad then applies the settings and
 * picks the first screen. Typed time goes into durations_, is copied whole into remaining_ by
 * rebuildRemainingTime, and reaches the slot's counter and the one shared clock through
 * showCounter. Closing is decided in queryUnload, which refuses, unloads the window, or leaves the
 * process at once after recording the end itself.
 */
#include "app/frm_kestrix.h"

#include <memory>

#include "admin/login.h"
#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "app/languages.h"
#include "countdown/countdown.h"
#include "countdown/more_time.h"
#include "lockdown/security.h"
#include "model/settings.h"
#include "model/slot_panels.h"
#include "model/text.h"
#include "runs/program_list.h"
#include "runs/slot_selection.h"

namespace kestrix {

// Members are built in the order the class declares them, whatever the order of this list, so a
// slot's panels have to be declared before the boxes and labels that name them as their parent.
FrmKestrix::FrmKestrix(Kestrix& app)
    : Window("frmKestrix", "Kestrix"),
      app_(app),
      chkProgram(
          slotControls<CheckBox>(*this, "chkProgram", [this](int s) { return pagePanel(s); })),
      lblTitle(slotControls<Label>(*this, "lblTitle", [this](int s) { return pagePanel(s); })),
      picMessage(slotControls<Panel>(*this, "picMessage")),
      txtCustomMessage(slotControls<TextBox>(*this, "txtCustomMessage", onSlotPanel(picMessage))),
      txtTimeRemaining(slotControls<TextBox>(*this, "txtTimeRemaining", onSlotPanel(picMessage))),
      FlatBttnOk(slotControls<FlatButton>(*this, "FlatBttnOk", onSlotPanel(picMessage))),
      FlatBttnMoreTime(
          slotControls<FlatButton>(*this, "FlatBttnMoreTime", onSlotPanel(picMessage))),
      optTimer([this](int slot) {
        return std::make_unique<OptionButton>(*this, romanName("optTimer", slot), timerGroup);
      }),
      picTimer(slotControls<Panel>(*this, "picTimer")),
      lblTimerCaption(slotControls<Label>(*this, "lblTimerCaption", onSlotPanel(picTimer))),
      txtHours(slotControls<TextBox>(*this, "txtHours", onSlotPanel(picTimer))),
      txtMinutes(slotControls<TextBox>(*this, "txtMinutes", onSlotPanel(picTimer))),
      txtSeconds(slotControls<TextBox>(*this, "txtSeconds", onSlotPanel(picTimer))),
      lblHrs(slotControls<Label>(*this, "lblHrs", onSlotPanel(picTimer))),
      lblMins(slotControls<Label>(*this, "lblMins", onSlotPanel(picTimer))),
      lblSecs(slotControls<Label>(*this, "lblSecs", onSlotPanel(picTimer))),
      lblCounter(slotControls<Label>(*this, "lblCounter", onSlotPanel(picTimer))),
      FlatBttnOptions(slotControls<FlatButton>(*this, "FlatBttnOptions", onSlotPanel(picTimer))),
      tmrCounter([this, &app](int slot) {
        // The period is 5 ms short of the whole second that DecrementRemainingTime takes off.
        return std::make_unique<TickTimer>(*this, suffixName("tmrCounter", slot),
                                           app.platform.timers, std::chrono::milliseconds(995));
      }) {
  style.titleBar = false;
  style.showInTaskbar = false;
  style.movable = false;
  layout();
  connectReactions();
}

void FrmKestrix::layout() {
  // setSize takes the height first, while a Rect is left, top, width, height. User and
  // administrator mode differ in height alone, so the administrator's controls are placed once,
  // from 2400 down, and are not hidden one by one on a change of mode.
  setSize(kUserHeight, kWidth);

  imgLogo.setGeometry({120, 60, 2700, 420});
  imgLogo.setAccessibleName(KX_TR("Kestrix logo"));
  Label2.setGeometry({120, 500, 2700, 220});
  Label2.setCaption(KX_TR("a usage timer by the Kestrix team"));
  Label2.setHandCursor(true);

  // Both pages fill the same rectangle, so no more than one of them may be visible at a time; page
  // two therefore starts hidden.
  for (Panel* page : {&picPrograms, &picPrograms2}) {
    page->setGeometry({120, 780, 3300, 1020});
    page->setBordered(true);
  }
  picPrograms2.setVisible(false);
  for (int slot : kSlots) {
    // The row is counted within the slot's own page: slot 5 gives (5 - 1) % 3 = 1, the second row
    // of page two, and its box stands at 60 + 320 = 380.
    const int row = (slot - 1) % 3;
    chkProgram[slot].setGeometry({90, 60 + row * 320, 300, 270});
    chkProgram[slot].setVisible(false);
    chkProgram[slot].setAccessibleName(fillText(KX_TR("program %1"), {slotLabel(slot)}));
    lblTitle[slot].setGeometry({400, 75 + row * 320, 2800, 240});
    lblTitle[slot].setVisible(false);
    lblTitle[slot].setElides(true);
  }
  lblTitle[1].setCaption("Microsoft Internet Explorer");
  lblTitle[2].setCaption("Netscape Navigator");

  picUpArrow.setGeometry({3530, 840, 270, 180});
  picUpArrow2.setGeometry({3530, 840, 270, 180});
  picDownArrow.setGeometry({3530, 1560, 270, 180});
  picDownArrow2.setGeometry({3530, 1560, 270, 180});
  FlatBttnUp.setGeometry({3500, 780, 330, 300});
  FlatBttnUp.setAccessibleName(KX_TR("programs I, II and III"));
  FlatBttnDown.setGeometry({3500, 1500, 330, 300});
  FlatBttnDown.setAccessibleName(KX_TR("programs IV, V and VI"));
  FlatBttnStart.setGeometry({3960, 780, 720, 360});
  FlatBttnStart.setCaption(KX_TR("start"));
  FlatBttnStart.setFont({.bold = true});
  FlatBttnAdmin.setGeometry({3960, 1260, 720, 360});
  FlatBttnAdmin.setCaption(KX_TR("admin"));

  for (int slot : kSlots) {
    // Over the programs and the language picker under them, whole: a notice
    // never leaves half a row of the picker showing.
    picMessage[slot].setGeometry({120, 780, 3720, 1540});
    picMessage[slot].setVisible(false);
    picMessage[slot].setAlert(true);
    picMessage[slot].setAccessibleName(KX_TR("notice"));
    // The two text boxes take overlapping room on the panel, 40 to 960 and 180 to 480 from its
    // top, so they are alternatives: shown together, one would cover part of the other.
    TextBox& custom = txtCustomMessage[slot];
    custom.setGeometry({60, 40, 3600, 920});
    custom.setMultiLine(true);
    custom.setReadOnly(true);
    custom.setBordered(false);
    custom.setAccessibleName(KX_TR("message"));
    TextBox& fixed = txtTimeRemaining[slot];
    fixed.setGeometry({60, 180, 3600, 300});
    fixed.setReadOnly(true);
    fixed.setBordered(false);
    fixed.setAccessibleName(KX_TR("time remaining"));
    fixed.setText(KX_TR("There are 15 minutes remaining!"));
    FlatBttnOk[slot].setGeometry({1560, 1020, 600, 270});
    FlatBttnOk[slot].setCaption(KX_TR("ok"));
    FlatBttnOk[slot].setFont({.bold = true});
    FlatBttnOk[slot].setDefault(true);
    FlatBttnMoreTime[slot].setGeometry({2280, 1020, 1380, 270});
    FlatBttnMoreTime[slot].setVisible(false);
  }

  // Administrator area.
  fraTimers.setGeometry({120, 2400, 2520, 1300});
  lblTimers.setGeometry({1900, 2430, 600, 200});
  lblTimers.setCaption(KX_TR("timers"));
  lblTimers.setFont({.bold = true});
  for (int slot : kSlots) {
    optTimer[slot].setGeometry({1950, 2640 + (slot - 1) * 170, 600, 170});
    optTimer[slot].setCaption(slotLabel(slot));

    layoutSlotPanel(picTimer[slot], slot,
                    {kTimerPanelPlace.left, kTimerPanelPlace.top, 1700, 1280});
    lblTimerCaption[slot].setGeometry({60, 40, 1500, 220});
    lblTimerCaption[slot].setCaption(fillText(KX_TR("timer %1"), {slotLabel(slot)}));
    lblTimerCaption[slot].setFont({.bold = true});
    const TimeEntry entry = timeEntry(slot);
    entry.layout({60, 300, 480, 360}, 540, 680, fillText(KX_TR("timer %1"), {slotLabel(slot)}));
    for (TextBox* box : entry.boxes)
      box->setFont({.bold = true, .fixedPitch = true, .pointSize = 12});
    lblCounter[slot].setCaption(std::string(kZeroTime));
    // The counter starts hidden but is still written on every change of the time, because
    // showCounter copies the clock's text from its caption.
    lblCounter[slot].setVisible(false);
    FlatBttnOptions[slot].setGeometry({60, 930, 900, 290});
    FlatBttnOptions[slot].setCaption(KX_TR("options"));
  }

  fraSecurity.setGeometry({120, 3740, 2520, 960});
  lblSecurityGroup.setGeometry({200, 3770, 1000, 200});
  lblSecurityGroup.setCaption(KX_TR("security"));
  lblSecurityGroup.setFont({.bold = true});
  // The caption of chkSecurity is empty because its words stand in lblSecurity, a control of its
  // own that begins where the box ends (1450 + 210 = 1660). That lets a click on the words open
  // the security window while a click on the box switches the setting.
  const struct {
    Control& control;
    Rect where;
    const char* caption;
    const char* tip;
  } security[] = {
      {chkAuto,
       {170, 4000, 1270, 210},
       KX_TR("auto start"),
       KX_TR("Automatically starts with Windows.")},
      {chkDisableKeys,
       {170, 4220, 1270, 210},
       KX_TR("disable keys"),
       KX_TR("Disables Keys (ctrl-alt-del, alt-tab, ctrl-esc, etc.) in Windows 95, & 98.")},
      {chkLockout,
       {170, 4440, 1270, 210},
       KX_TR("lockout screen"),
       KX_TR("Activates the lockout screen when the timer expires.")},
      {chkSecurity,
       {1450, 4000, 210, 210},
       "",
       KX_TR("Initiates security features in Windows 95, & 98.")},
      // Clear of the frame's right edge: the longest caption of the column.
      {lblSecurity, {1660, 4010, 960, 210}, KX_TR("95/98 security"), ""},
      {chkNT,
       {1450, 4220, 1170, 210},
       KX_TR("NT security"),
       KX_TR("Unable to End Task through NT Task Manager (ctrl-alt-del).")},
  };
  for (const auto& row : security) {
    row.control.setGeometry(row.where);
    row.control.setCaption(row.caption);
    row.control.setToolTip(row.tip);
  }

  fraButtons.setGeometry({2730, 2400, 1020, 2300});
  const struct {
    FlatButton& button;
    const char* caption;
  } buttons[] = {{FlatBttnAbout, KX_TR("about")},       {FlatBttnHelp, KX_TR("help")},
                 {FlatBttnLogs, KX_TR("logs")},         {FlatBttnPassword, KX_TR("password")},
                 {FlatBttnPolicy, KX_TR("policy")},     {FlatBttnSound, KX_TR("sound")},
                 {FlatBttnClose, KX_TR("close admin")}, {FlatBttnExit, KX_TR("exit timer")}};
  // Eight buttons stand 280 apart: the last starts at 2440 + 7 * 280 = 4400 and ends at 4650,
  // inside the frame, which ends at 2400 + 2300 = 4700. A ninth would run past it.
  int top = 2440;
  for (const auto& row : buttons) {
    row.button.setGeometry({2790, top, 900, 250});
    row.button.setCaption(row.caption);
    top += 280;
  }
  // The product's name as a decoration: one piece that reads as the name
  // (in three pieces of a narrow column it read as three broken buttons).
  FlatBttnName1.setGeometry({3860, 2440, 820, 1380});
  FlatBttnName1.setCaption("Kestrix");
  FlatBttnName1.setFont({.bold = true, .pointSize = 10});
  for (FlatButton* part : {&FlatBttnName1, &FlatBttnName2, &FlatBttnName3}) {
    part->setEnabled(false);
  }
  FlatBttnName2.setVisible(false);
  FlatBttnName3.setVisible(false);

  FlatBttnNextPatron.setGeometry({3860, 4400, 820, 280});
  FlatBttnNextPatron.setCaption(KX_TR("next patron"));
  FlatBttnNextPatron.setToolTip(
      KX_TR("Ends this session: the workstation is made ready for the next patron."));

  // The box has no caption, so it needs this name for a screen reader to announce it.
  chkSecurity.setAccessibleName(KX_TR("95/98 security"));

  // The patron's language picker, two rows of three under the programs.
  for (std::size_t i = 0; i < FlatBttnLanguage.size(); ++i) {
    const int column = static_cast<int>(i % 3);
    const int row = static_cast<int>(i / 3);
    FlatButton& button = FlatBttnLanguage[i];
    // The fifth language, i = 4, falls in column 1 of row 1, so its button stands at 1360, 2100.
    // That second row ends at 2100 + 220 = 2320, exactly where the notice panels end (780 + 1540);
    // if the picker grows or moves, the height of picMessage has to follow.
    button.setGeometry({120 + column * 1240, 1860 + row * 240, 1200, 220});
    // Named in itself, never translated: a reader of it finds it in any language.
    button.setCaption(std::string(kLanguages[i].name));
    button.setToolTip(std::string(kLanguages[i].name));
  }
  lblSiteLanguage.setGeometry({3860, 3840, 820, 200});
  lblSiteLanguage.setCaption(KX_TR("language"));
  lblSiteLanguage.setFont({.bold = true});
  FlatBttnSiteLanguage.setGeometry({3860, 4050, 820, 280});
  FlatBttnSiteLanguage.setToolTip(
      KX_TR("The language of the windows for every patron; each patron may pick another."));
  FlatBttnSiteLanguage.setAccessibleName(KX_TR("site language"));
  txtSiteLanguage.setVisible(false);
  txtSiteLanguage.setAccessibleName(KX_TR("site language"));
  chkAlt.setVisible(false);
}

// Brings both language displays up to date: the patron's button for the language in force turns
// bold, and the site button carries the name of the site's language. A site setting that matches
// no entry of kLanguages leaves that caption at "desktop".
void FrmKestrix::showLanguage() {
  const std::string inForce = app_.language();
  for (std::size_t i = 0; i < FlatBttnLanguage.size(); ++i) {
    // The desktop's language is the renderer's to know: no button stands out for it.
    const bool current = kLanguages[i].code == inForce;
    FlatBttnLanguage[i].setFont({.bold = current});
  }
  const std::string_view site = knownLanguage(txtSiteLanguage.text());
  std::string caption = KX_TR("desktop");
  for (const LanguageName& language : kLanguages) {
    if (language.code == site) caption = std::string(language.name);
  }
  FlatBttnSiteLanguage.setCaption(caption);
  FlatBttnSiteLanguage.setEnabled(!txtSiteLanguage.setBySystem());
}

void FrmKestrix::connectReactions() {
  onResize = [this] { resizeReaction(); };
  for (std::size_t i = 0; i < FlatBttnLanguage.size(); ++i) {
    FlatBttnLanguage[i].onClick = [this, i] { app_.pickLanguage(kLanguages[i].code); };
  }
  // The desktop's, then each language in turn.
  FlatBttnSiteLanguage.onClick = [this] {
    const std::string_view site = knownLanguage(txtSiteLanguage.text());
    std::string next(kLanguages.front().code);
    if (!site.empty()) {
      next.clear();
      // Stopping one short of the end keeps i + 1 in range. It also closes the circle: the last
      // language finds no match here, so next stays empty, which stands for the desktop's
      // language, and the following click starts again at the first.
      for (std::size_t i = 0; i + 1 < kLanguages.size(); ++i) {
        if (kLanguages[i].code == site) next = std::string(kLanguages[i + 1].code);
      }
    }
    txtSiteLanguage.setText(next);
    saveSettings(*this, app_.platform.settings, txtSiteLanguage.name());
  };
  // A new site language counts for the patron at once, and for the next.
  txtSiteLanguage.onChange = [this] { app_.pickLanguage(""); };
  onCloseCommand = [this] { return queryUnload(CloseReason::WindowCommand); };
  Label2.onClick = [this] { app_.frmAbout.showBox(); };

  for (int slot : kSlots) {
    picMessage[slot].changed.connect([this, slot] { noticeShownOrHidden(slot); });
    chkProgram[slot].onClick = [this, slot] { PickProgram(app_, slot); };
    FlatBttnOk[slot].onClick = [this, slot] { NoticeOk(app_, slot); };
    FlatBttnMoreTime[slot].onClick = [this, slot] { MoreTimeFromNotice(app_, slot); };
    optTimer[slot].onClick = [this, slot] { SelectSlot(app_, slot); };
    FlatBttnOptions[slot].onClick = [this, slot] { OpenSlotOptions(app_, slot); };
    tmrCounter[slot].onTimer = [this, slot] { CountdownTick(app_, slot); };
    tmrCounter[slot].keepsCadence = true;
    // The handlers outlive this loop, so slot and box are captured by value; box points at a
    // control the window owns, which lasts as long as the handlers do.
    for (TextBox* box : {&txtHours[slot], &txtMinutes[slot], &txtSeconds[slot]}) {
      box->onChange = [this, slot, box] { readTimeBox(slot, *box); };
      // A click into a time box is enough to make the start button usable again, even before
      // anything is typed.
      box->onClick = [this] { FlatBttnStart.setEnabled(true); };
    }
  }
  FlatBttnDown.onClick = [this] { PageDown(*this); };
  FlatBttnUp.onClick = [this] { PageUp(*this); };
  FlatBttnStart.onClick = [this] { app_.timedRun.start(); };
  FlatBttnAdmin.onClick = [this] { AdminPressed(app_); };

  chkAuto.onClick = [this] { AutoStartClicked(app_); };
  // Windows 95 and 98 ignore ctrl-alt-del and alt-tab while they believe a screen saver is
  // running, so reporting one is how the keys are disabled; clearing the box has to take the
  // report back.
  chkDisableKeys.onClick = [this] {
    app_.platform.shell.setScreenSaverRunning(chkDisableKeys.checked());
  };
  chkSecurity.onClick = [this] { SecurityClicked(app_); };
  // The hand cursor doubles as the label's on switch: without it a click does nothing, so changing
  // the cursor for looks alone would also change what the label does.
  lblSecurity.onClick = [this] {
    if (lblSecurity.handCursor()) app_.frmSecurity.show();
  };

  FlatBttnAbout.onClick = [this] { app_.frmAbout.showBox(); };
  FlatBttnHelp.onClick = [this] { app_.platform.desktop.showHelp(); };
  FlatBttnLogs.onClick = [this] { app_.frmLogs.show(); };
  FlatBttnPassword.onClick = [this] {
    app_.frmPassword.show();
    app_.frmPassword.setFocus(app_.frmPassword.txtUsername);
  };
  FlatBttnPolicy.onClick = [this] { app_.frmPolicy.showEditor(); };
  FlatBttnSound.onClick = [this] { app_.frmMute.open(); };
  FlatBttnClose.onClick = [this] { CloseAdmin(app_); };
  FlatBttnExit.onClick = [this] { ExitTimer(app_); };
  FlatBttnNextPatron.onClick = [this] { NextPatron(app_); };
}

// Looks for the most urgent place in turn: the ok button of the first open notice, then a ticked
// program, then the first program on offer, and at last the admin button. Within each step the
// lowest slot wins.
void FrmKestrix::placeFocusAfterStart() {
  for (int slot : kSlots) {
    if (picMessage[slot].visible()) {
      setFocus(FlatBttnOk[slot]);
      return;
    }
  }
  // A program's box can be visible in itself while its page is hidden, so both are asked;
  // otherwise the focus could land on a control nobody sees.
  const auto offered = [this](int slot) {
    return chkProgram[slot].visible() && pagePanel(slot)->visible();
  };
  for (int slot : kSlots) {
    if (offered(slot) && chkProgram[slot].checked()) {
      setFocus(chkProgram[slot]);
      return;
    }
  }
  for (int slot : kSlots) {
    if (offered(slot)) {
      setFocus(chkProgram[slot]);
      return;
    }
  }
  setFocus(FlatBttnAdmin);
}

void FrmKestrix::noticeShownOrHidden(int slot) {
  const bool shown = picMessage[slot].visible();
  // The panel's signal can come without a change of visibility. Comparing with the last known
  // state keeps such a signal from pulling the focus back to the ok button while the notice is
  // open.
  if (noticeShown_[index(slot)] == shown) return;
  noticeShown_[index(slot)] = shown;
  if (shown) {
    // On hiding, the focus is moved only if it still sits on this slot's ok button, so a patron
    // who has gone on to another control is not interrupted. If another notice is open,
    // placeFocusAfterStart goes to that one first.
    setFocus(FlatBttnOk[slot]);
  } else if (focus() == &FlatBttnOk[slot]) {
    placeFocusAfterStart();
  }
}

Panel* FrmKestrix::pagePanel(int slot) {
  return pageOf(slot) == 1 ? &picPrograms : &picPrograms2;
}

void FrmKestrix::setMode(Mode mode) {
  setSize(mode == Mode::User ? kUserHeight : kAdminHeight, kWidth);
}

// The entry merely points at the window's own controls, so it can be made afresh for each call but
// must not outlive the window.
TimeEntry FrmKestrix::timeEntry(int slot) {
  return {{&txtHours[slot], &txtMinutes[slot], &txtSeconds[slot]},
          {&lblHrs[slot], &lblMins[slot], &lblSecs[slot]}};
}

// A change in one box resets the slot's remaining time to the whole new duration, even during a
// countdown: with 10 minutes entered and 4 left, changing the minutes to 12 leaves 12, not 6.
void FrmKestrix::readTimeBox(int slot, TextBox& box) {
  timeEntry(slot).readInto(durations_[index(slot)], box);
  rebuildRemainingTime(slot);
}

// Reads all three boxes again and starts from the full time. ApplyDeskCommand relies on this after
// "end-run", which has set the remaining time to 0, when the slot is to restart.
void FrmKestrix::ReloadDuration(int slot) {
  durations_[index(slot)] = timeEntry(slot).read();
  rebuildRemainingTime(slot);
}

void FrmKestrix::rebuildRemainingTime(int slot) {
  remaining_[index(slot)] = durations_[index(slot)].total();
  showCounter(slot, remaining_[index(slot)]);
}

void FrmKestrix::DecrementRemainingTime(int slot) {
  Seconds& remaining = remaining_[index(slot)];
  // Zero is judged by the text that would be shown, so the count stops where the display reads
  // zero and does not go below it: 1 becomes 0, and the next call changes nothing.
  if (formatTime(remaining) == kZeroTime) return;
  remaining -= 1;
  showCounter(slot, remaining);
}

void FrmKestrix::SetRemainingTime(int slot, Seconds value) {
  // Negative values become 0. The entered duration is left alone, so added time lasts for this run
  // only: 90 seconds plus 5 minutes gives 390, but ReloadDuration goes back to what the boxes say.
  remaining_[index(slot)] = value < 0 ? 0 : value;
  showCounter(slot, remaining_[index(slot)]);
}

void FrmKestrix::showCounter(int slot, Seconds value) {
  lblCounter[slot].setCaption(formatTime(value));
  app_.frmClock.lblClock.setCaption(lblCounter[slot].caption());
}

bool FrmKestrix::anyTickRunning(int firstSlot, int lastSlot) {
  // Both ends count, so 1 to 3 covers page one and 4 to 6 covers page two.
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    if (tickRunning(slot)) return true;
  }
  return false;
}

void FrmKestrix::resizeReaction() {
  if (windowState() == WindowState::Minimized) hide();
  const bool normal = windowState() == WindowState::Normal;
  FrmMute& mute = app_.frmMute;
  // While a timer runs in user mode, the mute box follows the choice in chkMuteMessage each time
  // the window is sized in its normal state. The outcome does not depend on which slot runs, so
  // several running slots just set the same value again.
  for (int slot : kSlots) {
    if (isUserMode() && tickRunning(slot) && normal) {
      mute.chkMute.setValue(mute.chkMuteMessage.checked() ? 1 : 0);
    }
  }
  // Once no timer runs, the mute is lifted. chkSound2 is the condition and is cleared as well, so
  // this happens once and a mute set later is left as it is.
  if (isUserMode() && normal && !anyTickRunning() && mute.chkSound2.checked()) {
    mute.chkMute.setValue(0);
    mute.chkSound2.setValue(0);
  }
  // A page is left only when none of its own three timers runs; a run on the other page does not
  // hold it.
  if (normal && !anyTickRunning(1, 3)) LeaveEmptyPageOne(*this);
  if (normal && !anyTickRunning(4, 6)) LeaveEmptyPageTwo(*this);
}

void FrmKestrix::formLoad() {
  platform::Platform& platform = app_.platform;
  setMode(Mode::User);
  const platform::ScreenSize screen = platform.desktop.screenSize();
  centre(screen.width, screen.height);
  for (int slot : kSlots) tmrCounter[slot].setEnabled(false);
  // From here on queryUnload refuses a close by window command for as long as this hidden box
  // stays ticked.
  chkAlt.setValue(1);

  app_.frmPolicy.load();
  app_.frmLockout.load();
  // On a start onto the lockout the lock and the guard come first: every
  // box the settings raise below (and the damage notice) stands above it.
  if (app_.startsOnLockout()) app_.frmLockout.show();
  app_.frmLoad.load();

  applySettings(*this, platform.settings);
  showLanguage();  // the site's language, and whether the system set it
  // Slot I's time panel stands in place until a timer is chosen: with none
  // stored as chosen (a first start), timer I is, so the heading "timer I"
  // and the selection agree.
  bool chosen = false;
  for (int slot : kSlots) chosen = chosen || optTimer[slot].value();
  if (!chosen) optTimer[1].setValue(true);

  if (app_.frmPolicy.chkPolicy.checked()) app_.frmPolicy.showViewer();
  // chkNT gets its stored value from applySettings, so this test cannot move up to the earlier
  // lockout check.
  if (chkNT.checked() || app_.startOptions().lockoutScreen || app_.securityUnknown()) {
    app_.frmLockout.show();
  }
  app_.reportSettingsDamage();
  if (chkSecurity.checked()) setSecurityLabelLook(*this, true);
  ShowProgramPageAfterRun(app_);

  platform.desktop.addTrayIcon(kTrayTip, [this](int message) { trayMessage(message); });
  // Remembered so that formUnload removes the icon only if it was added, and does so once.
  trayIconAdded_ = true;
}

void FrmKestrix::formUnload() {
  platform::Platform& platform = app_.platform;
  // The end of the run is recorded first, while the process and the windows that belong to it are
  // still there.
  app_.timedRun.recordKestrixEnd();
  if (ProcessId != 0) platform.processes.terminate(ProcessId);
  app_.saveKeys(*this);
  // Some of these windows call app_.unloadAll from their own formUnload, so unloadAll is entered
  // while this loop is still going and has to bear nested and repeated calls.
  for (Window* window : std::initializer_list<Window*>{
           &app_.frmAbout, &app_.frmClock, &app_.frmLoad, &app_.frmLockout, &app_.frmLogin,
           &app_.frmLogs, &app_.frmMessage, &app_.frmMute, &app_.frmOptions, &app_.frmPassword,
           &app_.frmPolicy, &app_.frmSecurity}) {
    window->unload();
  }
  app_.unloadAll();
  if (trayIconAdded_) platform.desktop.removeTrayIcon();
  trayIconAdded_ = false;
}

// Answers whether the close goes ahead. A ticked chkAlt stops a window command and an unnamed
// reason; closing from code or by a parent passes without that check. The other two reasons leave
// through exitNow instead of unload, so whatever formUnload would have done and is still needed
// must be done in their own cases.
bool FrmKestrix::queryUnload(CloseReason reason) {
  platform::Platform& platform = app_.platform;
  switch (reason) {
    case CloseReason::WindowCommand:
      // A user must not be able to close the timer: the guard holds here too.
      if (chkAlt.checked()) return false;
      unload();
      return true;
    case CloseReason::Code:
    case CloseReason::ParentClosing:
      unload();
      return true;
    case CloseReason::SystemShutdown:
      // formUnload is not called on this path, so the end is recorded here, before the process
      // exits.
      app_.timedRun.recordKestrixEnd();
      platform.guard.regularExit();
      platform.session.exitNow();
      return true;
    case CloseReason::TaskManager:
      app_.timedRun.recordKestrixEnd();
      // A lockout screen shown after a run guards as NT security does: an
      // end from outside must not take it away.
      if (app_.guarded()) {
        // The guarded case does not report a regular exit, unlike the branch below: this instance
        // is being replaced, not finished. Its program is ended too, so that it does not run on
        // without a timer.
        tmrCounter[1].setEnabled(false);
        app_.frmClock.hide();
        if (ProcessId != 0) platform.processes.terminate(ProcessId);
        // This has to come before exitNow, which ends the instance that would start the new one.
        platform.session.startNewInstance();
      } else {
        platform.guard.regularExit();
      }
      platform.session.exitNow();
      return true;
    case CloseReason::Other:
      break;
  }
  if (chkAlt.checked()) return false;
  unload();
  return true;
}

void FrmKestrix::trayMessage(int mouseMessage) {
  if (mouseMessage != platform::kMouseRightButtonUp) return;
  // Windows closes a tray menu on a click elsewhere only if its owner is in the foreground, so
  // this must come before the menu opens.
  app_.platform.desktop.setForeground(name());
  const auto choice = app_.platform.desktop.popupMenu({kTrayMenuAbout});
  // The menu has a single entry, so 0 means about; with any other answer nothing happens.
  if (choice == 0) app_.frmAbout.showBox();
}

}  // namespace kestrix
