#pragma once

// Helpers for the tests of the Linux platform: a private home for each
// test, waiting on the Qt event loop, test programs as shell scripts, and
// the look of processes from outside.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kestrix.h"
#include "platform/linux/linux_platform.h"
#include "tests/common/saved_settings.h"

class QTimer;
class QWidget;

namespace kestrix::linux_test {

using namespace std::chrono_literals;

// HOME and the XDG folders (config, data, cache, state, runtime, and xdg
// as the system-wide configuration folder) in a fresh
// temporary folder for the life of the object; PULSE_SERVER points at a
// socket that does not exist, so nothing reaches a real sound server.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.filePath(relative); }
  std::string stdFile(const QString& relative) const { return file(relative).toStdString(); }

  // Sets (or with nullopt, unsets) a variable until the end of the test.
  void setEnv(const char* name, const std::optional<QString>& value);

 private:
  QTemporaryDir dir_;
  std::map<std::string, std::optional<QByteArray>> saved_;
};

// Runs the Qt event loop until `condition` holds or `timeout` passes;
// returns the condition's last value.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s);
// Runs the event loop for `time`.
void runEventLoop(std::chrono::milliseconds time);

// Writes an executable /bin/sh script with `body` and returns its path.
QString writeScript(const QString& path, const QString& body);
QString readText(const QString& path);

// A pid written into a file by a test program, once it is there.
std::optional<pid_t> waitForPidFile(const QString& path);

// Gone: no such process, or only its zombie waiting to be collected.
bool processGone(pid_t pid);
// The state letter of /proc/<pid>/stat ('T' stopped, 'Z' a zombie); 0 when
// it cannot be read.
char processState(pid_t pid);

// Quotes a path for a command line (the rules of QProcess::splitCommand).
QString quoted(const QString& path);

// A modal dialog seen and closed by a ModalCloser.
struct SeenDialog {
  QString className;
  QString title;
  QString text;
  int icon = -1;  // QMessageBox::Icon for message boxes
  bool hadOwner = false;
};

// Watches for modal dialogs while it lives; hands each to `answer` (which
// closes it) and keeps what it saw. By default message boxes get OK and
// other dialogs are rejected.
class ModalCloser {
 public:
  using Answer = std::function<void(QWidget* dialog)>;
  explicit ModalCloser(Answer answer = {});
  ~ModalCloser();
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

  const std::vector<SeenDialog>& seen() const { return seen_; }

 private:
  void look();
  Answer answer_;
  std::vector<SeenDialog> seen_;
  QTimer* timer_;
};

// A private PulseAudio server with one null sink, on a socket in `folder`,
// as long as the object lives. PULSE_SERVER is set to it meanwhile.
class PulseServer {
 public:
  explicit PulseServer(TempHome& home, int sinkChannels = 2);
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  bool running() const { return running_; }
  const QString& failure() const { return failure_; }
  QString serverAddress() const { return QStringLiteral("unix:") + socket_; }

  // pactl against this server; its standard output (empty on failure).
  QString pactl(const QStringList& arguments);
  // The default sink's volume per channel ("front-left" -> 16384, ...).
  std::map<QString, long> sinkVolume();

 private:
  QProcess server_;
  QString socket_;
  QString failure_;
  bool running_ = false;
};

// The test executable itself, for child processes running a helper.
QString selfPath();

// A small tmpfs of its own, mounted for the life of the object (needs root;
// `mounted()` is false, with the reason in `failure()`, where it cannot be).
class SmallDisk {
 public:
  explicit SmallDisk(int kibibytes = 64);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const QString& failure() const { return failure_; }
  QString file(const QString& relative) const { return dir_.filePath(relative); }
  // Fills the disk with a filler file until only `bytes` are free.
  void leaveFree(long bytes);
  void removeFiller();
  long freeBytes() const;

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
  QString failure_;
};

// The whole program on the real Linux platform in a temporary home, without
// a renderer.
class RealProgramTest : public ::testing::Test {
 protected:
  TempHome home;
  std::unique_ptr<linux_platform::LinuxPlatform> linux_;
  std::unique_ptr<Kestrix> app;

  void TearDown() override {
    app.reset();
    linux_.reset();
  }

  // Created on first use, so a test can prepare files before.
  linux_platform::LinuxPlatform& linux() {
    if (linux_ == nullptr) linux_ = std::make_unique<linux_platform::LinuxPlatform>();
    return *linux_;
  }

  // The settings a test stored are completed as the program would have
  // saved them (tests/common/saved_settings.h).
  bool completeSettings = true;  // off: the settings file stays as the test left it

  Kestrix& start() {
    if (completeSettings) {
      test_tables::completeSavedWindows(linux().platform().settings);
      linux().platform().settings.flush();
    }
    app = std::make_unique<Kestrix>(linux().platform());
    app->start();
    return *app;
  }
};

}  // namespace kestrix::linux_test
