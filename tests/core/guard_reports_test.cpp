// What the core tells the workstation's guard: a run's keeper and title, its deadline
// (again when it changes), its end, the lockout screen, the guard and a
// regular exit; and nothing of a restart asked for from outside.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/admin_mode.h"
#include "fixture.h"

namespace kestrix::test {
namespace {

class GuardReports : public KestrixTest {
 protected:
  std::vector<std::string> reports() { return eventsLike({"guard"}); }
  std::string pid() { return std::to_string(main().ProcessId); }
};

TEST_F(GuardReports, ARunIsReportedWithItsDeadlineAndItsEnd) {
  offerSlot(2, "0", "1", "0");
  start();
  startRun(2);
  const std::string keeper = pid();
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard run 2 " + keeper, "guard deadline 2 60"}));
  // With the title the slot shows, for the staff desk.
  EXPECT_EQ(fake.guard.titles[2], "Program II");
  fake.events.clear();
  // "remain open" set meanwhile: its time running out no longer ends it.
  options().chkRemainOpen[2].setValue(1);
  options().chkRemainOpen[2].setValue(0);
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard deadline 2 none", "guard deadline 2 60"}));
  fake.events.clear();
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard ended 2"}));
}

TEST_F(GuardReports, TheExpiryThatEndsARunMakesItsDeadlineNow) {
  offerSlot(1, "", "", "1");
  start();
  startRun(1);
  fake.events.clear();
  ticks(1);
  // The fake program ends at once on its termination.
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard deadline 1 0", "guard ended 1"}));
}

// The deadline follows the countdown, not the clock alone: a countdown
// that runs keeps it where it was; "close admin" during a run starts the
// slot's time over, and the guard is told the later deadline, so it never
// ends a run the program lets go on.
TEST_F(GuardReports, TheDeadlineFollowsTheCountdown) {
  offerSlot(1, "0", "10", "0");
  start();
  startRun(1);
  fake.events.clear();
  ticks(5);
  EXPECT_TRUE(reports().empty()) << "a running countdown keeps its deadline";
  EnterAdminMode(*app);
  CloseAdmin(*app);
  EXPECT_EQ(main().RemainingTime(1), 600);
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard deadline 1 600"}));
  fake.events.clear();
  ticks(30);
  EXPECT_TRUE(reports().empty());
}

TEST_F(GuardReports, ARunThatRemainsOpenHasNoDeadline) {
  offerSlot(1, "", "", "1");
  storeControl("chkRemainOpenValue", "1");
  start();
  startRun(1);
  EXPECT_EQ(reports(), (std::vector<std::string>{"guard run 1 " + pid(), "guard deadline 1 none"}));
  fake.events.clear();
  ticks(1);
  EXPECT_TRUE(reports().empty());
}

TEST_F(GuardReports, TheLockoutAndTheGuardAreReportedAsTheyChange) {
  storeControl("chkNTValue", "1");
  start({.lockoutScreen = true});
  EXPECT_EQ(fake.guard.reports, (std::vector<std::string>{"lockout 1", "guarding 1"}));
  fake.guard.reports.clear();
  app->frmLockout.releaseByLogin();
  EXPECT_EQ(fake.guard.reports,
            (std::vector<std::string>{"lockout 0"}));  // NT security still guards
}

TEST_F(GuardReports, OnlyAnEndThatIsMeantIsARegularExit) {
  const struct {
    const char* name;
    bool nt;
    std::function<void(Kestrix&)> end;
    bool regular;
  } cases[] = {
      {"exit timer", true, [](Kestrix& app) { ExitTimer(app); }, true},
      {"end of the desktop session", true,
       [](Kestrix& app) { app.frmKestrix.queryUnload(CloseReason::SystemShutdown); }, true},
      {"ended from outside, guarded (started again)", true,
       [](Kestrix& app) { app.frmKestrix.queryUnload(CloseReason::TaskManager); }, false},
      {"ended from outside, not guarded", false,
       [](Kestrix& app) { app.frmKestrix.queryUnload(CloseReason::TaskManager); }, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    fake.guard.reports.clear();
    storeControl("chkNTValue", row.nt ? "1" : "0");
    start();
    row.end(*app);
    const bool exited =
        std::count(fake.guard.reports.begin(), fake.guard.reports.end(), "exit") == 1;
    EXPECT_EQ(exited, row.regular);
  }
}

}  // namespace
}  // namespace kestrix::test
