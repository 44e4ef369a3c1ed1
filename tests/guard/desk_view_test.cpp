// What the staff desk reads of the guard: the snapshot, the change calls,
// and the one state made of them.
#include "guard/desk_view.h"

#include <gtest/gtest.h>

#include "guard/guard_core.h"

namespace kestrix::guard {
namespace {

using namespace std::chrono_literals;

// Every process is in session c1 of user 1001; every keeper is adopted.
class OneSession : public Logind, public RunGroups, public Alarm, public Log {
 public:
  std::optional<SessionInfo> session(const std::string& id) override {
    if (id != "c1" || gone) return std::nullopt;
    return SessionInfo{
        .uid = 1001, .type = "x11", .state = "active", .display = ":0", .patron = false};
  }
  void lock(const std::string&) override {}
  void terminate(const std::string&) override {}
  std::optional<int> adopt(std::int32_t, std::int32_t, std::uint32_t, std::string&) override {
    return ++groups;
  }
  void kill(int) override {}
  Millis now() override { return time; }
  void wakeAt(std::optional<Millis> when) override { due = when; }
  void line(const std::string&) override {}
  Millis time{50000};
  std::optional<Millis> due;
  int groups = 0;
  bool gone = false;
};

// The real Kestrix of session c1, on its display.
Caller kestrixOf(const std::string& name, std::int32_t pid) {
  return {.name = name,
          .uid = 1001,
          .pid = pid,
          .session = "c1",
          .facts = {.program = {}, .tracer = 0, .environment = {{"DISPLAY", ":0"}}},
          .stillThere = {}};
}

class DeskViewTest : public ::testing::Test {
 protected:
  DeskViewTest() {
    core.onChange([this] { ++changes; });
  }
  std::string state() { return deskView(core.snapshot()).state; }
  OneSession system;
  GuardCore core{[] {
                   Settings chosen;
                   chosen.restartWindow = 5s;
                   chosen.grace = 30s;
                   return chosen;
                 }(),
                 system, system, system, system};
  int changes = 0;
};

TEST_F(DeskViewTest, EachChangeIsToldAndTheStateFollows) {
  EXPECT_EQ(state(), "free");
  ASSERT_FALSE(core.registerClient(kestrixOf(":1.5", 10)));
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(core.runStarted(":1.5", 3, 11));
  EXPECT_EQ(changes, 2);
  system.time += 2000ms;
  ASSERT_FALSE(core.runDeadline(":1.5", 3, 600));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(deskView(core.snapshot()).program, "") << "no title told yet";
  ASSERT_FALSE(core.runTitle(":1.5", 3, "Atlas\n"));
  EXPECT_EQ(changes, 4);
  DeskView view = deskView(core.snapshot());
  EXPECT_EQ(view.state, "in-use");
  EXPECT_EQ(view.slot, 3);
  EXPECT_EQ(view.program, "Atlas");
  EXPECT_EQ(view.client, ":1.5");
  EXPECT_EQ(view.startedAgo, 2000ms);
  // The deadline without the guard's grace, in whole seconds rounded up.
  EXPECT_EQ(view.secondsLeft, 600);
  system.time += 100500ms;
  EXPECT_EQ(deskView(core.snapshot()).secondsLeft, 500);
  // A slot that stays open has no seconds left.
  ASSERT_FALSE(core.runDeadline(":1.5", 3, -1));
  EXPECT_EQ(deskView(core.snapshot()).secondsLeft, std::nullopt);
  // The lockout wins over the run.
  ASSERT_FALSE(core.setLockout(":1.5", true));
  EXPECT_EQ(state(), "lockout");
  const int before = changes;
  ASSERT_FALSE(core.setLockout(":1.5", true));  // no change: not told
  EXPECT_EQ(changes, before);
  ASSERT_FALSE(core.setLockout(":1.5", false));
  ASSERT_FALSE(core.runEnded(":1.5", 3));
  EXPECT_EQ(state(), "free");
}

TEST_F(DeskViewTest, AGuardedProgramGoneIsMissingUntilItComesBackOrTheSessionEnds) {
  ASSERT_FALSE(core.registerClient(kestrixOf(":1.5", 10)));
  ASSERT_FALSE(core.setGuarded(":1.5", true));
  core.clientGone(":1.5");
  EXPECT_EQ(state(), "missing");
  // The window ends: the session is locked, and Kestrix is still missing.
  system.time = *system.due;
  core.wake();
  EXPECT_EQ(state(), "missing");
  ASSERT_FALSE(core.registerClient(kestrixOf(":1.6", 12)));
  EXPECT_EQ(state(), "free");
  ASSERT_FALSE(core.setGuarded(":1.6", true));
  core.clientGone(":1.6");
  system.time = *system.due;
  core.wake();
  const int before = changes;
  core.sessionRemoved("c1");
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(state(), "free");
}

TEST_F(DeskViewTest, CommandsGoToTheClientTheyAreAbout) {
  EXPECT_EQ(deskTarget(core.snapshot(), "message"), "");
  ASSERT_FALSE(core.registerClient(kestrixOf(":1.5", 10)));
  ASSERT_FALSE(core.registerClient(kestrixOf(":1.7", 14)));
  EXPECT_EQ(deskTarget(core.snapshot(), "add-minutes"), "");
  EXPECT_EQ(deskTarget(core.snapshot(), "end-run"), "");
  EXPECT_EQ(deskTarget(core.snapshot(), "message"), ":1.5");
  ASSERT_FALSE(core.setLockout(":1.7", true));
  EXPECT_EQ(deskTarget(core.snapshot(), "release"), ":1.7");
  ASSERT_FALSE(core.runStarted(":1.7", 1, 15));
  EXPECT_EQ(deskTarget(core.snapshot(), "end-run"), ":1.7");
}

}  // namespace
}  // namespace kestrix::guard
