// Kestrix: the usage timer on a Linux desktop.

#include <sys/prctl.h>

#include <QApplication>

#include "gui/command_line.h"
#include "gui/program.h"
#include "gui/startup_report.h"
#include "platform/linux/processes/supervisor.h"

int main(int argc, char** argv) {
  // First of all: no other process of the account may trace the windows'
  // process, read its memory or take its connection to the guard.
  ::prctl(PR_SET_DUMPABLE, 0);
  if (const std::optional<int> status = kestrix::gui::answerCommandLine(argc, argv)) return *status;
  // Before Qt: the supervising parent stays here, each child goes on.
  const kestrix::linux_platform::SupervisedStart supervised =
      kestrix::linux_platform::superviseProgram();
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kestrix"));
  // The core ends the program when its last window unloads, not Qt.
  QApplication::setQuitOnLastWindowClosed(false);

  kestrix::gui::Program program;
  kestrix::linux_platform::LinuxPlatform& platform = program.platform;
  kestrix::Kestrix& app = program.app;
  kestrix::gui::Renderer& renderer = program.renderer;
  platform.onTerminationSignal(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::TaskManager); });
  platform.onSessionEnd(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::SystemShutdown); });
  if (kestrix::gui::startupReportWanted()) {
    renderer.onFirstShown([](const std::string& windowName) {
      if (windowName == "frmKestrix") kestrix::gui::reportMainWindow("kestrix", "shown");
    });
    renderer.onFirstPainted([](const std::string& windowName) {
      if (windowName == "frmKestrix") kestrix::gui::reportMainWindow("kestrix", "painted");
    });
  }

  app.start({.lockoutScreen = supervised.onLockout});
  if (!app.running()) return 0;
  return QApplication::exec();
}
