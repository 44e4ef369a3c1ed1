// The staff desk's commands, as the guard hands them to the program: each
// through the model's own paths, and what it refuses.

#include "app/desk_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"

namespace kestrix::test {
namespace {

// Starts the program as the other fixtures do, but speaks to it through the handler it gave to the
// fake guard. Tests therefore call start() before desk().
class DeskCommandsTest : public KestrixTest {
 protected:
  // An empty result means that the command was carried out; otherwise the text says why it was
  // refused. Slot 0 serves for commands that concern no slot.
  std::optional<std::string> desk(const std::string& action, int slot = 0, int minutes = 0,
                                  const std::string& text = {}) {
    EXPECT_TRUE(fake.guard.desk) << "the program handed no desk handler to the guard";
    return fake.guard.desk(
        {.action = action, .slot = slot, .minutes = minutes, .text = text, .by = "Ann"});
  }
  // Looks for the whole report anywhere in the list, so other reports and their order do not
  // matter. Tests that need the exact list compare it themselves.
  bool reported(const std::string& report) const {
    const auto& reports = fake.guard.reports;
    return std::find(reports.begin(), reports.end(), report) != reports.end();
  }
};

TEST_F(DeskCommandsTest, AddedMinutesMoveTheCountdownTheClockAndTheGuardsDeadline) {
  offerSlot(2, "0", "30", "0");
  start();
  startRun(2);
  ticks(5);
  // Leaves only the reports that the command causes; the run's first deadline would otherwise
  // stand before the new one.
  fake.guard.reports.clear();
  EXPECT_EQ(desk("add-minutes", 2, 10), std::nullopt);
  EXPECT_EQ(main().lblCounter[2].caption(), "00:39:55");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:39:55");
  // 1800 s less 5 ticks plus 600 s is 2395 s, or 39:55. The guard gets the seconds that are left,
  // not the minutes added, and gets them once.
  EXPECT_EQ(fake.guard.reports, (std::vector<std::string>{"deadline 2 2395"}));
  // The countdown goes on from there.
  ticks(1);
  // A single step down shows that adding time neither stopped the tick nor made it catch up in a
  // burst.
  EXPECT_EQ(main().lblCounter[2].caption(), "00:39:54");
}

TEST_F(DeskCommandsTest, EndRunEndsTheProgramAsItsTimeRunningOutWould) {
  offerSlot(1, "0", "30", "0");
  storeControl("chkLockoutValue", "1");
  start();
  startRun(1);
  ticks(3);
  const std::int32_t pid = main().ProcessId;
  fake.events.clear();
  EXPECT_EQ(desk("end-run", 1), std::nullopt);
  // Lets what the command set going finish before the events are compared.
  fake.timers.processEvents();
  // The usage entry says "timeout" with the 3 seconds used, although 1797 were left, and it comes
  // before the termination. Sounds are not among the prefixes, so this test says nothing about
  // them.
  EXPECT_EQ(eventsLike({"terminate", "hide frmClock", "show frmLockout", "usage end"}),
            (std::vector<std::string>{"usage end I timeout 3s", "terminate " + std::to_string(pid),
                                      "hide frmClock", "show frmLockout"}));
  EXPECT_FALSE(main().tickRunning(1));
}

TEST_F(DeskCommandsTest, AMessageIsANoticeWithTheSlotsSound) {
  offerSlot(3, "0", "30", "0");
  start();
  startRun(3);
  fake.events.clear();
  EXPECT_EQ(desk("message", 3, 0, "The library closes in 15 minutes"), std::nullopt);
  EXPECT_TRUE(main().visible());
  EXPECT_TRUE(main().picMessage[3].visible());
  // The desk's text goes into the box of the fixed notices, not into the one for the slot's own
  // custom message.
  EXPECT_EQ(main().txtTimeRemaining[3].text(), "The library closes in 15 minutes");
  EXPECT_EQ(eventsLike({"sound"}), (std::vector<std::string>{"sound /sounds/III.wav"}));
}

TEST_F(DeskCommandsTest, LockoutAndReleaseAsAfterARunAndAnAdministratorsLogin) {
  start();
  EXPECT_EQ(desk("lockout"), std::nullopt);
  EXPECT_TRUE(app->frmLockout.visible());
  EXPECT_TRUE(reported("lockout 1"));
  // A repeated command is refused with a reason instead of being accepted without effect, and so
  // is the second release below.
  EXPECT_EQ(desk("lockout"), "the lockout is shown already");
  EXPECT_EQ(desk("release"), std::nullopt);
  EXPECT_FALSE(app->frmLockout.visible());
  EXPECT_TRUE(main().visible());
  EXPECT_TRUE(reported("lockout 0"));
  EXPECT_EQ(desk("release"), "the lockout is not shown");
}

TEST_F(DeskCommandsTest, RefusalsLeaveEverythingAsItIs) {
  offerSlot(1, "0", "30", "0");
  start();
  // No run: nothing to add to or end.
  EXPECT_EQ(desk("add-minutes", 1, 10), kDeskNoRun);
  EXPECT_EQ(desk("end-run", 1), kDeskNoRun);
  startRun(1);
  ticks(1);
  const std::string before = main().lblCounter[1].caption();
  fake.events.clear();
  const struct {
    const char* action;
    int minutes;
    const char* text;
    const char* why;
  } rows[] = {
      {"add-minutes", 0, "", "minutes out of range"},
      {"add-minutes", 601, "", "minutes out of range"},
      {"message", 0, "", "the message has no text"},
      {"reboot", 0, "", "unknown action"},
  };
  // An accepted command would return an empty result, which equals none of the reasons, so a row
  // that slips through fails here.
  for (const auto& row : rows) {
    EXPECT_EQ(desk(row.action, 1, row.minutes, row.text), row.why) << row.action;
  }
  EXPECT_EQ(main().lblCounter[1].caption(), before);
  EXPECT_TRUE(main().tickRunning(1));
  // A refusal must not be half done: an empty message may neither bring up a window nor play the
  // slot's sound.
  EXPECT_TRUE(eventsLike({"terminate", "sound", "show"}).empty());
}

// "next patron" from the desk is the administrator's button: the guard is
// asked to end the session (its runs first); the program itself changes
// nothing meanwhile. Without a guard to ask, the desk hears why, and the
// patron's screen shows no box about it.
TEST_F(DeskCommandsTest, NextPatronAsksTheGuardToEndTheSessionAsTheAdministratorsButtonDoes) {
  // Both rounds share one program and one run: only the first finds no program running and starts
  // it. The second works only because the first left everything unchanged.
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "a guard" : "no guard");
    fake.guard.present = present;
    if (!app || !app->running()) {
      offerSlot(1, "0", "30", "0");
      start();
      startRun(1);
    }
    fake.guard.reports.clear();
    fake.desktop.messages.clear();
    const std::string before = main().lblCounter[1].caption();
    if (present) {
      EXPECT_EQ(desk("next-patron", 1), std::nullopt);
    } else {
      EXPECT_EQ(desk("next-patron", 1), "the guard cannot be asked to end this session");
    }
    // The request reaches the fake guard's list in both rounds; only the answer to the desk
    // differs when no guard is present.
    EXPECT_EQ(fake.guard.reports, std::vector<std::string>{"next patron"});
    EXPECT_TRUE(fake.desktop.messages.empty());
    EXPECT_TRUE(app->running());
    EXPECT_TRUE(main().tickRunning(1));
    EXPECT_EQ(main().lblCounter[1].caption(), before);
  }
}

}  // namespace
}  // namespace kestrix::test
