/*
 * Gives each test its own surroundings and cleans them up again. The classes work by lifetime: a
 * constructor changes the environment, starts a server, mounts a disk or starts a timer, and the
 * destructor undoes it, so the order of declaration in a test matters. PulseServer builds on
 * TempHome, keeping its socket in that folder and setting its address through setEnv, so the home
 * has to outlive it. Waiting goes through waitUntil, which keeps the Qt event loop turning between
 * checks, so timers and queued calls still run while a test waits.
 */
#include "support.h"

#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kestrix::linux_test {

TempHome::TempHome() {
  const QString root = dir_.path();
  for (const char* folder : {"home", "config", "data", "cache", "state", "runtime", "xdg"}) {
    QDir(root).mkpath(folder);
  }
  // The XDG rules require the runtime folder to be open to its owner alone, and programs may
  // refuse one with wider rights.
  QFile::setPermissions(root + "/runtime",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setEnv("HOME", root + "/home");
  setEnv("XDG_CONFIG_HOME", root + "/config");
  // The system-wide configuration folder: empty unless a test puts a file there.
  setEnv("XDG_CONFIG_DIRS", root + "/xdg");
  setEnv("XDG_DATA_HOME", root + "/data");
  setEnv("XDG_CACHE_HOME", root + "/cache");
  setEnv("XDG_STATE_HOME", root + "/state");
  setEnv("XDG_RUNTIME_DIR", root + "/runtime");
  setEnv("PULSE_SERVER", QStringLiteral("unix:") + root + "/no-sound-server");
}

// Runs before the members are destroyed, so the old environment is back before dir_ deletes the
// folder.
TempHome::~TempHome() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      qputenv(name.c_str(), *value);
    } else {
      qunsetenv(name.c_str());
    }
  }
}

void TempHome::setEnv(const char* name, const std::optional<QString>& value) {
  // Only the first change of a name saves the old value. PULSE_SERVER is set by the constructor
  // and may be set again by PulseServer, yet the destructor restores what was there before both.
  if (saved_.count(name) == 0) {
    saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  }
  if (value) {
    qputenv(name, value->toLocal8Bit());
  } else {
    qunsetenv(name);
  }
}

// The condition is checked before any waiting, so one that already holds returns without running
// the loop, and once more after the deadline, so a change during the last 20 ms slice still
// counts.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) return condition();
    runEventLoop(20ms);
  }
  return true;
}

void runEventLoop(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

// Returns an empty string when the file cannot be opened. It is closed before returning because
// Linux refuses to execute a file that is still open for writing.
QString writeScript(const QString& path, const QString& body) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write("#!/bin/sh\n");
  file.write(body.toUtf8());
  file.write("\n");
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
  return path;
}

// A missing or unreadable file gives the same empty string as an empty one; waitForPidFile relies
// on this to keep polling until a number appears.
QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

std::optional<pid_t> waitForPidFile(const QString& path) {
  std::optional<pid_t> pid;
  waitUntil([&] {
    bool ok = false;
    const int value = readText(path).trimmed().toInt(&ok);
    if (ok && value > 0) pid = value;
    return pid.has_value();
  });
  return pid;
}

char processState(pid_t pid) {
  // "pid (name) S ..." : the state follows the last ')'.
  const QString stat = readText(QStringLiteral("/proc/%1/stat").arg(pid));
  // The name may itself contain ')' or spaces, hence the last one: in "42 (a) b) S 1" it is at
  // index 8 and the state at 10.
  const qsizetype close = stat.lastIndexOf(u')');
  return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2).toLatin1() : 0;
}

bool processGone(pid_t pid) {
  // kill() takes zero and negative numbers as process groups, so they must not reach it.
  if (pid <= 0) return true;
  // Signal 0 only probes. A failure other than ESRCH, such as EPERM, means the process exists; a
  // zombie still answers too, which is why its state is read next.
  if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
  const char state = processState(pid);
  return state == 0 || state == 'Z';
}

QString quoted(const QString& path) {
  return u'"' + path + u'"';
}

// The timer fires inside the nested event loop of a dialog's exec() as well, which is how a dialog
// that blocks the test gets closed.
ModalCloser::ModalCloser(Answer answer) : answer_(std::move(answer)), timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, [this] { look(); });
  timer_->start(30);
}

ModalCloser::~ModalCloser() {
  delete timer_;
}

void ModalCloser::look() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  SeenDialog seen;
  seen.className = QString::fromLatin1(modal->metaObject()->className());
  seen.title = modal->windowTitle();
  seen.hadOwner = modal->parentWidget() != nullptr;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.text = box->text();
    seen.icon = box->icon();
  }
  // Recorded before closing, since the answer may destroy the dialog. A dialog the answer leaves
  // open is recorded again at the next tick.
  seen_.push_back(seen);
  if (answer_) {
    answer_(modal);
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

PulseServer::PulseServer(TempHome& home, int sinkChannels) {
  const QString folder = home.file("pulse");
  QDir().mkpath(folder + "/runtime");
  QDir().mkpath(folder + "/home");
  socket_ = folder + "/native";

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", folder + "/home");
  environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
  environment.insert("XDG_CONFIG_HOME", folder + "/home/.config");
  // The copied environment carries the address TempHome set for clients; the server itself starts
  // without it.
  environment.remove("PULSE_SERVER");
  server_.setProcessEnvironment(environment);
  // The server logs to standard error; merging the channels lets readAll() put that log into
  // failure_.
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.setChildProcessModifier([] {});  // fork, not vfork: see pactl()
  const QString sink = sinkChannels == 1
                           ? QStringLiteral("sink_name=kestrix_test channels=1 channel_map=mono")
                           : QStringLiteral("sink_name=kestrix_test");
  server_.start(QStringLiteral("pulseaudio"),
                {"-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1", "--disallow-exit",
                 "--use-pid-file=no", "--disallow-module-loading=no", "--log-target=stderr",
                 "--load=module-null-sink " + sink,
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
  if (!server_.waitForStarted()) {
    failure_ = QStringLiteral("pulseaudio could not be started: ") + server_.errorString();
    return;
  }
  home.setEnv("PULSE_SERVER", serverAddress());
  // The wait ends early if the server exits, so the state is checked again afterwards to tell
  // success from that. Looking for the socket first avoids starting pactl before there is anything
  // to connect to.
  running_ = waitUntil([this] {
               return server_.state() != QProcess::Running ||
                      (QFileInfo::exists(socket_) && !pactl({"info"}).isEmpty());
             }) &&
             server_.state() == QProcess::Running;
  if (!running_) {
    failure_ =
        QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(server_.readAll());
  }
}

PulseServer::~PulseServer() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  // A server that ignores the polite request for 10 seconds is killed, so none outlives the test.
  if (!server_.waitForFinished(10000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

QString PulseServer::pactl(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PULSE_SERVER", serverAddress());
  process.setProcessEnvironment(environment);
  // With no modifier QProcess may start the child in the parent's memory
  // (vfork-like), which ThreadSanitizer cannot follow; with one it forks.
  // Races reported under ThreadSanitizer in a test that ran pactl during a
  // sound went away with it.
  process.setChildProcessModifier([] {});
  process.start(QStringLiteral("pactl"), arguments);
  // A pactl that cannot be started also ends here, because waitForFinished() then returns false.
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    process.kill();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::map<QString, long> PulseServer::sinkVolume() {
  // "Volume: front-left: 16384 /  25% / -36.12 dB,   front-right: ..."
  const QString text = pactl({"get-sink-volume", "@DEFAULT_SINK@"});
  std::map<QString, long> volumes;
  // "front-left: 16384 /" yields front-left and 16384. "Volume:" is passed over because no digits
  // follow it. Empty output from a failed pactl gives an empty map.
  static const QRegularExpression channel(QStringLiteral("([a-z-]+):\\s+(\\d+)\\s+/"));
  for (const auto& match : channel.globalMatch(text)) {
    volumes[match.captured(1)] = match.captured(2).toLong();
  }
  return volumes;
}

SmallDisk::SmallDisk(int kibibytes) {
  const QByteArray where = QFile::encodeName(dir_.path());
  const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
  if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0) {
    mounted_ = true;
  } else {
    failure_ = QStringLiteral("a tmpfs cannot be mounted here (%1); the test needs root")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
  }
}

SmallDisk::~SmallDisk() {
  // Must come before dir_ is destroyed, as a mount point cannot be removed. MNT_DETACH works even
  // while a file on the disk is still open.
  if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

long SmallDisk::freeBytes() const {
  struct statvfs status {};
  if (::statvfs(QFile::encodeName(dir_.path()).constData(), &status) != 0) return -1;
  // Blocks open to ordinary users times the block size: 3 blocks of 4096 bytes give 12288.
  return static_cast<long>(status.f_bavail * status.f_frsize);
}

void SmallDisk::leaveFree(long bytes) {
  QFile filler(file(QStringLiteral(".filler")));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // With 65536 bytes free and 4096 to leave, 61440 are appended. If less is free already, or
  // freeBytes() failed with -1, nothing is written. Appending lets a later call shrink the space
  // further.
  const long toFill = freeBytes() - bytes;
  if (toFill > 0) filler.write(QByteArray(toFill, 'f'));
  filler.close();
}

void SmallDisk::removeFiller() {
  QFile::remove(file(QStringLiteral(".filler")));
}

QString selfPath() {
  return QCoreApplication::applicationFilePath();
}

}  // namespace kestrix::linux_test
