/*
 * Carries messages between an MQTT broker and the guard on D-Bus, all on Qt's event loop. Guard
 * changes arrive in guardChanged, are kept in guardState_ and go out through publishState.
 * Commands arrive in onMessage, are checked by parseCommand, passed to the guard and answered
 * through reply. libmosquitto has no thread of its own here, so pump must follow calls that may
 * open or close the socket or leave data to write. Connection ends meet in connectionLost, which
 * either schedules a retry or, while stopping, quits the application.
 */
#include "desk/agent.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <syslog.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QSocketNotifier>

#include "desk/desk_command.h"
#include "platform/linux/guard/desk_protocol.h"
#include "platform/linux/guard/guard_protocol.h"

namespace kestrix::desk {

namespace {

constexpr int kMaxBackoff = 60;
constexpr int kGuardTimeoutMs = 10000;
// MQTT 5 Message Expiry of a reply: a desk that looks later has no use for it.
constexpr int kReplyExpiry = 60;

const QString kGuard = QString::fromLatin1(guard_protocol::kService);

// A text as a log line may hold it: control characters as '?'.
QByteArray loggable(const QString& text) {
  QString shown = text;
  for (QChar& c : shown) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  }
  return shown.toUtf8();
}

// The text is passed as an argument to "%s", so a percent sign in it is not read as a format.
void logLine(const QString& text) {
  ::syslog(LOG_NOTICE, "%s", loggable(text).constData());
}

}  // namespace

// mosq_ is assigned only after the settings are accepted. On an early return it stays null,
// ready() is false, the guard is not subscribed to, and connectNow and publish do nothing.
Agent::Agent(Config config, QString password, QDBusConnection bus)
    : config_(std::move(config)), password_(std::move(password)), bus_(std::move(bus)) {
  const QByteArray name = QByteArray::fromStdString(config_.name);
  stateTopic_ = "kestrix/" + name + "/state";
  commandTopic_ = "kestrix/" + name + "/command";
  replyTopic_ = "kestrix/" + name + "/reply";
  keepAlive_.setTimerType(Qt::VeryCoarseTimer);
  connect(&keepAlive_, &QTimer::timeout, this, [this] {
    // Sends the pings and notices a broker that has stopped answering; without it an idle
    // connection would be dropped.
    if (mosq_ != nullptr) mosquitto_loop_misc(mosq_);
    pump();
  });
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &Agent::connectNow);

  // The client id comes from the workstation's name. A broker closes the older of two connections
  // with the same id, so names must be unique per broker. The `this` pointer comes back as `self`
  // in the callbacks.
  mosquitto* mosq = mosquitto_new(("kestrix-desk-" + config_.name).c_str(), true, this);
  if (mosq == nullptr) {
    logLine(QStringLiteral("cannot make an MQTT client"));
    return;
  }
  // The protocol version, like the credentials, TLS and will below, has to be set before
  // connecting.
  mosquitto_int_option(mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
  int rc = MOSQ_ERR_SUCCESS;
  if (!config_.username.empty()) {
    rc = mosquitto_username_pw_set(mosq, config_.username.c_str(),
                                   password_.isEmpty() ? nullptr : password_.toUtf8().constData());
  }
  if (rc == MOSQ_ERR_SUCCESS && config_.tls) {
    // Without a CA file of its own the agent checks the broker against the system's certificate
    // directory.
    rc = mosquitto_tls_set(mosq, config_.caFile.empty() ? nullptr : config_.caFile.c_str(),
                           config_.caFile.empty() ? "/etc/ssl/certs" : nullptr,
                           config_.certFile.empty() ? nullptr : config_.certFile.c_str(),
                           config_.keyFile.empty() ? nullptr : config_.keyFile.c_str(), nullptr);
  }
  const QByteArray offline = R"({"state":"offline"})";
  if (rc == MOSQ_ERR_SUCCESS) {
    // The will uses the state topic and is retained, so when the connection breaks it replaces the
    // last state the broker kept.
    rc = mosquitto_will_set_v5(mosq, stateTopic_.constData(), static_cast<int>(offline.size()),
                               offline.constData(), 1, true, nullptr);
  }
  if (rc != MOSQ_ERR_SUCCESS) {
    logLine(QStringLiteral("the MQTT settings are refused: %1")
                .arg(QString::fromUtf8(mosquitto_strerror(rc))));
    mosquitto_destroy(mosq);
    return;
  }
  mosquitto_connect_v5_callback_set(mosq, &Agent::onConnect);
  mosquitto_disconnect_v5_callback_set(mosq, &Agent::onDisconnect);
  mosquitto_message_v5_callback_set(mosq, &Agent::onMessage);
  mosq_ = mosq;

  // The guard: its changes as they come, and its state read again whenever
  // it appears.
  bus_.connect(kGuard, QString::fromLatin1(desk_protocol::kDeskPath),
               QString::fromLatin1(desk_protocol::kDeskInterface), QStringLiteral("Changed"), this,
               SLOT(guardChanged(QString)));
  auto* watcher =
      new QDBusServiceWatcher(kGuard, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& owner) {
            // An empty owner means the guard has left the bus, and its old state must not be kept;
            // a new owner may have a different state, so it is read afresh.
            if (owner.isEmpty()) {
              guardState_.clear();
              publishState();
            } else {
              readGuard();
            }
          });
}

Agent::~Agent() {
  if (mosq_ != nullptr) mosquitto_destroy(mosq_);
}

void Agent::start() {
  // The read is asynchronous and may finish on either side of the connection. An earlier answer
  // waits in guardState_ until onConnect publishes it; a later one is published by guardChanged.
  readGuard();
  connectNow();
}

void Agent::stop() {
  // Set before disconnecting, so that connectionLost quits instead of starting the retry timer.
  stopping_ = true;
  retry_.stop();
  if (mosq_ == nullptr || !connected_) return;
  // An MQTT 5 disconnect that asks the broker to send the will: "offline".
  mosquitto_disconnect_v5(mosq_, MQTT_RC_DISCONNECT_WITH_WILL_MSG, nullptr);
  // The disconnect packet may still be waiting to be written; pump enables the write notifier that
  // sends it.
  pump();
}

void Agent::readGuard() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      kGuard, QString::fromLatin1(desk_protocol::kDeskPath),
      QString::fromLatin1(desk_protocol::kDeskInterface), QStringLiteral("State"));
  // Asking for the state must not make D-Bus start the guard; its absence is itself a state to
  // publish.
  call.setAutoStartService(false);
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call, kGuardTimeoutMs), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    const QDBusPendingReply<QString> reply = *done;
    if (reply.isValid()) {
      guardChanged(reply.value());
    } else {
      // Logged when a known state is lost or while the broker is not connected. Further failures
      // during a connection with no known state stay quiet.
      if (!guardState_.isEmpty() || !connected_) {
        logLine(
            QStringLiteral("the guard's state cannot be read: %1").arg(reply.error().message()));
      }
      guardState_.clear();
      publishState();
    }
    done->deleteLater();
  });
}

void Agent::guardChanged(const QString& state) {
  guardState_ = state.toUtf8();
  publishState();
}

void Agent::publishState() {
  publish(stateTopic_, stateJson(guardState_, QDateTime::currentDateTime()), true);
}

void Agent::publish(const QByteArray& topic, const QByteArray& payload, bool retain) {
  if (mosq_ == nullptr || !connected_) return;  // the state is sent again on connecting
  mosquitto_property* properties = nullptr;
  // Only replies expire. The retained state has to stay with the broker for desks that subscribe
  // later.
  if (!retain)
    mosquitto_property_add_int32(&properties, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, kReplyExpiry);
  mosquitto_publish_v5(mosq_, nullptr, topic.constData(), static_cast<int>(payload.size()),
                       payload.constData(), 1, retain, properties);
  // The library does not take over the property list on a publish, so it is freed here; for a
  // retained message it is still null.
  mosquitto_property_free_all(&properties);
  pump();
}

void Agent::connectNow() {
  if (mosq_ == nullptr || stopping_) return;
  // A plain connect: the agent waits for the TCP connection, nobody else does.
  const int rc = mosquitto_connect_bind_v5(mosq_, config_.host.c_str(), config_.port,
                                           config_.keepAlive, nullptr, nullptr);
  if (rc != MOSQ_ERR_SUCCESS) {
    // errno holds the cause only for MOSQ_ERR_ERRNO and must be read before another call can
    // change it.
    const QString why = rc == MOSQ_ERR_ERRNO ? QString::fromLocal8Bit(strerror(errno))
                                             : QString::fromUtf8(mosquitto_strerror(rc));
    connectionLost(why);
    return;
  }
  pump();
}

// Reached from a failed connect as well as from a closed connection; the earlier value of
// connected_ picks the wording of the log line.
void Agent::connectionLost(const QString& why) {
  const bool was = connected_;
  connected_ = false;
  keepAlive_.stop();
  // Lets pump see that the socket is gone and set socket_ to -1. The next connection may get the
  // same descriptor number, and without this step pump would take it for the old one and keep the
  // old notifiers.
  pump();
  if (stopping_) {
    QCoreApplication::quit();
    return;
  }
  logLine(QStringLiteral("the broker %1:%2 %3: %4; trying again in %5 s")
              .arg(QString::fromStdString(config_.host))
              .arg(config_.port)
              .arg(was ? QStringLiteral("is lost") : QStringLiteral("cannot be reached"), why)
              .arg(backoff_));
  // The present wait is used before it is doubled, giving 1, 2, 4, 8, 16, 32 and then 60 seconds,
  // as 64 is capped. onConnect sets it back to 1.
  retry_.start(backoff_ * 1000);
  backoff_ = std::min(backoff_ * 2, kMaxBackoff);
}

// Brings the notifiers and the keep-alive timer into line with libmosquitto's current socket,
// where -1 stands for none. Calling it when nothing has changed only refreshes the write notifier.
void Agent::pump() {
  const int socket = mosq_ == nullptr ? -1 : mosquitto_socket(mosq_);
  if (socket != socket_) {
    // Gone later: this may run inside one of their own signals.
    for (QSocketNotifier* notifier : {reader_, writer_}) {
      if (notifier == nullptr) continue;
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
    reader_ = nullptr;
    writer_ = nullptr;
    socket_ = socket;
    if (socket_ >= 0) {
      reader_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
      connect(reader_, &QSocketNotifier::activated, this, [this] {
        mosquitto_loop_read(mosq_, 1);
        pump();
      });
      writer_ = new QSocketNotifier(socket_, QSocketNotifier::Write, this);
      connect(writer_, &QSocketNotifier::activated, this, [this] {
        mosquitto_loop_write(mosq_, 1);
        pump();
      });
      // Pings as the keep-alive needs them, checked twice per interval.
      keepAlive_.start(config_.keepAlive * 500);
    } else {
      keepAlive_.stop();
    }
  }
  // A socket is writable nearly all the time, so a write notifier left enabled would keep waking
  // the event loop. It is on only while the library has data to send.
  if (writer_ != nullptr) writer_->setEnabled(mosquitto_want_write(mosq_));
}

void Agent::onConnect(mosquitto* mosq, void* self, int rc, int /*flags*/,
                      const mqtt5__property* /*properties*/) {
  auto* agent = static_cast<Agent*>(self);
  if (rc != 0) {
    // Refused by the broker (credentials, not authorised); the connection
    // closes next, and its end says why.
    agent->refusal_ = QString::fromUtf8(mosquitto_reason_string(rc));
    return;
  }
  // Must come before publishState below, because publish drops messages while connected_ is false.
  agent->connected_ = true;
  agent->backoff_ = 1;
  logLine(QStringLiteral("connected to the broker %1:%2 as %3")
              .arg(QString::fromStdString(agent->config_.host))
              .arg(agent->config_.port)
              .arg(QString::fromStdString(agent->config_.name)));
  // Retain as published: a command its sender asked the broker to keep is
  // known as such, whether it comes now or from the store at a later start.
  mosquitto_subscribe_v5(mosq, nullptr, agent->commandTopic_.constData(), 1,
                         MQTT_SUB_OPT_RETAIN_AS_PUBLISHED, nullptr);
  agent->publishState();
}

void Agent::onDisconnect(mosquitto* /*mosq*/, void* self, int rc,
                         const mqtt5__property* /*properties*/) {
  auto* agent = static_cast<Agent*>(self);
  QString why =
      rc == 0 ? QStringLiteral("disconnected") : QString::fromUtf8(mosquitto_strerror(rc));
  // The broker's own reason says more than the code for the closed connection. It is cleared after
  // use so that a later disconnect does not repeat it.
  if (!agent->refusal_.isEmpty()) why = QStringLiteral("refused: ") + agent->refusal_;
  agent->refusal_.clear();
  // Inside libmosquitto's own call: the socket's watchers go afterwards.
  QMetaObject::invokeMethod(
      agent, [agent, why] { agent->connectionLost(why); }, Qt::QueuedConnection);
}

void Agent::onMessage(mosquitto* /*mosq*/, void* self, const mosquitto_message* message,
                      const mqtt5__property* /*properties*/) {
  auto* agent = static_cast<Agent*>(self);
  if (agent->commandTopic_ != message->topic) return;
  // The bytes are copied because the message belongs to libmosquitto and is gone after the
  // callback. An oversized payload is cut to one byte over the limit, which is enough for
  // parseCommand to refuse it by size.
  const QByteArray payload(
      static_cast<const char*>(message->payload),
      message->payloadlen > kMaxCommandBytes ? kMaxCommandBytes + 1 : message->payloadlen);
  const bool retained = message->retain;
  // Queued so that the command, and the publishing it leads to, runs outside libmosquitto's
  // callback.
  QMetaObject::invokeMethod(
      agent, [agent, payload, retained] { agent->command(payload, retained); },
      Qt::QueuedConnection);
}

void Agent::command(const QByteArray& payload, bool retained) {
  const Command command = parseCommand(payload, retained, QDateTime::currentDateTime());
  if (!command.refusal.isEmpty()) {
    reply(command.id, command.by, command.action, command.refusal);
    return;
  }
  // An empty guardState_ stands for an absent guard, so the sender gets an answer at once and not
  // after the D-Bus timeout.
  if (guardState_.isEmpty()) {
    reply(command.id, command.by, command.action, QStringLiteral("the guard is not running"));
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      kGuard, QString::fromLatin1(desk_protocol::kDeskPath),
      QString::fromLatin1(desk_protocol::kDeskInterface), QStringLiteral("Command"));
  call << command.id << command.by << command.action << command.minutes << command.text;
  call.setAutoStartService(false);
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call, kGuardTimeoutMs), this);
  connect(
      answer, &QDBusPendingCallWatcher::finished, this,
      [this, command](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<QString> answered = *done;
        // The guard's string is passed on as the reason: empty means done, other text is a
        // refusal. A failed or timed-out call becomes a refusal too.
        reply(
            command.id, command.by, command.action,
            answered.isValid()
                ? answered.value()
                : QStringLiteral("the guard did not take it: %1").arg(answered.error().message()));
        done->deleteLater();
      });
}

void Agent::reply(const QString& id, const QString& by, const QString& action, const QString& why) {
  // The five texts go into a single arg() call, which replaces all the markers in one pass. With
  // chained calls, a "%3" inside a sender's name would be taken for a marker.
  logLine(QStringLiteral("command %1 by \"%2\" for %3: %4: %5")
              .arg(id.isEmpty() ? QStringLiteral("(no id)") : id, by,
                   QString::fromStdString(config_.name),
                   action.isEmpty() ? QStringLiteral("(no action)") : action,
                   why.isEmpty() ? QStringLiteral("done") : QStringLiteral("refused: ") + why));
  publish(replyTopic_, replyJson(id, why), false);
}

}  // namespace kestrix::desk
