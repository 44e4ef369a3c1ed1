#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The program's object for the staff desk's commands on the system bus
// (org.kestrix.Kestrix1.Desk): only the owner of the guard's name may call
// it, asked of the bus at each call; each command goes to the handler the
// core gave, whose answer (why it is refused, or empty) is the reply.
class DeskCalls : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kestrix.Kestrix1.Desk")

 public:
  explicit DeskCalls(QDBusConnection bus, QObject* parent = nullptr);
  void setHandler(platform::Guard::DeskHandler handler) { handler_ = std::move(handler); }

 public Q_SLOTS:
  QString Apply(const QString& action, int slot, int minutes, const QString& text,
                const QString& by);

 private:
  QDBusConnection bus_;
  platform::Guard::DeskHandler handler_;
};

}  // namespace kestrix::linux_platform
