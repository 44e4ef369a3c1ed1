// The program under its supervisor (the test executable's "guarded-kestrix"
// helper runs it as main() does): ended from outside or crashed while the
// workstation is guarded it comes back on the lockout screen, its watched
// program gone; "exit timer" ends it for good.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <cstdio>

#include "model/slots.h"
#include "platform/linux/settings/ini_settings.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

// One line of the instances file: the pid of a started program and whether it came up on the
// lockout screen.
struct Instance {
  pid_t pid = 0;
  bool lockout = false;
};

// A test calls settings() first and startGuarded() after it, then follows the program through the
// instances file, which gains a line for every start.
class TaskProtection : public ::testing::Test {
 protected:
  TempHome home;
  QProcess guarded;
  // This path and the next are built from home, so home has to stay declared above them.
  QString instancesFile = home.file("instances");
  QString programPidFile = home.file("program.pid");

  // Does nothing after a test that saw the supervisor end. It matters when a failed ASSERT leaves
  // a test early with processes still running.
  void TearDown() override {
    if (guarded.state() != QProcess::NotRunning) {
      // The supervisor first, so that it starts nothing more.
      ::kill(static_cast<pid_t>(guarded.processId()), SIGKILL);
      // The list is read only once the supervisor is gone, so no instance can be started by it
      // after the reading.
      guarded.waitForFinished();
      for (const Instance& instance : instances()) ::kill(instance.pid, SIGKILL);
    }
  }

  // NT security as saved, and slot I offering a program that ignores TERM.
  void settings(bool nt) {
    linux_platform::IniSettingsStore store;
    store.write("ControlSettings", "chkNTValue", nt ? "1" : "0");
    // The script writes its own pid ($$) and then loops. An ignored TERM is inherited by each
    // sleep as well, so TERM ends neither the loop nor the sleep inside it.
    const QString program =
        writeScript(home.file("stubborn.sh"), "trap '' TERM; echo $$ > " + quoted(programPidFile) +
                                                  "; while :; do sleep 1; done");
    // One hour (01:00:00), far longer than the test, so the run does not end by running out of
    // time.
    store.write("TextSettings", "txtHoursText", "01");
    store.write("TextSettings", "txtMinutesText", "00");
    store.write("TextSettings", "txtSecondsText", "00");
    store.write("TextSettings", "txtProgramText", quoted(program).toStdString());
    store.write("TextSettings", "txtTitleText", "Stubborn");
    store.write("ControlSettings", "chkStartProgramValue", "1");
    test_tables::completeSavedWindows(store);
    // The program is another process and sees only what is on disk, so the save has to succeed
    // before it starts.
    ASSERT_TRUE(store.flush());
  }

  void startGuarded() {
    guarded.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    guarded.start(selfPath(),
                  {QStringLiteral("--helper"), QStringLiteral("guarded-kestrix"), instancesFile});
    ASSERT_TRUE(guarded.waitForStarted());
  }

  // Reads the file anew on each call, so a polling caller sees new lines. A line without exactly
  // two words is passed over: "4711 1" gives pid 4711 on the lockout screen, "4711" alone gives
  // nothing.
  std::vector<Instance> instances() {
    std::vector<Instance> found;
    for (const QString& line : readText(instancesFile).split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList words = line.split(u' ');
      if (words.size() != 2) continue;
      found.push_back({static_cast<pid_t>(words[0].toInt()), words[1] == QStringLiteral("1")});
    }
    return found;
  }

  // The instance number `count` (from 1), once it has started.
  std::optional<Instance> waitForInstance(std::size_t count) {
    QElapsedTimer clock;
    clock.start();
    if (!waitUntil([&] { return instances().size() >= count; })) return std::nullopt;
    std::printf("instance %zu after %lld ms\n", count, static_cast<long long>(clock.elapsed()));
    // Lines are counted from 1 and the vector from 0: for a count of 2 this is the element at
    // index 1.
    return instances()[count - 1];
  }
};

// Each case ends the instance that the case before it brought up, so the cases form one chain. The
// count of instances is 1 before the loop and 6 after the five cases.
TEST_F(TaskProtection, WithNTSecurityEveryEndButExitTimerComesBackOnTheLockoutScreen) {
  settings(true);
  startGuarded();
  const auto first = waitForInstance(1);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->lockout) << "NT security begins with the lockout screen";
  const auto program = waitForPidFile(programPidFile);
  ASSERT_TRUE(program.has_value()) << "slot I's program did not start";
  // One supervisor has to outlive all the cases, so its pid is taken once, while current moves on
  // to each new instance.
  const auto supervisor = static_cast<pid_t>(guarded.processId());

  struct Case {
    const char* name;
    bool toSupervisor;
    int signal;
  };
  const Case cases[] = {{"TERM to the supervisor (hands it on)", true, SIGTERM},
                        {"TERM to the program itself", false, SIGTERM},
                        {"INT", false, SIGINT},
                        {"KILL", false, SIGKILL},
                        {"QUIT (a crash)", false, SIGQUIT}};
  Instance current = *first;
  std::size_t count = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::kill(c.toSupervisor ? supervisor : current.pid, c.signal);
    const auto next = waitForInstance(++count);
    ASSERT_TRUE(next.has_value()) << "not started again";
    EXPECT_NE(next->pid, current.pid);
    EXPECT_TRUE(next->lockout);
    EXPECT_TRUE(waitUntil([&] { return processGone(current.pid); }));
    // The count is 2 only in the first case. The pid in program was read under the first instance,
    // so its end is checked here and not again.
    if (count == 2) {
      // The first end took the run with it, even though the program ignores TERM.
      EXPECT_TRUE(waitUntil([&] { return processGone(*program); }));
    }
    current = *next;
  }

  // "exit timer" ends the program and its supervisor.
  guarded.write("exit\n");
  ASSERT_TRUE(guarded.waitForFinished(30000));
  EXPECT_EQ(guarded.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(guarded.exitCode(), 0);
  EXPECT_TRUE(processGone(current.pid));
  // The list has not grown since the last case: nothing was started again after the exit.
  EXPECT_EQ(instances().size(), count);
}

TEST_F(TaskProtection, WithoutNTSecurityAnEndIsAnEnd) {
  settings(false);
  struct Case {
    const char* name;
    int signal;
    bool toSupervisor;
    int code;
  };
  // A TERM counts as a normal end and gives 0, whichever process receives it. A KILL of the
  // program shows in the supervisor's own code as 128 + 9 = 137.
  for (const Case& c : {Case{"TERM to the supervisor", SIGTERM, true, 0},
                        Case{"TERM to the program", SIGTERM, false, 0},
                        Case{"KILL to the program", SIGKILL, false, 128 + SIGKILL}}) {
    SCOPED_TRACE(c.name);
    // Without this the line of the previous case would satisfy waitForInstance(1) at once, with
    // the pid of a process already gone.
    QFile::remove(instancesFile);
    startGuarded();
    const auto first = waitForInstance(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->lockout);
    ::kill(c.toSupervisor ? static_cast<pid_t>(guarded.processId()) : first->pid, c.signal);
    ASSERT_TRUE(guarded.waitForFinished(30000));
    EXPECT_EQ(guarded.exitCode(), c.code);
    EXPECT_EQ(instances().size(), 1U);
  }
}

}  // namespace
}  // namespace kestrix::linux_test
