/*
 * Turns a command's JSON into a checked Command and builds the JSON of replies and states.
 * parseCommand stops at the first rule broken and puts the reason in `refusal`; an empty refusal
 * means the command may go on to the guard. The fields that identify a command are read first, so
 * that later refusals can still be answered and logged under its id, sender and action. Nothing is
 * kept between calls, and the current time is passed in by the caller.
 */
#include "desk/desk_command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "platform/linux/guard/desk_protocol.h"

namespace kestrix::desk {

namespace {

constexpr int kMaxId = 128;
constexpr int kMaxBy = 64;

bool knownAction(const QString& action) {
  static const char* const kActions[] = {"add-minutes", "end-run", "message",
                                         "lockout",     "release", "next-patron"};
  for (const char* known : kActions) {
    if (action == QLatin1String(known)) return true;
  }
  return false;
}

}  // namespace

Command parseCommand(const QByteArray& payload, bool retained, const QDateTime& now) {
  Command command;
  if (payload.size() > kMaxCommandBytes) {
    command.refusal = QStringLiteral("the command is larger than %1 bytes").arg(kMaxCommandBytes);
    return command;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    command.refusal = QStringLiteral("the command is not a JSON object");
    return command;
  }
  const QJsonObject object = document.object();
  // The id comes back in the reply, whatever else is wrong.
  if (object.value(QStringLiteral("id")).isString()) {
    // A long id is cut, not refused: of 200 characters the reply carries the first 128, and the
    // sender has to match on those.
    command.id = object.value(QStringLiteral("id")).toString().left(kMaxId);
  }
  if (command.id.isEmpty()) {
    command.refusal = QStringLiteral("the command has no id");
    return command;
  }
  command.by = object.value(QStringLiteral("by")).toString();
  if (command.by.trimmed().isEmpty() || command.by.size() > kMaxBy) {
    command.refusal =
        QStringLiteral("the command does not say who sends it (\"by\", 1-%1 characters)")
            .arg(kMaxBy);
    // The sender's name still goes into the log line of the refusal, so it is shortened to the
    // limit.
    command.by = command.by.left(kMaxBy);
    return command;
  }
  command.action = object.value(QStringLiteral("action")).toString();
  // The spelling must match exactly, including case.
  if (!knownAction(command.action)) {
    command.refusal = QStringLiteral("unknown action");
    command.action = command.action.left(32);
    return command;
  }
  // Checked only after id, sender and action are known, so the refusal can name them. A retained
  // command is delivered again at each new subscription and would otherwise be repeated.
  if (retained) {
    command.refusal = QStringLiteral("a command kept by the broker is not applied");
    return command;
  }
  const QJsonValue at = object.value(QStringLiteral("at"));
  if (!at.isUndefined()) {
    // A value that is not a string turns into an empty one here and is refused as no time. A
    // command without "at" skips the age check.
    const QDateTime sent = QDateTime::fromString(at.toString(), Qt::ISODateWithMs);
    if (!sent.isValid()) {
      command.refusal = QStringLiteral("\"at\" is not a time");
      return command;
    }
    // Positive for the past: sent at 12:00:00 and read at 12:00:45 gives 45. A sender's clock may
    // run ahead by as much as a command may be old.
    const qint64 age = sent.secsTo(now);
    if (age > kMaxAgeSeconds) {
      command.refusal = QStringLiteral("the command is older than %1 seconds").arg(kMaxAgeSeconds);
      return command;
    }
    if (age < -kMaxAgeSeconds) {
      command.refusal = QStringLiteral("the command is dated in the future");
      return command;
    }
  }
  if (command.action == QLatin1String("add-minutes")) {
    const QJsonValue minutes = object.value(QStringLiteral("minutes"));
    const double value = minutes.toDouble(-1);
    // A quoted "15" is refused because it is not a JSON number, and 7.5 because floor gives 7. The
    // range is checked before the cast to int below.
    if (!minutes.isDouble() || value != std::floor(value) || value < desk_protocol::kMinMinutes ||
        value > desk_protocol::kMaxMinutes) {
      command.refusal = QStringLiteral("minutes must be a whole number from %1 to %2")
                            .arg(desk_protocol::kMinMinutes)
                            .arg(desk_protocol::kMaxMinutes);
      return command;
    }
    command.minutes = static_cast<int>(value);
  }
  if (command.action == QLatin1String("message")) {
    command.text = object.value(QStringLiteral("text")).toString();
    if (command.text.trimmed().isEmpty()) {
      command.refusal = QStringLiteral("the message has no text");
      return command;
    }
    // Counts Unicode code points, where QString::size() counts UTF-16 units: an emoji outside the
    // basic plane is one here and two there.
    if (command.text.toUcs4().size() > desk_protocol::kMaxText) {
      command.refusal =
          QStringLiteral("the message is longer than %1 characters").arg(desk_protocol::kMaxText);
      command.text.clear();
      return command;
    }
  }
  return command;
}

// An empty `why` means success: {"id":"a1","ok":true}. Otherwise "ok" is false and "why" is added.
QByteArray replyJson(const QString& id, const QString& why) {
  QJsonObject reply{{QStringLiteral("id"), id}, {QStringLiteral("ok"), why.isEmpty()}};
  if (!why.isEmpty()) reply.insert(QStringLiteral("why"), why);
  return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QByteArray stateJson(const QByteArray& guardState, const QDateTime& now) {
  // Empty or unreadable bytes give an empty object, which takes the "missing" branch below.
  QJsonObject state = QJsonDocument::fromJson(guardState).object();
  if (state.isEmpty()) {
    // Without the guard nothing is known of the sessions: Kestrix is not
    // watched over on this machine.
    state.insert(QStringLiteral("state"), QStringLiteral("missing"));
    state.insert(QStringLiteral("guard"), false);
  }
  // Replaces an "at" already in the guard's state. The fixed offset makes the text carry its zone,
  // as in 10:00:00+02:00; plain local time would be written without one.
  state.insert(QStringLiteral("at"),
               now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
  return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

}  // namespace kestrix::desk
