// kestrix-desk-agent: this workstation on the staff desk's MQTT broker (see
// agent.h). Never runs as root.
//
//   kestrix-desk-agent [--config FILE] [--log-stderr]
//
// FILE: desk.conf (default /etc/kestrix/desk.conf), read only when root owns
// it and nobody else may write it. Speaks to the guard on the system bus
// (DBUS_SYSTEM_BUS_ADDRESS where set).

#include <fcntl.h>
#include <mosquitto.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "desk/agent.h"
#include "desk/desk_config.h"
#include "platform/linux/files/regular_file.h"

namespace {

using kestrix::linux_platform::Links;
using kestrix::linux_platform::ReadResult;

void say(const std::string& text) {
  ::syslog(LOG_NOTICE, "%s", text.c_str());
}

// The password: the first line of a file the agent may read and nobody
// else (the agent's user or group, never everyone).
std::optional<QString> readPassword(const std::string& path) {
  kestrix::linux_platform::RegularFile file(path, O_RDONLY, Links::Refuse);
  if (!file.isOpen()) {
    say("the password file " + path + " cannot be read: " + file.error());
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0 || (status.st_mode & S_IROTH) != 0) {
    say("the password file " + path + " may be read by everyone: refused");
    return std::nullopt;
  }
  const ReadResult read = kestrix::linux_platform::readOpenFile(file, 4096);
  if (!read.content) {
    say("the password file " + path + " cannot be read: " + read.error);
    return std::nullopt;
  }
  std::string line = read.content->substr(0, read.content->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return QString::fromStdString(line);
}

int stopSignal[2] = {-1, -1};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QString configPath = QStringLiteral(KESTRIX_SYSTEM_FOLDER "/desk.conf");
  bool logStderr = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QStringLiteral("--config") && i + 1 < arguments.size()) {
      configPath = arguments[++i];
    } else if (arguments[i] == QStringLiteral("--log-stderr")) {
      logStderr = true;
    } else {
      std::fprintf(stderr, "usage: kestrix-desk-agent [--config FILE] [--log-stderr]\n");
      return 2;
    }
  }
  ::openlog("kestrix-desk-agent", LOG_PID | (logStderr ? LOG_PERROR : 0), LOG_DAEMON);
  if (::geteuid() == 0) {
    say("kestrix-desk-agent speaks to the network and never runs as root: start it as its own "
        "user (the kestrix-desk-agent service does)");
    return 1;
  }
  const std::string path = configPath.toStdString();
  const ReadResult read = kestrix::linux_platform::readRootOnlyFile(path, Links::Refuse, 64 * 1024);
  if (!read.content) {
    say("the settings file " + path +
        " is refused: " + (read.missing ? std::string("it is not there") : read.error));
    return 1;
  }
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  std::vector<std::string> problems;
  const kestrix::desk::Config config = kestrix::desk::parseConfig(*read.content, host, problems);
  for (const std::string& problem : problems) say(path + ", " + problem);
  if (config.host.empty() || !kestrix::desk::validName(config.name) ||
      config.certFile.empty() != config.keyFile.empty() ||
      (!config.certFile.empty() && !config.tls)) {
    return 1;
  }
  QString password;
  if (!config.passwordFile.empty()) {
    const std::optional<QString> read = readPassword(config.passwordFile);
    if (!read) return 1;
    password = *read;
  }

  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    say("no system bus: " + bus.lastError().message().toStdString());
    return 1;
  }
  mosquitto_lib_init();
  int result = 1;
  {
    kestrix::desk::Agent agent(config, password, bus);
    if (agent.ready()) {
      // TERM and INT: "offline" on the way out, through the event loop.
      if (::pipe(stopSignal) == 0) {
        auto* notifier = new QSocketNotifier(stopSignal[0], QSocketNotifier::Read, &qt);
        QObject::connect(notifier, &QSocketNotifier::activated, &qt, [&agent, notifier] {
          notifier->setEnabled(false);
          agent.stop();
          // A broker that does not answer is not waited for long.
          QTimer::singleShot(2000, QCoreApplication::instance(), &QCoreApplication::quit);
        });
        const auto handler = [](int) {
          const char byte = 1;
          [[maybe_unused]] const ssize_t written = ::write(stopSignal[1], &byte, 1);
        };
        std::signal(SIGTERM, handler);
        std::signal(SIGINT, handler);
      }
      agent.start();
      result = QCoreApplication::exec();
    }
  }
  mosquitto_lib_cleanup();
  return result;
}
