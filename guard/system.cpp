/*
 * Connects the guard's decisions to the running system: logind's sessions over D-Bus, the
 * processes of a run, the clock and the syslog. logind is asked without waiting: answers come back
 * on the main loop, pass through learn into known_ and from there to the callbacks, which have to
 * be set before the loop delivers the first answer. A run is held by a cgroup folder, a systemd
 * scope or a bare pidfd; each adopt checks the keeper through openKeeper and returns a number that
 * kill later takes. The calls to systemd do block, as adopt returns its result directly.
 */
#include "guard/system.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <syslog.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/linux/processes/process_table.h"

namespace kestrix::guard {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// In milliseconds, for the waiting and the non-waiting calls alike; when it runs out, the caller
// gets an error message in place of the answer.
constexpr int kCallTimeout = 5000;

// Writes to a file that must already exist: without O_CREAT a missing control file is a failure,
// not a new file. The text has to go out in a single write, because the kernel takes each write to
// a cgroup control file as one command.
bool writeFile(const QString& path, const QByteArray& text) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.constData(), static_cast<std::size_t>(text.size())) ==
                       static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// The defaults stand for a process that could not be read: no parent and no accounts, which can
// never equal the one-element set openKeeper compares with.
struct ProcessStatus {
  pid_t parent = -1;
  std::set<std::uint32_t> uids;
};

ProcessStatus statusOf(pid_t pid) {
  ProcessStatus status;
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    if (key == "PPid:") fields >> status.parent;
    // The line carries the real, effective, saved and filesystem uid. "1000 1000 1000 1000"
    // becomes {1000}, while a process that has changed one of them, as in "1000 0 0 0", becomes
    // {0, 1000} and so fails a comparison with {1000}.
    if (key == "Uid:") {
      std::uint32_t uid = 0;
      while (fields >> uid) status.uids.insert(uid);
    }
  }
  return status;
}

bool pidfdAlive(int pidfd) {
  // A pidfd becomes readable when its process ends, so a poll that does not wait returns 0 exactly
  // while the process runs. An error from poll counts as not alive.
  pollfd wait{.fd = pidfd, .events = POLLIN, .revents = 0};
  return ::poll(&wait, 1, 0) == 0;
}

// A pidfd of `keeper` when it is a child of `parent` running as `uid` (and
// nothing else); -1 with `why` otherwise. The pidfd holds the process: its
// number cannot name another one while the pidfd shows it alive.
int openKeeper(std::int32_t keeper, std::int32_t parent, std::uint32_t uid, std::string& why) {
  // The order matters: pidfd first, then /proc, then the check that the pidfd is still alive. If
  // the process lives after /proc was read, its number cannot have passed to another one in
  // between, so the status read was this process's.
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, keeper, 0));
  if (pidfd < 0) {
    why = "no such process";
    return -1;
  }
  const ProcessStatus status = statusOf(keeper);
  if (status.parent != parent || status.uids != std::set<std::uint32_t>{uid} ||
      !pidfdAlive(pidfd)) {
    ::close(pidfd);
    why = "not a child of the caller running as its user";
    return -1;
  }
  return pidfd;
}

// Hands the keeper and everything it had started to `move`, in batches,
// until no new process is found (what they start once moved is born where
// they are). False when `move` failed for the first batch.
bool moveRunTree(std::int32_t keeper, const std::function<bool(const std::vector<pid_t>&)>& move) {
  std::set<pid_t> moved{static_cast<pid_t>(keeper)};
  std::vector<pid_t> batch{static_cast<pid_t>(keeper)};
  // With keeper 100 and children 101 and 102 the batches are {100}, then {101, 102}, then none,
  // which ends the loop. The limit of 50 rounds keeps a tree that never stops growing from holding
  // the guard here.
  for (int round = 0; round < 50 && !batch.empty(); ++round) {
    // Only the first batch, the keeper alone, decides about failure. A later one can fail merely
    // because a process ended between the reading of the table and the move.
    if (!move(batch) && round == 0) return false;
    batch.clear();
    for (const pid_t below :
         linux_platform::ProcessTable::read().liveDescendantsOf(static_cast<pid_t>(keeper))) {
      // `moved` remembers what was already handed over, so a process that still shows up below the
      // keeper is not moved twice.
      if (moved.insert(below).second) batch.push_back(below);
    }
  }
  return true;
}

// Looked at again after the move (and the pidfd closed): the process moved
// must have been the one checked.
bool stillTheKeeper(int pidfd, std::int32_t keeper, std::int32_t parent) {
  // The parent is compared again as well: if it ended meanwhile, the keeper was given a new parent
  // and no longer passes. The pidfd is closed on both outcomes, so the caller must not use it
  // afterwards.
  const bool same = pidfdAlive(pidfd) && statusOf(keeper).parent == parent;
  ::close(pidfd);
  return same;
}

}  // namespace

// Sends `message` and hands its answer (or error) to `then` on the main
// loop, never waiting for it.
void afterReply(QDBusConnection& bus, const QDBusMessage& message, QObject* owner,
                std::function<void(const QDBusMessage&)> then) {
  // The watcher is a child of `owner`, which is also the context of the connection: once the owner
  // is destroyed, `then` is not called any more, so callbacks may capture the owner's `this`.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kCallTimeout), owner);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                   [then = std::move(then)](QDBusPendingCallWatcher* call) {
                     then(call->reply());
                     // Deleted later, not at once, because this runs inside the watcher's own
                     // signal.
                     call->deleteLater();
                   });
}

BusLogind::BusLogind(QDBusConnection bus, Log& log, PatronUsers patrons)
    : bus_(std::move(bus)), log_(log), patrons_(std::move(patrons)) {
  // The slots take the whole message: their arguments are read from it.
  const bool connected =
      bus_.connect(kLogind, kManagerPath, kManager, QStringLiteral("SessionNew"), this,
                   SLOT(sessionNewSignal(QDBusMessage))) &&
      bus_.connect(kLogind, kManagerPath, kManager, QStringLiteral("SessionRemoved"), this,
                   SLOT(sessionRemovedSignal(QDBusMessage)));
  if (!connected) log_.line("cannot hear logind's SessionNew and SessionRemoved");
}

void BusLogind::onSessionKnown(std::function<void(const std::string&)> known) {
  known_callback_ = std::move(known);
}

void BusLogind::onSessionRemoved(std::function<void(const std::string&)> removed) {
  removed_ = std::move(removed);
}

// `then` gets either the sessions with an empty `why`, or nullopt with the reason; an empty list
// is therefore a valid answer and not a failure.
void listSessions(QDBusConnection& bus, QObject* owner,
                  std::function<void(const std::optional<std::vector<ListedSession>>& sessions,
                                     const std::string& why)>
                      then) {
  const QDBusMessage list = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager,
                                                           QStringLiteral("ListSessions"));
  afterReply(bus, list, owner, [then = std::move(then)](const QDBusMessage& reply) {
    // QtDBus hands over an array of structures it has no type for as a QDBusArgument, to be taken
    // apart by hand. Anything else in its place is treated as no list.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments().front().canConvert<QDBusArgument>()) {
      const std::string why = reply.type() == QDBusMessage::ErrorMessage
                                  ? reply.errorMessage().toStdString()
                                  : std::string("no list in logind's answer");
      then(std::nullopt, why);
      return;
    }
    // a(susso): id, uid, user, seat, path
    std::vector<ListedSession> listed;
    // Must stay const: on a const QDBusArgument beginArray and beginStructure read, while their
    // non-const overloads start writing.
    const QDBusArgument sessions = reply.arguments().front().value<QDBusArgument>();
    sessions.beginArray();
    while (!sessions.atEnd()) {
      QString id;
      uint uid = 0;
      QString user;
      QString seat;
      QDBusObjectPath path;
      sessions.beginStructure();
      // All five fields are read, in the order of the signature, though user and seat are not
      // used: the stream can only be walked from front to back.
      sessions >> id >> uid >> user >> seat >> path;
      sessions.endStructure();
      listed.push_back({id.toStdString(), uid, path.path()});
    }
    sessions.endArray();
    then(listed, {});
  });
}

void BusLogind::learnSessions() {
  listSessions(
      bus_, this,
      [this](const std::optional<std::vector<ListedSession>>& sessions, const std::string& why) {
        if (!sessions) {
          log_.line("logind did not list its sessions: " + why);
          return;
        }
        // The list gives only ids and paths, so each session's properties are asked for
        // separately; the sessions become known one by one as those answers arrive.
        for (const ListedSession& session : *sessions) learn(session.path, {});
      });
}

void BusLogind::sessionNewSignal(const QDBusMessage& signal) {
  // (so): the session's id and its object
  if (signal.arguments().size() < 2) return;
  learn(signal.arguments().at(1).value<QDBusObjectPath>().path(), {});
}

void BusLogind::sessionRemovedSignal(const QDBusMessage& signal) {
  if (signal.arguments().isEmpty()) return;
  const std::string id = signal.arguments().front().toString().toStdString();
  if (id.empty()) return;
  // Forgotten before the callback runs, so a lookup through session() from inside the callback
  // already finds nothing.
  known_.erase(id);
  if (removed_) removed_(id);
}

// Returns a copy of what learn last stored. Its state is the one at that moment; actOn asks logind
// afresh for that reason.
std::optional<SessionInfo> BusLogind::session(const std::string& id) {
  const auto found = known_.find(id);
  if (found == known_.end()) return std::nullopt;
  return found->second.info;
}

// Reads the session at `path` into known_, replacing what was stored under its id. `answer` may be
// empty; otherwise it is called once, with the session's id or with an empty string on failure.
// For an unsuitable path that happens before learn returns, in the other cases later from the main
// loop.
void BusLogind::learn(const QString& path, std::function<void(const std::string&)> answer) {
  // An answer that held no object path arrives here as an empty one and is stopped by the same
  // test.
  if (!path.startsWith(QStringLiteral("/org/freedesktop/login1/session/"))) {
    if (answer) answer({});
    return;
  }
  QDBusMessage get = QDBusMessage::createMethodCall(
      kLogind, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
  get << kSessionInterface;
  afterReply(bus_, get, this, [this, path, answer = std::move(answer)](const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      if (answer) answer({});
      return;
    }
    const QVariantMap properties =
        qdbus_cast<QVariantMap>(reply.arguments().front().value<QDBusArgument>());
    const std::string id = properties.value(QStringLiteral("Id")).toString().toStdString();
    if (id.empty()) {
      if (answer) answer({});
      return;
    }
    Known known;
    known.path = path;
    const QVariant user = properties.value(QStringLiteral("User"));
    // User is a structure of number and object path. Both members are read, though only the number
    // is kept.
    if (user.canConvert<QDBusArgument>()) {
      const QDBusArgument argument = user.value<QDBusArgument>();
      QDBusObjectPath userPath;
      argument.beginStructure();
      argument >> known.info.uid >> userPath;
      argument.endStructure();
    }
    known.info.type = properties.value(QStringLiteral("Type")).toString().toStdString();
    known.info.state = properties.value(QStringLiteral("State")).toString().toStdString();
    known.info.display = properties.value(QStringLiteral("Display")).toString().toStdString();
    // The account is looked up by its number in root's own databases, never
    // by the name the session carries.
    known.info.patron = isPatronUid(patrons_, known.info.uid);
    // Determined before the next line, which creates the entry. A session learned again is
    // refreshed without a second call of the callback.
    const bool isNew = known_.count(id) == 0;
    known_[id] = known;
    // The entry is already stored here, so the callback can look the session up. It runs before
    // `answer`, so whoever asked for the session hears of it after the callback has.
    if (isNew && known_callback_) known_callback_(id);
    if (answer) answer(id);
  });
}

// Two questions in a row: logind names the session object of the process, then learn reads its
// properties. `answer` gets an empty string if either step fails, and otherwise an id that
// session() can look up.
void BusLogind::sessionOfProcess(std::int32_t pid, std::function<void(const std::string&)> answer) {
  QDBusMessage ask = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager,
                                                    QStringLiteral("GetSessionByPID"));
  // The cast fixes the D-Bus type: GetSessionByPID takes an unsigned number, and a plain int would
  // be sent with another signature.
  ask << static_cast<quint32>(pid);
  afterReply(bus_, ask, this, [this, answer = std::move(answer)](const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      answer({});
      return;
    }
    learn(reply.arguments().front().value<QDBusObjectPath>().path(), answer);
  });
}

// Carries out `method` in two steps, first reading the state and then acting on the session's id.
// An id that learn has not stored, or that was removed, is passed over.
void BusLogind::actOn(const std::string& id, const QString& method) {
  const auto found = known_.find(id);
  if (found == known_.end()) return;
  // Asked once more: a session ended or closing meanwhile is left alone.
  QDBusMessage get = QDBusMessage::createMethodCall(
      kLogind, found->second.path, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kSessionInterface << QStringLiteral("State");
  // id and method are captured by value, since the entry in known_ may be erased before the answer
  // comes.
  afterReply(bus_, get, this, [this, id, method](const QDBusMessage& reply) {
    // Properties.Get wraps the value in a variant, hence the extra step. An error reply, such as
    // for a session object already gone, gives an empty state, which is handled like "closing".
    const QString state = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                              ? reply.arguments().front().value<QDBusVariant>().variant().toString()
                              : QString();
    if (state.isEmpty() || state == QStringLiteral("closing")) {
      log_.line("session " + id + " has ended; nothing to do");
      return;
    }
    QDBusMessage act = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager, method);
    act << QString::fromStdString(id);
    afterReply(bus_, act, this, [this, id, method](const QDBusMessage& done) {
      if (done.type() != QDBusMessage::ReplyMessage) {
        log_.line("logind refused " + method.toStdString() + " of session " + id + ": " +
                  done.errorMessage().toStdString());
      }
    });
  });
}

void BusLogind::lock(const std::string& id) {
  actOn(id, QStringLiteral("LockSession"));
}

void BusLogind::terminate(const std::string& id) {
  actOn(id, QStringLiteral("TerminateSession"));
}

// Collects what /proc shows of the process for others to judge. An empty facts.program means that
// every check of the executable passed; otherwise it holds the first reason found, written so that
// it can be shown as a text.
ProcessFacts readProcessFacts(std::int32_t pid, const std::string& program) {
  ProcessFacts facts;
  const std::string proc = "/proc/" + std::to_string(pid);
  struct stat installed {};
  struct stat running {};
  // The installed file is checked before the running one: comparing with it says something only if
  // nobody but root can change it.
  if (::stat(program.c_str(), &installed) != 0) {
    facts.program = "the installed program " + program + " is not there";
  } else if (!S_ISREG(installed.st_mode) || installed.st_uid != 0 ||
             (installed.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    facts.program = "the installed program " + program + " is not root's alone";
  } else if (::stat((proc + "/exe").c_str(), &running) != 0) {
    // /proc/PID/exe leads to the file actually being run, even when its name was removed. Device
    // and inode together identify a file regardless of its path, so a process still running the
    // old file after the program was replaced by a new one does not match.
    facts.program = "its executable cannot be seen";
  } else if (running.st_dev != installed.st_dev || running.st_ino != installed.st_ino) {
    facts.program = "its executable is not " + program;
  }
  {
    std::ifstream status(proc + "/status");
    std::string line;
    while (std::getline(status, line)) {
      // "TracerPid:" is 10 characters long; atoi skips the tab after it. The kernel writes 0 for a
      // process that is not traced.
      if (line.rfind("TracerPid:", 0) == 0) facts.tracer = std::atoi(line.c_str() + 10);
    }
  }
  // The environment the process was started with (what it shows in /proc).
  const int fd = ::open((proc + "/environ").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // An earlier finding about the executable is kept, as it is the more telling one.
    if (facts.program.empty()) facts.program = "its environment cannot be read";
    return facts;
  }
  std::string text;
  char buffer[65536];
  ssize_t got = 0;
  while (text.size() < (std::size_t{1} << 20) && (got = ::read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  const std::vector<std::string>& names = checkedVariables();
  std::size_t start = 0;
  // Entries end with a zero byte. For "A=1", "B=2" (8 bytes with their ends) the first entry runs
  // from 0 to 3, the next starts at 4 and ends at 7, and start = 8 ends the loop. A last entry
  // without its zero byte is still taken.
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    start = end + 1;
    // Split at the first '=', so a value may contain more of them: "X=a=b" is X with "a=b". Only
    // names from checkedVariables() are kept.
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = entry.substr(0, equals);
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      facts.environment[name] = entry.substr(equals + 1);
    }
  }
  return facts;
}

QString CgroupRuns::cgroup2Mount(const QString& mountinfo) {
  // mountinfo: ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS... - FSTYPE SOURCE SUPER
  for (const QString& line : mountinfo.split(u'\n')) {
    const QStringList fields = line.split(u' ');
    const qsizetype dash = fields.indexOf(QStringLiteral("-"));
    // The number of optional fields before the dash varies, so the filesystem type is found
    // relative to it. In "35 24 0:30 / /sys/fs/cgroup rw shared:9 - cgroup2 cgroup2 rw" the dash
    // is field 7, the type field 8 and the mount point field 4. A dash at 5 or later makes sure
    // that field 4 lies before it.
    if (dash < 5 || dash + 1 >= fields.size()) continue;
    if (fields[dash + 1] == QStringLiteral("cgroup2")) return fields[4];
  }
  return {};
}

QString CgroupRuns::systemCgroup2Mount() {
  QFile mountinfo(QStringLiteral("/proc/self/mountinfo"));
  if (!mountinfo.open(QIODevice::ReadOnly)) return {};
  return cgroup2Mount(QString::fromUtf8(mountinfo.readAll()));
}

// Asks the filesystem itself rather than trusting the path, which may come from the command line.
// An empty path, as from a failed search for the mount, is refused.
bool CgroupRuns::isCgroup2(const QString& path) {
  struct statfs filesystem {};
  return !path.isEmpty() && ::statfs(QFile::encodeName(path).constData(), &filesystem) == 0 &&
         filesystem.f_type == CGROUP2_SUPER_MAGIC;
}

// base_ and watcher_ are set only once the base folder exists; the early returns leave both unset,
// and the caller has to ask usable() before relying on the object.
CgroupRuns::CgroupRuns(Log& log, QString root) : log_(log) {
  if (root.isEmpty()) root = systemCgroup2Mount();
  if (!isCgroup2(root)) {
    log_.line("no cgroup2 filesystem at \"" + root.toStdString() + "\"");
    return;
  }
  const QString base = root + QStringLiteral("/kestrix-guard");
  // An existing folder is fine here: it is shared by successive runs of the guard.
  if (::mkdir(QFile::encodeName(base).constData(), 0755) != 0 && errno != EEXIST) {
    log_.line("cannot make " + base.toStdString() + ": " + std::strerror(errno));
    return;
  }
  base_ = base;
  watcher_ = new QFileSystemWatcher(this);
  // The kernel reports a change of cgroup.events when a group fills or empties. That file's folder
  // is the group, so its path is all removeIfEmpty needs.
  connect(watcher_, &QFileSystemWatcher::fileChanged, this,
          [this](const QString& events) { removeIfEmpty(QFileInfo(events).path()); });
  // Groups a guard before this one left behind: what is in them has no owner.
  for (const QString& left : QDir(base_).entryList({QStringLiteral("run-*")}, QDir::Dirs)) {
    const QString path = base_ + u'/' + left;
    writeFile(path + QStringLiteral("/cgroup.kill"), "1");
    // Watched before it is looked at: a group that empties between the two steps is still noticed.
    watcher_->addPath(path + QStringLiteral("/cgroup.events"));
    removeIfEmpty(path);
  }
}

QString CgroupRuns::groupPath(int group) const {
  return base_ + QStringLiteral("/run-") + QString::number(group);
}

std::optional<int> CgroupRuns::adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                                     std::string& why) {
  if (!usable()) {
    why = "no cgroup2 filesystem";
    return std::nullopt;
  }
  const int pidfd = openKeeper(keeper, parent, uid, why);
  if (pidfd < 0) return std::nullopt;
  // Numbers only rise, so a failed adoption uses one up too, and an old number cannot come to mean
  // a newer run.
  const int group = ++next_;
  const QString path = groupPath(group);
  // Unlike the base folder, an existing folder is an error here: it would be a group this adoption
  // did not make, perhaps with other processes in it.
  if (::mkdir(QFile::encodeName(path).constData(), 0755) != 0) {
    why = std::string("cannot make the group: ") + std::strerror(errno);
    ::close(pidfd);
    return std::nullopt;
  }
  const QString procs = path + QStringLiteral("/cgroup.procs");
  moveRunTree(keeper, [&procs](const std::vector<pid_t>& batch) {
    bool all = true;
    // cgroup.procs takes one process number per write. The write stands before "&& all", so it is
    // carried out for every process even after one has failed.
    for (const pid_t pid : batch) all = writeFile(procs, QByteArray::number(pid)) && all;
    return all;
  });
  const bool same = stillTheKeeper(pidfd, keeper, parent);
  // Set before the kill below, which relies on the watcher to remove the folder once the processes
  // are gone.
  watcher_->addPath(path + QStringLiteral("/cgroup.events"));
  if (!same) {
    why = "the process changed while it was moved";
    kill(group);
    return std::nullopt;
  }
  return group;
}

void CgroupRuns::kill(int group) {
  const QString path = groupPath(group);
  // A group already gone was empty: its run had ended by itself.
  if (!writeFile(path + QStringLiteral("/cgroup.kill"), "1") && errno != ENOENT) {
    log_.line("cannot end the run in " + path.toStdString() + ": " + std::strerror(errno));
  }
  // Killed processes take a moment to disappear. If the group is still populated now, the watcher
  // calls removeIfEmpty again when it empties.
  removeIfEmpty(path);
}

void CgroupRuns::removeIfEmpty(const QString& path) {
  QFile events(path + QStringLiteral("/cgroup.events"));
  if (!events.open(QIODevice::ReadOnly)) return;
  // "populated 0" covers the groups below this one as well. A populated group is left as it is,
  // since the kernel would refuse to remove it.
  if (!events.readAll().contains("populated 0")) return;
  events.close();
  watcher_->removePath(events.fileName());
  ::rmdir(QFile::encodeName(path).constData());
}

namespace {

const QString kSystemd = QStringLiteral("org.freedesktop.systemd1");
const QString kSystemdPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kSystemdManager = QStringLiteral("org.freedesktop.systemd1.Manager");

// Blocks the main loop until systemd answers or the timeout passes; a failure is returned as an
// error message, so callers check the type of the reply.
QDBusMessage callSystemd(QDBusConnection& bus, const QString& method,
                         const QVariantList& arguments) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(kSystemd, kSystemdPath, kSystemdManager, method);
  message.setArguments(arguments);
  return bus.call(message, QDBus::Block, kCallTimeout);
}

QVariant pidList(const std::vector<pid_t>& pids) {
  QList<uint> list;
  // systemd expects an array of unsigned 32-bit numbers. A list of pid_t, which is signed, would
  // be sent with the wrong signature.
  for (const pid_t pid : pids) list.append(static_cast<uint>(pid));
  return QVariant::fromValue(list);
}

}  // namespace

// These operators define the D-Bus layout: a property is a name and a variant, an auxiliary unit a
// name and a list of properties. The order of the members is the order on the wire. Registering
// the types needs the reading operators too, even where values are only sent.
QDBusArgument& operator<<(QDBusArgument& argument, const UnitProperty& property) {
  argument.beginStructure();
  argument << property.name << property.value;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, UnitProperty& property) {
  argument.beginStructure();
  argument >> property.name >> property.value;
  argument.endStructure();
  return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const AuxUnit& unit) {
  argument.beginStructure();
  argument << unit.name << unit.properties;
  argument.endStructure();
  return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, AuxUnit& unit) {
  argument.beginStructure();
  argument >> unit.name >> unit.properties;
  argument.endStructure();
  return argument;
}

bool SystemdScopes::present(QDBusConnection& bus) {
  return bus.interface() != nullptr && bus.interface()->isServiceRegistered(kSystemd).value();
}

SystemdScopes::SystemdScopes(QDBusConnection bus, Log& log, const QString& root)
    : bus_(std::move(bus)),
      log_(log),
      root_(root.isEmpty() ? CgroupRuns::systemCgroup2Mount() : root) {
  // Has to happen before adopt sends its first message: QtDBus can only marshal registered types
  // from a QVariant. The lists count as types of their own.
  qDBusRegisterMetaType<UnitProperty>();
  qDBusRegisterMetaType<QList<UnitProperty>>();
  qDBusRegisterMetaType<AuxUnit>();
  qDBusRegisterMetaType<QList<AuxUnit>>();
}

std::optional<int> SystemdScopes::adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                                        std::string& why) {
  const int pidfd = openKeeper(keeper, parent, uid, why);
  if (pidfd < 0) return std::nullopt;
  const int group = ++next_;
  // The guard's own process number keeps the names apart from scopes an earlier guard may have
  // left: process 812 names its third run kestrix-run-812-3.scope.
  const QString unit = QStringLiteral("kestrix-run-%1-%2.scope").arg(::getpid()).arg(group);
  bool started = false;
  const bool moved = moveRunTree(keeper, [&](const std::vector<pid_t>& batch) {
    QDBusMessage reply;
    // A scope cannot be started empty, so the first batch, the keeper, creates it and the later
    // batches are attached to it.
    if (!started) {
      const QList<UnitProperty> properties{
          {QStringLiteral("PIDs"), QDBusVariant(pidList(batch))},
          {QStringLiteral("Description"), QDBusVariant(QStringLiteral("a Kestrix run"))},
          // systemd moves processes into a scope after its start only when
          // the scope is delegated; what the keeper started meanwhile follows.
          {QStringLiteral("Delegate"), QDBusVariant(true)}};
      reply = callSystemd(bus_, QStringLiteral("StartTransientUnit"),
                          {unit, QStringLiteral("fail"), QVariant::fromValue(properties),
                           QVariant::fromValue(QList<AuxUnit>())});
      started = reply.type() == QDBusMessage::ReplyMessage;
      if (!started) why = "systemd refused the scope: " + reply.errorMessage().toStdString();
    } else {
      reply = callSystemd(bus_, QStringLiteral("AttachProcessesToUnit"),
                          {unit, QString(), pidList(batch)});
    }
    return reply.type() == QDBusMessage::ReplyMessage;
  });
  if (!moved) {
    ::close(pidfd);
    return std::nullopt;
  }
  // Recorded before the check, because kill finds the scope through this entry.
  units_[group] = unit;
  if (!stillTheKeeper(pidfd, keeper, parent)) {
    why = "the process changed while it was moved";
    kill(group);
    return std::nullopt;
  }
  return group;
}

void SystemdScopes::kill(int group) {
  const auto found = units_.find(group);
  if (found == units_.end()) return;
  const QString unit = found->second;
  // Removed first, so a second kill with the same number does nothing.
  units_.erase(found);
  // A unit systemd no longer knows was empty: its run had ended by itself.
  const QDBusMessage path = callSystemd(bus_, QStringLiteral("GetUnit"), {unit});
  if (path.type() != QDBusMessage::ReplyMessage || path.arguments().isEmpty()) return;
  // Through the scope's own cgroup: every process at once, none can fork away.
  QDBusMessage get = QDBusMessage::createMethodCall(
      kSystemd, path.arguments().front().value<QDBusObjectPath>().path(),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.systemd1.Scope") << QStringLiteral("ControlGroup");
  const QDBusMessage cgroup = bus_.call(get, QDBus::Block, kCallTimeout);
  QString cgroupPath;
  if (cgroup.type() == QDBusMessage::ReplyMessage && !cgroup.arguments().isEmpty()) {
    cgroupPath = cgroup.arguments().front().value<QDBusVariant>().variant().toString();
  }
  // ControlGroup is a path from the cgroup root, for instance
  // "/system.slice/kestrix-run-812-3.scope", and is appended to root_ as it is. It must begin with
  // a slash to join properly, and ".." could lead out of the mount. If a test or the write fails,
  // KillUnit below does the work.
  if (!root_.isEmpty() && cgroupPath.startsWith(u'/') &&
      !cgroupPath.contains(QStringLiteral("..")) &&
      writeFile(root_ + cgroupPath + QStringLiteral("/cgroup.kill"), "1")) {
    return;
  }
  const QDBusMessage killed = callSystemd(bus_, QStringLiteral("KillUnit"),
                                          {unit, QStringLiteral("all"), static_cast<int>(SIGKILL)});
  if (killed.type() != QDBusMessage::ReplyMessage) {
    log_.line("cannot end the run in " + unit.toStdString() + ": " +
              killed.errorMessage().toStdString());
  }
}

PidfdRuns::PidfdRuns(Log& log) : log_(log) {}

// Closes the pidfds without signalling: runs still held go on when the guard ends.
PidfdRuns::~PidfdRuns() {
  for (const auto& [group, held] : held_) ::close(held.pidfd);
}

std::optional<int> PidfdRuns::adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                                    std::string& why) {
  const int pidfd = openKeeper(keeper, parent, uid, why);
  if (pidfd < 0) return std::nullopt;
  const int group = ++next_;
  // Nothing is moved here. The pidfd stays open until kill or the destructor closes it, as it is
  // the only hold on the run.
  held_[group] = Held{.pidfd = pidfd, .keeper = keeper};
  return group;
}

void PidfdRuns::kill(int group) {
  const auto found = held_.find(group);
  if (found == held_.end()) return;
  const Held held = found->second;
  held_.erase(found);
  // Stopped first, all of them, until no new one is found; then ended.
  std::vector<int> pidfds;
  // All are stopped before any is killed, for two reasons: a stopped process cannot fork, so the
  // search comes to an end, and a process whose parent was killed gets a new parent and would no
  // longer be found below the keeper.
  std::set<pid_t> seen;
  if (pidfdAlive(held.pidfd)) {
    ::syscall(SYS_pidfd_send_signal, held.pidfd, SIGSTOP, nullptr, 0);
    pidfds.push_back(held.pidfd);
    for (int round = 0; round < 50; ++round) {
      bool more = false;
      for (const pid_t below : linux_platform::ProcessTable::read().liveDescendantsOf(
               static_cast<pid_t>(held.keeper))) {
        // A process seen in an earlier round is not stopped again; only new ones call for another
        // round.
        if (!seen.insert(below).second) continue;
        const int fd = static_cast<int>(::syscall(SYS_pidfd_open, below, 0));
        // The process ended between the reading of the table and this call, so there is nothing to
        // signal.
        if (fd < 0) continue;
        ::syscall(SYS_pidfd_send_signal, fd, SIGSTOP, nullptr, 0);
        pidfds.push_back(fd);
        more = true;
      }
      if (!more) break;
    }
  }
  // The keeper's pidfd held it: its number names no other process, so the
  // tree read below it is the run's.
  for (const int fd : pidfds) ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
  for (const int fd : pidfds) {
    // The keeper's pidfd is closed separately below, because it is not in the list when the keeper
    // had already ended.
    if (fd != held.pidfd) ::close(fd);
  }
  ::close(held.pidfd);
}

QtAlarm::QtAlarm(std::function<void()> wake) {
  timer_.setSingleShot(true);
  // Qt's default timers may be off by about 5 percent, which adds up to seconds for long waits.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, std::move(wake));
}

// Deadlines given to wakeAt must be on this clock. It never jumps when the system's time is set,
// so a wait is neither cut short nor stretched by that.
Millis QtAlarm::now() {
  return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

void QtAlarm::wakeAt(std::optional<Millis> when) {
  if (!when) {
    timer_.stop();
    return;
  }
  // At 10000 ms a deadline of 12500 gives a wait of 2500, and one of 9000 gives 0: the wake then
  // comes from the next pass of the main loop, not from inside this call.
  const Millis wait = std::max(Millis(0), *when - now());
  // Starting a running timer restarts it, so only the latest deadline counts.
  timer_.start(wait);
}

// openlog sets the name and facility for the whole process, not just for this object.
SystemLog::SystemLog(bool alsoStandardError) {
  ::openlog("kestrix-guard", LOG_PID | (alsoStandardError ? LOG_PERROR : 0), LOG_AUTHPRIV);
}

// The text goes through "%s", so a percent sign in a session id or an error message is logged as
// it stands.
void SystemLog::line(const std::string& text) {
  ::syslog(LOG_NOTICE, "%s", text.c_str());
}

}  // namespace kestrix::guard
