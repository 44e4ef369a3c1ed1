// The test program. Run with "--helper NAME ..." it is instead one of the
// child programs some tests need.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "model/settings.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/processes/process_groups.h"
#include "platform/linux/processes/supervisor.h"
#include "platform/linux/session/qt_session.h"
#include "platform/linux/settings/ini_settings.h"
#include "tests/common/saved_settings.h"

namespace {

// Writes every setting again and again, one version at a time, each value
// long enough that a write takes a while: a file cut by a kill mid-write
// would show.
int settingsWriter(int argc, char** argv) {
  if (argc < 4) return 2;
  QCoreApplication application(argc, argv);
  kestrix::linux_platform::IniSettingsStore store(QString::fromLocal8Bit(argv[3]));
  const std::string padding(3000, 'x');
  for (long version = 1;; ++version) {
    const std::string value = "version " + std::to_string(version) + " " + padding + " end";
    for (const kestrix::SettingKey& key : kestrix::settingKeys()) {
      store.write(std::string(key.section()), key.key(), value);
    }
    store.flush();
  }
}

// Starts the command line in argv[3] as a run and waits, until it is killed.
int runHolder(int argc, char** argv) {
  if (argc < 4) return 2;
  QCoreApplication application(argc, argv);
  kestrix::linux_platform::ProcessGroups processes;
  if (!processes.launch(argv[3], [](int) {}).started) return 3;
  return QCoreApplication::exec();
}

struct LeavesATrace {
  ~LeavesATrace() { std::printf("[destructor ran]"); }
};

// Prints through the buffered standard output, then ends at once.
int exitNow() {
  static LeavesATrace trace;
  static char buffer[4096];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  std::atexit([] { std::printf("[exit handler ran]"); });
  std::printf("[before the end]");
  kestrix::linux_platform::QtSession().exitNow();
}

// The whole program (without a renderer) under its supervisor, as main()
// runs it. Each instance adds "PID LOCKOUT-SHOWN" to the file in argv[3].
// The first one is unlocked by an administrator and starts slot I's
// program. A line on standard input is the administrator's "exit timer",
// but "login USER PASSWORD", which is typed in the login window and entered.
// Each message box the program shows is answered at once and its text
// printed on standard output ("message: ..." on one line), and the
// administrator area, once entered, is told ("admin mode").
int guardedKestrix(int argc, char** argv) {
  if (argc < 4) return 2;
  const kestrix::linux_platform::SupervisedStart supervised =
      kestrix::linux_platform::superviseProgram();
  QApplication application(argc, argv);
  // Without a renderer a message box is its only window: closing one is
  // not the program's end.
  QApplication::setQuitOnLastWindowClosed(false);
  kestrix::linux_platform::LinuxPlatform platform;
  kestrix::Kestrix app(platform.platform());
  platform.onTerminationSignal(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::TaskManager); });
  app.start({.lockoutScreen = supervised.onLockout});
  if (!app.running()) return 0;
  const bool locked = app.frmLockout.visible();
  if (!supervised.onLockout && locked) {
    app.frmLockout.releaseByLogin();
    app.frmKestrix.chkProgram[1].setValue(1);
    app.frmKestrix.FlatBttnStart.click();
  }
  QFile instances(QString::fromLocal8Bit(argv[3]));
  if (!instances.open(QIODevice::Append)) return 3;
  instances.write(QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
                  (locked ? '1' : '0') + '\n');
  instances.close();
  QTimer boxes;
  bool adminTold = false;
  QObject::connect(&boxes, &QTimer::timeout, [&app, &adminTold] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible() || box->property("told").toBool()) continue;
      box->setProperty("told", true);
      std::printf("message: %s\n", box->text()
                                       .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                       .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                       .toUtf8()
                                       .constData());
      std::fflush(stdout);
      box->accept();
    }
    if (!adminTold && app.frmKestrix.isAdminMode()) {
      adminTold = true;
      std::printf("admin mode\n");
      std::fflush(stdout);
    }
  });
  boxes.start(50);
  QSocketNotifier input(0, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&app, &input, &pending] {
    char chunk[512];
    const ssize_t got = ::read(0, chunk, sizeof chunk);
    if (got <= 0) {
      input.setEnabled(false);
      kestrix::ExitTimer(app);
      return;
    }
    pending.append(chunk, got);
    qsizetype end = 0;
    while ((end = pending.indexOf('\n')) >= 0) {
      const QList<QByteArray> words = pending.left(end).split(' ');
      pending.remove(0, end + 1);
      if (words.size() == 3 && words[0] == "login") {
        app.frmLogin.show();
        app.frmLogin.txtUsername.setText(words[1].toStdString());
        app.frmLogin.txtPassword.setText(words[2].toStdString());
        app.frmLogin.FlatBttnEnter.click();
        continue;
      }
      input.setEnabled(false);
      kestrix::ExitTimer(app);
      return;
    }
  });
  return QCoreApplication::exec();
}

// Saves NT security on and slot I offering the program in argv[3] for
// argv[4] seconds, as an administrator would have, in the user's settings
// file (for tests that run guarded-kestrix as another user).
int guardedRunSettings(int argc, char** argv) {
  if (argc < 5) return 2;
  QCoreApplication application(argc, argv);
  kestrix::linux_platform::IniSettingsStore store;
  const int seconds = std::atoi(argv[4]);
  const auto twoDigits = [](int value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
  };
  store.write("ControlSettings", "chkNTValue", "1");
  store.write("TextSettings", "txtHoursText", twoDigits(seconds / 3600));
  store.write("TextSettings", "txtMinutesText", twoDigits(seconds / 60 % 60));
  store.write("TextSettings", "txtSecondsText", twoDigits(seconds % 60));
  store.write("TextSettings", "txtProgramText", argv[3]);
  store.write("TextSettings", "txtTitleText", "Guarded run");
  store.write("ControlSettings", "chkStartProgramValue", "1");
  kestrix::test_tables::completeSavedWindows(store);
  return store.flush() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--helper") == 0) {
    const std::string helper = argv[2];
    if (helper == "settings-writer") return settingsWriter(argc, argv);
    if (helper == "exit-now") return exitNow();
    if (helper == "run-holder") return runHolder(argc, argv);
    if (helper == "guarded-kestrix") return guardedKestrix(argc, argv);
    if (helper == "guarded-run-settings") return guardedRunSettings(argc, argv);
    return 2;
  }
  // No display is needed: widgets are drawn off screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
