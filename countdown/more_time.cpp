/*
 * Decides whether a run may be extended and applies the extension. The two button handlers go
 * through TakeMoreTime, which checks the run, the option and the remaining allowance before it
 * changes the time, and returns a text when it refuses. The allowance is not stored here: it is
 * the option's times less the extensions timedRun has counted. ShowMoreTimeOffer derives the
 * buttons from the same checks, so it has to run again after the time, the count or the panel
 * changes.
 */
#include "countdown/more_time.h"

#include <string>

#include "app/kestrix.h"
#include "countdown/countdown.h"
#include "model/slots.h"
#include "runs/timed_run.h"

namespace kestrix {

namespace {

// The two seconds before the end withdraw every notice.
constexpr Seconds kNoticesWithdrawn = 2;

void tell(Kestrix& app, const std::string& refusal) {
  app.platform.desktop.messageBox(refusal, KX_TR("  Notice!"), platform::MessageIcon::Information);
}

// Whether a notice of the slot is still to come while `remaining` counts down.
bool laterNoticeComing(Kestrix& app, int slot, Seconds remaining) {
  FrmOptions& options = app.frmOptions;
  const struct {
    Seconds at;
    bool on;
  } fixed[] = {{Seconds{60} * 60, options.Check60[slot].checked()},
               {Seconds{45} * 60, options.Check45[slot].checked()},
               {Seconds{30} * 60, options.Check30[slot].checked()},
               {Seconds{15} * 60, options.Check15[slot].checked()}};
  for (const auto& notice : fixed) {
    // The comparison is strict so that the notice now on show does not count as a later one. At
    // 1800 seconds with Check15 ticked, 900 < 1800 means another is coming; at 900 it is not.
    if (notice.on && notice.at < remaining) return true;
  }
  const Seconds custom = options.noticeTime(slot).total();
  // A custom notice at 2 seconds or less does not count, because NoticeChecks hides the panel at
  // 00:00:02.
  return options.chkActivate[slot].checked() && custom < remaining && custom > kNoticesWithdrawn;
}

// "1 more minute", "10 more minutes".
std::string moreMinutes(int minutes) {
  if (minutes == 1) return KX_TR("1 more minute");
  return fillText(KX_TR("%1 more minutes"), {std::to_string(minutes)});
}

}  // namespace

std::optional<MoreTimeOption> moreTimeOption(Kestrix& app, int slot) {
  FrmOptions& options = app.frmOptions;
  if (!options.chkExtend[slot].checked()) return std::nullopt;
  const MoreTimeOption option{readTimeBox(options.txtExtendMinutes[slot].text()),
                              readTimeBox(options.txtExtendTimes[slot].text())};
  // Both numbers must be above zero; otherwise a ticked option counts as off.
  if (option.minutes <= 0 || option.times <= 0) return std::nullopt;
  return option;
}

int moreTimeLeft(Kestrix& app, int slot) {
  const std::optional<MoreTimeOption> option = moreTimeOption(app, slot);
  if (!option || app.timedRun.watchedSlot() != slot || !app.frmKestrix.tickRunning(slot)) return 0;
  const int left = option->times - app.timedRun.extensionsTaken(slot);
  // The option is read afresh, so it can drop below what was already taken: 1 allowed less 2 taken
  // is -1, reported as 0.
  return left > 0 ? left : 0;
}

bool moreTimeOnClock(Kestrix& app) {
  const int slot = app.timedRun.watchedSlot();
  return slot != 0 && app.frmKestrix.tickRunning(slot) && moreTimeOption(app, slot).has_value();
}

bool moreTimeOnNotice(Kestrix& app, int slot) {
  return moreTimeLeft(app, slot) > 0 &&
         !laterNoticeComing(app, slot, app.frmKestrix.RemainingTime(slot));
}

std::optional<std::string> TakeMoreTime(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  // The range test comes first, before slot is used as an index. It also catches slot 0, which
  // watchedSlot() gives when no run is watched and which would otherwise pass the equality test.
  if (slot < 1 || slot > kSlotCount || app.timedRun.watchedSlot() != slot ||
      !main.tickRunning(slot) || main.RemainingTime(slot) <= 0) {
    return std::string(kMoreTimeNoRun);
  }
  const std::optional<MoreTimeOption> option = moreTimeOption(app, slot);
  if (!option) return std::string(kMoreTimeOff);
  // moreTimeLeft is also 0 without a run or an option, so the two earlier checks are needed for
  // the refusal to name the right cause.
  if (moreTimeLeft(app, slot) <= 0) return std::string(kMoreTimeUsedUp);

  const int taken = app.timedRun.takeExtension(slot);
  // The minutes are added to what is left, not to the original duration: 240 seconds and a
  // 15-minute extension make 1140.
  main.SetRemainingTime(slot, main.RemainingTime(slot) + Seconds{option->minutes} * 60);
  app.timedRun.appendToLog(slot,
                           app.timedRun.extensionLogLine(option->minutes, taken, option->times));
  // The new time can put a notice ahead again. At 1140 seconds with Check15 ticked, the 15-minute
  // notice is still to come, so the button leaves the present one.
  ShowMoreTimeOffer(app);
  return std::nullopt;
}

void MoreTimeFromClock(Kestrix& app) {
  const int slot = app.timedRun.watchedSlot();
  // The slot may be 0 here; TakeMoreTime then refuses with kMoreTimeNoRun.
  if (const auto refusal = TakeMoreTime(app, slot)) tell(app, *refusal);
}

void MoreTimeFromNotice(Kestrix& app, int slot) {
  if (const auto refusal = TakeMoreTime(app, slot)) {
    // After a refusal the notice stays up, since NoticeOk is not reached.
    tell(app, *refusal);
    return;
  }
  // The patron has what was asked for: the notice goes as "ok" sends it.
  NoticeOk(app, slot);
}

void ShowMoreTimeOffer(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  for (int slot : kSlots) {
    const std::optional<MoreTimeOption> option = moreTimeOption(app, slot);
    FlatButton& button = main.FlatBttnMoreTime[slot];
    if (option) {
      button.setCaption(moreMinutes(option->minutes));
    }
    // Only a notice on show offers it; one shown before the run (a preview) never does.
    button.setVisible(main.picMessage[slot].visible() && moreTimeOnNotice(app, slot));
  }
  FrmClock& clock = app.frmClock;
  const int slot = app.timedRun.watchedSlot();
  const bool shown = moreTimeOnClock(app);
  if (shown) {
    // moreTimeOnClock has just found a watched slot with an option, which is what allows the
    // dereference.
    const int minutes = moreTimeOption(app, slot)->minutes;
    clock.FlatBttnMoreTime.setCaption(fillText(KX_TR("+%1 min"), {std::to_string(minutes)}));
    clock.FlatBttnMoreTime.setAccessibleName(moreMinutes(minutes));
  }
  clock.showMoreTime(shown);
}

}  // namespace kestrix
