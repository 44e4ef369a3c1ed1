// The guard's decisions, with logind, the run groups, the clock and the log
// as doubles.

#include "guard/guard_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kestrix::guard {
namespace {

using namespace std::chrono_literals;

// GuardCore is driven through its public calls while in-memory doubles stand in for logind, the
// run groups, the clock with its alarm, and the log; the tests then read what the doubles
// recorded. Calls that can be refused return an optional text: empty means taken, so ASSERT_FALSE
// marks success. A client registers first, and then reports its guarding, runs, deadlines, lockout
// and heartbeats. Time moves when a test changes the fake clock, and what has fallen due is acted
// on in wake(). Plain tests cover the settings, the patron lists, the back-off table and the
// cleaning of titles.
class FakeLogind : public Logind {
 public:
  // Not part of the Logind interface: callerOf uses it to fill in the caller's session. A pid
  // without an entry gives an empty session, which registration must refuse.
  std::string sessionOfProcess(std::int32_t pid) const {
    const auto found = processSessions.find(pid);
    if (found == processSessions.end()) return {};
    return found->second;
  }
  // Looked up afresh at each call, so a test changes what the guard sees next by editing or
  // erasing an entry. An erased entry reads as a session that has ended.
  std::optional<SessionInfo> session(const std::string& id) override {
    const auto found = sessions.find(id);
    if (found == sessions.end()) return std::nullopt;
    return found->second;
  }
  // Recorded but not carried out: a locked or terminated session keeps its entry and its state.
  // Tests compare the whole list, so a second call or one for the wrong session fails them too.
  void lock(const std::string& id) override { calls.push_back("lock " + id); }
  void terminate(const std::string& id) override { calls.push_back("terminate " + id); }

  std::map<std::int32_t, std::string> processSessions;
  std::map<std::string, SessionInfo> sessions;
  std::vector<std::string> calls;
};

// The facts of the real Kestrix on display :0.
ProcessFacts realKestrix() {
  // An empty program means there is no objection to the executable; a text there is the objection
  // itself. Tracer 0 means that no process traces this one.
  return {.program = {}, .tracer = 0, .environment = {{"DISPLAY", ":0"}}};
}

// A caller of `pid`, in the session the fake logind has for it.
Caller callerOf(const FakeLogind& logind, const std::string& name, std::uint32_t uid,
                std::int32_t pid, ProcessFacts facts = realKestrix()) {
  // stillThere stays empty, and registration goes through without it. The test of a process that
  // ends in between sets it.
  return {.name = name,
          .uid = uid,
          .pid = pid,
          .session = logind.sessionOfProcess(pid),
          .facts = std::move(facts),
          .stillThere = {}};
}

// Stands in for the adoption of a run's keeper process. It succeeds when the keeper is listed with
// exactly the parent pid and uid the guard passes, which is how a test notices the guard passing
// on the wrong caller.
class FakeGroups : public RunGroups {
 public:
  std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                           std::string& why) override {
    const auto found = keepers.find(keeper);
    if (found == keepers.end() || found->second.first != parent || found->second.second != uid) {
      why = "not a child of the caller";
      return std::nullopt;
    }
    // Group numbers start at 1 and go up with each adoption, so "killed is {1}" in the tests means
    // the first run started. A keeper is not used up and can be adopted again.
    live.insert(++next);
    return next;
  }
  void kill(int group) override {
    // Each kill is appended, repeated ones included, while live keeps the groups that are still
    // running.
    killed.push_back(group);
    live.erase(group);
  }
  std::map<std::int32_t, std::pair<std::int32_t, std::uint32_t>> keepers;  // keeper -> parent, uid
  std::set<int> live;
  std::vector<int> killed;
  int next = 0;
};

// wakeAt just stores the time, and an empty one means that no alarm is set. Nothing goes off by
// itself: a test has to move the time and call wake().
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

// Two accounts with one session each: processes 100 and 101 are in c1, process 200 is in c2. Each
// has one keeper child: 150, 151 and 250. Both sessions leave the patron flag at its default,
// whatever the name kPatron suggests; tests about patrons set it themselves.
class GuardCoreTest : public ::testing::Test {
 protected:
  GuardCoreTest() {
    logind.sessions["c1"] = {.uid = kPatron, .type = "x11", .state = "active", .display = ":0"};
    logind.sessions["c2"] = {.uid = kOther, .type = "x11", .state = "active", .display = ":0"};
    logind.processSessions[100] = "c1";
    logind.processSessions[101] = "c1";
    logind.processSessions[200] = "c2";
    groups.keepers[150] = {100, kPatron};
    groups.keepers[151] = {101, kPatron};
    groups.keepers[250] = {200, kOther};
  }

  std::optional<std::string> registerAs(const std::string& name, std::uint32_t uid,
                                        std::int32_t pid) {
    return core.registerClient(callerOf(logind, name, uid, pid));
  }
  // A patron's Kestrix, registered, guarded, with a run of slot 1.
  void guardedWithRun() {
    // The order matters, since guarding and runs are refused before registration. The run gets
    // group 1 when nothing was adopted earlier. A failed ASSERT here leaves this helper, not the
    // test that called it.
    ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
    ASSERT_FALSE(core.setGuarded(":1.1", true));
    ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  }
  // Advances the clock to the alarm and lets it go off.
  void fireAlarm() {
    // Checked first because the next line reads the optional. The time is set to the due moment
    // exactly, so the guard has to treat a moment just reached as due.
    ASSERT_TRUE(alarm.due.has_value());
    alarm.time = *alarm.due;
    core.wake();
  }

  // With these values a deadline of 60 s ends its run after 70 s, and a guarded client that is
  // gone has 5 s to come back.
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
  // Declared last, because it is built from the settings and the doubles above and keeps using the
  // doubles. Members are destroyed in reverse order, so the core goes before them.
  GuardCore core{settings, logind, groups, alarm, log};
};

TEST_F(GuardCoreTest, BadMessagesAreRefusedLoggedAndActOnNothing) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  ASSERT_FALSE(registerAs(":1.2", kOther, 200));
  ASSERT_FALSE(core.runStarted(":1.2", 1, 250));
  // The calls are wrapped in lambdas so that they run in the loop, one at a time, and not while
  // the table is built. Client :1.1 is registered without a run and :1.2 holds a run of slot 1, so
  // each row breaks one rule. A deadline of -5 is refused, although -1 is a valid report meaning
  // no deadline.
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
      {"title before Register", [&] { return core.runTitle(":1.9", 1, "Web"); }},
      {"title of slot 7", [&] { return core.runTitle(":1.1", 7, "Web"); }},
  };
  for (const auto& row : cases) {
    const std::size_t linesBefore = log.lines.size();
    EXPECT_TRUE(row.call().has_value()) << row.what;
    // Exactly one line for each refusal. The clock stands still meanwhile, so the log's limit per
    // minute has to leave room for all 20 rows.
    EXPECT_EQ(log.lines.size(), linesBefore + 1) << row.what;
  }
  // A run the guard has already ended, or another client's: nothing happens,
  // quietly (the guard may have ended it first).
  const std::size_t linesBefore = log.lines.size();
  EXPECT_FALSE(core.runDeadline(":1.1", 1, 5));
  EXPECT_FALSE(core.runEnded(":1.1", 1));
  EXPECT_FALSE(core.runTitle(":1.1", 1, "Web"));
  EXPECT_EQ(log.lines.size(), linesBefore);
  // Client :1.1 is neither guarded nor holding a run, so no heartbeat is expected of it and it
  // sets no alarm.
  EXPECT_EQ(alarm.due, alarm.time + kHeartbeatMissed);  // :1.2's run: its heartbeat
  EXPECT_TRUE(logind.calls.empty());
  EXPECT_TRUE(groups.killed.empty());
  EXPECT_EQ(core.runCount(), 1u);
  EXPECT_FALSE(core.registered(":1.3"));
}

TEST_F(GuardCoreTest, RegistrationsAreCappedPerSessionAndThoseOfAnEndedSessionAreDropped) {
  // All of these come from the same process, 100, under different bus names: the cap counts
  // registered names, not processes.
  for (std::size_t i = 0; i < kClientsPerSession; ++i) {
    EXPECT_FALSE(registerAs(":1." + std::to_string(10 + i), kPatron, 100));
  }
  EXPECT_TRUE(registerAs(":1.99", kPatron, 100).has_value());
  // Another session of the same account is not held back by the first's.
  logind.sessions["c3"] = logind.sessions["c1"];
  logind.processSessions[300] = "c3";
  EXPECT_FALSE(registerAs(":1.100", kPatron, 300));
  // The first session ends; what its processes left registered goes with
  // it, and the same account's next session registers freely.
  ASSERT_FALSE(core.runStarted(":1.10", 1, 150));
  // Removed from logind before the guard is told. The run's group is killed, but no lock follows,
  // since there is no session left to lock.
  logind.sessions.erase("c1");
  core.sessionRemoved("c1");
  EXPECT_FALSE(core.registered(":1.10"));
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_TRUE(logind.calls.empty());
  // c3 still has its client while c4 fills up to the full cap, so neither the ended session nor
  // the other open one counts against c4.
  logind.sessions["c4"] = logind.sessions["c3"];
  logind.processSessions[400] = "c4";
  for (std::size_t i = 0; i < kClientsPerSession; ++i) {
    EXPECT_FALSE(registerAs(":1." + std::to_string(200 + i), kPatron, 400));
  }
  // A closing session takes none.
  logind.sessions["c3"].state = "closing";
  logind.processSessions[301] = "c3";
  EXPECT_TRUE(registerAs(":1.300", kPatron, 301).has_value());
}

// The accepting side of the edges: the last slot, and the whole cap of
// clients spread over many sessions before the next one is refused.
TEST_F(GuardCoreTest, TheLastSlotAndTheFullCapOfClientsAreAccepted) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  EXPECT_FALSE(core.runStarted(":1.1", kSlots, 150)) << "slot 6";
  EXPECT_EQ(core.runCount(), 1u);
  // Starts at 1 because :1.1 already takes one place of the total. The integer division puts at
  // most kClientsPerSession clients into one session, so the cap per session is not what stops the
  // loop.
  for (std::size_t i = 1; i < kClients; ++i) {
    const auto uid = static_cast<std::uint32_t>(5000 + i / kClientsPerSession);
    const auto pid = static_cast<std::int32_t>(10000 + i);
    const std::string session = "s" + std::to_string(uid);
    logind.sessions[session] = {
        .uid = uid, .type = "x11", .state = "active", .display = ":0", .patron = false};
    logind.processSessions[pid] = session;
    EXPECT_FALSE(registerAs(":2." + std::to_string(i), uid, pid)) << i;
  }
  // A fresh account in a fresh session: just the total over all sessions can refuse this client.
  logind.sessions["late"] = {
      .uid = 9999, .type = "x11", .state = "active", .display = ":0", .patron = false};
  logind.processSessions[99999] = "late";
  EXPECT_TRUE(registerAs(":3.1", 9999, 99999).has_value()) << "the 257th client";
}

// Two runs due at different times: the alarm is set for the sooner, and
// only that run ends when it goes off.
TEST_F(GuardCoreTest, TheSoonerOfTwoDeadlinesEndsItsRunAlone) {
  // This run is adopted first and is group 1; the one of :1.2 becomes group 2 and would end after
  // 310 s.
  guardedWithRun();
  ASSERT_FALSE(registerAs(":1.2", kOther, 200));
  ASSERT_FALSE(core.runStarted(":1.2", 2, 250));
  ASSERT_FALSE(core.runDeadline(":1.2", 2, 300));
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  // Both programs say they are alive every 2 s, as a running Kestrix does;
  // the alarm never waits past the sooner run's end (60 s and the grace).
  const Millis sooner = alarm.time + 70s;
  while (alarm.time < sooner) {
    ASSERT_TRUE(alarm.due.has_value());
    EXPECT_LE(*alarm.due, sooner);
    // Steps of 2 s, with the last cut to land on the end exactly: 35 steps to 70 s. The heartbeats
    // come before wake(), so that neither client is taken for silent and loses its run for that
    // reason.
    alarm.time = std::min(alarm.time + 2s, sooner);
    ASSERT_FALSE(core.alive(":1.1"));
    ASSERT_FALSE(core.alive(":1.2"));
    core.wake();
  }
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(core.runCount(), 1u);
}

// A session locked because its Kestrix is gone ends no run of another
// session.
TEST_F(GuardCoreTest, LockingOneSessionEndsNoRunOfAnother) {
  ASSERT_FALSE(registerAs(":1.2", kOther, 200));
  ASSERT_FALSE(core.setGuarded(":1.2", true));
  ASSERT_FALSE(core.runStarted(":1.2", 1, 250));
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  ASSERT_FALSE(core.setGuarded(":1.1", true));
  core.clientGone(":1.1");
  // Ends the 5 s window of c1. The test relies on this coming before the heartbeat of :1.2 is
  // missed, which would lock c2 instead.
  fireAlarm();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  EXPECT_TRUE(groups.killed.empty());
  EXPECT_EQ(core.runCount(), 1u);
}

TEST_F(GuardCoreTest, AProcessThatEndedWhileLogindWasAskedIsRefused) {
  Caller caller = callerOf(logind, ":1.1", kPatron, 100);
  // Pid, session and facts are all in order, so the answer of stillThere is the one reason left to
  // refuse. Nothing of the client may stay registered after it.
  caller.stillThere = [] { return false; };
  EXPECT_TRUE(core.registerClient(caller).has_value());
  EXPECT_FALSE(core.registered(":1.1"));
}

TEST_F(GuardCoreTest, OnlyTheRealKestrixOfTheSessionRegistersAndEachRefusalNamesItsRule) {
  // Puts the given variables over the real environment, so each row differs from an accepted
  // caller just in what it names.
  const auto with = [](std::map<std::string, std::string> environment) {
    ProcessFacts facts = realKestrix();
    for (auto& [name, value] : environment) facts.environment[name] = value;
    return facts;
  };
  ProcessFacts otherProgram = realKestrix();
  otherProgram.program = "its executable is not /usr/bin/kestrix";
  ProcessFacts traced = realKestrix();
  traced.tracer = 4242;
  ProcessFacts noDisplay = realKestrix();
  noDisplay.environment.erase("DISPLAY");
  // The rule is a piece of text looked for in both the refusal and the log line. An empty
  // LD_PRELOAD is refused as well: being set is what counts, not the value. The same platform
  // "wayland" is refused in an X11 session and taken in a Wayland one, so the check depends on the
  // type of the session.
  const struct {
    const char* what;
    ProcessFacts facts;
    const char* sessionType;
    const char* rule;  // nullptr: taken
  } cases[] = {
      {"the real Kestrix", realKestrix(), "x11", nullptr},
      {"Qt's own platform of X11", with({{"QT_QPA_PLATFORM", "xcb"}}), "x11", nullptr},
      {"another program", otherProgram, "x11", "rule program"},
      {"traced", traced, "x11", "rule traced"},
      {"LD_PRELOAD", with({{"LD_PRELOAD", "/tmp/x.so"}}), "x11", "LD_PRELOAD"},
      {"LD_PRELOAD empty", with({{"LD_PRELOAD", ""}}), "x11", "LD_PRELOAD"},
      {"LD_LIBRARY_PATH", with({{"LD_LIBRARY_PATH", "/tmp"}}), "x11", "LD_LIBRARY_PATH"},
      {"LD_AUDIT", with({{"LD_AUDIT", "/tmp/a.so"}}), "x11", "LD_AUDIT"},
      {"QT_PLUGIN_PATH", with({{"QT_PLUGIN_PATH", "/tmp"}}), "x11", "QT_PLUGIN_PATH"},
      {"QT_QPA_PLATFORM_PLUGIN_PATH", with({{"QT_QPA_PLATFORM_PLUGIN_PATH", "/tmp"}}), "x11",
       "QT_QPA_PLATFORM_PLUGIN_PATH"},
      {"offscreen", with({{"QT_QPA_PLATFORM", "offscreen"}}), "x11", "rule platform"},
      {"Wayland's platform in X11", with({{"QT_QPA_PLATFORM", "wayland"}}), "x11", "rule platform"},
      {"another X display", with({{"DISPLAY", ":1"}}), "x11", "rule display"},
      {"no display", noDisplay, "x11", "rule display"},
      {"another Wayland display", with({{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", ":7"}}),
       "wayland", "rule display"},
      {"Wayland on the session's display", with({{"QT_QPA_PLATFORM", "wayland"}}), "wayland",
       nullptr},
  };
  int pid = 1000;
  for (const auto& row : cases) {
    logind.sessions["c1"].type = row.sessionType;
    // A new name and pid for each row, so that no row can pass or fail because of an earlier
    // registration.
    const std::string name = ":2." + std::to_string(pid);
    const std::size_t linesBefore = log.lines.size();
    const std::optional<std::string> refusal = core.registerClient({.name = name,
                                                                    .uid = kPatron,
                                                                    .pid = pid++,
                                                                    .session = "c1",
                                                                    .facts = row.facts,
                                                                    .stillThere = {}});
    if (row.rule == nullptr) {
      EXPECT_FALSE(refusal) << row.what << ": " << refusal.value_or("");
      // Taken off again, so that accepted rows do not add up towards the session's cap.
      core.clientGone(name);
      continue;
    }
    ASSERT_TRUE(refusal.has_value()) << row.what;
    EXPECT_NE(refusal->find(row.rule), std::string::npos) << row.what << ": " << *refusal;
    ASSERT_EQ(log.lines.size(), linesBefore + 1) << row.what;
    EXPECT_NE(log.lines.back().find(row.rule), std::string::npos) << log.lines.back();
    EXPECT_FALSE(core.registered(name)) << row.what;
  }
}

TEST_F(GuardCoreTest, AFloodOfBadMessagesLogsAFewLinesAMinuteAndCountsTheRest) {
  // The client never registered, so each call is refused and would be worth a line, all within the
  // same instant of the fake clock.
  for (int i = 0; i < 10000; ++i) core.runEnded(":1.9", 1);
  EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(kLogLinesPerMinute));
  // The log's minute is a minute: 59 s on, still no new line.
  alarm.time += 59s;
  core.runEnded(":1.9", 1);
  EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(kLogLinesPerMinute));
  alarm.time += 2s;
  core.runEnded(":1.9", 1);
  // Now 61 s after the first line a new minute begins. Two lines are added: the count of what was
  // left out, then the new refusal.
  ASSERT_EQ(log.lines.size(), static_cast<std::size_t>(kLogLinesPerMinute) + 2);
  // 10000 refusals at the start and one at 59 s make 10001, of which the first kLogLinesPerMinute
  // were written.
  EXPECT_EQ(log.lines[kLogLinesPerMinute],
            std::to_string(10001 - kLogLinesPerMinute) + " more lines were left out of the log");
}

TEST_F(GuardCoreTest, AGuardedKestrixGoneWithoutComingBackEndsItsRunAndLocksTheSession) {
  guardedWithRun();
  EXPECT_EQ(alarm.due, alarm.time + kHeartbeatMissed);  // only its heartbeat is due
  // Two things happen at different times: the run's group is killed at once, while the lock waits
  // out the restart window of 5 s.
  core.clientGone(":1.1");
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(alarm.due, alarm.time + 5s);
  EXPECT_TRUE(logind.calls.empty());
  fireAlarm();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  // After the lock no alarm remains, so the same loss is not acted on twice.
  EXPECT_FALSE(alarm.due);
}

TEST_F(GuardCoreTest, TheAdministratorMayChooseToTerminateTheSession) {
  Settings terminate = settings;
  terminate.terminate = true;
  // A second core on the same doubles. The fixture's own core has no clients in this test and so
  // adds nothing to the recorded calls.
  GuardCore terminating(terminate, logind, groups, alarm, log);
  ASSERT_FALSE(terminating.registerClient(callerOf(logind, ":1.1", kPatron, 100)));
  // Showing the lockout is enough to make a later loss count; setGuarded is not called here.
  ASSERT_FALSE(terminating.setLockout(":1.1", true));
  terminating.clientGone(":1.1");
  alarm.time = *alarm.due;
  terminating.wake();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"terminate c1"});
}

// The session is acted on in the first row alone: the client was guarded, did not announce its
// exit, nobody came back, and the session is still active. Each other row changes one of these
// conditions and expects no call.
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
    // Fresh copies for each row, so that an alarm or a changed session of one row does not reach
    // the next.
    FakeLogind rowLogind = logind;
    FakeGroups rowGroups = groups;
    FakeAlarm rowAlarm;
    GuardCore rowCore(settings, rowLogind, rowGroups, rowAlarm, log);
    ASSERT_FALSE(rowCore.registerClient(callerOf(rowLogind, ":1.1", kPatron, 100)));
    rowCore.setGuarded(":1.1", row.guarded);
    if (row.regularExit) rowCore.regularExit(":1.1");
    rowCore.clientGone(":1.1");
    if (row.comesBack) {
      // 4 s is still inside the window of 5 s. The client that returns is not guarded and has no
      // run, so it owes no heartbeat and no alarm is left at the end.
      rowAlarm.time += 4s;
      ASSERT_FALSE(rowCore.registerClient(callerOf(rowLogind, ":1.2", kPatron, 101)));
    }
    if (row.sessionState == nullptr) {
      rowLogind.sessions.erase("c1");
    } else {
      rowLogind.sessions["c1"].state = row.sessionState;
    }
    // In the row that uses it logind still lists the session as active, so the signal alone must
    // close the window.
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
  // A deadline reported again replaces the first.
  alarm.time += 30s;
  // The clock jumped 30 s with no wake() in between, so the beat arrives before the silence is
  // judged. The first deadline would have ended the run 70 s after the start; the second report
  // moves that to 100 s.
  ASSERT_FALSE(core.alive(":1.1"));
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  const Millis due = alarm.time + 70s;
  // Kestrix answers, but its run's time is not ended by it.
  while (alarm.time + 2s < due) {
    // The loop stops 2 s before the end with a beat just given. The next alarm is therefore the
    // end of the run and not a missed heartbeat.
    alarm.time += 2s;
    ASSERT_FALSE(core.alive(":1.1"));
    core.wake();
  }
  EXPECT_TRUE(groups.killed.empty());
  EXPECT_EQ(alarm.due, due);
  fireAlarm();
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(core.runCount(), 0u);
  EXPECT_TRUE(logind.calls.empty());  // Kestrix answers: its own lockout comes
}

TEST_F(GuardCoreTest, ARunPastItsDeadlineWhoseKestrixMissedABeatLocksTheSession) {
  Settings noGrace = settings;
  // Without grace the run ends 4 s after the report, which is sooner than a heartbeat counts as
  // missed.
  noGrace.grace = 0s;
  GuardCore strict(noGrace, logind, groups, alarm, log);
  ASSERT_FALSE(strict.registerClient(callerOf(logind, ":1.1", kPatron, 100)));
  ASSERT_FALSE(strict.setGuarded(":1.1", true));
  ASSERT_FALSE(strict.runStarted(":1.1", 1, 150));
  ASSERT_FALSE(strict.runDeadline(":1.1", 1, 4));
  // Stopped right after its last beat: at the deadline it has been silent
  // 4 s, not yet long enough to be gone, but the lockout it would have
  // shown does not come.
  alarm.time += 4s;
  strict.wake();
  // The run ends as in the test before, but here the session is locked as well. The client stays
  // registered, because its silence is not yet long enough for it to count as gone.
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  EXPECT_TRUE(strict.registered(":1.1"));
}

TEST_F(GuardCoreTest, AKestrixThatStopsAnsweringIsGoneItsRunsEndAndTheSessionIsLocked) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 600));
  alarm.time += 5s;
  ASSERT_FALSE(core.alive(":1.1"));
  core.wake();
  EXPECT_TRUE(logind.calls.empty());
  // Stopped (kill -STOP): still connected, but silent.
  fireAlarm();
  // Silence is measured from the last beat, given at 5 s, not from registration. The run's own
  // end, 610 s after the start, is still far off, so it is the silence that ends the run.
  EXPECT_EQ(alarm.time, Millis(1000000) + 5s + kHeartbeatMissed);
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  EXPECT_FALSE(core.registered(":1.1"));
  // Continued, it is refused until it registers again.
  EXPECT_TRUE(core.alive(":1.1").has_value());
  // A Kestrix that is not guarded and holds nothing need not answer.
  ASSERT_FALSE(registerAs(":1.2", kPatron, 101));
  EXPECT_FALSE(alarm.due);
}

TEST_F(GuardCoreTest, AfterTheLockoutOnlyTheLockoutShownAgainClosesTheWindow) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  ASSERT_FALSE(core.setLockout(":1.1", true));
  core.clientGone(":1.1");
  // A program that registers but never shows the lockout (the account's
  // own, freed) does not close it.
  ASSERT_FALSE(registerAs(":1.2", kPatron, 101));
  // :1.2 has registered, but the client that went away was showing the lockout, and a plain
  // registration is not enough to replace that.
  EXPECT_TRUE(core.windowOpen("c1"));
  fireAlarm();
  EXPECT_EQ(logind.calls, std::vector<std::string>{"lock c1"});
  // One that shows it does.
  logind.calls.clear();
  // The second round: :1.2 shows the lockout and goes, which opens a new window, and :1.3 shows it
  // in turn, which closes that one.
  ASSERT_FALSE(core.setLockout(":1.2", true));
  core.clientGone(":1.2");
  ASSERT_FALSE(registerAs(":1.3", kPatron, 100));
  ASSERT_FALSE(core.setLockout(":1.3", true));
  EXPECT_FALSE(core.windowOpen("c1"));
  alarm.time += 60s;
  // Reported before wake(), so that 60 s of silence cannot be a reason to lock.
  ASSERT_FALSE(core.alive(":1.3"));
  core.wake();
  EXPECT_TRUE(logind.calls.empty());
}

TEST_F(GuardCoreTest, EveryPatronSessionMustHaveItsKestrix) {
  const struct {
    const char* what;
    bool patron;
    const char* state;
    bool registers;
    bool terminate;
    std::vector<std::string> calls;
  } cases[] = {
      {"patron, Kestrix never starts", true, "active", false, false, {"lock c1"}},
      {"patron, Kestrix never starts, terminate", true, "active", false, true, {"terminate c1"}},
      {"patron, Kestrix registers in time", true, "active", true, false, {}},
      {"patron, session closing", true, "closing", false, false, {}},
      {"not a patron", false, "active", false, false, {}},
  };
  for (const auto& row : cases) {
    FakeLogind rowLogind = logind;
    rowLogind.sessions["c1"].patron = row.patron;
    rowLogind.sessions["c1"].state = row.state;
    FakeAlarm rowAlarm;
    Settings rowSettings = settings;
    rowSettings.registerWithin = 20s;
    rowSettings.terminate = row.terminate;
    GuardCore rowCore(rowSettings, rowLogind, groups, rowAlarm, log);
    // Starts the wait of 20 s for a registration. At 19 s no row may have led to a call yet.
    rowCore.sessionKnown("c1");
    rowAlarm.time += 19s;
    rowCore.wake();
    EXPECT_TRUE(rowLogind.calls.empty()) << row.what;
    if (row.registers) {
      ASSERT_FALSE(rowCore.registerClient(callerOf(rowLogind, ":1.1", kPatron, 100))) << row.what;
      ASSERT_FALSE(rowCore.setGuarded(":1.1", true));
      // A patron's Kestrix is never let off.
      EXPECT_TRUE(rowCore.setGuarded(":1.1", false).has_value()) << row.what;
    }
    // Ten steps of 2 s go from 19 s to 39 s, well past the limit. The expected lists hold at most
    // one call, so the guard must not lock again at the later wakes.
    for (int i = 0; i < 10; ++i) {
      rowAlarm.time += 2s;
      if (row.registers) {
        ASSERT_FALSE(rowCore.alive(":1.1"));
      }
      rowCore.wake();
    }
    EXPECT_EQ(rowLogind.calls, row.calls) << row.what;
  }
}

TEST_F(GuardCoreTest, ARunWhoseTimeDoesNotEndItHasNoDeadline) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  // -1 takes back the deadline just set, and the alarm falls back to the heartbeat. A value above
  // kLongestDeadline is likewise taken without a refusal and sets no deadline.
  ASSERT_FALSE(core.runDeadline(":1.1", 1, -1));
  EXPECT_EQ(alarm.due, alarm.time + kHeartbeatMissed);
  ASSERT_FALSE(core.runDeadline(":1.1", 1, kLongestDeadline + 1));
  EXPECT_EQ(alarm.due, alarm.time + kHeartbeatMissed);
}

TEST_F(GuardCoreTest, TheEndOfARunEndsWhatIsLeftOfItAndItsDeadline) {
  guardedWithRun();
  ASSERT_FALSE(core.runDeadline(":1.1", 1, 60));
  ASSERT_FALSE(core.runEnded(":1.1", 1));
  // The group is killed even though the client itself reported the end, so that processes left
  // over from the run do not go on.
  EXPECT_EQ(groups.killed, std::vector<int>{1});
  EXPECT_EQ(alarm.due, alarm.time + kHeartbeatMissed);
  // A new run of the same slot: a new group; a second start ends the first.
  ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  // The slot is still taken by group 2, which is killed to make room for group 3. The count stays
  // at one run.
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
    GuardCore rowCore(settings, rowLogind, groups, alarm, log);
    ASSERT_FALSE(rowCore.registerClient(callerOf(rowLogind, ":1.1", kPatron, 100)));
    // Set after registration, since a session that is already closing would not be let in at all.
    rowLogind.sessions["c1"].state = row.state;
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));  // still shown: once
    EXPECT_EQ(rowLogind.calls, row.calls) << row.type << " " << row.state;
  }
}

TEST(GuardSettings, KeysAreReadAndBadLinesKeepTheirDefaults) {
  std::vector<std::string> problems;
  // Covers the accepted layout: a comment, a section heading, and blanks around the equals sign or
  // none.
  const Settings read = parseSettings(
      "# the guard\n[Guard]\nRestartWindowSeconds = 8\nGraceSeconds=2\nOnKestrixEnd = terminate\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.restartWindow, 8s);
  EXPECT_EQ(read.grace, 2s);
  EXPECT_TRUE(read.terminate);

  // The documented maxima, and a comment in either form.
  problems.clear();
  const Settings most =
      parseSettings("; the most\n[Guard]\nRestartWindowSeconds=60\nGraceSeconds=3600\n", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(most.restartWindow, 60s);
  EXPECT_EQ(most.grace, 3600s);

  problems.clear();
  // Six faulty lines give six problems: a zero, a number over the maximum, an unknown choice, an
  // unknown key, a line without an equals sign, and digits followed by a letter. The last line has
  // no line break and is read all the same.
  const Settings bad = parseSettings(
      "RestartWindowSeconds = 0\nGraceSeconds = 99999\nOnKestrixEnd = reboot\nColour = red\n"
      "no equals sign\nGraceSeconds = 5x",
      problems);
  EXPECT_EQ(problems.size(), 6u);
  // Compared with a default-made Settings rather than with numbers, so a changed default does not
  // break the test.
  EXPECT_EQ(bad.restartWindow, Settings{}.restartWindow);
  EXPECT_EQ(bad.grace, Settings{}.grace);
  EXPECT_FALSE(bad.terminate);
}

TEST(GuardSettings, ProgramAndPatronKeys) {
  std::vector<std::string> problems;
  const Settings read = parseSettings(
      "Program = /opt/kestrix/bin/kestrix\nPatronUsers = patron, @library-patrons\n"
      "RegisterWithinSeconds = 45\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.program, "/opt/kestrix/bin/kestrix");
  EXPECT_EQ(read.patrons.users, std::set<std::string>{"patron"});
  EXPECT_EQ(read.patrons.groups, std::set<std::string>{"library-patrons"});
  EXPECT_EQ(read.registerWithin, 45s);

  problems.clear();
  // A relative path, a number over the limit and a path with ".." in it are reported one by one,
  // and the defaults stay in place.
  const Settings bad = parseSettings(
      "Program = kestrix\nRegisterWithinSeconds = 301\nProgram = /a/../b\n", problems);
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_EQ(bad.program, Settings{}.program);
  EXPECT_EQ(bad.registerWithin, Settings{}.registerWithin);
}

TEST(PatronUsers, NamesAndGroupsAreReadAndMatched) {
  std::vector<std::string> problems;
  // Four entries are reported: "@" without a name, "bad name" with a blank, "@x;y", and the empty
  // one between two commas. The good entries around them are kept. An entirely empty text, tried
  // at the end, is no problem and gives an empty list.
  const PatronUsers patrons =
      parsePatronUsers(" guest1 ,guest2,@patrons, @ , bad name, @x;y, ,guest$", problems);
  EXPECT_EQ(patrons.users, (std::set<std::string>{"guest1", "guest2", "guest$"}));
  EXPECT_EQ(patrons.groups, std::set<std::string>{"patrons"});
  EXPECT_EQ(problems.size(), 4u);
  // Users and groups are matched apart: being in a group called "guest1" does not make a patron,
  // though a user of that name is one. Group names must match whole, so "patron" does not count
  // for "patrons".
  const struct {
    const char* user;
    std::vector<std::string> groups;
    bool patron;
  } cases[] = {
      {"guest1", {}, true},
      {"staff", {"staff", "patrons"}, true},
      {"staff", {"staff", "patron"}, false},
      {"guest", {"guest1"}, false},
      {"", {}, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(isPatron(patrons, row.user, row.groups), row.patron) << row.user;
  }
  problems.clear();
  EXPECT_TRUE(parsePatronUsers("", problems).empty());
  EXPECT_TRUE(problems.empty());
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
  // The list of patrons alone accounts for four of the six problems; "ok" is the one entry kept.
  // The other two are the relative path and the unknown choice.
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
  // Ends the session at once, with no window or alarm in between, and the run's group goes with
  // it.
  ASSERT_FALSE(core.nextPatron(":1.1"));
  EXPECT_EQ(logind.calls, std::vector<std::string>{"terminate c1"});
  EXPECT_EQ(groups.live.size(), 0u);
}

TEST_F(GuardCoreTest, OnTimeUpNextPatronEndsAPatronsSessionWhenItsTimeIsUp) {
  const struct {
    bool patron;
    bool nextPatron;
    bool afterRun;  // the lockout follows a run's end, as when time is up
    std::vector<std::string> calls;
  } cases[] = {
      {true, true, true, {"terminate c1"}},
      {true, false, true, {"lock c1"}},  // the lockout (a Wayland session is locked)
      {false, true, true, {"lock c1"}},  // not a patron's: the lockout
      {true, true, false, {"lock c1"}},  // the lockout at the start is no time up
  };
  for (const auto& row : cases) {
    FakeLogind rowLogind = logind;
    // A Wayland session is used because there a plain lockout shows up as a "lock" call. That
    // makes the two outcomes, terminate and lock, easy to tell apart.
    rowLogind.sessions["c1"] = {
        .uid = kPatron, .type = "wayland", .state = "active", .display = "", .patron = row.patron};
    Settings chosen = settings;
    chosen.nextPatronOnTimeUp = row.nextPatron;
    FakeGroups rowGroups = groups;
    GuardCore rowCore(chosen, rowLogind, rowGroups, alarm, log);
    ASSERT_FALSE(rowCore.registerClient(callerOf(rowLogind, ":1.1", kPatron, 100)));
    if (row.afterRun) {
      ASSERT_FALSE(rowCore.runStarted(":1.1", 1, 150));
      // A run has to end before the lockout for it to count as time being up; the last row leaves
      // this out and gets a plain lock.
      ASSERT_FALSE(rowCore.runEnded(":1.1", 1));
    }
    ASSERT_FALSE(rowCore.setLockout(":1.1", true));
    EXPECT_EQ(rowLogind.calls, row.calls)
        << row.patron << " " << row.nextPatron << " " << row.afterRun;
  }
}

// ---- the administrator's password: the back-off per session -----------------

TEST(BackOffSchedule, DoublesUpToAMinute) {
  // The wait is two to the power of failures minus one, in seconds: the third failure gives 4 s.
  // The seventh would give 64 s and is held at 60 s. The entry for 1000 failures makes sure that
  // the doubling does not overflow.
  const std::vector<std::pair<int, long long>> table{
      {0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 32}, {7, 60}, {9, 60}, {1000, 60}};
  for (const auto& [failures, seconds] : table) {
    EXPECT_EQ(backOffAfter(failures), Millis(seconds * 1000)) << failures;
  }
}

// Ten failures with the session's Kestrix killed and started again between
// each: the count is the session's, each check waits its turn, a check while
// another runs or before Register is refused, and a right password then
// starts the count again.
TEST_F(GuardCoreTest, FailedChecksAreSlowedPerSessionAcrossKestrixRestarts) {
  for (int failure = 1; failure <= 10; ++failure) {
    const std::string name = ":1." + std::to_string(failure);
    ASSERT_FALSE(registerAs(name, kPatron, 100));
    ASSERT_FALSE(core.credentialCheckStarts(name)) << failure;
    // The check just started has no result yet, so a second one is refused until credentialChecked
    // reports for the first.
    EXPECT_TRUE(core.credentialCheckStarts(name));  // one at a time per session
    core.credentialChecked(name, "admin", false);
    const Millis wait = backOffAfter(failure);
    EXPECT_NE(log.lines.back().find("administrator login failed in session c1"), std::string::npos);
    EXPECT_NE(log.lines.back().find("failure " + std::to_string(failure) + " in a row"),
              std::string::npos);
    core.clientGone(name);  // Kestrix killed
    const std::string next = name + "x";
    ASSERT_FALSE(registerAs(next, kPatron, 100));
    // One millisecond before the wait is over the check is still refused. After the third failure
    // that is 3999 ms; one more millisecond and the start of the next round is accepted.
    alarm.time += wait - 1ms;
    const std::optional<std::string> early = core.credentialCheckStarts(next);
    ASSERT_TRUE(early) << failure;
    EXPECT_NE(early->find("too many failed logins"), std::string::npos);
    alarm.time += 1ms;
    core.clientGone(next);
  }
  // Another session is not slowed by c1's failures.
  ASSERT_FALSE(registerAs(":2.1", kOther, 200));
  EXPECT_FALSE(core.credentialCheckStarts(":2.1"));
  core.credentialChecked(":2.1", "admin", true);
  EXPECT_NE(log.lines.back().find("administrator login accepted in session c2"), std::string::npos);
  // The right password in c1, once its turn has come; then no wait.
  ASSERT_FALSE(registerAs(":1.20", kPatron, 101));
  // The wait of 60 s after the tenth failure has already passed in the last round of the loop.
  ASSERT_FALSE(core.credentialCheckStarts(":1.20"));
  core.credentialChecked(":1.20", "admin", true);
  EXPECT_NE(log.lines.back().find("accepted in session c1"), std::string::npos);
  EXPECT_FALSE(core.credentialCheckStarts(":1.20"));
  // The line break and the escape character each become a question mark in the log, so the name
  // typed cannot start a line of its own. "failure 1" shows that the accepted login before it set
  // the count back.
  core.credentialChecked(":1.20", "admin\n\x1b[2J", false);
  EXPECT_NE(log.lines.back().find("(user \"admin??[2J\"), failure 1 in a row"), std::string::npos);
  EXPECT_TRUE(core.credentialCheckStarts(":9.9"));  // never registered
}

// What the bus answers needs: a check not taken only for now says how long
// to wait (the back-off's rest, or a moment while another check of the
// session runs); one never taken (no registration) says nothing of waiting;
// a check that could not be made (no usable credentials' file) is no failure.
TEST_F(GuardCoreTest, ACheckNotTakenNowSaysHowLongToWait) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  Millis wait{0};
  ASSERT_FALSE(core.credentialCheckStarts(":1.1", &wait));
  EXPECT_TRUE(core.credentialCheckStarts(":1.1", &wait));
  // While another check runs the end is not known, so the wait told is a fixed second.
  EXPECT_EQ(wait, Millis(1000));
  // Ends the running check without a result. The next one may start straight away, since no
  // failure was counted.
  core.credentialCheckAbandoned(":1.1", "there are no system credentials");
  EXPECT_NE(log.lines.back().find("not checked: there are no system credentials"),
            std::string::npos);
  wait = Millis(0);
  ASSERT_FALSE(core.credentialCheckStarts(":1.1", &wait));  // no failure counted
  core.credentialChecked(":1.1", "warden", false, "nobody (uid 65534)");
  EXPECT_NE(log.lines.back().find("(user \"warden\", account nobody (uid 65534)), failure 1"),
            std::string::npos)
      << log.lines.back();
  alarm.time += 400ms;
  EXPECT_TRUE(core.credentialCheckStarts(":1.1", &wait));
  // The first failure costs 1000 ms, of which 400 have passed.
  EXPECT_EQ(wait, Millis(600));
  wait = Millis(0);
  EXPECT_TRUE(core.credentialCheckStarts(":7.7", &wait));
  // The value set just before the call is left as it was, so a caller can tell this refusal from
  // one that is worth trying again.
  EXPECT_EQ(wait, Millis(0));
}

// A removed session's back-off goes with it; a check that ends after its
// session was removed changes nothing.
TEST_F(GuardCoreTest, RemovedSessionDropsItsBackOff) {
  ASSERT_FALSE(registerAs(":1.1", kPatron, 100));
  ASSERT_FALSE(core.credentialCheckStarts(":1.1"));
  core.sessionRemoved("c1");
  // This result comes late: the client went with its session. Had it been counted, or had the
  // check still been marked as running, the new client below would be refused.
  core.credentialChecked(":1.1", "admin", false);
  ASSERT_FALSE(registerAs(":1.2", kPatron, 100));
  EXPECT_FALSE(core.credentialCheckStarts(":1.2"));
}

// A run's program title comes from the patron's settings: the guard keeps
// display text of it, never more than kTitleCharacters characters.
TEST(DisplayText, KeepsOneLineOfValidTextOfBoundedLength) {
  const std::string wide(300, 'w');
  // Each emoji is four bytes but one character, so 250 of them must be cut to 200 whole ones, with
  // no sequence split at the end.
  std::string emoji;
  for (int i = 0; i < 250; ++i) emoji += "\xF0\x9F\x98\x80";  // U+1F600
  std::string emojiKept;
  for (int i = 0; i < 200; ++i) emojiKept += "\xF0\x9F\x98\x80";
  // Control characters are dropped, while bytes that are not valid UTF-8 are replaced one by one
  // with U+FFFD, so a cut sequence of two bytes gives two of them. Some literals are split because
  // a hex escape takes in all hex digits after it: "\x7f" followed directly by "b" would be read
  // as one number. The row with a NUL gives its length, as the text would otherwise end there.
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } rows[] = {
      {"plain", "Web browser", "Web browser"},
      {"markup stays text", "<b>Atlas</b> & \"maps\"", "<b>Atlas</b> & \"maps\""},
      {"accents and CJK", "Caf\xC3\xA9 \xE5\x9C\xB0\xE5\x9B\xB3",
       "Caf\xC3\xA9 \xE5\x9C\xB0\xE5\x9B\xB3"},
      {"line breaks and escapes go", "Web\r\nbrowser\x1b[31m\t!", "Webbrowser[31m!"},
      {"NUL goes", std::string("a\0b", 3), "ab"},
      {"DEL and C1 go",
       "a\x7f"
       "b\xC2\x85"
       "c\xC2\x9B"
       "d",
       "abcd"},
      {"blanks trimmed", "  Atlas  ", "Atlas"},
      {"only controls", "\n\r\t", ""},
      {"a stray byte",
       "a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a cut sequence", "a\xE5\x9C", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong NUL",
       "a\xC0\x80"
       "b",
       "a\xEF\xBF\xBD\xEF\xBF\xBD"
       "b"},
      {"a surrogate", "a\xED\xA0\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"too long", wide, std::string(kTitleCharacters, 'w')},
      {"characters, not bytes", emoji, emojiKept},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(displayText(row.text, kTitleCharacters), row.shown) << row.what;
  }
}

TEST_F(GuardCoreTest, ARunsTitleIsKeptCleanedAndEachChangeIsTold) {
  int changes = 0;
  core.onChange([&changes] { ++changes; });
  guardedWithRun();
  ASSERT_FALSE(core.runStarted(":1.1", 2, 150));
  // Registration, guarding and the two runs have been reported as changes by now; counting starts
  // anew for the titles.
  changes = 0;
  ASSERT_FALSE(core.runTitle(":1.1", 1, "Web\nbrowser\x07 <i>kiosk</i>"));
  EXPECT_EQ(changes, 1);
  // The comparison is made on the cleaned text: this title differs just in a control character
  // that is dropped, so it is no change and nobody is told.
  ASSERT_FALSE(core.runTitle(":1.1", 1, "Web\nbrowser <i>kiosk</i>"));  // the same once cleaned
  EXPECT_EQ(changes, 1);
  const Snapshot held = core.snapshot();
  ASSERT_EQ(held.clients.size(), 1u);
  EXPECT_EQ(held.clients[0].runs.at(1).title, "Webbrowser <i>kiosk</i>");
  EXPECT_EQ(held.clients[0].runs.at(2).title, "") << "each run has its own title";
  // A new run of the slot starts without the last one's title.
  ASSERT_FALSE(core.runEnded(":1.1", 1));
  ASSERT_FALSE(core.runStarted(":1.1", 1, 150));
  // Slot 1 is in use again, but by another run, so the title has to be empty until that run
  // reports its own.
  EXPECT_EQ(core.snapshot().clients[0].runs.at(1).title, "");
}

}  // namespace
}  // namespace kestrix::guard
