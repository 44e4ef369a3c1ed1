#include "platform/linux/process_groups.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace kestrix::linux_platform {

namespace {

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

ProcessGroups::ProcessGroups(std::chrono::milliseconds grace) : grace_(grace) {}

ProcessGroups::~ProcessGroups() {
  for (auto& [pid, group] : groups_) {
    if (group.grace != nullptr) group.grace->stop();
    if (group.process == nullptr) continue;
    group.process->disconnect(this);
    // The keeper KILLs the whole run and ends when the last of it has gone.
    if (!group.exited) {
      ::kill(pid, SIGUSR1);
      group.process->waitForFinished(10000);
    }
    delete group.process;
    group.process = nullptr;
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
          [this, pid, watched](int, QProcess::ExitStatus) { runEnded(pid, watched); });
  groups_[pid] = Group{.process = watched, .onExit = std::move(onExit)};
  return {.started = true, .pid = pid, .error = {}};
}

void ProcessGroups::runEnded(std::int32_t pid, QProcess* process) {
  const auto found = groups_.find(pid);
  if (found == groups_.end() || found->second.process != process || found->second.exited) return;
  Group& group = found->second;
  group.exited = true;
  const int code = exitCodeOf(*process);
  std::function<void(int)> onExit = std::move(group.onExit);
  forget(pid);
  if (onExit) onExit(code);
}

void ProcessGroups::terminate(std::int32_t pid) {
  const auto found = groups_.find(pid);
  // Only runs started here and still going: a pid from elsewhere, or one
  // whose run has ended, may by now belong to another program.
  if (found == groups_.end() || found->second.exited) return;
  Group& group = found->second;
  if (group.ending) return;  // already being ended
  group.ending = true;
  ::kill(pid, SIGTERM);
  group.grace = new QTimer(this);
  group.grace->setSingleShot(true);
  group.grace->setTimerType(Qt::PreciseTimer);
  connect(group.grace, &QTimer::timeout, this, [this, pid] { graceOver(pid); });
  group.grace->start(grace_);
}

void ProcessGroups::graceOver(std::int32_t pid) {
  const auto found = groups_.find(pid);
  if (found == groups_.end() || found->second.exited) return;
  // The keeper is still there (its end forgets the run), so the number is its own.
  ::kill(pid, SIGUSR1);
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
