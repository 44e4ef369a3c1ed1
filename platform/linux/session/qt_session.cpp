#include "platform/linux/session/qt_session.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/processes/supervisor.h"

namespace kestrix::linux_platform {

void QtSession::quit() {
  tellRegularEnd();
  // Queued: QCoreApplication::quit() is ignored outside exec(), and the
  // last window may unload before the event loop has started.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

void QtSession::exitNow() {
  tellRegularEnd();
  std::fflush(nullptr);
  std::_Exit(0);
}

void QtSession::startNewInstance() {
  // The supervisor starts it once this process has ended; without one, a
  // detached process with the same arguments.
  if (requestRestart()) return;
  if (!QProcess::startDetached(QCoreApplication::applicationFilePath(),
                               QCoreApplication::arguments().mid(1))) {
    std::fprintf(stderr, "kestrix: a new instance could not be started\n");
  }
}

void QtSession::setLockoutGuard(bool guarded) {
  tellGuard(guarded);
}

}  // namespace kestrix::linux_platform
