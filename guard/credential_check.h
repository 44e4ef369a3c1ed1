#pragma once

// The administrator's password, checked by the guard: the system
// credentials' file is root's alone, so Kestrix (running as the patron)
// hands the typed name and password over and the guard compares them. The
// comparison (Argon2id, a second or so and 256 MiB) runs on a worker thread
// of its own, one check at a time, never on the main loop. The password is
// held in a Secret, wiped when it goes, and never logged.

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrix::guard {

// Bytes wiped (sodium_memzero) when they go; never copied.
class Secret {
 public:
  Secret(const char* bytes, std::size_t size);
  ~Secret();
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  const char* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<char> bytes_;
};

enum class CredentialAnswer {
  Accepted,  // the name and the password are the system's
  Refused,   // checked: one of them is wrong
  Unusable,  // not checked: no usable credentials file (`why` says why)
};
struct CredentialResult {
  CredentialAnswer answer = CredentialAnswer::Unusable;
  std::string why;
  // The file can be read by others than root (an older install wrote it
  // 0644): it still counts, and the guard says so.
  bool readableByOthers = false;
  // The asking account's name, looked up on the worker's time.
  std::string account;
};

// Compares `userName` and `password` with the credentials' file at `path`
// (the user name on its first line, the password's Argon2id hash on its
// second), read only when root alone can change it (readRootOnlyFile). Slow:
// for a worker thread.
CredentialResult checkSystemCredentials(const std::string& path, const std::string& userName,
                                        const Secret& password);

// Runs the checks on one worker thread, in turn; each answer is handed to
// `done` on the thread that asked (its event loop), never within check().
class CredentialChecker : public QObject {
  Q_OBJECT

 public:
  explicit CredentialChecker(std::string path, QObject* parent = nullptr);
  ~CredentialChecker() override;
  // `uid`: the asking account, named in the result.
  void check(std::string userName, std::shared_ptr<Secret> password, std::uint32_t uid,
             std::function<void(const CredentialResult&)> done);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  QThreadPool pool_;
};

}  // namespace kestrix::guard
