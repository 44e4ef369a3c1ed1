#include "app/desk_commands.h"

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "countdown/countdown.h"

namespace kestrix {

namespace {

// The slot whose countdown runs: the one the guard named when it does,
// else the first that runs; 0 for none.
int runningSlot(Kestrix& app, int named) {
  FrmKestrix& main = app.frmKestrix;
  if (named >= 1 && named <= kSlotCount && main.tickRunning(named)) return named;
  for (int slot : kSlots) {
    if (main.tickRunning(slot)) return slot;
  }
  return 0;
}

}  // namespace

std::optional<std::string> ApplyDeskCommand(Kestrix& app,
                                            const platform::Guard::DeskCommand& command) {
  FrmKestrix& main = app.frmKestrix;
  const int slot = runningSlot(app, command.slot);
  if (command.action == "add-minutes") {
    if (slot == 0) return std::string(kDeskNoRun);
    if (command.minutes < 1 || command.minutes > 600) return std::string("minutes out of range");
    main.SetRemainingTime(slot, main.RemainingTime(slot) + Seconds{command.minutes} * 60);
    return std::nullopt;
  }
  if (command.action == "end-run") {
    if (slot == 0) return std::string(kDeskNoRun);
    // Its time is up now: the run ends as at the end of its countdown.
    main.SetRemainingTime(slot, 0);
    app.timedRun.recordEnd(slot, platform::RunEnd::TimeRanOut);
    EndRun(app, slot, true);
    if (app.frmOptions.chkRestart[slot].checked()) main.ReloadDuration(slot);
    return std::nullopt;
  }
  if (command.action == "message") {
    if (command.text.empty()) return std::string("the message has no text");
    ShowNotice(app, slot == 0 ? 1 : slot, command.text.c_str());
    return std::nullopt;
  }
  if (command.action == "lockout") {
    if (app.frmLockout.visible()) return std::string("the lockout is shown already");
    app.frmLockout.lockAfterRun();
    return std::nullopt;
  }
  if (command.action == "release") {
    if (!app.frmLockout.visible()) return std::string("the lockout is not shown");
    app.frmLockout.releaseByLogin();
    return std::nullopt;
  }
  if (command.action == "next-patron") {
    // As the administrator's "next patron": the guard ends the session, its
    // runs first, and the machine is made ready for the next patron.
    if (!AskForNextPatron(app)) return std::string("the guard cannot be asked to end this session");
    return std::nullopt;
  }
  return std::string("unknown action");
}

}  // namespace kestrix
