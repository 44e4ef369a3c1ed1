#include "platform/linux/qt_session.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace kestrix::linux_platform {

void QtSession::quit() {
  // Queued: QCoreApplication::quit() is ignored outside exec(), and the
  // last window may unload before the event loop has started.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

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
