#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "platform/platform.h"

class QTimer;

namespace kestrix::linux_platform {

// Repeating QTimers on the monotonic clock (Qt::PreciseTimer), one per id.
class QtTimers : public platform::Timers {
 public:
  QtTimers();
  ~QtTimers() override;

  Id start(std::chrono::milliseconds interval, std::function<void()> fire) override;
  // Stopping an unknown or already stopped id does nothing.
  void stop(Id id) override;
  // CLOCK_MONOTONIC, the clock Qt's timers run on.
  std::chrono::nanoseconds monotonicNow() override;

  std::size_t runningCount() const { return timers_.size(); }

 private:
  // Owns every timer, also those stopped from their own callback and
  // waiting for deleteLater().
  QObject owner_;
  std::map<Id, QTimer*> timers_;
  Id lastId_ = 0;
};

}  // namespace kestrix::linux_platform
