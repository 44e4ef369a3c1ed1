// kestrix-login-hold: the display manager's PAM step (pam_exec in its
// `account` stack) that holds a patron account's login until kestrix-guard
// says the home is ready:
//
//   account required pam_exec.so quiet /usr/libexec/kestrix/kestrix-login-hold --limit 60
//
// The account comes from PAM_USER. It asks the guard every quarter second
// for at most LIMIT seconds (1-600, default 60):
//   ready                          exit 0: the login goes ahead;
//   not ready until the limit      exit 1: the login is refused, the system
//                                  log says why (a reset that cannot finish
//                                  keeps it held);
//   the guard not there (not on    exit 0 at the limit: the login goes ahead,
//   the bus, or no reset set up)   and the system log says so.

#include <syslog.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void say(int priority, const std::string& text) {
  ::syslog(priority, "%s", text.c_str());
  std::fprintf(stderr, "kestrix-login-hold: %s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  ::openlog("kestrix-login-hold", LOG_PID, LOG_AUTHPRIV);
  const QStringList arguments = QCoreApplication::arguments();
  long limit = 60;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    bool number = false;
    if (arguments[i] == QStringLiteral("--limit") && i + 1 < arguments.size()) {
      limit = arguments[++i].toLong(&number);
    }
    if (!number || limit < 1 || limit > 600) {
      std::fprintf(stderr, "usage: kestrix-login-hold [--limit SECONDS (1-600)]\n");
      return 2;
    }
  }
  const char* type = std::getenv("PAM_TYPE");
  if (type != nullptr && std::string(type) != "account") return 0;
  const char* userVariable = std::getenv("PAM_USER");
  if (userVariable == nullptr || *userVariable == '\0') {
    say(LOG_ERR, "no PAM_USER: nothing to hold");
    return 0;
  }
  const std::string user = userVariable;

  QDBusConnection bus = QDBusConnection::systemBus();
  QElapsedTimer clock;
  clock.start();
  std::string why = "the guard is not on the system bus";
  bool answered = false;
  for (;;) {
    if (bus.isConnected()) {
      QDBusMessage call = QDBusMessage::createMethodCall(
          QStringLiteral("org.kestrix.Guard1"),
          QStringLiteral("/org/kestrix/Guard1/BetweenPatrons"),
          QStringLiteral("org.kestrix.Guard1.BetweenPatrons"), QStringLiteral("LoginReady"));
      call << QString::fromStdString(user);
      const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
      if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2) {
        answered = true;
        if (reply.arguments().at(0).toBool()) {
          if (clock.elapsed() > 1000) {
            say(LOG_INFO, "the home of " + user + " is ready: the login goes ahead after " +
                              std::to_string(clock.elapsed() / 1000) + " s");
          }
          return 0;
        }
        why = reply.arguments().at(1).toString().toStdString();
      } else if (!answered) {
        why = "the guard does not answer (" + reply.errorMessage().toStdString() + ")";
      }
    }
    if (clock.elapsed() >= limit * 1000) break;
    QThread::msleep(250);
  }
  if (answered) {
    say(LOG_WARNING, "the login of " + user + " is held: " + why);
    return 1;
  }
  say(LOG_WARNING, why + " within " + std::to_string(limit) + " s: the login of " + user +
                       " goes ahead without a reset");
  return 0;
}
