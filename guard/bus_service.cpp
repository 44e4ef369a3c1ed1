/*
 * Answers calls to the guard over D-Bus: it takes the caller's bus name from the message, asks the
 * core, and turns a refusal into an error reply. Register is the long path: the bus daemon gives
 * the caller's credentials, a pidfd holds its process, logind names its session, and checked()
 * then lets the core decide. The run and state calls go straight to the core with the sender's
 * name, which the bus daemon sets and no argument can change. pending_, refused_ and the watcher
 * all go by that name, and it stays in pending_ from the first question until checked().
 */
#include "guard/bus_service.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusServiceWatcher>
#include <memory>

#include "guard/system.h"

namespace kestrix::guard {

BusService::BusService(QDBusConnection bus, GuardCore& core, BusLogind& logind, std::string program)
    : bus_(std::move(bus)),
      core_(core),
      logind_(logind),
      program_(std::move(program)),
      watcher_(new QDBusServiceWatcher(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration,
                                       this)) {
  connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& name) {
    watcher_->removeWatchedService(name);
    const auto pending = pending_.find(name);
    // The core has not met this client yet: clientGone now would come before registerClient, and
    // the vanished name would then be registered with no end to follow. The flag lets checked()
    // report it afterwards.
    if (pending != pending_.end()) {
      *pending = true;  // told to the core once its check is done
      return;
    }
    core_.clientGone(name.toStdString());
  });
}

// Uses the message of the call being handled, so it works only inside a slot; checked() runs later
// and replies from the stored request instead. Without a refusal QtDBus sends the plain reply
// itself.
void BusService::answer(const std::optional<std::string>& refusal) {
  // A report sent without waiting for an answer gets none.
  if (refusal && message().isReplyRequired()) {
    sendErrorReply(QDBusError::AccessDenied, QString::fromStdString(*refusal));
  }
}

void BusService::remember(const QString& name, const std::string& refusal) {
  // A name goes into refusedOrder_ once only; with a duplicate, dropping the older entry would
  // forget the refusal while the newer one is still listed.
  if (refused_.contains(name)) return;
  refused_.insert(name, QString::fromStdString(refusal));
  refusedOrder_.push_back(name);
  while (refusedOrder_.size() > kRefusedRemembered) {
    refused_.remove(refusedOrder_.front());
    refusedOrder_.pop_front();
  }
}

void BusService::Register() {
  const QString name = message().service();
  // Everything that needs no question first: each answered at once.
  if (core_.registered(name.toStdString())) return;
  if (const auto refused = refused_.find(name); refused != refused_.end()) {
    answer(refused->toStdString());
    return;
  }
  if (pending_.contains(name)) {
    answer(std::string("a registration of this caller is being checked"));
    return;
  }
  if (pending_.size() >= kPendingRegistrations) {
    answer(std::string("too many registrations being checked"));
    return;
  }
  // Watched before anything is asked, so that an end meanwhile is not missed.
  pending_.insert(name, false);
  watcher_->addWatchedService(name);
  setDelayedReply(true);
  // Copied because message() no longer refers to this call when the answers come in.
  const QDBusMessage request = message();
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionCredentials"));
  ask << name;
  afterReply(bus_, ask, this, [this, request, name](const QDBusMessage& reply) {
    Caller caller{.name = name.toStdString(),
                  .uid = 0,
                  .pid = 0,
                  .session = {},
                  .facts = {},
                  .stillThere = {}};
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      // checked() is called on failure too, with the facts still blank: it frees the pending_
      // entry and sends the delayed reply, which a bare return would leave undone.
      checked(request, caller);
      return;
    }
    const QVariantMap credentials =
        qdbus_cast<QVariantMap>(reply.arguments().front().value<QDBusArgument>());
    if (!credentials.contains(QStringLiteral("UnixUserID")) ||
        !credentials.contains(QStringLiteral("ProcessID"))) {
      checked(request, caller);
      return;
    }
    caller.uid = credentials.value(QStringLiteral("UnixUserID")).toUInt();
    const auto pid = static_cast<pid_t>(credentials.value(QStringLiteral("ProcessID")).toUInt());
    // The process is held by a pidfd from here on: when it ends, its number
    // (which /proc and logind are asked about) may name another process.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
      checked(request, caller);
      return;
    }
    // Copies of the caller share this one descriptor, which is closed when the last of them is
    // dropped.
    const std::shared_ptr<int> holder(new int(pidfd), [](int* fd) {
      ::close(*fd);
      delete fd;
    });
    caller.pid = static_cast<std::int32_t>(pid);
    caller.facts = readProcessFacts(caller.pid, program_);
    caller.stillThere = [holder] {
      pollfd wait{.fd = *holder, .events = POLLIN, .revents = 0};
      // A pidfd becomes readable when its process ends. With a timeout of 0 poll returns at once:
      // 0 means still running, 1 means ended, and an error (-1) counts as ended too.
      return ::poll(&wait, 1, 0) == 0;
    };
    logind_.sessionOfProcess(caller.pid, [this, request, caller](const std::string& session) {
      Caller found = caller;
      found.session = session;
      checked(request, found);
    });
  });
}

void BusService::checked(const QDBusMessage& request, const Caller& caller) {
  const QString name = QString::fromStdString(caller.name);
  // take() removes the name and returns its flag; from here on the watcher reports an end to the
  // core directly.
  const bool gone = pending_.take(name);
  const std::optional<std::string> refusal = core_.registerClient(caller);
  if (refusal) {
    watcher_->removeWatchedService(name);
    remember(name, *refusal);
    bus_.send(request.createErrorReply(QDBusError::AccessDenied, QString::fromStdString(*refusal)));
    return;
  }
  bus_.send(request.createReply());
  // The name went while the bus, the kernel and logind were asked.
  if (gone) core_.clientGone(caller.name);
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

void BusService::RunTitle(int slot, const QString& title) {
  answer(core_.runTitle(message().service().toStdString(), slot, title.toStdString()));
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

void BusService::Alive() {
  answer(core_.alive(message().service().toStdString()));
}

}  // namespace kestrix::guard

namespace kestrix::guard {

// As with the calls above, the core decides by the sender's name, and a refusal is sent only to a
// caller that waits for a reply.
void BusService::NextPatron() {
  answer(core_.nextPatron(message().service().toStdString()));
}

}  // namespace kestrix::guard
