// kestrix-guard: the system service that ends what Kestrix, running in the
// patron's own account, cannot: see guard_core.h for what it decides.
//
//   kestrix-guard [--config FILE] [--cgroup-root DIR] [--log-stderr]
//
// FILE: guard.conf (default /etc/kestrix/guard.conf), read only when root
// owns it and nobody else may write it. DIR: the cgroup2 mount (found in
// /proc/self/mountinfo when not given). Runs on the system bus
// (DBUS_SYSTEM_BUS_ADDRESS where set) as org.kestrix.Guard1.

#include <sys/prctl.h>
#include <systemd/sd-daemon.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "guard/between_patrons.h"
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
  Settings settings = parseSettings(*read.content, problems);
  for (const std::string& problem : problems) {
    std::string line = path;
    line += ", ";
    line += problem;
    line += "; default kept";
    log.line(line);
  }
  return settings;
}

// Yama's ptrace_scope: below 2, a process may be traced by another of the
// same account (a debugger attached to a process of the run's account).
void logPtraceScope(Log& log) {
  std::FILE* file = std::fopen("/proc/sys/kernel/yama/ptrace_scope", "re");
  int scope = -1;
  if (file != nullptr) {
    if (std::fscanf(file, "%d", &scope) != 1) scope = -1;
    std::fclose(file);
  }
  if (scope < 0) {
    log.line(
        "no Yama ptrace_scope: any process may trace another of its account; see the "
        "workstation guide (kernel.yama.ptrace_scope = 2)");
  } else if (scope < 2) {
    log.line("kernel.yama.ptrace_scope is " + std::to_string(scope) +
             ": a patron's process may trace another of the account; 2 is advised (see the "
             "workstation guide)");
  }
}

// Started by systemd: it is told the guard is ready, and (WatchdogSec=)
// hears from the main loop twice in each watchdog interval: a guard whose
// loop is stuck is restarted.
void startWatchdog(QCoreApplication& qt) {
  ::sd_notify(0, "READY=1");
  std::uint64_t interval = 0;
  if (::sd_watchdog_enabled(0, &interval) <= 0 || interval == 0) return;
  auto* timer = new QTimer(&qt);
  QObject::connect(timer, &QTimer::timeout, [] { ::sd_notify(0, "WATCHDOG=1"); });
  timer->start(static_cast<int>(std::max<std::uint64_t>(interval / 2000, 100)));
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

  // Nobody (of the patron's account or any other) reaches into the guard.
  ::prctl(PR_SET_DUMPABLE, 0);
  logPtraceScope(log);

  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    log.line("no system bus: " + bus.lastError().message().toStdString());
    return 1;
  }
  BusLogind logind(bus, log, settings.patrons);
  // Where systemd runs, its transient scopes; elsewhere the cgroup
  // filesystem directly; without cgroup2, the processes of the run tree.
  std::unique_ptr<RunGroups> groups;
  if (SystemdScopes::present(bus)) {
    groups = std::make_unique<SystemdScopes>(bus, log, cgroupRoot);
    log.line("runs are held in systemd scopes");
  } else if (auto cgroups = std::make_unique<CgroupRuns>(log, cgroupRoot); cgroups->usable()) {
    groups = std::move(cgroups);
  } else {
    groups = std::make_unique<PidfdRuns>(log);
    log.line(
        "no cgroup2: runs are not contained; an overdue run is ended through its keeper's "
        "process tree");
  }
  GuardCore* corePointer = nullptr;
  QtAlarm alarm([&corePointer] {
    if (corePointer != nullptr) corePointer->wake();
  });
  GuardCore core(settings, logind, *groups, alarm, log);
  corePointer = &core;
  logind.onSessionKnown([&core](const std::string& id) { core.sessionKnown(id); });
  logind.onSessionRemoved([&core](const std::string& id) { core.sessionRemoved(id); });
  logind.learnSessions();

  BusService service(bus, core, logind, settings.program);
  if (!bus.registerObject(QString::fromLatin1(kestrix::guard_protocol::kPath), &service,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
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
  // Between patrons: only with patron accounts and a template named.
  std::unique_ptr<BetweenPatrons> betweenPatrons;
  if (!settings.resetHomeFrom.empty() && !settings.patrons.empty()) {
    ResetPlan plan;
    plan.templateFolder = settings.resetHomeFrom;
    betweenPatrons = std::make_unique<BetweenPatrons>(bus, settings.patrons, plan, log);
    if (!bus.registerObject(QString::fromLatin1(kBetweenPatronsPath), betweenPatrons.get(),
                            QDBusConnection::ExportAllSlots)) {
      log.line("cannot put the between-patrons object on the bus");
      return 1;
    }
    betweenPatrons->start();
  }
  log.line("guarding (restart window " + std::to_string(settings.restartWindow.count()) +
           " s, grace " + std::to_string(settings.grace.count()) + " s, " +
           (settings.terminate ? "terminate" : "lock") + ", program " + settings.program +
           (settings.patrons.empty() ? std::string(", no patron accounts named")
                                     : ", patron sessions register within " +
                                           std::to_string(settings.registerWithin.count()) + " s") +
           ")");
  // A guard started again knows no client: each Kestrix registers anew.
  Q_EMIT service.RegisterAgain();
  startWatchdog(qt);
  return QCoreApplication::exec();
}
