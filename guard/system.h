#pragma once

// The system around the guard's decisions: logind on the system bus, run
// groups in the cgroup v2 filesystem, a Qt timer and the system log.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "guard/guard_core.h"
#include "guard/patrons.h"

class QFileSystemWatcher;

namespace kestrix::guard {

// Sends `message` and hands its answer (or error) to `then` on the main
// loop, never waiting for it (the bus's own timeout ends a call unanswered).
void afterReply(QDBusConnection& bus, const QDBusMessage& message, QObject* owner,
                std::function<void(const QDBusMessage&)> then);

// One session of logind's ListSessions.
struct ListedSession {
  std::string id;
  uint uid = 0;
  QString path;  // its object on the bus
};
// Asks logind's ListSessions without waiting: `then` gets every session on
// the main loop, or nothing and why when logind did not list them.
void listSessions(QDBusConnection& bus, QObject* owner,
                  std::function<void(const std::optional<std::vector<ListedSession>>& sessions,
                                     const std::string& why)>
                      then);

// logind, asked without ever waiting for it: every session is learnt
// (ListSessions at the start, SessionNew after; a session's properties once
// more whenever a process of it registers) and kept here; what is learnt is
// handed on through onSessionKnown/onSessionRemoved.
class BusLogind : public QObject, public Logind {
  Q_OBJECT

 public:
  BusLogind(QDBusConnection bus, Log& log, PatronUsers patrons);
  std::optional<SessionInfo> session(const std::string& id) override;
  void lock(const std::string& id) override;
  void terminate(const std::string& id) override;

  void onSessionKnown(std::function<void(const std::string&)> known);
  void onSessionRemoved(std::function<void(const std::string&)> removed);
  // Asks logind for every session (once, at the start).
  void learnSessions();
  // The session of a process, learnt afresh: `answer` gets its id, or an
  // empty text when the process is in none.
  void sessionOfProcess(std::int32_t pid, std::function<void(const std::string&)> answer);

 private Q_SLOTS:
  void sessionNewSignal(const QDBusMessage& signal);
  void sessionRemovedSignal(const QDBusMessage& signal);

 private:
  struct Known {
    SessionInfo info;
    QString path;
  };
  // Reads the session at `path` and keeps it; `answer` gets its id (empty
  // when logind no longer has it).
  void learn(const QString& path, std::function<void(const std::string&)> answer);
  // Calls logind's Manager `method` on the session once it is still open.
  void actOn(const std::string& id, const QString& method);

  QDBusConnection bus_;
  Log& log_;
  PatronUsers patrons_;
  std::map<std::string, Known> known_;
  std::function<void(const std::string&)> known_callback_;
  std::function<void(const std::string&)> removed_;
};

// The kernel's view of a process, for the registration rules: see
// ProcessFacts. `program`: the installed program's path.
ProcessFacts readProcessFacts(std::int32_t pid, const std::string& program);

// Runs held where no cgroup2 filesystem is: the keeper by a pidfd, and at
// the end everything below it that /proc shows (stopped first, so that
// none can start more while they are ended). What left the keeper's tree
// (a double fork to init) is out of reach: runs are not contained.
class PidfdRuns : public RunGroups {
 public:
  explicit PidfdRuns(Log& log);
  ~PidfdRuns() override;
  std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                           std::string& why) override;
  void kill(int group) override;

 private:
  struct Held {
    int pidfd = -1;
    std::int32_t keeper = 0;
  };
  Log& log_;
  int next_ = 0;
  std::map<int, Held> held_;
};

// Runs in the cgroup v2 filesystem: a root-owned "kestrix-guard" group with
// one "run-N" group per run beneath it. A process cannot move itself out of
// a group whose cgroup.procs only root may write; cgroup.kill ends all of
// it at once, whatever it has done to its keeper. A killed group is removed
// when cgroup.events says it is empty (watched through inotify).
class CgroupRuns : public QObject, public RunGroups {
  Q_OBJECT

 public:
  // `root`: the cgroup2 mount; empty: found in /proc/self/mountinfo.
  explicit CgroupRuns(Log& log, QString root = {});
  // Whether `path` is the root of a cgroup2 filesystem.
  static bool isCgroup2(const QString& path);
  // Whether the groups can be made (a cgroup2 mount that this process may write).
  bool usable() const { return !base_.isEmpty(); }
  std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                           std::string& why) override;
  void kill(int group) override;

  // The cgroup2 mount point in a mountinfo text; empty when there is none.
  static QString cgroup2Mount(const QString& mountinfo);
  // This system's, from /proc/self/mountinfo.
  static QString systemCgroup2Mount();

 private:
  QString groupPath(int group) const;
  void removeIfEmpty(const QString& path);

  Log& log_;
  QString base_;
  int next_ = 0;
  QFileSystemWatcher* watcher_ = nullptr;
};

// One property of a transient unit, (sv) on the bus, and an auxiliary unit,
// (sa(sv)): none is made, but StartTransientUnit takes their list.
struct UnitProperty {
  QString name;
  QDBusVariant value;
};
struct AuxUnit {
  QString name;
  QList<UnitProperty> properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const UnitProperty& property);
const QDBusArgument& operator>>(const QDBusArgument& argument, UnitProperty& property);
QDBusArgument& operator<<(QDBusArgument& argument, const AuxUnit& unit);
const QDBusArgument& operator>>(const QDBusArgument& argument, AuxUnit& unit);

// Runs as transient system scopes, where systemd runs (its cgroups are its
// own: a scope made here is the only way to put a process beside them that
// no user process may leave): "kestrix-run-PID-N.scope", started with the
// keeper's processes (StartTransientUnit with PIDs, AttachProcessesToUnit
// for what the keeper had started meanwhile). A run is ended with
// cgroup.kill of the scope's cgroup (KillUnit with SIGKILL where that
// cannot be written); systemd removes the scope once it is empty.
class SystemdScopes : public RunGroups {
 public:
  // `root`: the cgroup2 mount; empty: found in /proc/self/mountinfo.
  SystemdScopes(QDBusConnection bus, Log& log, const QString& root = {});
  std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                           std::string& why) override;
  void kill(int group) override;

  // Whether systemd owns its name on the bus.
  static bool present(QDBusConnection& bus);

 private:
  QDBusConnection bus_;
  Log& log_;
  QString root_;
  int next_ = 0;
  std::map<int, QString> units_;
};

class QtAlarm : public QObject, public Alarm {
  Q_OBJECT

 public:
  explicit QtAlarm(std::function<void()> wake);
  Millis now() override;
  void wakeAt(std::optional<Millis> when) override;

 private:
  QTimer timer_;
};

class SystemLog : public Log {
 public:
  explicit SystemLog(bool alsoStandardError);
  void line(const std::string& text) override;
};

}  // namespace kestrix::guard

Q_DECLARE_METATYPE(kestrix::guard::UnitProperty)
Q_DECLARE_METATYPE(kestrix::guard::AuxUnit)
