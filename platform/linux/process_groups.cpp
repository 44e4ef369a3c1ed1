#include "platform/linux/process_groups.h"

#include <signal.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>

namespace kestrix::linux_platform {

namespace {

// Whether any process of group `pgid` is still there (zombies included).
bool groupExists(pid_t pgid) {
  return ::kill(-pgid, 0) == 0 || errno == EPERM;
}

void signalGroup(pid_t pgid, int signal) {
  if (pgid > 1) ::kill(-pgid, signal);
}

int exitCodeOf(const QProcess& process) {
  // A leader ended by a signal reports 128 + the signal, as a shell would.
  if (process.exitStatus() == QProcess::CrashExit) return 128 + process.exitCode();
  return process.exitCode();
}

}  // namespace

QStringList splitCommandLine(const QString& commandLine) {
  return QProcess::splitCommand(commandLine);
}

QString startFailureReason(const QString& program, const QString& qtReason) {
  if (program.contains(u'/')) {
    const QFileInfo file(program);
    if (!file.exists()) return QStringLiteral("The file \"%1\" does not exist.").arg(program);
    if (file.isDir()) return QStringLiteral("\"%1\" is a folder, not a program.").arg(program);
    if (!file.isExecutable()) {
      return QStringLiteral("The file \"%1\" is not marked as executable.").arg(program);
    }
    return QStringLiteral("The file \"%1\" could not be run (%2).").arg(program, qtReason);
  }
  if (QStandardPaths::findExecutable(program).isEmpty()) {
    return QStringLiteral("No program named \"%1\" was found in the search path (PATH).")
        .arg(program);
  }
  return QStringLiteral("The program \"%1\" could not be run (%2).").arg(program, qtReason);
}

ProcessGroups::ProcessGroups(std::chrono::milliseconds grace) : grace_(grace) {}

ProcessGroups::~ProcessGroups() {
  for (auto& [pid, group] : groups_) {
    if (group.grace != nullptr) group.grace->stop();
    // A leader not yet collected keeps its number; after its exit the group
    // is signalled only while members of it remain.
    if (!group.exited || (group.ending != Ending::No && groupExists(pid))) {
      signalGroup(pid, SIGKILL);
    }
    if (group.process != nullptr) {
      group.process->disconnect(this);
      // QProcess's own destructor collects the KILLed leader.
      delete group.process;
      group.process = nullptr;
    }
  }
}

platform::LaunchResult ProcessGroups::launch(const std::string& commandLine,
                                             std::function<void(int)> onExit) {
  QStringList words = splitCommandLine(QString::fromStdString(commandLine));
  if (words.isEmpty() || words.front().isEmpty()) {
    return {.started = false, .pid = 0, .error = "No program is set."};
  }
  const QString program = words.takeFirst();

  auto process = std::make_unique<QProcess>();
  process->setProgram(program);
  process->setArguments(words);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  // A session and process group of its own, so the whole group can be
  // ended and the program is cut off from this program's terminal.
  process->setChildProcessModifier([] { ::setsid(); });
  process->start();
  if (!process->waitForStarted()) {
    return {.started = false,
            .pid = 0,
            .error = startFailureReason(program, process->errorString()).toStdString()};
  }

  const auto pid = static_cast<std::int32_t>(process->processId());
  // The number of a group already gone may come back for a new one.
  forget(pid);

  QProcess* watched = process.release();
  watched->setParent(this);
  connect(watched, &QProcess::finished, this,
          [this, pid, watched](int, QProcess::ExitStatus) { leaderFinished(pid, watched); });
  groups_[pid] = Group{.process = watched, .onExit = std::move(onExit)};
  return {.started = true, .pid = pid, .error = {}};
}

void ProcessGroups::leaderFinished(std::int32_t pid, QProcess* process) {
  const auto found = groups_.find(pid);
  if (found == groups_.end() || found->second.process != process || found->second.exited) return;
  Group& group = found->second;
  group.exited = true;
  const int code = exitCodeOf(*process);
  std::function<void(int)> onExit = std::move(group.onExit);
  group.onExit = nullptr;
  // A group in its grace stays known until the grace is over: the leader
  // may be gone while children it started remain.
  if (group.ending != Ending::Grace) forget(pid);
  if (onExit) onExit(code);
}

void ProcessGroups::terminate(std::int32_t pid) {
  const auto found = groups_.find(pid);
  // Only groups started here and still watched: a pid from elsewhere, or
  // one whose program has ended, may by now belong to another program.
  if (found == groups_.end() || found->second.exited) return;
  Group& group = found->second;
  if (group.ending != Ending::No) return;  // already being ended
  signalGroup(pid, SIGTERM);
  group.ending = Ending::Grace;
  group.grace = new QTimer(this);
  group.grace->setSingleShot(true);
  group.grace->setTimerType(Qt::PreciseTimer);
  connect(group.grace, &QTimer::timeout, this, [this, pid] { graceOver(pid); });
  group.grace->start(grace_);
}

void ProcessGroups::graceOver(std::int32_t pid) {
  const auto found = groups_.find(pid);
  if (found == groups_.end()) return;
  Group& group = found->second;
  // Safe to signal: an uncollected leader keeps the group's number, and so
  // does any member still alive.
  if (!group.exited || groupExists(pid)) signalGroup(pid, SIGKILL);
  if (group.exited) {
    forget(pid);
    return;
  }
  // The leader's finished event follows the KILL and forgets the group.
  group.ending = Ending::Killed;
  group.grace->deleteLater();
  group.grace = nullptr;
}

void ProcessGroups::forget(std::int32_t pid) {
  const auto found = groups_.find(pid);
  if (found == groups_.end()) return;
  Group& group = found->second;
  if (group.grace != nullptr) {
    group.grace->stop();
    group.grace->deleteLater();
  }
  if (group.process != nullptr) {
    group.process->disconnect(this);
    group.process->deleteLater();
  }
  groups_.erase(found);
}

}  // namespace kestrix::linux_platform
