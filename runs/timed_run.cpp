/*
 * Runs the programs of the ticked slots one after another and records each run. A start walks up
 * the slots, launches the first one that may start and returns; the exit callback later records
 * the end, settles the countdown and continues the walk at the next slot. watchedSlot_ names the
 * slot whose program is being watched, openRun_ holds the record not yet written, and runNumber_
 * ties an exit callback to its own launch. The record is opened before the launch, so a failed
 * launch is recorded too.
 */
#include "runs/timed_run.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/kestrix.h"
#include "countdown/countdown.h"
#include "countdown/more_time.h"
#include "model/text.h"
#include "runs/program_list.h"
#include "usage/usage_file.h"

namespace kestrix {

std::string logFilePath(Kestrix& app, int slot) {
  return app.dataPath(logFileName(slot));
}

std::string TimedRun::logLine() {
  platform::Clock& clock = app_.platform.clock;
  return clock.shortDate() + std::string(10, ' ') + clock.longTime() + "\r\n";
}

std::string TimedRun::extensionLogLine(int minutes, int taken, int times) {
  platform::Clock& clock = app_.platform.clock;
  // Logs stay in English whatever the windows speak.
  return clock.shortDate() + std::string(10, ' ') + clock.longTime() + std::string(10, ' ') +
         "more time: " + std::to_string(minutes) + " minutes, " + std::to_string(taken) + " of " +
         std::to_string(times) + "\r\n";
}

void TimedRun::appendToLog(int slot, const std::string& line) {
  const std::string logPath = logFilePath(app_, slot);
  if (!app_.platform.files.append(logPath, line)) {
    app_.platform.desktop.messageBox(
        fillText(KX_TR("The log file \"%1\" could not be written.\r\nThe run goes on "
                       "without its log line."),
                 {logPath}),
        KX_TR("  Error!"), platform::MessageIcon::Information);
  }
}

int TimedRun::extensionsTaken(int slot) const {
  return openRun_ && openRun_->slot == slot ? openRun_->record.extensions : 0;
}

int TimedRun::takeExtension(int slot) {
  // Zero tells the caller that nothing was counted, since a counted extension gives 1 or more: the
  // increment comes before the return.
  if (!openRun_ || openRun_->slot != slot) return 0;
  return ++openRun_->record.extensions;
}

bool TimedRun::startCondition(int slot) {
  FrmKestrix& main = app_.frmKestrix;
  // The caption itself is compared, so a slot whose display stands at kZeroTime is passed over
  // until a time is shown there again.
  return main.isUserMode() && main.lblCounter[slot].caption() != kZeroTime &&
         main.chkProgram[slot].checked() && main.chkProgram[slot].visible();
}

void TimedRun::start() {
  app_.frmMute.startPressed();
  // One program is watched at a time: a second start would orphan the first.
  // The patron is told why nothing starts (a run that remains open after
  // its time is still the one watched).
  if (watching()) {
    const std::string& title = app_.frmOptions.txtTitle[watchedSlot_].text();
    const std::string text =
        title.empty()
            ? fillText(KX_TR("The program of timer %1 is still open. Close it to start another "
                             "program."),
                       {slotLabel(watchedSlot_)})
            : fillText(KX_TR("%1 is still open. Close it to start another program."), {title});
    app_.platform.desktop.messageBox(text, KX_TR("  Notice!"), platform::MessageIcon::Information);
    return;
  }
  startFrom(1);
}

void TimedRun::startFrom(int from) {
  // A failed launch does not stop the walk: with slots 2 and 3 ticked and 2 failing, beginRun
  // returns false and 3 is tried in the same call.
  for (int slot = from; slot <= kSlotCount; ++slot) {
    // A started run resumes the sequence from its end-of-run step.
    if (startCondition(slot) && beginRun(slot)) return;
  }
}

bool TimedRun::beginRun(int slot) {
  platform::Platform& platform = app_.platform;
  FrmKestrix& main = app_.frmKestrix;
  FrmOptions& options = app_.frmOptions;

  // Read before the next line may tick the box, because undoStart puts this value back when the
  // launch fails.
  const bool wasRunOnce = options.chkRunOnce[slot].checked();
  if (!options.chkRestart[slot].checked()) options.chkRunOnce[slot].setValue(1);

  appendToLog(slot, logLine());
  app_.frmLogs.FlatBttnUpdate[slot].setEnabled(true);
  app_.frmLogs.FlatBttnClear[slot].setEnabled(true);

  main.tmrCounter[slot].setEnabled(true);

  // The callback keeps its own copy of the number. An exit from launch 3 that arrives once launch
  // 4 has begun no longer matches runNumber_ and is dropped, so it cannot end the newer run.
  const unsigned run = ++runNumber_;
  const std::string& command = options.txtProgram[slot].text();
  // The system log gets what the slot's log gets: a record of every start,
  // also of one whose program then fails to start.
  platform.usageLog.runStarted(slotLabel(slot), options.txtTitle[slot].text(), command);
  // Has to come before the launch: recordEnd does nothing without an open run, so a program that
  // could not start would leave no record.
  openRun(slot);
  const platform::LaunchResult launched =
      platform.processes.launch(command, [this, slot, run](int exitCode) {
        if (run == runNumber_) programEnded(slot, exitCode);
      });
  if (!launched.started) {
    recordEnd(slot, platform::RunEnd::CouldNotStart);
    undoStart(slot, wasRunOnce);
    std::string text = fillText(KX_TR("The program \"%1\" of timer %2 could not be started."),
                                {command, slotLabel(slot)});
    if (!launched.error.empty()) text += "\r\n" + launched.error;
    platform.desktop.messageBox(text, KX_TR("  Error!"), platform::MessageIcon::Information);
    return false;
  }
  main.ProcessId = launched.pid;
  watchedSlot_ = slot;
  // The clock is sized and offers more time where the slot allows it.
  ShowMoreTimeOffer(app_);
  platform.guard.runStarted(slot, launched.pid, options.txtTitle[slot].text());
  // Makes the report below go out whatever the last run told; an equal old deadline, or none both
  // times, would otherwise count as unmoved. watchedSlot_ must be set by then, as reportDeadline
  // ignores other slots.
  deadlineTold_ = false;
  runEnding_ = false;
  reportDeadline(slot);

  main.setWindowState(WindowState::Minimized);
  main.placeFocusAfterStart();
  // The clock shows the run's time from the start (a screen reader may read
  // it at once), not the time it showed last.
  main.showCounter(slot, main.RemainingTime(slot));
  app_.frmClock.show();
  main.txtCustomMessage[slot].setText(app_.frmMessage.txtMessage[slot].text());
  return true;
}

void TimedRun::reportDeadline(int slot) {
  if (slot != watchedSlot_ || runEnding_) return;
  FrmKestrix& main = app_.frmKestrix;
  std::optional<std::int64_t> remaining;
  if (!app_.frmOptions.chkRemainOpen[slot].checked() && main.tickRunning(slot)) {
    remaining = main.RemainingTime(slot);
  }
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(app_.platform.timers.monotonicNow()).count();
  // An absolute time stays put while the countdown runs: at second 1000 with 600 left it is 1600,
  // and at 1010 with 590 left it is still 1600. Ten more minutes make it 2200, which is told.
  const std::optional<std::int64_t> deadline =
      remaining ? std::optional<std::int64_t>(now + *remaining) : std::nullopt;
  // A tick comes a little early or late: a second or two is no move.
  const bool moved = !deadlineTold_ || deadline.has_value() != toldDeadline_.has_value() ||
                     (deadline && std::abs(*deadline - *toldDeadline_) > 2);
  if (!moved) return;
  deadlineTold_ = true;
  toldDeadline_ = deadline;
  app_.platform.guard.runDeadline(slot, remaining);
}

void TimedRun::runEnding(int slot) {
  if (slot != watchedSlot_) return;
  // From here reportDeadline returns at once, so a later countdown change cannot replace the 0
  // told below. The next beginRun clears the flag.
  runEnding_ = true;
  app_.platform.guard.runDeadline(slot, 0);
}

void TimedRun::undoStart(int slot, bool wasRunOnce) {
  app_.frmKestrix.tmrCounter[slot].setEnabled(false);
  app_.frmOptions.chkRunOnce[slot].setValue(wasRunOnce ? 1 : 0);
}

void TimedRun::programEnded(int slot, int exitCode) {
  if (!app_.running()) return;
  FrmKestrix& main = app_.frmKestrix;
  main.ExitCode = static_cast<std::uint32_t>(exitCode);
  watchedSlot_ = 0;
  app_.platform.guard.runEnded(slot);
  ShowMoreTimeOffer(app_);

  // Recorded before the countdown is settled, so ProgramClosed stands as the cause: recordEnd
  // empties openRun_, and a later call for this slot finds nothing to record.
  recordEnd(slot, platform::RunEnd::ProgramClosed);
  resolveRunEnd(slot);
  if (!main.tickRunning(slot)) {
    main.txtCustomMessage[slot].setVisible(false);
    main.txtTimeRemaining[slot].setVisible(false);
    main.picMessage[slot].setVisible(false);
  }
  if (app_.frmOptions.chkRestart[slot].checked()) main.ReloadDuration(slot);
  // Continues above the slot that ended and does not go back to lower ones; after the last slot
  // the loop has nothing to do and the sequence is over.
  startFrom(slot + 1);
}

void TimedRun::resolveRunEnd(int slot) {
  FrmKestrix& main = app_.frmKestrix;
  // A tick that is off means the expiry has already ended the run.
  if (!main.tickRunning(slot)) return;
  main.lblCounter[slot].setCaption(std::string(kZeroTime));
  EndRun(app_, slot, false);
}

void TimedRun::openRun(int slot) {
  platform::Platform& platform = app_.platform;
  OpenRun run;
  run.slot = slot;
  run.record.slot = slotLabel(slot);
  run.record.title = app_.frmOptions.txtTitle[slot].text();
  run.record.commandLine = app_.frmOptions.txtProgram[slot].text();
  run.record.start = platform.clock.wallNow();
  run.started = platform.timers.monotonicNow();
  openRun_ = std::move(run);
}

void TimedRun::recordEnd(int slot, platform::RunEnd end) {
  if (!openRun_ || openRun_->slot != slot) return;
  platform::Platform& platform = app_.platform;
  platform::RunRecord record = std::move(openRun_->record);
  const std::chrono::nanoseconds used = platform.timers.monotonicNow() - openRun_->started;
  openRun_.reset();
  record.end = platform.clock.wallNow();
  // Half a second is added before the cast cuts off the fraction, so 59.6 s is recorded as 60 and
  // 59.4 s as 59. The lower bound keeps a negative length out of the record.
  record.seconds = std::max<std::int64_t>(
      0, std::chrono::duration_cast<std::chrono::seconds>(used + std::chrono::milliseconds(500))
             .count());
  record.ended = end;
  platform.usageLog.runEnded(record);

  const std::string path = app_.dataPath(usage::kUsageFileName);
  const std::string line = usage::usageFileLine(record, platform.usageLog.machineName());
  // The header goes in together with the first line, in one append, when the file does not exist
  // yet. Later runs add their line alone.
  const bool written = platform.files.exists(path)
                           ? platform.files.append(path, line)
                           : platform.files.append(path, usage::usageFileHeader() + line);
  if (!written) {
    std::fprintf(stderr,
                 "kestrix: the usage file \"%s\" could not be written; this run is not in it\n",
                 path.c_str());
  }
}

void TimedRun::recordKestrixEnd() {
  if (openRun_) recordEnd(openRun_->slot, platform::RunEnd::KestrixEnded);
}

}  // namespace kestrix
