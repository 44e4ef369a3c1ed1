#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include "desk/desk_config.h"

class QSocketNotifier;
struct mosquitto;
struct mosquitto_message;
struct mqtt5__property;

namespace kestrix::desk {

// The workstation's side of the staff desk: the guard's state published to
// kestrix/<Name>/state (retained; the last will says "offline"), commands
// from kestrix/<Name>/command handed to the guard, answers published to
// kestrix/<Name>/reply. The MQTT connection is driven from Qt's event loop
// (its socket watched, one timer for the keep-alive), so at idle the agent
// sleeps between keep-alives; a lost broker is tried again with a backoff of
// 1 s doubling to 60 s.
class Agent : public QObject {
  Q_OBJECT

 public:
  Agent(Config config, QString password, QDBusConnection bus);
  ~Agent() override;
  Agent(const Agent&) = delete;
  Agent& operator=(const Agent&) = delete;

  // Whether libmosquitto took the settings (TLS files, credentials); the
  // reason is logged when not.
  bool ready() const { return mosq_ != nullptr; }
  void start();
  // Says "offline" on the state topic and leaves the broker.
  void stop();

 private Q_SLOTS:
  void guardChanged(const QString& state);

 private:
  static void onConnect(mosquitto* mosq, void* self, int rc, int flags,
                        const mqtt5__property* properties);
  static void onDisconnect(mosquitto* mosq, void* self, int rc, const mqtt5__property* properties);
  static void onMessage(mosquitto* mosq, void* self, const mosquitto_message* message,
                        const mqtt5__property* properties);

  void connectNow();
  void connectionLost(const QString& why);
  void pump();
  void readGuard();
  void publishState();
  void command(const QByteArray& payload, bool retained);
  void reply(const QString& id, const QString& by, const QString& action, const QString& why);
  void publish(const QByteArray& topic, const QByteArray& payload, bool retain);

  Config config_;
  QString password_;
  QDBusConnection bus_;
  mosquitto* mosq_ = nullptr;
  QByteArray stateTopic_;
  QByteArray commandTopic_;
  QByteArray replyTopic_;
  QSocketNotifier* reader_ = nullptr;
  QSocketNotifier* writer_ = nullptr;
  int socket_ = -1;
  QTimer keepAlive_;
  QTimer retry_;
  int backoff_ = 1;
  bool connected_ = false;
  bool stopping_ = false;
  // The guard's last state (a JSON object), or empty while the guard is not there.
  QByteArray guardState_;
  QString refusal_;  // the broker's reason for refusing the connection
};

}  // namespace kestrix::desk
