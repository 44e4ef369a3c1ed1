/*
 * Counts a slot's time down and carries out what follows. A tick enters at CountdownTick, which
 * takes time off, passes a run that reaches zero through ResolveExpiry to EndRun, and then lets
 * NoticeChecks decide whether ShowNotice has something to show. The forms hold the shared state:
 * check boxes choose the path, and the remaining time is compared as formatted text. EndRun
 * records no reason for the end; ResolveExpiry does that first for a run that is out of time.
 */
#include "countdown/countdown.h"

#include "app/kestrix.h"
#include "countdown/more_time.h"
#include "runs/program_list.h"

namespace kestrix {

namespace {

bool expired(FrmKestrix& main, int slot) {
  return formatTime(main.RemainingTime(slot)) == kZeroTime;
}

void playSlotSound(Kestrix& app, int slot) {
  app.platform.sound.play(app.frmOptions.txtWav[slot].text(), false);
}

}  // namespace

void CountdownTick(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  // A slot already at zero is left alone, so its expiry is not resolved a second time.
  if (expired(main, slot)) return;
  main.DecrementRemainingTime(slot);
  // The tick and the on-top state are switched on before the expiry test because EndRun switches
  // both off; in the other order they would stay on after the run.
  main.tmrCounter[slot].setEnabled(true);
  main.setOnTop(true);
  if (expired(main, slot)) {
    ResolveExpiry(app, slot);
    // The reload comes after EndRun, whose RestartCounter does not touch this slot's counter when
    // the box is ticked.
    if (app.frmOptions.chkRestart[slot].checked()) main.ReloadDuration(slot);
  }
  NoticeChecks(app, slot);
}

void ResolveExpiry(Kestrix& app, int slot) {
  app.timedRun.recordEnd(slot, platform::RunEnd::TimeRanOut);
  // A ticked chkRemainOpen gives terminateProgram = false: the run ends, but the program is not
  // terminated.
  EndRun(app, slot, !app.frmOptions.chkRemainOpen[slot].checked());
}

void EndRun(Kestrix& app, int slot, bool terminateProgram) {
  FrmKestrix& main = app.frmKestrix;
  // Ended now: what the termination leaves is the guard's after its grace.
  if (terminateProgram) app.timedRun.runEnding(slot);
  main.tmrCounter[slot].setEnabled(false);
  main.setOnTop(false);
  if (terminateProgram) app.platform.processes.terminate(main.ProcessId);
  app.frmClock.hide();
  ShowProgramPageAfterRun(app);
  RestartCounter(app, slot);
  main.setWindowState(WindowState::Normal);
  ShowPolicyAndLockout(app, true);
  playSlotSound(app, slot);
}

void ShowPolicyAndLockout(Kestrix& app, bool showMainWindow) {
  const bool policy = app.frmPolicy.chkPolicy.checked();
  const bool lockout = app.frmKestrix.chkLockout.checked();
  // With either box ticked the main window is not shown here, even when showMainWindow is true.
  if (showMainWindow && !policy && !lockout) app.frmKestrix.show();
  if (policy) app.frmPolicy.showViewer();
  if (lockout) app.frmLockout.lockAfterRun();
}

// A notice fires on the tick whose formatted time equals its own. An extension can bring it round
// again: 10 minutes taken at 00:14:50 give 00:24:50, and the countdown meets 00:15:00 once more.
void NoticeChecks(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  FrmOptions& options = app.frmOptions;
  if (options.lblCounter[slot].caption() == main.lblCounter[slot].caption() &&
      options.chkActivate[slot].checked()) {
    ShowNotice(app, slot, nullptr);
  }
  const std::string remaining = formatTime(main.RemainingTime(slot));
  const struct {
    const char* time;
    CheckBox& box;
    const char* text;
  } fixedNotices[] = {
      {"01:00:00", options.Check60[slot], kNotice60},
      {"00:45:00", options.Check45[slot], kNotice45},
      {"00:30:00", options.Check30[slot], kNotice30},
      {"00:15:00", options.Check15[slot], kNotice15},
  };
  // These run after the custom notice, so when both fall on the same second the fixed text is what
  // stays on the panel.
  for (const auto& notice : fixedNotices) {
    if (remaining == notice.time && notice.box.checked()) ShowNotice(app, slot, notice.text);
  }
  if (remaining == "00:00:02") {
    main.txtCustomMessage[slot].setVisible(false);
    main.txtTimeRemaining[slot].setVisible(false);
    main.picMessage[slot].setVisible(false);
    main.setWindowState(WindowState::Minimized);
  }
}

void ShowNotice(Kestrix& app, int slot, const char* fixedText) {
  FrmKestrix& main = app.frmKestrix;
  // The panel has to be visible before ShowMoreTimeOffer is called below, because the button is
  // offered only on a visible panel.
  main.picMessage[slot].setVisible(true);
  for (int other : kSlots) {
    if (other != slot) main.picMessage[other].setVisible(false);
  }
  main.picPrograms.setVisible(false);
  main.picPrograms2.setVisible(false);
  if (fixedText == nullptr) {
    main.txtTimeRemaining[slot].setVisible(false);
    main.txtCustomMessage[slot].setVisible(true);
    main.txtCustomMessage[slot].setText(app.frmMessage.txtMessage[slot].text());
  } else {
    main.txtCustomMessage[slot].setVisible(false);
    main.txtTimeRemaining[slot].setVisible(true);
    main.txtTimeRemaining[slot].setText(fixedText);
  }
  // The last notice before the time runs out offers more time where it may be taken.
  ShowMoreTimeOffer(app);
  main.setWindowState(WindowState::Normal);
  app.platform.desktop.setForeground(main.name());
  main.show();
  playSlotSound(app, slot);
}

// The window's height decides the outcome. At user height a running slot keeps its panel and the
// window is minimized, while an idle slot just loses the panel. At admin height the panel gives
// way to the program list, and at another height nothing happens.
void NoticeOk(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  const bool userHeight = main.height() == FrmKestrix::kUserHeight;
  const bool adminHeight = main.height() == FrmKestrix::kAdminHeight;
  const bool running = main.tickRunning(slot);
  if (userHeight && !running) main.picMessage[slot].setVisible(false);
  if (userHeight && running) {
    if (app.frmMute.chkSound.checked()) app.frmMute.chkMute.setValue(1);
    main.setWindowState(WindowState::Minimized);
  }
  if (!adminHeight) return;
  main.picMessage[slot].setVisible(false);
  ShowProgramHalfOf(app, slot);
}

void RestartCounter(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  FrmOptions& options = app.frmOptions;
  // A slot that restarts keeps its entry on show; otherwise the entry is hidden and the counter
  // goes back to the total in the time entry.
  if (!options.chkRestart[slot].checked()) {
    main.chkProgram[slot].setVisible(false);
    main.lblTitle[slot].setVisible(false);
    main.showCounter(slot, main.timeEntry(slot).read().total());
  }
  for (int other : kSlots) {
    // Other slots lose their entries only when all three boxes are ticked for them, whatever this
    // slot's chkRestart says.
    if (other != slot && options.chkRunOnce[other].checked() &&
        options.chkDeactivate[other].checked() && options.chkStartProgram[other].checked()) {
      main.chkProgram[other].setVisible(false);
      main.lblTitle[other].setVisible(false);
    }
  }
}

}  // namespace kestrix
