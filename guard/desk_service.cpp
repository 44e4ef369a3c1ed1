/*
 * Shows the core's state on the bus as one JSON text and passes commands on to a client.
 * coreChanged() compares a key of the current view with the last one sent and emits only on a
 * difference. Command() picks its target from a snapshot, sends an asynchronous call and answers
 * the desk when that call finishes; an empty answer means done, any other text says why not.
 */
#include "guard/desk_service.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include "guard/desk_view.h"
#include "platform/linux/guard/desk_protocol.h"

namespace kestrix::guard {

namespace {

// How long Kestrix has to answer a command.
constexpr int kApplyTimeoutMs = 5000;

// A text from the desk as a log line may hold it: at most `most` characters,
// control characters written as '?', so that it cannot forge a line.
std::string clean(const QString& text, int most) {
  QString shown = text.left(most);
  for (QChar& c : shown) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  }
  return shown.toStdString();
}

// The key leaves out startedAgo and secondsLeft, which move with the clock and would make each
// comparison differ. The program comes last because its free text may itself hold a '|'. Example:
// "in-use|:1.5|2|5000|65000|Chess"; with no deadline the fifth field is empty.
QString describe(const DeskView& view) {
  QString key = QString::fromStdString(view.state + "|" + view.client + "|") +
                QString::number(view.slot) + QLatin1Char('|') +
                QString::number(view.started.count()) + QLatin1Char('|');
  if (view.deadline) key += QString::number(view.deadline->count());
  key += QLatin1Char('|') + QString::fromStdString(view.program);
  return key;
}

}  // namespace

// last_ starts from the core's present state, so the first Changed needs a real difference.
DeskService::DeskService(QDBusConnection bus, GuardCore& core, Log& log)
    : bus_(std::move(bus)), core_(core), log_(log), last_(describe(deskView(core.snapshot()))) {}

QString DeskService::stateText() const {
  const DeskView view = deskView(core_.snapshot());
  QJsonObject state{{QStringLiteral("state"), QString::fromStdString(view.state)}};
  if (view.state == "in-use") {
    state.insert(QStringLiteral("slot"), view.slot);
    // The patron's settings name it: text for the desk to show, no more.
    if (!view.program.empty()) {
      state.insert(QStringLiteral("program"), QString::fromStdString(view.program));
    }
    // The wall clock's time of the start, to the second, with its offset.
    QDateTime started = QDateTime::currentDateTime().addMSecs(-view.startedAgo.count());
    // Drops the milliseconds: a start 90.5 s before 12:00:00.200 is 11:58:29.700 and is shown as
    // 11:58:29.
    started = started.addMSecs(-started.time().msec());
    // ISODate writes no offset for a plain local time, hence the change to an offset form first.
    state.insert(QStringLiteral("startedAt"),
                 started.toOffsetFromUtc(started.offsetFromUtc()).toString(Qt::ISODate));
    if (view.secondsLeft) {
      state.insert(QStringLiteral("secondsLeft"), static_cast<qint64>(*view.secondsLeft));
    }
  }
  return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

void DeskService::coreChanged() {
  const QString key = describe(deskView(core_.snapshot()));
  if (key == last_) return;
  last_ = key;
  Q_EMIT Changed(stateText());
}

QString DeskService::State() {
  return stateText();
}

QString DeskService::Command(const QString& id, const QString& by, const QString& action,
                             int minutes, const QString& text) {
  // Target and slot are both worked out from this one snapshot, so they cannot disagree about a
  // run that ends meanwhile.
  const Snapshot snapshot = core_.snapshot();
  const std::string target = deskTarget(snapshot, action.toStdString());
  const std::string who =
      "desk command " + clean(id, 64) + " (" + clean(action, 32) + ") by " + clean(by, 64);
  if (target.empty()) {
    QString why = action == QLatin1String("add-minutes") || action == QLatin1String("end-run")
                      ? QStringLiteral("no run is going on this workstation")
                      : QStringLiteral("Kestrix is not running on this workstation");
    log_.line(who + ": refused: " + why.toStdString());
    return why;
  }
  // The view may be about another client than the target, as a lockout wins there; its slot is
  // then not the target's and 0 is sent.
  const int slot = deskView(snapshot).client == target ? deskView(snapshot).slot : 0;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QString::fromStdString(target), QString::fromLatin1(desk_protocol::kClientPath),
      QString::fromLatin1(desk_protocol::kClientInterface), QStringLiteral("Apply"));
  call << action << slot << minutes << text << by;
  // A client that has left the bus must give an error, not have a service started in its place.
  call.setAutoStartService(false);
  // The answer comes when Kestrix has given one: the guard goes on meanwhile.
  setDelayedReply(true);
  // The context's message is good only during this call, and the lambda runs after it, so a copy
  // is kept for the reply.
  const QDBusMessage request = message();
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kApplyTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, request, who, target](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<QString> reply = *done;
            QString why;
            // A timeout arrives here as an error too, so the desk gets an answer either way.
            if (reply.isError()) {
              why = QStringLiteral("Kestrix did not take it: ") + reply.error().message();
            } else {
              why = reply.value();
            }
            log_.line(who + " to " + target + ": " +
                      (why.isEmpty() ? std::string("done") : "refused: " + why.toStdString()));
            bus_.send(request.createReply(why));
            // Deleted later, as the watcher is still emitting its own signal.
            done->deleteLater();
          });
  // Not sent: with a delayed reply set, Qt leaves the answer to bus_.send() above.
  return {};
}

}  // namespace kestrix::guard
