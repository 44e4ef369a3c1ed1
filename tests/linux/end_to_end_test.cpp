// The whole program on the real Linux platform: real settings file, real
// log file, real programs (shell scripts), the real clock and timers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/slots.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/processes/process_groups.h"
#include "platform/linux/time/locale_clock.h"
#include "support.h"
#include "usage/usage_file.h"

namespace kestrix::linux_test {
namespace {

class EndToEnd : public RealProgramTest {
 protected:
  // A slot offering `commandLine` for a time, as an administrator would
  // leave it, in the real settings file.
  void offer(int slot, const QString& commandLine, const std::string& hours,
             const std::string& seconds, bool restart) {
    platform::SettingsStore& store = linux().platform().settings;
    const std::string s = slotSuffix(slot);
    store.write("TextSettings", "txtHours" + s + "Text", hours);
    store.write("TextSettings", "txtMinutes" + s + "Text", "00");
    store.write("TextSettings", "txtSeconds" + s + "Text", seconds);
    store.write("TextSettings", "txtProgram" + s + "Text", commandLine.toStdString());
    store.write("TextSettings", "txtTitle" + s + "Text", "Test program");
    store.write("TextSettings", "txtWav" + s + "Text", "");
    store.write("ControlSettings", "chkStartProgram" + s + "Value", "1");
    store.write("ControlSettings", "chkRestart" + s + "Value", restart ? "1" : "0");
    store.flush();
  }

  FrmKestrix& main() { return app->frmKestrix; }

  // What a person does: tick the program, press start.
  void pickAndStart(int slot) {
    ASSERT_TRUE(main().chkProgram[slot].visible());
    main().chkProgram[slot].setValue(1);
    main().FlatBttnStart.click();
  }

  QString script(const QString& name, const QString& body) {
    return writeScript(home.file(name), body);
  }
  QString logFile() const { return home.file("data/Kestrix/kestrix.log"); }
};

TEST_F(EndToEnd, ARunThatExpiresEndsTheProgramAndAllItStarted) {
  const QString childFile = home.file("child.pid");
  offer(1,
        quoted(script("program.sh", "sleep 100 & echo $! > " + quoted(childFile) + "; sleep 100")),
        "00", "3", true);
  start();
  const std::string today = linux_platform::LocaleClock().shortDate();
  pickAndStart(1);

  ASSERT_TRUE(main().tickRunning(1));
  const pid_t leader = main().ProcessId;
  ASSERT_GT(leader, 0);
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());
  EXPECT_FALSE(main().visible());

  // One log line: short date, ten blanks, long time, CR LF.
  const QString log = readText(logFile());
  EXPECT_EQ(log.count(QStringLiteral("\r\n")), 1);
  ASSERT_TRUE(log.endsWith(QStringLiteral("\r\n")));
  const QString prefix = QString::fromStdString(today) + QString(10, u' ');
  ASSERT_TRUE(log.startsWith(prefix)) << log.toStdString();
  const QLocale locale = QLocale::system();
  const QString time = log.mid(prefix.size()).chopped(2);
  EXPECT_TRUE(
      locale
          .toTime(time, linux_platform::longTimeWithoutZone(locale.timeFormat(QLocale::LongFormat)))
          .isValid())
      << time.toStdString();

  // The expiry: tick off, the window back, the program and its child gone.
  ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1); }));
  EXPECT_TRUE(main().visible());
  EXPECT_EQ(main().windowState(), WindowState::Normal);
  EXPECT_TRUE(waitUntil([&] { return processGone(leader) && processGone(*child); }));
  EXPECT_TRUE(waitUntil([&] { return !app->timedRun.watching(); }));
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:03");
  EXPECT_EQ(readText(logFile()), log);
}

TEST_F(EndToEnd, AProgramThatExitsEarlyEndsItsRun) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "no restart");
    // An hour: only the program's own exit can end this run.
    offer(1, quoted(script("short.sh", "sleep 1; exit 0")), "01", "00", restart);
    start();
    pickAndStart(1);
    ASSERT_TRUE(main().tickRunning(1));
    const pid_t leader = main().ProcessId;

    ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1); }));
    EXPECT_FALSE(app->timedRun.watching());
    EXPECT_EQ(main().ExitCode, 0u);
    EXPECT_EQ(main().lblCounter[1].caption(), "01:00:00");
    EXPECT_EQ(main().chkProgram[1].visible(), restart);
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(main().windowState(), WindowState::Normal);
    EXPECT_TRUE(processGone(leader));
    app.reset();
  }
}

TEST_F(EndToEnd, AProgramThatIgnoresTermIsKilledAfterTheGrace) {
  const QString childFile = home.file("child.pid");
  offer(1,
        quoted(script("stubborn.sh",
                      "trap '' TERM; sleep 100 & echo $! > " + quoted(childFile) + "; wait")),
        "00", "2", true);
  start();
  pickAndStart(1);
  const pid_t leader = main().ProcessId;
  ASSERT_GT(leader, 0);
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());

  ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1); }));
  EXPECT_TRUE(waitUntil([&] { return processGone(leader) && processGone(*child); }));
  EXPECT_TRUE(waitUntil([&] { return !app->timedRun.watching(); }));
  EXPECT_EQ(main().ExitCode, 128u + 9u);
}

TEST_F(EndToEnd, ACommandThatCannotStartSaysSoAndRunsNoTick) {
  offer(1, "/no/such/folder/kestrix-test-program --fullscreen", "00", "30", true);
  start();
  ModalCloser closer;
  pickAndStart(1);

  ASSERT_EQ(closer.seen().size(), 1u);
  const SeenDialog& box = closer.seen().front();
  EXPECT_EQ(box.title, QStringLiteral("  Error!"));
  EXPECT_TRUE(box.text.contains(QStringLiteral("/no/such/folder/kestrix-test-program")))
      << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QStringLiteral("does not exist"))) << box.text.toStdString();
  EXPECT_FALSE(main().anyTickRunning());
  EXPECT_FALSE(app->timedRun.watching());
  // And none starts later: a witness timer of the tick's own interval,
  // started now, fires twice after any tick started before it would have.
  int witnessFired = 0;
  platform::Timers& timers = linux().platform().timers;
  const auto witness = timers.start(std::chrono::milliseconds(995), [&] { ++witnessFired; });
  ASSERT_TRUE(waitUntil([&] { return witnessFired >= 2; }));
  timers.stop(witness);
  EXPECT_FALSE(main().anyTickRunning());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:30");
}

TEST_F(EndToEnd, AQuotedPathWithBlanksStarts) {
  const QString marker = home.file("arguments.txt");
  const QString program =
      script("my programs/run me.sh", "printf '%s|' \"$@\" > " + quoted(marker) + "; sleep 100");
  offer(1, quoted(program) + " \"first argument\" second", "01", "00", true);
  start();
  pickAndStart(1);
  ASSERT_TRUE(main().tickRunning(1));
  const pid_t leader = main().ProcessId;
  EXPECT_TRUE(
      waitUntil([&] { return readText(marker) == QStringLiteral("first argument|second|"); }));

  // Leaving the program ends what it started.
  TearDown();
  EXPECT_TRUE(waitUntil([&] { return processGone(leader); }));
}

TEST_F(EndToEnd, ExitingTheTimerEndsTheRunningProgram) {
  const QString childFile = home.file("child.pid");
  offer(1, quoted(script("program.sh", "sleep 100 & echo $! > " + quoted(childFile) + "; wait")),
        "01", "00", true);
  start();
  pickAndStart(1);
  const pid_t leader = main().ProcessId;
  const auto child = waitForPidFile(childFile);
  ASSERT_TRUE(child.has_value());

  main().FlatBttnExit.click();
  EXPECT_FALSE(app->running());
  EXPECT_TRUE(waitUntil([&] { return processGone(leader) && processGone(*child); }));
}

// Each run's end is one line of the usage file in the data folder, with how
// it ended and the time it used, read back as the report reads it.
TEST_F(EndToEnd, EachRunsEndIsOneLineOfTheUsageFile) {
  struct Case {
    const char* what;
    const char* seconds;  // the allowance
    QString program;
    std::function<void()> end;  // after the start
    const char* ended;
    std::int64_t least;  // seconds used, at least
  };
  const QString usageFile = home.file("data/Kestrix/usage.csv");
  const QString longProgram = quoted(script("long.sh", "sleep 100"));
  const QString shortProgram = quoted(script("short.sh", "sleep 2"));
  const std::vector<Case> cases = {
      {"time ran out", "2", longProgram,
       [&] {
         // The program's end that follows adds nothing.
         ASSERT_TRUE(waitUntil([&] { return !app->timedRun.watching(); }));
       },
       "timeout", 2},
      {"the program closed early", "30", shortProgram,
       [&] { ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1); })); }, "closed", 1},
      {"Kestrix ended", "30", longProgram, [&] { main().FlatBttnExit.click(); }, "ended", 0},
  };
  std::size_t lines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    offer(1, c.program, "00", c.seconds, true);
    start();
    pickAndStart(1);
    ASSERT_TRUE(main().tickRunning(1));
    c.end();
    ++lines;
    ASSERT_TRUE(waitUntil([&] {
      return static_cast<std::size_t>(readText(usageFile).count(u'\n')) == 1 + lines;
    })) << readText(usageFile).toStdString();
    usage::ReadRuns read;
    usage::readUsageFile(readText(usageFile).toStdString(), read);
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.runs.size(), lines);
    const usage::Run& run = read.runs.back();
    EXPECT_EQ(run.ended, c.ended);
    EXPECT_EQ(run.slot, "I");
    EXPECT_EQ(run.title, "Test program");
    EXPECT_EQ(run.command, c.program.toStdString());
    EXPECT_GE(run.seconds, c.least) << main().ExitCode;
    EXPECT_LT(run.seconds, 60);
    EXPECT_EQ(run.machine, linux().platform().usageLog.machineName());
    EXPECT_GE(run.end.seconds, run.start.seconds);
    app.reset();
  }
  EXPECT_TRUE(readText(usageFile).startsWith(QStringLiteral("format,machine,slot,")));
}

// Something other than a file in the slot log's place: "start" does not
// wait on it, writes nothing through a link, says the line could not be
// written, and the run goes on.
TEST_F(EndToEnd, ASlotLogThatIsNoFileIsReportedAndTheRunGoesOn) {
  const QString outside = home.file("outside.txt");
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(logFile().toLocal8Bit().constData(), 0600), 0); }},
      {"a link to another file", [&] { ASSERT_TRUE(QFile::link(outside, logFile())); }},
      {"a folder", [&] { QDir().mkpath(logFile()); }},
  };
  offer(1, QStringLiteral("sleep 100"), "01", "00", false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.reset();
    QDir(home.file("data")).removeRecursively();
    QDir().mkpath(QFileInfo(logFile()).absolutePath());
    {
      QFile target(outside);
      ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
      target.write("not a log\n");
    }
    c.make();
    start();
    ModalCloser closer;
    pickAndStart(1);
    ASSERT_TRUE(waitUntil([&] { return !closer.seen().empty(); }));
    EXPECT_EQ(closer.seen()[0].title, QStringLiteral("  Error!"));
    EXPECT_TRUE(
        closer.seen()[0].text.contains(logFile() + QStringLiteral("\" could not be written")))
        << closer.seen()[0].text.toStdString();
    EXPECT_TRUE(main().tickRunning(1));
    EXPECT_NE(main().ProcessId, 0);
    EXPECT_EQ(readText(outside), QStringLiteral("not a log\n"));
    // "exit timer" ends the run; its end reaches this program before the
    // next case makes a new one.
    const std::int32_t run = main().ProcessId;
    main().FlatBttnExit.click();
    EXPECT_TRUE(waitUntil([&] { return !linux().processes().watching(run); }));
  }
}

TEST_F(EndToEnd, ADamagedSettingsFileKeepsWhatCanBeReadAndSaysSo) {
  const QString ini = home.file("config/Kestrix/Kestrix.ini");
  QDir().mkpath(QFileInfo(ini).absolutePath());
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Saved by the program (its mark names the main window's keys), then
  // damaged and cut short.
  const auto mainKeys = static_cast<qsizetype>(settingKeysOf("frmKestrix").size());
  const QByteArray damaged = "[General]\nSavedKeys=" + QByteArray::number(mainKeys) +
                             "\n\n[ControlSettings]\nchkLockoutValue=1\n[TextSettings]\n" +
                             QByteArray("txtProgramText=/usr/bin/firef\xff\x00\x01garbage", 40);
  file.write(damaged);
  file.close();

  ModalCloser closer;
  completeSettings = false;
  start();
  EXPECT_TRUE(app->running());
  EXPECT_TRUE(main().visible());
  EXPECT_EQ(app->frmOptions.txtProgram[1].text(), "");
  EXPECT_TRUE(main().chkLockout.checked());
  QFile copy(ini + ".damaged-1");
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), damaged);
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].title, QStringLiteral("  Notice!"));
  // One line could not be read; of the main window's keys only
  // chkLockoutValue was, so the security settings are not known.
  const QString told = closer.seen()[0].text;
  EXPECT_TRUE(told.contains(QStringLiteral("1 line of it could not be read. ") +
                            QString::number(mainKeys - 1) + QStringLiteral(" of the ") +
                            QString::number(mainKeys) + QStringLiteral(" settings saved in it")))
      << told.toStdString();
  EXPECT_TRUE(told.contains(ini + ".damaged-1"));
  EXPECT_TRUE(app->frmLockout.visible());
}

// A settings file that cannot be read starts nothing open: the workstation
// starts on the lockout screen, the administrator is told, and the file is
// left as it is.
TEST_F(EndToEnd, AnUnreadableSettingsFileStartsOnTheLockoutAndSaysSo) {
  const QString ini = home.file("config/Kestrix/Kestrix.ini");
  const struct {
    const char* name;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(ini.toLocal8Bit().constData(), 0600), 0); },
       "it is a pipe, not a file"},
      {"a folder", [&] { QDir().mkpath(ini); }, "it is a folder, not a file"},
      {"a link to /dev/zero", [&] { QFile::link("/dev/zero", ini); }, "it is a device, not a file"},
      {"far too large",
       [&] {
         QFile file(ini);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("[ControlSettings]\nchkNTValue=1\n[TextSettings]\n");
         file.write("txtPolicyText=" + QByteArray(2 << 20, 'x') + "\n");
       },
       "it is larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.reset();
    linux_.reset();
    QDir(home.file("config")).removeRecursively();
    QDir().mkpath(QFileInfo(ini).absolutePath());
    c.make();
    const QFileInfo before(ini);
    ModalCloser closer;
    completeSettings = false;
    start();
    EXPECT_TRUE(app->running());
    EXPECT_TRUE(app->frmLockout.visible());
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].title, QStringLiteral("  Notice!"));
    const QString told = closer.seen()[0].text;
    EXPECT_TRUE(told.contains(ini + QStringLiteral("\" could not be read: ") + c.reason))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("starts on the lockout screen")));
    // A save leaves it as it is.
    app->saveKeys(main());
    const QFileInfo after(ini);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.size(), before.size());
  }
}

// The timer stopped from outside (SIGSTOP) gains nothing: the first tick
// after SIGCONT makes up every second of the stop at once.
TEST_F(EndToEnd, StoppingTheTimerDoesNotStopItsClock) {
  offer(1, QStringLiteral("sleep 100"), "00", "8", false);
  start();
  // Which turn of the event loop each step of the countdown came in.
  int turn = 0;
  QTimer turns;
  QObject::connect(&turns, &QTimer::timeout, [&turn] { ++turn; });
  turns.start(50);
  std::map<int, int> stepsInTurn;
  main().lblCounter[1].changed.connect([&] { ++stepsInTurn[turn]; });

  pickAndStart(1);
  ASSERT_TRUE(main().tickRunning(1));
  const pid_t program = main().ProcessId;
  const QString self = QString::number(QCoreApplication::applicationPid());
  ASSERT_TRUE(QProcess::startDetached(
      QStringLiteral("/bin/sh"),
      {QStringLiteral("-c"), "kill -STOP " + self + "; sleep 5; kill -CONT " + self}));

  ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1); }));
  EXPECT_TRUE(waitUntil([&] { return processGone(program); }));
  int most = 0;
  for (const auto& [at, steps] : stepsInTurn) most = std::max(most, steps);
  // Five seconds stopped: at least four steps made up in one tick.
  EXPECT_GE(most, 4);
}

}  // namespace
}  // namespace kestrix::linux_test
