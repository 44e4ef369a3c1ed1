#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include "guard/guard_core.h"

class QDBusServiceWatcher;

namespace kestrix::guard {

// The guard's object on the system bus. Who calls is asked of the bus
// daemon (the caller's user and process), never taken from the message;
// each method hands on to the core and answers its refusal as an error.
// Every registered client's name is watched, so its end reaches the core.
class BusService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrix.Guard1")

 public:
  BusService(QDBusConnection bus, GuardCore& core);

 public Q_SLOTS:
  void Register();
  void RunStarted(int slot, uint keeper);
  void RunDeadline(int slot, qlonglong remainingSeconds);
  void RunEnded(int slot);
  void SetGuarded(bool guarded);
  void SetLockout(bool shown);
  void RegularExit();
  void NextPatron();

 private:
  void answer(const std::optional<std::string>& refusal);

  QDBusConnection bus_;
  GuardCore& core_;
  QDBusServiceWatcher* watcher_;
};

}  // namespace kestrix::guard
