/*
 * Builds the Linux services together in one heap object and gives them out both bundled as a
 * platform::Platform and one by one under their concrete types. The references stay good as long
 * as the LinuxPlatform does. The constructor also joins two services, sending the credentials'
 * system check to the guard. Termination signals and the end of the desktop session reach the
 * caller through handlers kept beside the services.
 */
#include "platform/linux/linux_platform.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "platform/linux/credentials/sodium_credentials.h"
#include "platform/linux/desktop/qt_desktop.h"
#include "platform/linux/desktop/recording_shell.h"
#include "platform/linux/desktop/xdg_autostart.h"
#include "platform/linux/files/local_files.h"
#include "platform/linux/files/xdg_folders.h"
#include "platform/linux/guard/guard_client.h"
#include "platform/linux/processes/process_groups.h"
#include "platform/linux/session/qt_session.h"
#include "platform/linux/session/termination_signals.h"
#include "platform/linux/settings/ini_settings.h"
#include "platform/linux/sound/pulse_sound.h"
#include "platform/linux/time/locale_clock.h"
#include "platform/linux/time/qt_timers.h"
#include "platform/linux/usage/syslog_usage_log.h"

namespace kestrix::linux_platform {

// Members are built in the order they are declared, so folders must stay above credentials, and
// platform below every service it is given.
struct LinuxPlatform::Services {
  QtTimers timers;
  LocaleClock clock;
  ProcessGroups processes;
  IniSettingsStore settings;
  LocalFiles files;
  PulseSound sound;
  QtDesktop desktop;
  XdgAutoStart autoStart;
  RecordingShell shell;
  XdgFolders folders;
  QtSession session;
  SodiumCredentials credentials{folders};
  SyslogUsageLog usageLog;
  GuardClient guard;

  TerminationSignals terminationSignals;
  std::function<void()> sessionEnd;
  QMetaObject::Connection sessionEndConnection;

  platform::Platform platform{timers,    clock, processes, settings, files,       sound,    desktop,
                              autoStart, shell, folders,   session,  credentials, usageLog, guard};
};

LinuxPlatform::LinuxPlatform() : services_(std::make_unique<Services>()) {
  // The system credentials are root's alone: the guard checks them.
  GuardClient& guard = services_->guard;
  services_->credentials.setSystemCheck([&guard](const std::string& userName,
                                                 const std::string& password,
                                                 platform::Credentials::CheckDone done) {
    guard.checkCredentials(userName, password, std::move(done));
  });
}

LinuxPlatform::~LinuxPlatform() {
  // The connection's context is the application, which can outlive this object, and its lambda
  // holds a raw pointer to the services about to be freed.
  if (services_->sessionEndConnection) QObject::disconnect(services_->sessionEndConnection);
}

platform::Platform& LinuxPlatform::platform() {
  return services_->platform;
}

void LinuxPlatform::setWindowResolver(std::function<QWidget*(const std::string&)> resolver) {
  services_->desktop.setWindowResolver(std::move(resolver));
}

void LinuxPlatform::onTerminationSignal(std::function<void()> handler) {
  // An empty handler must not be wrapped: the lambda around it would count as set and throw
  // std::bad_function_call at the first signal.
  if (!handler) {
    services_->terminationSignals.setHandler(nullptr);
    return;
  }
  services_->terminationSignals.setHandler([handler = std::move(handler)](int) { handler(); });
}

void LinuxPlatform::onSessionEnd(std::function<void()> handler) {
  services_->sessionEnd = std::move(handler);
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Connects at most once. A second call just replaces the stored handler, which the lambda looks
  // up when the signal comes; without a QGuiApplication the handler is stored, and a later call
  // can still connect.
  if (application == nullptr || services_->sessionEndConnection) return;
  Services* services = services_.get();
  services_->sessionEndConnection = QObject::connect(
      application, &QGuiApplication::commitDataRequest, application,
      [services](QSessionManager&) {
        // An empty handler, passed to drop an earlier one, leaves the connection in place and is
        // skipped here.
        if (services->sessionEnd) services->sessionEnd();
      },
      Qt::DirectConnection);
}

QtTimers& LinuxPlatform::timers() {
  return services_->timers;
}
ProcessGroups& LinuxPlatform::processes() {
  return services_->processes;
}
IniSettingsStore& LinuxPlatform::settings() {
  return services_->settings;
}
PulseSound& LinuxPlatform::sound() {
  return services_->sound;
}
QtDesktop& LinuxPlatform::desktop() {
  return services_->desktop;
}
RecordingShell& LinuxPlatform::shell() {
  return services_->shell;
}

}  // namespace kestrix::linux_platform
