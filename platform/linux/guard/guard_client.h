#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/platform.h"

class QDBusServiceWatcher;

namespace kestrix::linux_platform {
class DeskCalls;
}

namespace kestrix::linux_platform {

// The program's side of kestrix-guard on the system bus. It talks to the
// guard only while the guard's name has an owner (it never starts the guard
// through the bus); when the guard appears, later or again, it registers and
// tells it what holds now: the guard, the lockout screen and the runs. Every
// report is sent without waiting for an answer, except the regular exit,
// which waits a moment for the bus to take it before the process ends.
// While it is guarded, or has a run or the lockout, it says Alive every
// kHeartbeatSeconds: a stopped Kestrix is then gone for the guard. A guard
// that no longer knows it (started again) answers Alive with an error, or
// says RegisterAgain: it registers anew.
class GuardClient : public QObject, public platform::Guard {
  Q_OBJECT

 public:
  GuardClient();
  void runStarted(int slot, std::int32_t keeper, const std::string& title) override;
  void runDeadline(int slot, std::optional<std::int64_t> remainingSeconds) override;
  void runEnded(int slot) override;
  void guarding(bool guarded) override;
  void lockoutShown(bool shown) override;
  void regularExit() override;
  bool nextPatron() override;
  void onDeskCommand(const DeskHandler& handler) override;
  // The system credentials, checked by the guard (CheckCredentials): `done`
  // gets the answer from the event loop, Unreachable (saying why) when there
  // is no guard to ask or it does not take this program's registration.
  void checkCredentials(const std::string& userName, const std::string& password,
                        platform::Credentials::CheckDone done);

 private Q_SLOTS:
  void registerAgain();

 private:
  struct Run {
    std::int32_t keeper = 0;
    QString title;
    std::optional<std::chrono::steady_clock::time_point> deadline;
  };
  void appeared();
  void send(const char* method, const QVariantList& arguments);
  void sendStart(int slot, const Run& run);
  void sendDeadline(int slot, const Run& run);
  void beatWhenWatched();
  void beat();

  QDBusConnection bus_;
  QDBusServiceWatcher* watcher_ = nullptr;
  DeskCalls* desk_ = nullptr;
  bool present_ = false;
  bool registered_ = false;
  int registration_ = 0;
  // Why the guard refused the last registration; empty: it did not.
  QString refusedBecause_;
  // A registration has been asked and not yet answered.
  bool registering_ = false;
  // What waits for the registration's answer (a check of credentials).
  std::vector<std::function<void()>> afterRegistration_;
  bool guarded_ = false;
  bool lockout_ = false;
  std::map<int, Run> runs_;
  QTimer heartbeat_;
};

}  // namespace kestrix::linux_platform
