// BusService::CheckCredentials: the system credentials, checked for a
// registered Kestrix (the caller's session is the one the bus daemon and
// logind gave at its registration, never the message's).

#include <sodium.h>

#include <QDBusMessage>
#include <cmath>
#include <memory>

#include "guard/bus_service.h"
#include "guard/credential_check.h"
#include "platform/linux/guard/guard_protocol.h"

#ifndef KESTRIX_SYSTEM_FOLDER
#define KESTRIX_SYSTEM_FOLDER "/etc/kestrix"
#endif

namespace kestrix::guard {

namespace {

// No usable credentials' file: nothing was checked.
const QString kUnusable = QString::fromLatin1(guard_protocol::kNoCredentialsError);

}  // namespace

bool BusService::CheckCredentials(const QString& userName, const QByteArray& password,
                                  uint& retryAfterSeconds) {
  retryAfterSeconds = 0;
  // The password is held once, in a Secret; the message's copy is wiped at
  // once (its buffer is shared by every copy of the argument).
  auto secret = std::make_shared<Secret>(password.constData(), password.size());
  if (!password.isEmpty()) {
    sodium_memzero(const_cast<char*>(password.constData()), password.size());
  }
  const std::string name = message().service().toStdString();
  if (userName.size() > 256 || secret->size() > 4096) {
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("too long"));
    return false;
  }
  Millis wait{0};
  if (const std::optional<std::string> refusal = core_.credentialCheckStarts(name, &wait)) {
    if (wait > Millis(0)) {
      // Not checked: the session's back-off runs.
      retryAfterSeconds = static_cast<uint>((wait.count() + 999) / 1000);
      return false;
    }
    sendErrorReply(QDBusError::AccessDenied, QString::fromStdString(*refusal));
    return false;
  }
  if (checker_ == nullptr) {
    checker_ = new CredentialChecker(KESTRIX_SYSTEM_FOLDER "/credentials", this);
  }
  setDelayedReply(true);
  const QDBusMessage request = message();
  const std::uint32_t uid = core_.clientUid(name);
  const std::string typed = userName.toStdString();
  checker_->check(
      typed, std::move(secret), uid,
      [this, request, name, typed, path = checker_->path()](const CredentialResult& result) {
        if (result.answer == CredentialAnswer::Unusable) {
          core_.credentialCheckAbandoned(name, result.why);
          bus_.send(request.createErrorReply(kUnusable, QString::fromStdString(result.why)));
          return;
        }
        if (result.readableByOthers) {
          core_.credentialNote(path +
                               " can be read by others than root: set the credentials again "
                               "(kestrix --set-system-credentials) to make it root's alone");
        }
        const bool accepted = result.answer == CredentialAnswer::Accepted;
        core_.credentialChecked(name, typed, accepted, result.account);
        bus_.send(request.createReply(QVariantList{accepted, 0U}));
      });
  return false;
}

}  // namespace kestrix::guard
