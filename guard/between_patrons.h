#pragma once

// Between patrons, in the guard: when a patron account's last session has
// ended (logind's SessionRemoved or UserRemoved, then ListSessions shows
// none of it but closing ones: a session whose program ended while
// something it started runs on), its processes are ended (logind's TerminateUser, then the
// guard's own kill) and its home is made the template again, off the main
// thread. Until that is done, and while a reset that could not finish
// stands, the account's next login is held: the display manager's PAM step
// (kestrix-login-hold) asks LoginReady on the interface
// org.kestrix.Guard1.BetweenPatrons, which only root may call.
//
// At the guard's start every patron account without a session is reset:
// nothing says what the last one left behind (a power cut, a crash).

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <map>
#include <set>
#include <string>

#include "guard/guard_core.h"
#include "guard/home_reset.h"
#include "guard/patrons.h"

namespace kestrix::guard {

inline constexpr char kBetweenPatronsPath[] = "/org/kestrix/Guard1/BetweenPatrons";
inline constexpr char kBetweenPatronsInterface[] = "org.kestrix.Guard1.BetweenPatrons";

class BetweenPatrons : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrix.Guard1.BetweenPatrons")

 public:
  BetweenPatrons(QDBusConnection bus, PatronUsers patrons, ResetPlan plan, Log& log);
  // Listens to logind and resets the accounts that have no session.
  void start();

 public Q_SLOTS:
  // Whether the account's login may go ahead; `why` when it may not.
  // Accounts that are no patron's are always ready.
  bool LoginReady(const QString& user, QString& why);

 private Q_SLOTS:
  // logind's SessionNew, SessionRemoved and UserRemoved.
  void logindChanged(const QDBusMessage& signal);

 private:
  bool loginReady(const QString& user, QString& why);

  struct Account {
    ResetAccount account;
    bool dirty = true;  // a session may have been used since the last reset
    bool resetting = false;
    std::string held;  // why the last reset could not finish
    std::chrono::steady_clock::time_point tried{};
    // A login let go ahead whose session logind has not shown yet.
    std::optional<std::chrono::steady_clock::time_point> granted;
  };
  Account* account(const std::string& name);
  // ListSessions (and each patron session's State), then every patron
  // account without an open session that needs it is reset.
  void check();
  void sessionsListed(const std::set<uint>& uids);
  void reset(Account& entry);
  void finished(const std::string& name, const ResetResult& result);

  QDBusConnection bus_;
  PatronUsers patrons_;
  ResetPlan plan_;
  Log& log_;
  std::map<std::string, Account> accounts_;
  QTimer later_;  // checks again when a granted login's time has passed
};

}  // namespace kestrix::guard
