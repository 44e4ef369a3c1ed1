#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include "platform/linux/processes/process_groups.h"
#include "platform/linux/processes/process_table.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::ProcessGroups;
using linux_platform::ProcessTable;

pid_t parentOf(pid_t pid) {
  return ProcessTable::read().find(pid).parent;
}
// This process's children started in clock tick `since` or later: what a
// run started at `since` may have left here.
std::vector<pid_t> childrenSince(unsigned long long since) {
  std::vector<pid_t> found;
  for (const auto& child : ProcessTable::read().childrenOf(::getpid())) {
    if (child.startTime >= since) found.push_back(child.pid);
  }
  return found;
}
unsigned long long startTimeOf(pid_t pid) {
  return ProcessTable::read().find(pid).startTime;
}
// Clock ticks since boot, as /proc counts a process's start.
unsigned long long ticksNow() {
  const QStringList uptime = readText(QStringLiteral("/proc/uptime")).split(u' ');
  return static_cast<unsigned long long>(uptime.value(0).toDouble() *
                                         static_cast<double>(::sysconf(_SC_CLK_TCK)));
}

// One test program and what its exit brought.
class ProcessGroupsTest : public ::testing::Test {
 protected:
  TempHome home;
  ProcessGroups processes{500ms};  // a short grace keeps the tests quick

  struct Exit {
    int calls = 0;
    int code = -1;
    bool onUiThread = false;
  };

  platform::LaunchResult launch(const QString& commandLine, Exit& exit) {
    return processes.launch(commandLine.toStdString(), [&exit](int code) {
      ++exit.calls;
      exit.code = code;
      exit.onUiThread = QThread::currentThread() == qApp->thread();
    });
  }
  QString script(const QString& name, const QString& body) {
    return writeScript(home.file(name), body);
  }
};

TEST_F(ProcessGroupsTest, ReportsTheExitCodeOnceOnTheUserInterfaceThread) {
  const struct {
    const char* body;
    int code;
  } cases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"exit 42", 42},
      {"kill -KILL $$", 128 + SIGKILL},
      {"kill -TERM $$", 128 + SIGTERM},
  };
  for (const auto& c : cases) {
    Exit exit;
    const auto launched = launch(quoted(script("exit.sh", c.body)), exit);
    ASSERT_TRUE(launched.started) << launched.error;
    EXPECT_GT(launched.pid, 1);
    EXPECT_TRUE(launched.error.empty());
    ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; })) << c.body;
    runEventLoop(50ms);
    EXPECT_EQ(exit.calls, 1) << c.body;
    EXPECT_EQ(exit.code, c.code) << c.body;
    EXPECT_TRUE(exit.onUiThread);
    EXPECT_FALSE(processes.watching(launched.pid));
  }
}

TEST_F(ProcessGroupsTest, SplitsTheCommandLineAndUsesNoShell) {
  const QString out = home.file("arguments.txt");
  const QString program =
      quoted(script("dir with blanks/print args.sh",
                    "for a in \"$@\"; do printf '[%s]' \"$a\"; done > " + quoted(out)));
  const struct {
    const char* arguments;
    const char* received;
  } cases[] = {
      {"", ""},
      {"a b", "[a][b]"},
      {"\"a b\" c", "[a b][c]"},
      {"\"say \"\"\"hi\"\"\"\"", "[say \"hi\"]"},
      {"$HOME '*' ; | && `id` >x", "[$HOME]['*'][;][|][&&][`id`][>x]"},
      {"tab\there", "[tab][here]"},
  };
  for (const auto& c : cases) {
    QFile::remove(out);
    Exit exit;
    const auto launched = launch(program + " " + QString::fromUtf8(c.arguments), exit);
    ASSERT_TRUE(launched.started) << launched.error;
    ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
    EXPECT_EQ(readText(out), QString::fromUtf8(c.received)) << c.arguments;
  }
}

TEST_F(ProcessGroupsTest, StartsEachProgramAsTheLeaderOfItsOwnSession) {
  Exit exit;
  const auto launched = launch(quoted(script("wait.sh", "sleep 100")), exit);
  ASSERT_TRUE(launched.started) << launched.error;
  EXPECT_EQ(::getpgid(launched.pid), launched.pid);
  EXPECT_EQ(::getsid(launched.pid), launched.pid);
  EXPECT_NE(::getpgid(launched.pid), ::getpgrp());
  processes.terminate(launched.pid);
  ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
}

TEST_F(ProcessGroupsTest, GivesTheProgramAnEmptyInputAndThisProgramsOutput) {
  const QString answer = home.file("input.txt");
  const QString output = home.file("output.txt");
  Exit exit;
  // Standard output goes to where this program's goes: here, a file.
  const int savedStdout = ::dup(STDOUT_FILENO);
  const int file = ::open(output.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, STDOUT_FILENO);
  const auto launched = launch(
      quoted(script("read.sh", "if read line; then echo \"got $line\" > " + quoted(answer) +
                                   "; else echo end > " + quoted(answer) + "; fi; echo forwarded")),
      exit);
  ::fflush(stdout);
  ::dup2(savedStdout, STDOUT_FILENO);
  ::close(savedStdout);
  ::close(file);
  ASSERT_TRUE(launched.started) << launched.error;
  ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
  EXPECT_EQ(readText(answer), QStringLiteral("end\n"));
  EXPECT_EQ(readText(output), QStringLiteral("forwarded\n"));
}

TEST_F(ProcessGroupsTest, ACommandThatCannotStartSaysWhyAndNeverExits) {
  const QString notExecutable = home.file("not-executable.sh");
  QFile file(notExecutable);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\nexit 0\n");
  file.close();
  QDir().mkpath(home.file("a folder"));
  const struct {
    QString commandLine;
    const char* reason;
  } cases[] = {
      {"", "No program is set."},
      {"   ", "No program is set."},
      {"\"\"", "No program is set."},
      {"/no/such/folder/program --flag", "does not exist"},
      {quoted(notExecutable), "not marked as executable"},
      {quoted(home.file("a folder")), "is a folder"},
      {"kestrix-no-such-program-anywhere", "search path"},
  };
  for (const auto& c : cases) {
    Exit exit;
    const auto launched = launch(c.commandLine, exit);
    EXPECT_FALSE(launched.started) << c.commandLine.toStdString();
    EXPECT_EQ(launched.pid, 0);
    EXPECT_NE(launched.error.find(c.reason), std::string::npos)
        << c.commandLine.toStdString() << ": " << launched.error;
    runEventLoop(50ms);
    EXPECT_EQ(exit.calls, 0);
  }
}

// Each case: a program, what it leaves running, and the code of the run's
// end. Ending the run ends every process it started.
TEST_F(ProcessGroupsTest, TerminateEndsEveryProcessTheRunStarted) {
  const struct {
    const char* name;
    const char* body;
    int code;
    // Before the TERM, the leader (its pid in "$1.self") is waited for until
    // it has stopped itself ('T') or ended ('X'), so the row never depends
    // on how quickly it gets there.
    char leader = 0;
  } cases[] = {
      {"polite", "sleep 100 & echo $! > \"$1\"; wait", 128 + SIGTERM},
      // Stopped: TERM waits until the CONT that follows it, and the program
      // then ends within the grace with its own code.
      {"stopped",
       "trap 'exit 7' TERM; sleep 100 & echo $! > \"$1\"; echo $$ > \"$1.self\"; kill -STOP $$; "
       "wait",
       7, 'T'},
      {"ignores TERM", "trap '' TERM; sleep 100 & echo $! > \"$1\"; wait", 128 + SIGKILL},
      // The leader goes at once; its child ignores TERM and is left to the KILL.
      {"leaves a stubborn child", "(trap '' TERM; exec sleep 100) & echo $! > \"$1\"; wait",
       128 + SIGTERM},
      {"exits first, child in background",
       "trap 'exit 0' TERM; (trap '' TERM; exec sleep 100) & echo $! > \"$1\"; wait", 0},
      // Children that try to leave the run.
      {"a child in a session of its own", "setsid sleep 100 & echo $! > \"$1\"; wait",
       128 + SIGTERM},
      {"a child in a process group of its own",
       "perl -e 'setpgrp(0, 0); exec \"sleep\", \"100\"' & echo $! > \"$1\"; wait", 128 + SIGTERM},
      {"a double fork whose grandchild leaves the session and ignores TERM",
       "echo $$ > \"$1.self\"; (setsid sh -c 'trap \"\" TERM; exec sleep 100' & echo $! > \"$1\"); "
       "wait",
       0, 'X'},
      {"a launcher that exits at once",
       "echo $$ > \"$1.self\"; (setsid sleep 100 & echo $! > \"$1\"); exit 0", 0, 'X'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString childFile = home.file("child.pid");
    QFile::remove(childFile);
    QFile::remove(childFile + QStringLiteral(".self"));
    Exit exit;
    const auto launched = launch(
        quoted(script("group.sh", QString::fromUtf8(c.body))) + " " + quoted(childFile), exit);
    ASSERT_TRUE(launched.started) << launched.error;
    const auto child = waitForPidFile(childFile);
    ASSERT_TRUE(child.has_value());
    EXPECT_FALSE(processGone(*child));
    EXPECT_TRUE(processes.watching(launched.pid));
    if (c.leader != 0) {
      const auto self = waitForPidFile(childFile + QStringLiteral(".self"));
      ASSERT_TRUE(self.has_value());
      ASSERT_TRUE(waitUntil(
          [&] { return c.leader == 'X' ? processGone(*self) : processState(*self) == c.leader; }));
    }

    processes.terminate(launched.pid);
    processes.terminate(launched.pid);  // a second request changes nothing
    EXPECT_TRUE(waitUntil([&] { return processGone(launched.pid) && processGone(*child); }));
    ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
    EXPECT_EQ(exit.calls, 1);
    EXPECT_EQ(exit.code, c.code);
    EXPECT_TRUE(waitUntil([&] { return !processes.watching(launched.pid); }));
  }
}

// A launcher that starts the real program and exits: the run goes on until
// the last process it started has ended, and then ends with the launcher's code.
TEST_F(ProcessGroupsTest, ARunLastsWhileAnyProcessItStartedLives) {
  const QString launcherFile = home.file("launcher.pid");
  const QString programFile = home.file("program.pid");
  Exit exit;
  const auto launched =
      launch(quoted(script("launcher.sh",
                           "echo $$ > \"$1\"; (setsid sleep 100 & echo $! > \"$2\"); exit 7")) +
                 " " + quoted(launcherFile) + " " + quoted(programFile),
             exit);
  ASSERT_TRUE(launched.started) << launched.error;
  const auto launcher = waitForPidFile(launcherFile);
  const auto program = waitForPidFile(programFile);
  ASSERT_TRUE(launcher.has_value() && program.has_value());
  ASSERT_TRUE(waitUntil([&] { return processGone(*launcher); }));
  // Time enough for a wrongly delivered end to arrive.
  runEventLoop(300ms);
  EXPECT_EQ(exit.calls, 0);
  EXPECT_TRUE(processes.watching(launched.pid));
  // The program was handed to the run's keeper, not to init.
  EXPECT_EQ(QString(readText(QStringLiteral("/proc/%1/stat").arg(*program)))
                .section(u')', 1)
                .split(u' ', Qt::SkipEmptyParts)
                .value(1)
                .toInt(),
            launched.pid);

  ::kill(*program, SIGTERM);
  ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
  EXPECT_EQ(exit.code, 7);
  EXPECT_FALSE(processes.watching(launched.pid));
}

// Kestrix killed outright (no unload, no destructor) takes its runs along.
TEST_F(ProcessGroupsTest, ARunEndsWhenKestrixIsKilled) {
  const QString childFile = home.file("child.pid");
  QProcess holder;
  holder.setProcessChannelMode(QProcess::ForwardedChannels);
  holder.start(selfPath(), {"--helper", "run-holder",
                            quoted(script("run.sh", "setsid sleep 100 & echo $! > \"$1\"; wait")) +
                                " " + quoted(childFile)});
  ASSERT_TRUE(holder.waitForStarted());
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());
  holder.kill();
  holder.waitForFinished();
  EXPECT_TRUE(waitUntil([&] { return processGone(*child); }));
}

TEST_F(ProcessGroupsTest, TerminateLeavesProcessesItDoesNotWatchAlone) {
  // A program started elsewhere, in a group of its own.
  QProcess stranger;
  stranger.setChildProcessModifier([] { ::setsid(); });
  stranger.start(QStringLiteral("sleep"), {QStringLiteral("100")});
  ASSERT_TRUE(stranger.waitForStarted());
  const auto strangerPid = static_cast<std::int32_t>(stranger.processId());
  // A child started in the same clock tick as a run's keeper would count as
  // the run's own, if the keeper were killed; this one is older.
  ASSERT_TRUE(waitUntil([&] { return ticksNow() > startTimeOf(strangerPid); }));

  // And one of ours that has ended: its number is stale.
  Exit exit;
  const auto ended = launch(quoted(script("short.sh", "exit 0")), exit);
  ASSERT_TRUE(ended.started);
  ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));

  // And a witness of ours that ignores TERM: its end, killed after the
  // grace, shows the grace is over for every terminate before it.
  Exit witness;
  const QString readyFile = home.file("witness.pid");
  const auto stubborn =
      launch(quoted(script("stubborn.sh", "trap '' TERM; echo $$ > \"$1\"; sleep 100 & wait")) +
                 " " + quoted(readyFile),
             witness);
  ASSERT_TRUE(stubborn.started);
  ASSERT_TRUE(waitForPidFile(readyFile).has_value());  // TERM is ignored from here on

  processes.terminate(strangerPid);
  processes.terminate(ended.pid);
  processes.terminate(0);
  processes.terminate(-1);
  processes.terminate(stubborn.pid);
  ASSERT_TRUE(waitUntil([&] { return witness.calls > 0; }));
  EXPECT_EQ(witness.code, 128 + SIGKILL);
  EXPECT_FALSE(processGone(strangerPid));
  EXPECT_EQ(stranger.state(), QProcess::Running);
  EXPECT_EQ(exit.calls, 1);
  stranger.kill();
  stranger.waitForFinished();
}

TEST_F(ProcessGroupsTest, DestructionKillsEveryGroupWithoutCallingBack) {
  const QString childFile = home.file("child.pid");
  Exit running;
  Exit ending;
  auto owner = std::make_unique<ProcessGroups>(10s);
  const QString body = "trap '' TERM; sleep 100 & echo $! > \"$1\"; wait";
  const auto first =
      owner->launch((quoted(script("a.sh", body)) + " " + quoted(childFile)).toStdString(),
                    [&](int) { ++running.calls; });
  ASSERT_TRUE(first.started);
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());
  const auto second = owner->launch(quoted(script("b.sh", body + " ")).toStdString() + " /dev/null",
                                    [&](int) { ++ending.calls; });
  ASSERT_TRUE(second.started);
  owner->terminate(second.pid);  // in its (long) grace when the owner goes

  owner.reset();
  EXPECT_TRUE(waitUntil(
      [&] { return processGone(first.pid) && processGone(*child) && processGone(second.pid); }));
  runEventLoop(50ms);
  EXPECT_EQ(running.calls, 0);
  EXPECT_EQ(ending.calls, 0);
}

// The run's own program turns on its keeper ($PPID). The run is held all the
// same: a killed keeper's orphans come to this process and the run goes on
// with them; a stopped keeper is continued, and when it is stopped again its
// whole tree is ended. Either way "terminate" leaves nothing behind.
TEST_F(ProcessGroupsTest, ARunHoldsWhenItsProgramTurnsOnItsKeeper) {
  const struct {
    const char* name;
    const char* body;
    bool keeperGoneBeforeTheEnd;
  } cases[] = {
      {"kills its keeper", "sleep 100 & echo $! > \"$1\"; kill -KILL $PPID; wait", true},
      {"kills its keeper and ignores TERM",
       "trap '' TERM; sleep 100 & echo $! > \"$1\"; kill -KILL $PPID; wait", true},
      {"stops its keeper", "sleep 100 & echo $! > \"$1\"; kill -STOP $PPID; wait", false},
      {"stops its keeper again and again",
       "trap '' TERM; keeper=$PPID; (trap '' TERM; while kill -STOP $keeper; do sleep 0.05; done) &"
       " echo $! > \"$1\"; wait",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString childFile = home.file("child.pid");
    QFile::remove(childFile);
    Exit exit;
    const QString goFile = home.file("go");
    QFile::remove(goFile);
    // The program turns on its keeper once the run has begun.
    const auto launched =
        launch(quoted(script("turns.sh", "while [ ! -e \"$2\" ]; do sleep 0.01; done; " +
                                             QString::fromUtf8(c.body))) +
                   " " + quoted(childFile) + " " + quoted(goFile),
               exit);
    ASSERT_TRUE(launched.started) << launched.error;
    const unsigned long long started = startTimeOf(launched.pid);
    ASSERT_TRUE(QFile(goFile).open(QIODevice::WriteOnly));
    const auto child = waitForPidFile(childFile);
    ASSERT_TRUE(child.has_value());
    if (c.keeperGoneBeforeTheEnd) {
      // The orphans came here, not to init, and the run goes on with them.
      ASSERT_TRUE(waitUntil([&] { return processGone(launched.pid); }));
      EXPECT_EQ(parentOf(parentOf(*child)), ::getpid());
      runEventLoop(200ms);
      EXPECT_EQ(exit.calls, 0);
      EXPECT_TRUE(processes.watching(launched.pid));
    } else {
      ASSERT_TRUE(waitUntil([&] { return processState(launched.pid) == 'T'; }));
    }

    processes.terminate(launched.pid);
    EXPECT_TRUE(waitUntil([&] { return processGone(launched.pid) && processGone(*child); }));
    ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
    EXPECT_EQ(exit.calls, 1);
    EXPECT_FALSE(processes.watching(launched.pid));
    // Nothing of the run is left here (none went to init).
    EXPECT_TRUE(waitUntil([&] { return childrenSince(started).empty(); }));
  }
}

// A run whose keeper its program killed ends by itself when the last of
// its processes ends, with the program's own code.
TEST_F(ProcessGroupsTest, ARunWithoutItsKeeperEndsWithItsLastProcess) {
  const QString childFile = home.file("child.pid");
  Exit exit;
  const QString goFile = home.file("go");
  const auto launched =
      launch(quoted(script("orphan.sh",
                           "while [ ! -e \"$2\" ]; do sleep 0.01; done; "
                           "setsid sleep 100 & echo $! > \"$1\"; kill -KILL $PPID; exit 5")) +
                 " " + quoted(childFile) + " " + quoted(goFile),
             exit);
  ASSERT_TRUE(launched.started) << launched.error;
  ASSERT_TRUE(QFile(goFile).open(QIODevice::WriteOnly));
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());
  ASSERT_TRUE(waitUntil([&] { return processGone(launched.pid); }));
  runEventLoop(200ms);
  EXPECT_EQ(exit.calls, 0);
  ::kill(*child, SIGTERM);
  ASSERT_TRUE(waitUntil([&] { return exit.calls > 0; }));
  EXPECT_EQ(exit.code, 5);
  EXPECT_FALSE(processes.watching(launched.pid));
}

// A program that kills its keeper before the keeper could say it started:
// the start fails, and nothing of it is left running.
TEST_F(ProcessGroupsTest, AProgramThatKillsItsKeeperAtOnceIsNotLeftRunning) {
  const QString programFile = home.file("program.pid");
  const unsigned long long started = ticksNow();
  Exit exit;
  const auto launched =
      launch(quoted(script("quick.sh", "echo $$ > \"$1\"; kill -KILL $PPID; exec sleep 100")) +
                 " " + quoted(programFile),
             exit);
  const auto program = waitForPidFile(programFile);
  ASSERT_TRUE(program.has_value());
  if (launched.started) processes.terminate(launched.pid);
  EXPECT_TRUE(waitUntil([&] { return processGone(*program); }));
  EXPECT_TRUE(waitUntil([&] { return childrenSince(started).empty(); }));
  if (launched.started) {
    EXPECT_TRUE(waitUntil([&] { return exit.calls == 1; }));
  }
}

// Kestrix gone before its keeper could say the program started: the keeper
// writes into a pipe nobody reads any more, and must still hold the run and
// end it, not die of the broken pipe and leave the program to init.
TEST_F(ProcessGroupsTest, AKeeperWhoseWordNobodyReadsStillHoldsTheRun) {
  int status[2];
  ASSERT_EQ(::pipe(status), 0);
  ::close(status[0]);
  const QString programFile = home.file("program.pid");
  QProcess keeper;
  keeper.start(linux_platform::runKeeperPath(),
               {QString::number(status[1]), QString::number(QCoreApplication::applicationPid()),
                script("program.sh", "echo $$ > \"$1\"; exec sleep 100"), programFile});
  ASSERT_TRUE(keeper.waitForStarted());
  ::close(status[1]);
  const auto program = waitForPidFile(programFile);
  ASSERT_TRUE(program.has_value());
  ::kill(static_cast<pid_t>(keeper.processId()), SIGUSR1);  // as when Kestrix ends
  ASSERT_TRUE(keeper.waitForFinished(30000));
  EXPECT_EQ(keeper.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(keeper.exitCode(), 128 + SIGKILL);
  EXPECT_TRUE(waitUntil([&] { return processGone(*program); }));
}

TEST(CommandLineSplitting, FollowsTheUsualQuotingRules) {
  const struct {
    const char* line;
    QStringList words;
  } cases[] = {
      {"/usr/bin/firefox", {"/usr/bin/firefox"}},
      {"\"/opt/My Browser/browser\" --kiosk", {"/opt/My Browser/browser", "--kiosk"}},
      {"  spaced   out  ", {"spaced", "out"}},
      {"a\"b c\"d", {"ab cd"}},
      {"'single quotes' stay", {"'single", "quotes'", "stay"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(linux_platform::splitCommandLine(QString::fromUtf8(c.line)), c.words) << c.line;
  }
}

}  // namespace
}  // namespace kestrix::linux_test
