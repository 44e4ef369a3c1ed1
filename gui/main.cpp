// Kestrix: the usage timer on a Linux desktop.

#include <QApplication>

#include "app/kestrix.h"
#include "gui/renderer.h"
#include "gui/startup_report.h"
#include "platform/linux/linux_platform.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kestrix"));
  // The core ends the program when its last window unloads, not Qt.
  QApplication::setQuitOnLastWindowClosed(false);

  kestrix::linux_platform::LinuxPlatform platform;
  kestrix::Kestrix app(platform.platform());
  kestrix::gui::Renderer renderer(app);

  platform.setWindowResolver(
      [&renderer](const std::string& windowName) { return renderer.windowWidget(windowName); });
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

  app.start();
  if (!app.running()) return 0;
  return QApplication::exec();
}
