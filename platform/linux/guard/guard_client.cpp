#include "platform/linux/guard/guard_client.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <algorithm>

#include "platform/linux/guard/desk_calls.h"
#include "platform/linux/guard/desk_protocol.h"
#include "platform/linux/guard/guard_protocol.h"

namespace kestrix::linux_platform {

namespace {

const QString kService = QString::fromLatin1(guard_protocol::kService);

// Without a system bus there is no guard either, and nothing of QtDBus is
// started (no connection, no thread).
QDBusConnection systemBusWhereThere() {
  const bool there = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS") ||
                     QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
                     QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
  if (!there) return QDBusConnection(QString());  // not connected
  return QDBusConnection::systemBus();
}

}  // namespace

GuardClient::GuardClient() : bus_(systemBusWhereThere()) {
  if (!bus_.isConnected()) return;
  heartbeat_.setInterval(guard_protocol::kHeartbeatSeconds * 1000);
  connect(&heartbeat_, &QTimer::timeout, this, &GuardClient::beat);
  // A guard started again asks every Kestrix to register.
  bus_.connect(kService, QString::fromLatin1(guard_protocol::kPath),
               QString::fromLatin1(guard_protocol::kInterface), QStringLiteral("RegisterAgain"),
               this, SLOT(registerAgain()));
  watcher_ =
      new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& newOwner) {
            present_ = false;
            registered_ = false;
            registering_ = false;
            if (!newOwner.isEmpty()) appeared();
            // A check that waited for a registration of the guard that went.
            const auto waiting = std::move(afterRegistration_);
            afterRegistration_.clear();
            for (const auto& each : waiting) QTimer::singleShot(0, this, each);
            beatWhenWatched();
          });
  // Whether it is there already: asked without waiting for the answer.
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  ask << kService;
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<bool> reply = *call;
    if (reply.isValid() && reply.value() && !present_) appeared();
    call->deleteLater();
  });
}

void GuardClient::appeared() {
  present_ = true;
  registered_ = false;
  registering_ = true;
  ++registration_;
  // The guard checks who calls before it answers: what holds is told once
  // the registration is taken.
  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, QString::fromLatin1(guard_protocol::kPath),
      QString::fromLatin1(guard_protocol::kInterface), QStringLiteral("Register"));
  call.setAutoStartService(false);
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this,
          [this, registration = registration_](QDBusPendingCallWatcher* reply) {
            reply->deleteLater();
            if (registration != registration_ || !present_) return;
            registering_ = false;
            // Told once this is over, whatever the answer.
            const auto waiting = std::move(afterRegistration_);
            afterRegistration_.clear();
            for (const auto& each : waiting) QTimer::singleShot(0, this, each);
            if (reply->isError()) {
              refusedBecause_ = reply->error().message();
              return;
            }
            refusedBecause_.clear();
            registered_ = true;
            if (guarded_) send("SetGuarded", {true});
            if (lockout_) send("SetLockout", {true});
            for (const auto& [slot, run] : runs_) {
              sendStart(slot, run);
              sendDeadline(slot, run);
            }
            beatWhenWatched();
          });
}

void GuardClient::registerAgain() {
  if (present_) appeared();
}

void GuardClient::beatWhenWatched() {
  const bool watched = present_ && registered_ && (guarded_ || lockout_ || !runs_.empty());
  if (watched && !heartbeat_.isActive()) {
    heartbeat_.start();
  } else if (!watched) {
    heartbeat_.stop();
  }
}

void GuardClient::beat() {
  if (!present_ || !registered_) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, QString::fromLatin1(guard_protocol::kPath),
      QString::fromLatin1(guard_protocol::kInterface), QStringLiteral("Alive"));
  call.setAutoStartService(false);
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
    // Refused: this guard does not know the program (any more).
    if (reply->isError() && reply->error().type() == QDBusError::AccessDenied && present_) {
      appeared();
    }
    reply->deleteLater();
  });
}

void GuardClient::send(const char* method, const QVariantList& arguments) {
  if (!present_ || !registered_) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, QString::fromLatin1(guard_protocol::kPath),
      QString::fromLatin1(guard_protocol::kInterface), QString::fromLatin1(method));
  call.setArguments(arguments);
  call.setAutoStartService(false);
  bus_.send(call);
}

void GuardClient::sendDeadline(int slot, const Run& run) {
  qlonglong remaining = guard_protocol::kNoDeadline;
  if (run.deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::seconds>(*run.deadline - std::chrono::steady_clock::now());
    remaining = std::max<qlonglong>(0, left.count());
  }
  send("RunDeadline", {slot, remaining});
}

void GuardClient::sendStart(int slot, const Run& run) {
  send("RunStarted", {slot, static_cast<quint32>(run.keeper)});
  // A method of its own: a guard that does not know it yet answers an error
  // nobody waits for, and the run is guarded all the same.
  if (!run.title.isEmpty()) send("RunTitle", {slot, run.title});
}

void GuardClient::runStarted(int slot, std::int32_t keeper, const std::string& title) {
  runs_[slot] =
      Run{.keeper = keeper, .title = QString::fromStdString(title), .deadline = std::nullopt};
  sendStart(slot, runs_[slot]);
  beatWhenWatched();
}

void GuardClient::runDeadline(int slot, std::optional<std::int64_t> remainingSeconds) {
  const auto found = runs_.find(slot);
  if (found == runs_.end()) return;
  found->second.deadline.reset();
  if (remainingSeconds) {
    found->second.deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(*remainingSeconds);
  }
  sendDeadline(slot, found->second);
}

void GuardClient::runEnded(int slot) {
  if (runs_.erase(slot) == 0) return;
  send("RunEnded", {slot});
  beatWhenWatched();
}

void GuardClient::guarding(bool guarded) {
  guarded_ = guarded;
  send("SetGuarded", {guarded});
  beatWhenWatched();
}

void GuardClient::lockoutShown(bool shown) {
  lockout_ = shown;
  send("SetLockout", {shown});
  beatWhenWatched();
}

void GuardClient::onDeskCommand(const DeskHandler& handler) {
  if (!bus_.isConnected()) return;
  if (desk_ == nullptr) {
    desk_ = new DeskCalls(bus_, this);
    bus_.registerObject(QString::fromLatin1(desk_protocol::kClientPath), desk_,
                        QDBusConnection::ExportAllSlots);
  }
  desk_->setHandler(handler);
}

void GuardClient::regularExit() {
  if (!present_ || !registered_) return;
  // The process ends right after this: the message must have left it. Waits
  // for the guard's answer at most a moment.
  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, QString::fromLatin1(guard_protocol::kPath),
      QString::fromLatin1(guard_protocol::kInterface), QStringLiteral("RegularExit"));
  call.setAutoStartService(false);
  bus_.call(call, QDBus::Block, 500);
}

void GuardClient::checkCredentials(const std::string& userName, const std::string& password,
                                   platform::Credentials::CheckDone done) {
  using Answer = platform::CredentialCheck::Answer;
  const auto answerLater = [this, &done](platform::CredentialCheck check) {
    QTimer::singleShot(0, this, [done = std::move(done), check] { done(check); });
  };
  if (!bus_.isConnected()) {
    answerLater({.answer = Answer::Unreachable, .wait = {}, .why = "there is no system bus"});
    return;
  }
  if (!present_) {
    answerLater({.answer = Answer::Unreachable, .wait = {}, .why = "kestrix-guard is not running"});
    return;
  }
  if (!registered_ && registering_ && afterRegistration_.size() < 4) {
    // Kestrix has just started, or the guard again: asked once the guard
    // has answered the registration.
    afterRegistration_.push_back([this, userName, password, done = std::move(done)] {
      checkCredentials(userName, password, done);
    });
    return;
  }
  if (!registered_) {
    std::string why = "kestrix-guard has not taken this program's registration";
    if (!refusedBecause_.isEmpty()) why += " (" + refusedBecause_.toStdString() + ")";
    answerLater({.answer = Answer::Unreachable, .wait = {}, .why = why});
    return;
  }
  QByteArray secret(password.data(), static_cast<qsizetype>(password.size()));
  QDBusPendingCall pending = [&] {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QString::fromLatin1(guard_protocol::kPath),
        QString::fromLatin1(guard_protocol::kInterface), QStringLiteral("CheckCredentials"));
    call.setAutoStartService(false);
    call << QString::fromStdString(userName) << secret;
    // The check itself takes a second or so; checks of other sessions may
    // come first.
    return bus_.asyncCall(call, 60000);
  }();
  // Ours alone once the message has gone: wiped (a copy still held by the
  // bus is left as it is).
  if (secret.isDetached()) std::fill(secret.begin(), secret.end(), '\0');
  auto* answer = new QDBusPendingCallWatcher(pending, this);
  connect(answer, &QDBusPendingCallWatcher::finished, this,
          [this, done = std::move(done)](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<bool, uint> reply = *call;
            if (reply.isError()) {
              // Refused: this guard does not know the program (any more).
              if (reply.error().type() == QDBusError::AccessDenied && present_ && registered_) {
                appeared();
              }
              done({.answer = Answer::Unreachable,
                    .wait = {},
                    .why = reply.error().message().toStdString()});
              return;
            }
            if (reply.argumentAt<0>()) {
              done({.answer = Answer::Accepted, .wait = {}, .why = {}});
            } else if (const uint wait = reply.argumentAt<1>(); wait > 0) {
              done({.answer = Answer::Slowed, .wait = std::chrono::seconds(wait), .why = {}});
            } else {
              done({.answer = Answer::Refused, .wait = {}, .why = {}});
            }
          });
}

bool GuardClient::nextPatron() {
  // Taken only from a registered Kestrix: before that the call would be
  // dropped, and the administrator told nothing.
  if (!present_ || !registered_) return false;
  send("NextPatron", {});
  return true;
}

}  // namespace kestrix::linux_platform
