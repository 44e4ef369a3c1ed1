#pragma once

#include <optional>
#include <string>

#include "platform/common/credential_files.h"

namespace kestrix::win32 {

// The credential files (common/credential_files.h) with a PBKDF2-SHA256
// hash of the password (Windows' CNG, BCryptDeriveKeyPBKDF2) with a random
// 16-byte salt, as "$pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>". The
// security folder is made with a protected access list: its owner, the
// system and administrators only; the files inherit it.
class BcryptCredentials : public common::CredentialFiles {
 public:
  static constexpr unsigned kIterations = 600000;

  explicit BcryptCredentials(platform::Folders& folders);
  BcryptCredentials(platform::Folders& folders, platform::DefaultCredentials defaults,
                    unsigned iterations = kIterations);

  // A new hash of `password`; empty when it could not be made.
  std::string hash(const std::string& password) const;
  // Whether `password` is the one `stored` was made from.
  static bool matches(const std::string& stored, const std::string& password);

 protected:
  std::string makeHash(const std::string& password) const override { return hash(password); }
  bool isHash(const std::string& stored) const override;
  bool hashMatches(const std::string& stored, const std::string& password) const override {
    return matches(stored, password);
  }
  FileRead readFile(const std::string& path) override;
  bool makePrivateFolder(const std::string& folder) override;
  bool replacePrivateFile(const std::string& path, const std::string& content) override;

 private:
  unsigned iterations_;
};

}  // namespace kestrix::win32
