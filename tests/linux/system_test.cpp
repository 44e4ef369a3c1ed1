/*
 * Tests how the program meets the desktop and the system on Linux: quoting and writing the
 * autostart entry, finding folders, recording shell switches, leaving the event loop and receiving
 * termination signals. Tests that depend on per-user paths create a TempHome first, because those
 * paths follow environment variables. The session and signal tests need the application object to
 * exist already, since they run its event loop or compare against its thread. Ending the process
 * at once is tried in a child process, as it would otherwise take the test run with it.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include "app/kestrix.h"
#include "platform/linux/desktop/recording_shell.h"
#include "platform/linux/desktop/xdg_autostart.h"
#include "platform/linux/files/xdg_folders.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/session/qt_session.h"
#include "platform/linux/session/termination_signals.h"
#include "platform/linux/sound/pulse_sound.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::XdgAutoStart;

// Two layers of escaping add up. Inside quotes a double quote, backtick, dollar or backslash gets
// a backslash, and the entry's string format then doubles each backslash: a quote ends up behind
// two, and a single backslash becomes four. A percent sign is doubled because it would start a
// field code. The raw strings show the text exactly as it stands in the file.
TEST(DesktopExecArgument, QuotesByTheDesktopEntryRules) {
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/kestrix", R"("/usr/bin/kestrix")"},
      {"/opt/Kestrix Timer/kestrix", R"("/opt/Kestrix Timer/kestrix")"},
      {"/odd/\"quote\"", R"("/odd/\\"quote\\"")"},
      {"/odd/`tick`", R"("/odd/\\`tick\\`")"},
      {"/odd/$dollar", R"("/odd/\\$dollar")"},
      {"/odd/back\\slash", R"("/odd/back\\\\slash")"},
      {"/odd/100%", R"("/odd/100%%")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(linux_platform::desktopExecArgument(QString::fromUtf8(c.path)),
              QString::fromUtf8(c.exec))
        << c.path;
  }
}

// One object goes through set, emptied and set again, so each step also shows that nothing of the
// previous entry lingers.
TEST(XdgAutoStart, WritesTheEntryAndEmptiesItWithoutDeleting) {
  TempHome home;
  const QString entry = home.file("config/autostart/kestrix.desktop");
  EXPECT_EQ(XdgAutoStart::entryPath(), entry);
  XdgAutoStart autoStart;

  autoStart.setRunValue("/opt/Kestrix Timer/kestrix");
  QStringList lines = readText(entry).split(u'\n');
  EXPECT_EQ(lines.front(), QStringLiteral("[Desktop Entry]"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"/opt/Kestrix Timer/kestrix\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Hidden=false")));

  autoStart.setRunValue("");
  // An empty value keeps the file. Hidden=true makes desktops treat the entry as deleted, and the
  // check for Hidden=false rules out a second, contradicting line.
  ASSERT_TRUE(QFileInfo::exists(entry));
  lines = readText(entry).split(u'\n');
  EXPECT_TRUE(lines.contains(QStringLiteral("Exec=")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Hidden=true")));
  EXPECT_FALSE(lines.contains(QStringLiteral("Hidden=false")));

  autoStart.setRunValue("/usr/bin/kestrix");
  // Matching both lines as one piece of text also fixes their order, with Hidden directly after
  // Exec.
  EXPECT_TRUE(
      readText(entry).contains(QStringLiteral("Exec=\"/usr/bin/kestrix\"\nHidden=false\n")));
}

// Without the variable the XDG rules fall back to .config under HOME, which TempHome has also
// moved.
TEST(XdgAutoStart, FollowsHomeWithoutXdgConfigHome) {
  TempHome home;
  home.setEnv("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(XdgAutoStart::entryPath(), home.file("home/.config/autostart/kestrix.desktop"));
}

TEST(XdgFolders, FollowTheXdgBaseFolders) {
  TempHome home;
  linux_platform::XdgFolders folders;
  EXPECT_EQ(folders.dataDir(), home.stdFile("data/Kestrix"));
  EXPECT_EQ(folders.startMenuPrograms(), home.stdFile("data/applications"));
  // The same object is asked again after the change, so the folders must be looked up at each call
  // and not kept from construction.
  home.setEnv("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(folders.dataDir(), home.stdFile("home/.local/share/Kestrix"));
  EXPECT_EQ(folders.startMenuPrograms(), home.stdFile("home/.local/share/applications"));
  // Both sides are resolved to the real file, so a symbolic link on the way to the executable
  // makes no difference.
  EXPECT_EQ(QFileInfo(QString::fromStdString(folders.executablePath())).canonicalFilePath(),
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}

TEST(XdgFolders, FindTheShippedClickSoundAndNothingForAMissingFile) {
  linux_platform::XdgFolders folders;
  const std::string click = folders.assetPath(Kestrix::kClickSound);
  // Stops here when the asset is not found, which assetPath reports as an empty string, as the
  // last check shows for a missing file.
  ASSERT_FALSE(click.empty());
  EXPECT_TRUE(linux_platform::isPlayableSoundFile(click)) << click;
  EXPECT_EQ(folders.assetPath("sounds/no-such-sound.wav"), "");
}

TEST(RecordingShell, KeepsAndTellsEveryWrite) {
  linux_platform::RecordingShell shell;
  ::testing::internal::CaptureStderr();
  shell.writeSwitch(platform::ShellObject::DisableStartMenu, 1745027077, true);
  shell.writeSwitch(platform::ShellObject::Disable, 1745027084, false);
  shell.setScreenSaverRunning(true);
  // Follows the screen saver call on purpose: the two kinds of write are kept in separate lists,
  // so this is the third switch, while the text on standard error keeps the order of all four
  // calls.
  shell.writeSwitch(platform::ShellObject::DisableMisc, 1745027082, true);
  const std::string told = ::testing::internal::GetCapturedStderr();

  ASSERT_EQ(shell.writes().size(), 3u);
  EXPECT_EQ(shell.writes()[0].object, platform::ShellObject::DisableStartMenu);
  EXPECT_EQ(shell.writes()[0].dispatchId, 1745027077);
  EXPECT_TRUE(shell.writes()[0].value);
  EXPECT_EQ(shell.writes()[1].object, platform::ShellObject::Disable);
  EXPECT_FALSE(shell.writes()[1].value);
  EXPECT_EQ(shell.writes()[2].object, platform::ShellObject::DisableMisc);
  EXPECT_EQ(shell.screenSaverWrites(), std::vector<bool>{true});
  EXPECT_EQ(told,
            "kestrix: shell switch DisableStartMenu 1745027077 = on (no effect on Linux)\n"
            "kestrix: shell switch Disable 1745027084 = off (no effect on Linux)\n"
            "kestrix: shell switch screen saver running = on (no effect on Linux)\n"
            "kestrix: shell switch DisableMisc 1745027082 = on (no effect on Linux)\n");
}

TEST(QtSession, QuitLeavesTheEventLoop) {
  linux_platform::QtSession session;
  // Turns a hang into a failure: after a minute the loop ends with 1 instead of 0. A single-shot
  // timer goes inactive once it fires, so the final isActive() shows it was not what ended either
  // loop.
  QTimer failSafe;
  failSafe.setSingleShot(true);
  QObject::connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  failSafe.start(60000);
  // Asked before the loop runs, as when the last window unloads at start.
  session.quit();
  // Qt ignores a plain quit made before exec(), so this returns only if the session carries the
  // request over into the loop.
  EXPECT_EQ(QCoreApplication::exec(), 0);

  // A zero timer fires from within the running loop, which covers the ordinary case.
  QTimer::singleShot(0, [&] { session.quit(); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(failSafe.isActive());
}

TEST(QtSession, ExitNowEndsAtOnceWithTheOutputFlushed) {
  QProcess child;
  // The test executable starts itself with a helper argument. The exact comparison below would
  // fail on any extra text printed on the way out.
  child.start(selfPath(), {"--helper", "exit-now"});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  // Flushed, but neither exit handlers nor destructors ran.
  EXPECT_EQ(child.readAllStandardOutput(), QByteArray("[before the end]"));
}

// The parameter is the signal number.
class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ComeToTheHandlerOnTheUserInterfaceThread) {
  const int signal = GetParam();
  // Read before TerminationSignals exists, to be compared once the inner scope has destroyed it.
  struct sigaction before {};
  ::sigaction(signal, nullptr, &before);
  {
    linux_platform::TerminationSignals termination;
    std::vector<int> received;
    bool onUiThread = false;
    termination.setHandler([&](int number) {
      received.push_back(number);
      onUiThread = QThread::currentThread() == qApp->thread();
    });
    // Raised only after the handler is set; by default any of these signals would end the test
    // program.
    ASSERT_EQ(::raise(signal), 0);
    ASSERT_TRUE(waitUntil([&] { return !received.empty(); }));
    // Keeps the loop running a little longer, so a second delivery of the same signal would show
    // up in the list.
    runEventLoop(50ms);
    EXPECT_EQ(received, std::vector<int>{signal});
    EXPECT_TRUE(onUiThread);
  }
  // The earlier disposition is back.
  struct sigaction after {};
  ::sigaction(signal, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// sigabbrev_np gives TERM, INT and HUP, which become the endings of the test names.
INSTANTIATE_TEST_SUITE_P(EachSignal, TerminationSignalsTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(LinuxPlatform, HandsTerminationToItsHandler) {
  // Declared before the platform, so the platform is created with the temporary folders in place
  // and is destroyed before they go.
  TempHome home;
  linux_platform::LinuxPlatform platform;
  int calls = 0;
  platform.onTerminationSignal([&] { ++calls; });
  ASSERT_EQ(::raise(SIGTERM), 0);
  EXPECT_TRUE(waitUntil([&] { return calls == 1; }));
}

}  // namespace
}  // namespace kestrix::linux_test
