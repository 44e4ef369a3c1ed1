#include "guard/between_patrons.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMetaObject>
#include <memory>
#include <thread>

#include "guard/system.h"

namespace kestrix::guard {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
// A login let go ahead has this long to show as a session before its
// account counts as unused again.
constexpr std::chrono::seconds kGrantedLogin{120};
// A reset that could not finish is tried again at a login, at most this often.
constexpr std::chrono::seconds kRetry{30};

}  // namespace

BetweenPatrons::BetweenPatrons(QDBusConnection bus, PatronUsers patrons, ResetPlan plan, Log& log)
    : bus_(std::move(bus)), patrons_(std::move(patrons)), plan_(std::move(plan)), log_(log) {
  later_.setSingleShot(true);
  connect(&later_, &QTimer::timeout, this, &BetweenPatrons::check);
}

void BetweenPatrons::start() {
  // The slots take the message alone: a slot with D-Bus types in its
  // arguments is refused when it is connected before QtDBus has met them.
  for (const char* signal : {"SessionNew", "SessionRemoved", "UserRemoved"}) {
    bus_.connect(kLogind, kManagerPath, kManager, QString::fromLatin1(signal), this,
                 SLOT(logindChanged(QDBusMessage)));
  }
  for (const std::string& name : patronAccounts(patrons_)) account(name);
  log_.line("between patrons: " + std::to_string(accounts_.size()) +
            " patron accounts, homes made again from " + plan_.templateFolder);
  check();
}

BetweenPatrons::Account* BetweenPatrons::account(const std::string& name) {
  const auto known = accounts_.find(name);
  if (known != accounts_.end()) return &known->second;
  if (!isPatronAccount(patrons_, name)) return nullptr;
  Account entry;
  if (!lookUpAccount(name, entry.account) || entry.account.uid == 0) return nullptr;
  return &accounts_.emplace(name, std::move(entry)).first->second;
}

void BetweenPatrons::logindChanged(const QDBusMessage&) {
  check();
}

void BetweenPatrons::check() {
  listSessions(
      bus_, this,
      [this](const std::optional<std::vector<ListedSession>>& sessions, const std::string& why) {
        if (!sessions) {
          // Without logind's word no home is touched.
          log_.line("between patrons: logind's sessions cannot be listed: " + why);
          return;
        }
        std::set<uint> patronUids;
        for (const auto& [name, entry] : accounts_) patronUids.insert(entry.account.uid);
        // A patron's session whose program has ended while something it
        // started runs on stays listed as "closing" until that ends too:
        // it is used no more, and the reset's TerminateUser ends the rest.
        // Each patron session's state is asked; one not answered counts as
        // open (a session gone meanwhile brings its SessionRemoved).
        auto open = std::make_shared<std::set<uint>>();
        auto unanswered = std::make_shared<std::size_t>(0);
        std::vector<ListedSession> asked;
        for (const ListedSession& session : *sessions) {
          if (patronUids.count(session.uid) == 0) {
            open->insert(session.uid);
          } else {
            asked.push_back(session);
          }
        }
        if (asked.empty()) {
          sessionsListed(*open);
          return;
        }
        *unanswered = asked.size();
        for (const ListedSession& session : asked) {
          QDBusMessage get = QDBusMessage::createMethodCall(
              kLogind, session.path, QStringLiteral("org.freedesktop.DBus.Properties"),
              QStringLiteral("Get"));
          get << QStringLiteral("org.freedesktop.login1.Session") << QStringLiteral("State");
          afterReply(bus_, get, this,
                     [this, open, unanswered, uid = session.uid](const QDBusMessage& reply) {
                       const bool closing =
                           reply.type() == QDBusMessage::ReplyMessage &&
                           !reply.arguments().isEmpty() &&
                           reply.arguments().front().value<QDBusVariant>().variant().toString() ==
                               QStringLiteral("closing");
                       if (!closing) open->insert(uid);
                       if (--*unanswered == 0) sessionsListed(*open);
                     });
        }
      });
}

void BetweenPatrons::sessionsListed(const std::set<uint>& uids) {
  const auto now = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> next;
  for (auto& [name, entry] : accounts_) {
    if (uids.count(entry.account.uid) != 0) {
      entry.dirty = true;
      entry.granted.reset();
      entry.tried = {};  // its end is tried at once, even after a failed reset
      continue;
    }
    if (!entry.dirty || entry.resetting) continue;
    if (!entry.held.empty() && now - entry.tried < kRetry) continue;
    if (entry.granted && now - *entry.granted < kGrantedLogin) {
      const auto when = *entry.granted + kGrantedLogin;
      if (!next || when < *next) next = when;
      continue;
    }
    entry.granted.reset();
    reset(entry);
  }
  if (next) {
    later_.start(std::chrono::duration_cast<std::chrono::milliseconds>(*next - now) +
                 std::chrono::milliseconds(10));
  }
}

void BetweenPatrons::reset(Account& entry) {
  entry.resetting = true;
  entry.tried = std::chrono::steady_clock::now();
  // logind ends the account's processes its own way; the guard checks
  // and ends the rest itself, in the reset's thread.
  bus_.asyncCall(QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager,
                                                QStringLiteral("TerminateUser"))
                 << entry.account.uid);
  const ResetAccount account = entry.account;
  const ResetPlan plan = plan_;
  std::thread([this, account, plan] {
    ResetResult result;
    std::uint64_t left = 0;
    const auto start = std::chrono::steady_clock::now();
    result.processes = endProcesses(account.uid, plan.endProcessesWithin, left);
    if (left != 0) {
      result.why = std::to_string(left) + " processes of the account could not be ended";
      result.took = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
    } else {
      const std::uint64_t processes = result.processes;
      result = resetHome(account, plan);
      result.processes = processes;
      result.took = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
    }
    QMetaObject::invokeMethod(
        this, [this, name = account.name, result] { finished(name, result); },
        Qt::QueuedConnection);
  }).detach();
}

void BetweenPatrons::finished(const std::string& name, const ResetResult& result) {
  log_.line(result.summary(name));
  Account& entry = accounts_.at(name);
  entry.resetting = false;
  if (result.finished) {
    entry.dirty = false;
    entry.held.clear();
  } else {
    entry.held = result.why;
  }
}

bool BetweenPatrons::LoginReady(const QString& user, QString& why) {
  // Root alone asks (the display manager's PAM step); the bus policy says
  // so as well. The caller's uid is asked of the bus daemon without waiting
  // for it here: the answer goes out when it has come.
  const QDBusMessage request = message();
  setDelayedReply(true);
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
  ask << request.service();
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask, 5000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, request, user](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusMessage reply = call->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
                reply.arguments().front().toUInt() != 0) {
              bus_.send(request.createErrorReply(QDBusError::AccessDenied,
                                                 QStringLiteral("only root asks about logins")));
              return;
            }
            QString why;
            const bool ready = loginReady(user, why);
            bus_.send(request.createReply({ready, why}));
          });
  why.clear();
  return false;
}

bool BetweenPatrons::loginReady(const QString& user, QString& why) {
  Account* entry = account(user.toStdString());
  if (entry == nullptr) return true;
  if (entry->resetting) {
    why = QStringLiteral("the home is being made ready");
    return false;
  }
  if (!entry->held.empty()) {
    if (std::chrono::steady_clock::now() - entry->tried >= kRetry) check();
    why = QString::fromStdString("the last reset could not finish: " + entry->held);
    return false;
  }
  if (entry->dirty) {
    // A session still open, or an end not yet heard of: logind is asked.
    check();
    why = QStringLiteral("the home is not made ready yet (a session of the account may be open)");
    return false;
  }
  entry->dirty = true;
  entry->granted = std::chrono::steady_clock::now();
  return true;
}

}  // namespace kestrix::guard
