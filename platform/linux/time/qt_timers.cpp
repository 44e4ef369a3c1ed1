#include "platform/linux/time/qt_timers.h"

#include <QTimer>
#include <chrono>

namespace kestrix::linux_platform {

QtTimers::QtTimers() = default;

QtTimers::~QtTimers() {
  for (auto& [id, timer] : timers_) timer->stop();
  // owner_ deletes the timers.
}

platform::Timers::Id QtTimers::start(std::chrono::milliseconds interval,
                                     std::function<void()> fire) {
  const Id id = ++lastId_;
  auto* timer = new QTimer(&owner_);
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(false);
  timer->setInterval(interval);
  // The callback may stop its own timer (or others); it is kept alive by
  // the connection for as long as the call lasts.
  auto callback = std::make_shared<std::function<void()>>(std::move(fire));
  QObject::connect(timer, &QTimer::timeout, timer, [callback] {
    if (*callback) (*callback)();
  });
  timers_[id] = timer;
  timer->start();
  return id;
}

std::chrono::nanoseconds QtTimers::monotonicNow() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

void QtTimers::stop(Id id) {
  const auto found = timers_.find(id);
  if (found == timers_.end()) return;
  QTimer* timer = found->second;
  timers_.erase(found);
  timer->stop();
  timer->disconnect();
  // Not deleted at once: stop may be called from this timer's own timeout.
  timer->deleteLater();
}

}  // namespace kestrix::linux_platform
