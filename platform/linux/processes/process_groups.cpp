#include "platform/linux/processes/process_groups.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "platform/linux/processes/process_table.h"

namespace kestrix::linux_platform {

namespace {

int exitCodeOf(const QProcess& process) {
  // A leader ended by a signal reports 128 + the signal, as a shell would.
  if (process.exitStatus() == QProcess::CrashExit) return 128 + process.exitCode();
  return process.exitCode();
}

int exitCodeOf(int status) {
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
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

QString runKeeperPath() {
  // Where it is installed, relative to the program; beside the program in
  // its build folder; for tests, where the build left it.
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString& candidate :
       {QDir::cleanPath(programDir + QStringLiteral("/" KESTRIX_INSTALLED_RUN_KEEPER)),
        programDir + QStringLiteral("/kestrix-run")}) {
    if (QFileInfo(candidate).isExecutable()) return candidate;
  }
#ifdef KESTRIX_RUN_KEEPER
  return QStringLiteral(KESTRIX_RUN_KEEPER);
#else
  return programDir + QStringLiteral("/" KESTRIX_INSTALLED_RUN_KEEPER);
#endif
}

ProcessGroups::ProcessGroups(std::chrono::milliseconds grace) : grace_(grace) {
  // A run whose keeper was killed from inside it comes here, not to init.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

ProcessGroups::~ProcessGroups() {
  while (!groups_.empty()) {
    const std::int32_t pid = groups_.begin()->first;
    Group& group = groups_.begin()->second;
    if (group.grace != nullptr) group.grace->stop();
    if (group.process != nullptr) {
      group.process->disconnect(this);
      // The keeper KILLs the whole run and ends when the last of it has gone.
      if (!group.exited) {
        ::kill(pid, SIGCONT);
        ::kill(pid, SIGUSR1);
        group.process->waitForFinished(10000);
      }
      delete group.process;
      group.process = nullptr;
    }
    forget(pid);
  }
}

platform::LaunchResult ProcessGroups::launch(const std::string& commandLine,
                                             std::function<void(int)> onExit) {
  QStringList words = splitCommandLine(QString::fromStdString(commandLine));
  if (words.isEmpty() || words.front().isEmpty()) {
    return {.started = false, .pid = 0, .error = "No program is set."};
  }
  const QString program = words.takeFirst();
  const auto failed = [&program](const QString& reason) {
    return platform::LaunchResult{
        .started = false, .pid = 0, .error = startFailureReason(program, reason).toStdString()};
  };
  const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return failed(QStringLiteral("not found"));

  // The keeper says on this pipe whether the program itself started.
  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return failed(QString::fromLocal8Bit(std::strerror(errno)));
  const int statusWrite = status[1];

  auto process = std::make_unique<QProcess>();
  process->setProgram(runKeeperPath());
  process->setArguments(QStringList{QString::number(statusWrite),
                                    QString::number(QCoreApplication::applicationPid()), path} +
                        words);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  // A session and process group of its own, cut off from this program's
  // terminal; the status pipe stays open across the keeper's exec.
  process->setChildProcessModifier([statusWrite] {
    ::setsid();
    ::fcntl(statusWrite, F_SETFD, 0);
  });
  process->start();
  const bool keeperStarted = process->waitForStarted();
  ::close(statusWrite);
  const unsigned long long keeperStart =
      keeperStarted ? ProcessTable::read().find(static_cast<pid_t>(process->processId())).startTime
                    : 0;
  int error = -1;
  if (keeperStarted) {
    pollfd wait{.fd = status[0], .events = POLLIN, .revents = 0};
    while (::poll(&wait, 1, 10000) < 0 && errno == EINTR) {
    }
    if ((wait.revents & (POLLIN | POLLHUP)) != 0 &&
        ::read(status[0], &error, sizeof error) != static_cast<ssize_t>(sizeof error)) {
      error = -1;
    }
  }
  ::close(status[0]);
  if (error != 0) {
    if (keeperStarted) {
      process->kill();
      process->waitForFinished();
      // A program that killed its keeper before it could answer is here now.
      endOrphans(keeperStart);
    }
    if (!keeperStarted) {
      return {.started = false,
              .pid = 0,
              .error = QStringLiteral("Kestrix's run keeper \"%1\" could not be started (%2).")
                           .arg(process->program(), process->errorString())
                           .toStdString()};
    }
    return failed(error > 0 ? QString::fromLocal8Bit(std::strerror(error))
                            : QStringLiteral("the run keeper did not answer"));
  }

  const auto pid = static_cast<std::int32_t>(process->processId());
  // The number of a run already gone may come back for a new one.
  forget(pid);

  QProcess* watched = process.release();
  watched->setParent(this);
  connect(watched, &QProcess::finished, this,
          [this, pid, watched](int, QProcess::ExitStatus) { keeperEnded(pid, watched); });
  Group group;
  group.process = watched;
  group.onExit = std::move(onExit);
  // The keeper has started the program before it said so: its one child.
  group.keeperStart = keeperStart;
  for (const ProcessEntry& child : ProcessTable::read().childrenOf(pid)) group.program = child.pid;
  groups_[pid] = std::move(group);
  return {.started = true, .pid = pid, .error = {}};
}

void ProcessGroups::keeperEnded(std::int32_t pid, QProcess* process) {
  const auto found = groups_.find(pid);
  if (found == groups_.end() || found->second.process != process || found->second.exited) return;
  Group& group = found->second;
  group.code = exitCodeOf(*process);
  process->disconnect(this);
  process->deleteLater();
  group.process = nullptr;
  // A keeper ends on its own only when the run has nothing left; killed, it
  // leaves its orphans here, and the run goes on with them.
  const std::vector<pid_t> orphans = adoptOrphans(pid, group);
  if (group.adopted.empty()) {
    deliverEnd(pid);
    return;
  }
  carryOnEnding(group, orphans);
}

void ProcessGroups::adoptedEnded(std::int32_t pid, pid_t process) {
  const auto found = groups_.find(pid);
  if (found == groups_.end()) return;
  Group& group = found->second;
  const auto adopted = group.adopted.find(process);
  if (adopted == group.adopted.end()) return;
  int status = 0;
  if (::waitpid(process, &status, WNOHANG) == 0) return;  // not yet
  if (process == group.program) group.code = exitCodeOf(status);
  // Called from the notifier's own signal: it goes once control is back in the loop.
  adopted->second.notifier->setEnabled(false);
  adopted->second.notifier->deleteLater();
  ::close(adopted->second.pidfd);
  group.adopted.erase(adopted);
  // What it had started has come here now.
  const std::vector<pid_t> orphans = adoptOrphans(pid, group);
  carryOnEnding(group, orphans);
  if (group.adopted.empty()) deliverEnd(pid);
}

bool ProcessGroups::known(pid_t process) const {
  for (const auto& [pid, group] : groups_) {
    if ((group.process != nullptr && pid == process) || group.adopted.count(process) != 0) {
      return true;
    }
  }
  return false;
}

std::vector<pid_t> ProcessGroups::orphansSince(unsigned long long keeperStart) const {
  // An orphan of a run: a child of this process that no run holds yet,
  // started after the run's keeper, in a session other than this process's
  // (the keeper began a session of its own, and none can join another).
  std::vector<pid_t> orphans;
  const pid_t ownSession = ::getsid(0);
  for (const ProcessEntry& child : ProcessTable::read().childrenOf(::getpid())) {
    if (!known(child.pid) && child.session != ownSession && child.startTime >= keeperStart) {
      orphans.push_back(child.pid);
    }
  }
  return orphans;
}

void ProcessGroups::endOrphans(unsigned long long keeperStart) const {
  // Each round KILLs what has come here and collects it; what those had
  // started comes here in turn. A run cannot outgrow the rounds by much:
  // a KILLed process forks no more.
  for (int round = 0; round < 100; ++round) {
    const std::vector<pid_t> orphans = orphansSince(keeperStart);
    if (orphans.empty()) return;
    signalTrees(orphans, SIGKILL);
    for (const pid_t orphan : orphans) ::waitpid(orphan, nullptr, 0);
  }
}

std::vector<pid_t> ProcessGroups::adoptOrphans(std::int32_t pid, Group& group) {
  std::vector<pid_t> orphans;
  for (const pid_t orphan : orphansSince(group.keeperStart)) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, orphan, 0));
    if (pidfd < 0) continue;
    auto* notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, pid, orphan] { adoptedEnded(pid, orphan); });
    group.adopted[orphan] = Adopted{.pidfd = pidfd, .notifier = notifier};
    orphans.push_back(orphan);
  }
  return orphans;
}

void ProcessGroups::carryOnEnding(const Group& group, const std::vector<pid_t>& newcomers) {
  // Processes adopted while the run is being ended get what the others got.
  if (group.ending == Ending::Term) {
    signalTrees(newcomers, SIGTERM);
    signalTrees(newcomers, SIGCONT);
  } else if (group.ending != Ending::No) {
    signalTrees(newcomers, SIGKILL);
  }
}

void ProcessGroups::signalTrees(const std::vector<pid_t>& roots, int signal) {
  if (roots.empty()) return;
  const ProcessTable table = ProcessTable::read();
  for (const pid_t root : roots) {
    for (const pid_t below : table.liveDescendantsOf(root)) ::kill(below, signal);
    ::kill(root, signal);
  }
}

void ProcessGroups::signalAdopted(const Group& group, int signal) const {
  std::vector<pid_t> roots;
  for (const auto& [process, adopted] : group.adopted) roots.push_back(process);
  signalTrees(roots, signal);
}

void ProcessGroups::terminate(std::int32_t pid) {
  const auto found = groups_.find(pid);
  // Only runs started here and still going: a pid from elsewhere, or one
  // whose run has ended, may by now belong to another program.
  if (found == groups_.end() || found->second.exited) return;
  Group& group = found->second;
  if (group.ending != Ending::No) return;  // already being ended
  group.ending = Ending::Term;
  if (group.process != nullptr) {
    // CONT too: the run's program may have stopped its keeper.
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGCONT);
  } else {
    signalAdopted(group, SIGTERM);
    signalAdopted(group, SIGCONT);
  }
  startGrace(pid, group);
}

void ProcessGroups::startGrace(std::int32_t pid, Group& group) {
  if (group.grace == nullptr) {
    group.grace = new QTimer(this);
    group.grace->setSingleShot(true);
    group.grace->setTimerType(Qt::PreciseTimer);
    connect(group.grace, &QTimer::timeout, this, [this, pid] { graceOver(pid); });
  }
  group.grace->start(grace_);
}

void ProcessGroups::graceOver(std::int32_t pid) {
  const auto found = groups_.find(pid);
  if (found == groups_.end() || found->second.exited) return;
  Group& group = found->second;
  // While the keeper is there (its end is collected here first), the number is its own.
  const bool keeper = group.process != nullptr;
  if (group.ending == Ending::Term) {
    group.ending = Ending::Kill;
    if (keeper) {
      ::kill(pid, SIGCONT);
      ::kill(pid, SIGUSR1);
      startGrace(pid, group);
    } else {
      signalAdopted(group, SIGKILL);
    }
  } else if (group.ending == Ending::Kill && keeper) {
    // The keeper has not answered: stopped again, or hung. Its whole tree
    // goes; whatever it leaves comes here and is KILLed on arrival.
    group.ending = Ending::KillTree;
    signalTrees({pid}, SIGKILL);
  }
}

void ProcessGroups::deliverEnd(std::int32_t pid) {
  Group& group = groups_.at(pid);
  group.exited = true;
  const int code = group.code;
  std::function<void(int)> onExit = std::move(group.onExit);
  forget(pid);
  if (onExit) onExit(code);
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
  // Adopted processes still going: only when the run is dropped whole
  // (the end of this object, or its number taken by a new keeper).
  signalAdopted(group, SIGKILL);
  for (auto& [process, adopted] : group.adopted) {
    adopted.notifier->setEnabled(false);
    adopted.notifier->deleteLater();
    ::close(adopted.pidfd);
    ::waitpid(process, nullptr, 0);
  }
  groups_.erase(found);
}

}  // namespace kestrix::linux_platform
