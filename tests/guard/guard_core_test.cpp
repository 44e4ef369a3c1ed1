// The guard's decisions, with logind, the run groups, the clock and the log
// as doubles.

#include "guard/guard_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kestrix::guard {
namespace {

using namespace std::chrono_literals;

class FakeLogind : public Logind {
 public:
  std::optional<std::string> sessionOfProcess(std::int32_t pid) override {
    const auto found = processSessions.find(pid);
    if (found == processSessions.end()) return std::nullopt;
    return found->second;
  }
  std::optional<SessionInfo> session(const std::string& id) override {
    const auto found = sessions.find(id);
    if (found == sessions.end()) return std::nullopt;
    return found->second;
  }
  void lock(const std::string& id) override { calls.push_back("lock " + id); }
  void terminate(const std::string& id) override { calls.push_back("terminate " + id); }

  std::map<std::int32_t, std::string> processSessions;
  std::map<std::string, SessionInfo> sessions;
  std::vector<std::string> calls;
};

class FakeGroups : public RunGroups {
 public:
  std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                           std::string& why) override {
    const auto found = keepers.find(keeper);
    if (found == keepers.end() || found->second.first != parent || found->second.second != uid) {
      why = "not a child of the caller";
      return std::nullopt;
    }
    live.insert(++next);
    return next;
  }
  void kill(int group) override {
    killed.push_back(group);
    live.erase(group);
  }
  std::map<std::int32_t, std::pair<std::int32_t, std::uint32_t>> keepers;  // keeper -> parent, uid
  std::set<int> live;
  std::vector<int> killed;
  int next = 0;
};

class FakeAlarm : public Alarm {
 public:
  Millis now() override { return time; }
  void wakeAt(std::optional<Millis> when) override { due = when; }
  Millis time{1000000};
  std::optional<Millis> due;
};

class FakeLog : public Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

constexpr std::uint32_t kPatron = 1001;
constexpr std::uint32_t kOther = 1002;

class GuardCoreTest : public ::testing::Test {
 protected:
  GuardCoreTest() {
    logind.sessions["c1"] = {.uid = kPatron, .type = "x11", .state = "active"};
    logind.sessions["c2"] = {.uid = kOther, .type = "x11", .state = "active"};
    logind.processSessions[100] = "c1";
    logind.processSessions[101] = "c1";
    logind.processSessions[200] = "c2";
    groups.keepers[150] = {100, kPatron};
    groups.keepers[151] = {101, kPatron};
    groups.keepers[250] = {200, kOther};
  }

  std::optional<std::string> registerAs(const std::string& name, std::uint32_t uid,
                                        std::int32_t pid) {
    return core.registerClient({.name = name, .uid = uid, .pid = pid, .stillThere = {}});
  }
  // A patron's Kestrix, registered, guarded, with a run of slot 1.
  void guardedWithRun() {
    ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
    ASSERT_FALSE(core.setGuarded(":1.1", true));
    ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  }
  // Advances the clock to the alarm and lets it go off.
  void fireAlarm() {
    ASSERT_TRUE(alarm.due.has_value());
    alarm.time = *alarm.due;
    core.wake();
  }

  Settings settings = [] {
    Settings chosen;
    chosen.restartWindow = 5s;
    chosen.grace = 10s;
    return chosen;
  }();
  FakeLogind logind;
  FakeGroups groups;
  FakeAlarm alarm;
  FakeLog log;
  GuardCore core{settings, logind, groups, alarm, log};
};

TEST_F(GuardCoreTest, BadMessagesAreRefusedLoggedAndActOnNothing) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  ASSERT_FALSE(registerAs(":1.2", kOther, 200));
  ASSERT_FALSE(core.runStarted(":1.2", 1, 250));
  const struct {
    const char* what;
    std::function<std::optional<std::string>()> call;
  } cases[] = {
      {"report before Register", [&] { return core.runStarted(":1.9", 1, 150); }},
      {"deadline before Register", [&] { return core.runDeadline(":1.9", 1, 5); }},
      {"lockout before Register", [&] { return core.setLockout(":1.9", true); }},
      {"exit before Register", [&] { return core.regularExit(":1.9"); }},
      {"no process", [&] { return registerAs(":1.3", kPatron, 0); }},
      {"process in no session", [&] { return registerAs(":1.3", kPatron, 999); }},
      {"another user's session", [&] { return registerAs(":1.3", kPatron, 200); }},
      {"slot 0", [&] { return core.runStarted(":1.1", 0, 150); }},
      {"slot 7", [&] { return core.runStarted(":1.1", 7, 150); }},
      {"slot far out", [&] { return core.runStarted(":1.1", -2147483647 - 1, 150); }},
      {"keeper 0", [&] { return core.runStarted(":1.1", 1, 0); }},
      {"keeper 1 (init)", [&] { return core.runStarted(":1.1", 1, 1); }},
      {"keeper huge", [&] { return core.runStarted(":1.1", 1, 4294967295U); }},
      {"another user's keeper", [&] { return core.runStarted(":1.1", 1, 250); }},
      {"keeper of another process", [&] { return core.runStarted(":1.1", 1, 151); }},
      {"deadline of slot 0", [&] { return core.runDeadline(":1.1", 0, 5); }},
      {"deadline in the past", [&] { return core.runDeadline(":1.2", 1, -5); }},
      {"end of slot 9", [&] { return core.runEnded(":1.1", 9); }},
  };
  for (const auto& row : cases) {
    const std::size_t linesBefore = log.lines.size();
    EXPECT_TRUE(row.call().has_value()) << row.what;
    EXPECT_EQ(log.lines.size(), linesBefore + 1) << row.what;
  }
  // A run the guard has already ended, or another client's: nothing happens,
  // quietly (the guard may have ended it first).
  const std::size_t linesBefore = log.lines.size();
  EXPECT_FALSE(core.runDeadline(":1.1", 1, 5));
  EXPECT_FALSE(core.runEnded(":1.1", 1));
  EXPECT_EQ(log.lines.size(), linesBefore);
  EXPECT_FALSE(alarm.due);
  EXPECT_TRUE(logind.calls.empty());
  EXPECT_TRUE(groups.killed.empty());
  EXPECT_EQ(core.runCount(), 1u);
  EXPECT_FALSE(core.registered(":1.3"));
}

TEST_F(GuardCoreTest, RegistrationsAreCappedPerUser) {
  for (std::size_t i = 0; i < kClientsPerUser; ++i) {
    EXPECT_FALSE(registerAs(":1." + std::to_string(10 + i), kPatron, 100));
  }
  EXPECT_TRUE(registerAs(":1.99", kPatron, 100).has_value());
  // Another user is not held back by the patron's.
  EXPECT_FALSE(registerAs(":1.100", kOther, 200));
}

TEST_F(GuardCoreTest, AProcessThatEndedWhileLogindWasAskedIsRefused) {
  EXPECT_TRUE(
      core.registerClient(
              {.name = ":1.1", .uid = kPatron, .pid = 100, .stillThere = [] { return false; }})
          .has_value());
  EXPECT_FALSE(core.registered(":1.1"));
}

TEST_F(GuardCoreTest, AFloodOfBadMessagesLogsAFewLinesAMinuteAndCountsTheRest) {
  for (int i = 0; i < 10000; ++i) core.runEnded(":1.9", 1);
  EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(kLogLinesPerMinute));
  alarm.time += 61s;
  core.runEnded(":1.9", 1);
  ASSERT_EQ(log.lines.size(), static_cast<std::size_t>(kLogLinesPerMinute) + 2);
  EXPECT_EQ(log.lines[kLogLinesPerMinute],
            std::to_string(10000 - kLogLinesPerMinute) + " more lines were left out of the log");
}

TEST_F(GuardCoreTest, AGuardedKestrixGoneWithoutComingBackEndsItsRunAndLocksTheSession) {
  guardedWithRun();
  EXPECT_FALSE(alarm.due);  // nothing armed while nothing is due
  core.clientGone(":1.1");
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(alarm.due, alarm.time + 5s);
  EXPECT_TRUE(logind.calls.empty());
  fireAlarm();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  EXPECT_FALSE(alarm.due);
}

TEST_F(GuardCoreTest, TheAdministratorMayChooseToTerminateTheSession) {
  Settings chosen = settings;
  chosen.terminate = true;
  GuardCore terminating(chosen, logind, groups, alarm, log);
  ASSERT_FALSE(
      terminating.registerClient({.name = ":1.1", .uid = kPatron, .pid = 100, .stillThere = {}}));
  ASSERT_FALSE(terminating.setLockout(":1.1", true));
  terminating.clientGone(":1.1");
  alarm.time = *alarm.due;
  terminating.wake();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"terminate c1"});
}

TEST_F(GuardCoreTest, WhatHappensWhenKestrixIsGone) {
  const struct {
    const char* what;
    bool guarded;
    bool regularExit;
    bool comesBack;
    const char* sessionState;  // nullptr: the session is gone
    bool removedSignal;
    std::vector<std::string> calls;
  } cases[] = {
      {"guarded, killed", true, false, false, "active", false, {"lock c1"}},
      {"guarded, restarted within the window", true, false, true, "active", false, {}},
      {"guarded, exit timer", true, true, false, "active", false, {}},
      {"not guarded, killed", false, false, false, "active", false, {}},
      {"guarded, the session has ended", true, false, false, nullptr, false, {}},
      {"guarded, the session is closing", true, false, false, "closing", false, {}},
      {"guarded, logind says the session was removed", true, false, false, "active", true, {}},
  };
  for (const auto& row : cases) {
    FakeLogind rowLogind = logind;
    FakeGroups rowGroups = groups;
    FakeAlarm rowAlarm;
    GuardCore rowCore(settings, rowLogind, rowGroups, rowAlarm, log);
    ASSERT_FALSE(
        rowCore.registerClient({.name = ":1.1", .uid = kPatron, .pid = 100, .stillThere = {}}));
    rowCore.setGuarded(":1.1", row.guarded);
    if (row.regularExit) rowCore.regularExit(":1.1");
    rowCore.clientGone(":1.1");
    if (row.comesBack) {
      rowAlarm.time += 4s;
      ASSERT_FALSE(
          rowCore.registerClient({.name = ":1.2", .uid = kPatron, .pid = 101, .stillThere = {}}));
    }
    if (row.sessionState == nullptr) {
      rowLogind.sessions.erase("c1");
    } else {
      rowLogind.sessions["c1"].state = row.sessionState;
    }
    if (row.removedSignal) rowCore.sessionRemoved("c1");
    rowAlarm.time += 60s;
    rowCore.wake();
    EXPECT_EQ(rowLogind.calls, row.calls) << row.what;
    EXPECT_FALSE(rowAlarm.due) << row.what;
  }
}

TEST_F(GuardCoreTest, ARunPastItsDeadlineAndGraceIsEnded) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  EXPECT_EQ(alarm.due, alarm.time + 70s);
  // A deadline reported again replaces the first.
  alarm.time += 30s;
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  EXPECT_EQ(alarm.due, alarm.time + 70s);
  alarm.time += 69s;
  core.wake();
  EXPECT_TRUE(groups.killed.empty());
  fireAlarm();
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(core.runCount(), 0u);
  EXPECT_TRUE(logind.calls.empty());  // Kestrix is still there
}

TEST_F(GuardCoreTest, ARunWhoseTimeDoesNotEndItHasNoDeadline) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  ASSERT_FALSE(core.runDeadline(":1.1", 1, -1));
  EXPECT_FALSE(alarm.due);
  ASSERT_FALSE(core.runDeadline(":1.1", 1, kLongestDeadline + 1));
  EXPECT_FALSE(alarm.due);
}

TEST_F(GuardCoreTest, TheEndOfARunEndsWhatIsLeftOfItAndItsDeadline) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  ASSERT_FALSE(core.runEnded(":1.1", 1));
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_FALSE(alarm.due);
  // A new run of the same slot: a new group; a second start ends the first.
  ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  EXPECT_EQ(groups.killed, (std::vector<int>{1, 2}));
  EXPECT_EQ(core.runCount(), 1u);
}

TEST_F(GuardCoreTest, TheLockoutLocksAWaylandSessionOnly) {
  const struct {
    const char* type;
    const char* state;
    std::vector<std::string> calls;
  } cases[] = {
      {"wayland", "active", {"lock c1"}},
      {"x11", "active", {}},
      {"tty", "active", {}},
      {"wayland", "closing", {}},
  };
  for (const auto& row : cases) {
    FakeLogind rowLogind = logind;
    rowLogind.sessions["c1"].type = row.type;
    rowLogind.sessions["c1"].state = row.state;
    GuardCore rowCore(settings, rowLogind, groups, alarm, log);
    ASSERT_FALSE(
        rowCore.registerClient({.name = ":1.1", .uid = kPatron, .pid = 100, .stillThere = {}}));
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));  // still shown: once
    EXPECT_EQ(rowLogind.calls, row.calls) << row.type << " " << row.state;
  }
}

TEST(GuardSettings, KeysAreReadAndBadLinesKeepTheirDefaults) {
  std::vector<std::string> problems;
  const Settings read = parseSettings(
      "# the guard\n[Guard]\nRestartWindowSeconds = 8\nGraceSeconds=2\nOnKestrixEnd = terminate\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.restartWindow, 8s);
  EXPECT_EQ(read.grace, 2s);
  EXPECT_TRUE(read.terminate);

  problems.clear();
  const Settings bad = parseSettings(
      "RestartWindowSeconds = 0\nGraceSeconds = 99999\nOnKestrixEnd = reboot\nColour = red\n"
      "no equals sign\nGraceSeconds = 5x",
      problems);
  EXPECT_EQ(problems.size(), 6u);
  EXPECT_EQ(bad.restartWindow, Settings{}.restartWindow);
  EXPECT_EQ(bad.grace, Settings{}.grace);
  EXPECT_FALSE(bad.terminate);
}

// Between patrons: the keys, "next patron" from a registered Kestrix only,
// and a patron's time running out ending the session when the site chose so.
TEST(GuardSettings, BetweenPatronsKeys) {
  std::vector<std::string> problems;
  const Settings read = parseSettings(
      "PatronUsers = patron, @library-patrons ,guest2\nResetHomeFrom = /etc/skel\n"
      "OnTimeUp = next-patron\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.patrons.users, (std::set<std::string>{"patron", "guest2"}));
  EXPECT_EQ(read.patrons.groups, (std::set<std::string>{"library-patrons"}));
  EXPECT_EQ(read.resetHomeFrom, "/etc/skel");
  EXPECT_TRUE(read.nextPatronOnTimeUp);

  problems.clear();
  const Settings bad = parseSettings(
      "PatronUsers = ok, -rf, a/b, @, x y\nResetHomeFrom = etc/skel\nOnTimeUp = reboot\n",
      problems);
  EXPECT_EQ(problems.size(), 6u);
  EXPECT_EQ(bad.patrons.users, (std::set<std::string>{"ok"}));
  EXPECT_TRUE(bad.resetHomeFrom.empty());
  EXPECT_FALSE(bad.nextPatronOnTimeUp);
  EXPECT_FALSE(isPatronUid(bad.patrons, 0));
}

TEST_F(GuardCoreTest, NextPatronEndsTheCallersSessionAndItsRuns) {
  EXPECT_TRUE(core.nextPatron(":1.9"));  // not registered: refused, nothing ended
  EXPECT_TRUE(logind.calls.empty());
  guardedWithRun();
  ASSERT_FALSE(core.nextPatron(":1.1"));
  EXPECT_EQ(logind.calls, std::vector<std::string>{"terminate c1"});
  EXPECT_EQ(groups.live.size(), 0u);
}

TEST_F(GuardCoreTest, OnTimeUpNextPatronEndsAPatronsSessionInsteadOfTheLockout) {
  // nobody (65534) stands for the patron account: isPatron asks the real
  // password database.
  constexpr std::uint32_t kNobody = 65534;
  logind.sessions["c1"] = {.uid = kNobody, .type = "wayland", .state = "active"};
  const struct {
    const char* patrons;
    bool nextPatron;
    std::vector<std::string> calls;
  } cases[] = {
      {"nobody", true, {"terminate c1"}},
      {"nobody", false, {"lock c1"}},       // the lockout (a Wayland session is locked)
      {"someone-else", true, {"lock c1"}},  // not a patron's: the lockout
  };
  for (const auto& row : cases) {
    FakeLogind rowLogind = logind;
    std::vector<std::string> problems;
    Settings chosen = settings;
    chosen.patrons = parsePatronUsers(row.patrons, problems);
    chosen.nextPatronOnTimeUp = row.nextPatron;
    GuardCore rowCore(chosen, rowLogind, groups, alarm, log);
    ASSERT_FALSE(
        rowCore.registerClient({.name = ":1.1", .uid = kNobody, .pid = 100, .stillThere = {}}));
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));
    EXPECT_EQ(rowLogind.calls, row.calls) << row.patrons << " " << row.nextPatron;
  }
}

}  // namespace
}  // namespace kestrix::guard
