#include "guard/bus_service.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <memory>

namespace kestrix::guard {

BusService::BusService(QDBusConnection bus, GuardCore& core)
    : bus_(std::move(bus)),
      core_(core),
      watcher_(new QDBusServiceWatcher(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration,
                                       this)) {
  connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& name) {
    watcher_->removeWatchedService(name);
    core_.clientGone(name.toStdString());
  });
}

void BusService::answer(const std::optional<std::string>& refusal) {
  // A report sent without waiting for an answer gets none.
  if (refusal && message().isReplyRequired()) {
    sendErrorReply(QDBusError::AccessDenied, QString::fromStdString(*refusal));
  }
}

void BusService::Register() {
  const QString name = message().service();
  if (core_.registered(name.toStdString())) return;
  // Watched before anything is asked, so that an end meanwhile is not missed.
  watcher_->addWatchedService(name);
  QDBusConnectionInterface* daemon = bus_.interface();
  const QDBusReply<uint> uid = daemon->serviceUid(name);
  const QDBusReply<uint> pid = daemon->servicePid(name);
  if (!uid.isValid() || !pid.isValid()) {
    watcher_->removeWatchedService(name);
    answer(
        core_.registerClient({.name = name.toStdString(), .uid = 0, .pid = 0, .stillThere = {}}));
    return;
  }
  // The process is held by a pidfd from here on: when it ends, its number
  // (which logind is asked about) may name another process.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid.value()), 0));
  const std::shared_ptr<int> holder(new int(pidfd), [](int* fd) {
    if (*fd >= 0) ::close(*fd);
    delete fd;
  });
  Caller caller{.name = name.toStdString(),
                .uid = uid.value(),
                .pid = pidfd < 0 ? 0 : static_cast<std::int32_t>(pid.value()),
                .stillThere = [holder] {
                  pollfd wait{.fd = *holder, .events = POLLIN, .revents = 0};
                  return ::poll(&wait, 1, 0) == 0;
                }};
  const std::optional<std::string> refusal = core_.registerClient(caller);
  if (refusal) watcher_->removeWatchedService(name);
  // The name may have gone while the bus and logind were asked.
  if (!refusal && !daemon->isServiceRegistered(name).value()) {
    watcher_->removeWatchedService(name);
    core_.clientGone(name.toStdString());
  }
  answer(refusal);
}

void BusService::RunStarted(int slot, uint keeper) {
  answer(core_.runStarted(message().service().toStdString(), slot, keeper));
}

void BusService::RunDeadline(int slot, qlonglong remainingSeconds) {
  answer(core_.runDeadline(message().service().toStdString(), slot, remainingSeconds));
}

void BusService::RunEnded(int slot) {
  answer(core_.runEnded(message().service().toStdString(), slot));
}

void BusService::SetGuarded(bool guarded) {
  answer(core_.setGuarded(message().service().toStdString(), guarded));
}

void BusService::SetLockout(bool shown) {
  answer(core_.setLockout(message().service().toStdString(), shown));
}

void BusService::RegularExit() {
  answer(core_.regularExit(message().service().toStdString()));
}

}  // namespace kestrix::guard

namespace kestrix::guard {

void BusService::NextPatron() {
  answer(core_.nextPatron(message().service().toStdString()));
}

}  // namespace kestrix::guard
