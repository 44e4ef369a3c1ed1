#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The credential files in the data folder's "security" folder: "username.txt"
// holds the user name, "password.txt" an Argon2id hash of the password
// (libsodium's crypto_pwhash_str, moderate limits), each followed by CR LF.
// The folder is readable by its owner only, the files are written whole
// with mode 0600. A password file from an older install that holds the
// password itself is accepted and holds a hash after the next save.
class SodiumCredentials : public platform::Credentials {
 public:
  // The defaults come from the build (KESTRIX_DEFAULT_USERNAME and
  // KESTRIX_DEFAULT_PASSWORD).
  explicit SodiumCredentials(platform::Folders& folders);
  SodiumCredentials(platform::Folders& folders, platform::DefaultCredentials defaults);

  std::string load() override;
  platform::DefaultCredentials defaults() override { return defaults_; }
  bool verify(const std::string& password) override;
  bool areDefaults(const std::string& userName) override;
  bool replace(const std::string& userName, const std::optional<std::string>& password) override;
  std::string folder() override;

  // The hash libsodium makes of `password`; empty when it could not.
  static std::string hash(const std::string& password);

 private:
  std::string file(const char* name);
  bool passwordIsDefault();

  platform::Folders& folders_;
  platform::DefaultCredentials defaults_;
  // The stored password's hash; empty while the default password counts.
  std::string hash_;
  std::optional<bool> hashIsDefault_;
};

}  // namespace kestrix::linux_platform
