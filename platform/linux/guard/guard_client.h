#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantList>
#include <chrono>
#include <map>
#include <optional>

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
class GuardClient : public QObject, public platform::Guard {
  Q_OBJECT

 public:
  GuardClient();
  void runStarted(int slot, std::int32_t keeper) override;
  void runDeadline(int slot, std::optional<std::int64_t> remainingSeconds) override;
  void runEnded(int slot) override;
  void guarding(bool guarded) override;
  void lockoutShown(bool shown) override;
  void regularExit() override;
  void onDeskCommand(const DeskHandler& handler) override;

 private:
  struct Run {
    std::int32_t keeper = 0;
    std::optional<std::chrono::steady_clock::time_point> deadline;
  };
  void appeared();
  void send(const char* method, const QVariantList& arguments);
  void sendDeadline(int slot, const Run& run);

  QDBusConnection bus_;
  QDBusServiceWatcher* watcher_ = nullptr;
  DeskCalls* desk_ = nullptr;
  bool present_ = false;
  bool guarded_ = false;
  bool lockout_ = false;
  std::map<int, Run> runs_;
};

}  // namespace kestrix::linux_platform
