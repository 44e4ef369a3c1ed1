#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include "guard/guard_core.h"

namespace kestrix::guard {

// The staff desk's view of the guard, on the guard's bus name at its own
// path and interface (org.kestrix.Guard1.Desk). Only the desk agent's user
// may call it (the bus policy says so); it reads the guard's state and hands
// commands to the Kestrix they are about, answering what Kestrix answers.
class DeskService : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrix.Guard1.Desk")

 public:
  DeskService(QDBusConnection bus, GuardCore& core, Log& log);
  // The core has changed: Changed is sent when the state the desk sees did.
  void coreChanged();

 public Q_SLOTS:
  QString State();
  QString Command(const QString& id, const QString& by, const QString& action, int minutes,
                  const QString& text);

 Q_SIGNALS:
  void Changed(const QString& state);

 private:
  QString stateText() const;

  QDBusConnection bus_;
  GuardCore& core_;
  Log& log_;
  QString last_;
};

}  // namespace kestrix::guard
