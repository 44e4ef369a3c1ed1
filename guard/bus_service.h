#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QSet>
#include <deque>

#include "guard/guard_core.h"

class QDBusServiceWatcher;

namespace kestrix::guard {

class BusLogind;
class CredentialChecker;

// The guard's object on the system bus. Who calls is asked of the bus
// daemon (the caller's user and process, GetConnectionCredentials), never
// taken from the message; what the process is, of the kernel (/proc); its
// session, of logind. Nothing is waited for: a Register is answered once
// the answers have come, and meanwhile every other message is served. Each
// method hands on to the core and answers its refusal as an error. Every
// registered client's name is watched, so its end reaches the core.
class BusService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrix.Guard1")

 public:
  BusService(QDBusConnection bus, GuardCore& core, BusLogind& logind, std::string program);

 public Q_SLOTS:
  void Register();
  void RunStarted(int slot, uint keeper);
  void RunDeadline(int slot, qlonglong remainingSeconds);
  void RunEnded(int slot);
  void RunTitle(int slot, const QString& title);
  void SetGuarded(bool guarded);
  void SetLockout(bool shown);
  void RegularExit();
  void Alive();
  void NextPatron();
  // The administrator's name and password typed in the caller's login
  // (bus_credentials.cpp): answered later, once checked off the main loop;
  // `accepted`, or not, and when not checked now (the session's back-off),
  // how many seconds until a check is taken.
  bool CheckCredentials(const QString& userName, const QByteArray& password,
                        uint& retryAfterSeconds);

 Q_SIGNALS:
  // Sent once when the guard starts: every Kestrix registers (again).
  void RegisterAgain();

 private:
  void answer(const std::optional<std::string>& refusal);
  void checked(const QDBusMessage& request, const Caller& caller);
  void remember(const QString& name, const std::string& refusal);

  QDBusConnection bus_;
  GuardCore& core_;
  BusLogind& logind_;
  std::string program_;
  QDBusServiceWatcher* watcher_;
  // Registrations being checked: the caller's name -> whether it has left
  // the bus meanwhile.
  QHash<QString, bool> pending_;
  // Names refused lately (a name is never used twice), and why: a flood of
  // Register from them is answered without asking anything again.
  QHash<QString, QString> refused_;
  std::deque<QString> refusedOrder_;
  CredentialChecker* checker_ = nullptr;
};

// At most this many registrations are checked at once; more are refused
// before anything is asked.
inline constexpr int kPendingRegistrations = 32;
inline constexpr std::size_t kRefusedRemembered = 1024;

}  // namespace kestrix::guard
