#include "platform/linux/guard/desk_calls.h"

#include <QDBusConnectionInterface>

#include "platform/linux/guard/guard_protocol.h"

namespace kestrix::linux_platform {

DeskCalls::DeskCalls(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

QString DeskCalls::Apply(const QString& action, int slot, int minutes, const QString& text,
                         const QString& by) {
  // The guard is the one that checked the command and its sender: nobody
  // else may give the program orders, whatever the bus policy allows.
  const QDBusReply<QString> guard =
      bus_.interface()->serviceOwner(QString::fromLatin1(guard_protocol::kService));
  if (!guard.isValid() || guard.value() != message().service()) {
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the guard may ask this"));
    return {};
  }
  if (!handler_) return QStringLiteral("this program takes no desk commands");
  const std::optional<std::string> refusal = handler_({.action = action.toStdString(),
                                                       .slot = slot,
                                                       .minutes = minutes,
                                                       .text = text.toStdString(),
                                                       .by = by.toStdString()});
  return refusal ? QString::fromStdString(*refusal) : QString();
}

}  // namespace kestrix::linux_platform
