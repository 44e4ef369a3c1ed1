#include "platform/linux/qt_session.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QProcess>

namespace kestrix::linux_platform {

void QtSession::quit() { QCoreApplication::quit(); }

void QtSession::exitNow() {
  std::fflush(nullptr);
  std::_Exit(0);
}

void QtSession::startNewInstance() {
  if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
    std::fprintf(stderr, "kestrix: a new instance could not be started\n");
  }
}

}  // namespace kestrix::linux_platform
