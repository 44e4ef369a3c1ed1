#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix::win32 {

// The credential files in the data folder's "security" folder:
// "username.txt" holds the user name, "password.txt" a PBKDF2-SHA256 hash
// of the password (Windows' CNG, BCryptDeriveKeyPBKDF2) with a random
// 16-byte salt, as "$pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>", each
// followed by CR LF. The security folder is made with a protected access
// list: its owner, the system and administrators only. A password file that holds the password
// itself (an older install) is accepted and holds a hash after the next save.
class BcryptCredentials : public platform::Credentials {
 public:
  static constexpr unsigned kIterations = 600000;

  explicit BcryptCredentials(platform::Folders& folders);
  BcryptCredentials(platform::Folders& folders, platform::DefaultCredentials defaults,
                    unsigned iterations = kIterations);

  std::string load() override;
  platform::DefaultCredentials defaults() override { return defaults_; }
  bool verify(const std::string& password) override;
  bool areDefaults(const std::string& userName) override;
  bool replace(const std::string& userName, const std::optional<std::string>& password) override;
  std::string folder() override;

  // A new hash of `password`; empty when it could not be made.
  std::string hash(const std::string& password) const;
  // Whether `password` is the one `stored` was made from.
  static bool matches(const std::string& stored, const std::string& password);

 private:
  std::string file(const char* name);
  bool passwordIsDefault();

  platform::Folders& folders_;
  platform::DefaultCredentials defaults_;
  unsigned iterations_;
  std::string hash_;
  std::optional<bool> hashIsDefault_;
};

}  // namespace kestrix::win32
