/*
 * Compares a typed name and password with the two lines of a credentials' file, away from the
 * asking thread. check() queues a job; the job compares, adds the account's name, lets go of the
 * password and posts the result to the checker's thread, where `done` runs. The result starts as
 * Unusable and becomes Accepted or Refused only once the hash has been verified; each earlier
 * return sets `why` instead.
 */
#include "guard/credential_check.h"

#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>

#include <QMetaObject>
#include <QPointer>
#include <cstdint>
#include <utility>

#include "platform/common/take_line.h"
#include "platform/linux/files/regular_file.h"

namespace kestrix::guard {

using common::takeLine;

Secret::Secret(const char* bytes, std::size_t size) : bytes_(bytes, bytes + size) {}

Secret::~Secret() {
  if (!bytes_.empty()) sodium_memzero(bytes_.data(), bytes_.size());
}

namespace {

// The account's name, from the user database (which may ask the network).
std::string accountName(std::uint32_t uid) {
  // The strings of `entry` live in `buffer`, so the name is copied out before returning. An entry
  // too big for 4096 bytes fails like an unknown one and gives, say, "uid 1000".
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr) {
    return "uid " + std::to_string(uid);
  }
  return std::string(found->pw_name) + " (uid " + std::to_string(uid) + ")";
}

}  // namespace

CredentialResult checkSystemCredentials(const std::string& path, const std::string& userName,
                                        const Secret& password) {
  CredentialResult result;
  linux_platform::ReadResult read = linux_platform::readRootOnlyFile(
      path, linux_platform::Links::Refuse, std::int64_t{64} * 1024);
  if (read.missing) {
    result.why = "there are no system credentials (" + path + " is missing)";
    return result;
  }
  if (!read.content) {
    result.why = path + " is refused: " + read.error;
    return result;
  }
  struct stat status {};
  // Either read bit counts, the group's or the others': 0640 and 0644 set it, 0600 does not.
  result.readableByOthers = ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0044) != 0;
  std::string rest = std::move(*read.content);
  const std::string storedName = takeLine(rest);
  std::string hash = takeLine(rest);
  if (storedName.empty()) {
    result.why = path + " holds no username";
    return result;
  }
  // A prefix test. Without it a malformed line would fail the verification below and pass for a
  // wrong password.
  if (hash.rfind("$argon2", 0) != 0) {
    result.why = path + " holds no password hash";
    return result;
  }
  if (sodium_init() < 0) {
    result.why = "libsodium cannot be started";
    return result;
  }
  // Both are compared whatever the name is: a wrong name takes as long.
  const bool passwordMatches =
      crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  result.answer = passwordMatches && storedName == userName ? CredentialAnswer::Accepted
                                                            : CredentialAnswer::Refused;
  return result;
}

CredentialChecker::CredentialChecker(std::string path, QObject* parent)
    : QObject(parent), path_(std::move(path)) {
  // One at a time: each check takes 256 MiB for a moment; the thread ends
  // when it has had nothing to do for a while.
  pool_.setMaxThreadCount(1);
}

CredentialChecker::~CredentialChecker() {
  // Jobs use the checker through `self`, so the pool must be idle before it goes. An answer still
  // queued then is dropped and its `done` never runs.
  pool_.waitForDone();
}

// The wipe comes with the last shared_ptr, so a caller that keeps its own delays it.
void CredentialChecker::check(std::string userName, std::shared_ptr<Secret> password,
                              std::uint32_t uid,
                              std::function<void(const CredentialResult&)> done) {
  QPointer<CredentialChecker> self(this);
  pool_.start([self, path = path_, userName = std::move(userName), password = std::move(password),
               uid, done = std::move(done)]() mutable {
    CredentialResult result = checkSystemCredentials(path, userName, *password);
    result.account = accountName(uid);
    password.reset();  // wiped here, not on the main loop's time
    if (self.isNull()) return;
    QMetaObject::invokeMethod(
        self.data(), [result, done = std::move(done)] { done(result); }, Qt::QueuedConnection);
  });
}

}  // namespace kestrix::guard
