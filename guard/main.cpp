// kestrix-guard: the system service that ends what Kestrix, running in the
// patron's own account, cannot: see guard_core.h for what it decides.
//
//   kestrix-guard [--config FILE] [--cgroup-root DIR] [--log-stderr]
//
// FILE: guard.conf (default /etc/kestrix/guard.conf), read only when root
// owns it and nobody else may write it. DIR: the cgroup2 mount (found in
// /proc/self/mountinfo when not given). Runs on the system bus
// (DBUS_SYSTEM_BUS_ADDRESS where set) as org.kestrix.Guard1.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "guard/bus_service.h"
#include "guard/desk_service.h"
#include "guard/guard_core.h"
#include "guard/system.h"
#include "platform/linux/files/regular_file.h"
#include "platform/linux/guard/desk_protocol.h"
#include "platform/linux/guard/guard_protocol.h"

namespace {

using namespace kestrix::guard;

Settings readSettings(const std::string& path, Log& log) {
  const kestrix::linux_platform::ReadResult read = kestrix::linux_platform::readRootOnlyFile(
      path, kestrix::linux_platform::Links::Refuse, std::int64_t{64} * 1024);
  if (read.missing) return {};
  if (!read.content) {
    std::string line = "the settings file " + path;
    line += " is refused (" + read.error + "); defaults hold";
    log.line(line);
    return {};
  }
  std::vector<std::string> problems;
  const Settings settings = parseSettings(*read.content, problems);
  for (const std::string& problem : problems) {
    std::string line = path;
    line += ", ";
    line += problem;
    line += "; default kept";
    log.line(line);
  }
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QString config = QStringLiteral(KESTRIX_SYSTEM_FOLDER "/guard.conf");
  QString cgroupRoot;
  bool logStderr = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QStringLiteral("--config") && i + 1 < arguments.size()) {
      config = arguments[++i];
    } else if (arguments[i] == QStringLiteral("--cgroup-root") && i + 1 < arguments.size()) {
      cgroupRoot = arguments[++i];
    } else if (arguments[i] == QStringLiteral("--log-stderr")) {
      logStderr = true;
    } else {
      std::fprintf(stderr,
                   "usage: kestrix-guard [--config FILE] [--cgroup-root DIR] [--log-stderr]\n");
      return 2;
    }
  }
  SystemLog log(logStderr);
  const Settings settings = readSettings(config.toStdString(), log);

  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    log.line("no system bus: " + bus.lastError().message().toStdString());
    return 1;
  }
  BusLogind logind(bus);
  // Where systemd runs, its transient scopes; elsewhere the cgroup
  // filesystem directly.
  std::unique_ptr<RunGroups> groups;
  if (SystemdScopes::present(bus)) {
    groups = std::make_unique<SystemdScopes>(bus, log, cgroupRoot);
    log.line("runs are held in systemd scopes");
  } else {
    groups = std::make_unique<CgroupRuns>(log, cgroupRoot);
  }
  GuardCore* corePointer = nullptr;
  QtAlarm alarm([&corePointer] {
    if (corePointer != nullptr) corePointer->wake();
  });
  GuardCore core(settings, logind, *groups, alarm, log);
  corePointer = &core;
  logind.onSessionRemoved([&core](const std::string& id) { core.sessionRemoved(id); });

  BusService service(bus, core);
  if (!bus.registerObject(QString::fromLatin1(kestrix::guard_protocol::kPath), &service,
                          QDBusConnection::ExportAllSlots)) {
    log.line("cannot put the guard's object on the bus");
    return 1;
  }
  // The staff desk's interface, for the desk agent alone (the bus policy).
  DeskService desk(bus, core, log);
  core.onChange([&desk] { desk.coreChanged(); });
  if (!bus.registerObject(QString::fromLatin1(kestrix::desk_protocol::kDeskPath), &desk,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
    log.line("cannot put the desk's object on the bus");
    return 1;
  }
  if (!bus.registerService(QString::fromLatin1(kestrix::guard_protocol::kService))) {
    log.line("cannot own " + std::string(kestrix::guard_protocol::kService) + ": " +
             bus.lastError().message().toStdString());
    return 1;
  }
  log.line("guarding (restart window " + std::to_string(settings.restartWindow.count()) +
           " s, grace " + std::to_string(settings.grace.count()) + " s, " +
           (settings.terminate ? "terminate" : "lock") + ")");
  return QCoreApplication::exec();
}
