#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/common/credential_files.h"

namespace kestrix::linux_platform {

// The credential files (common/credential_files.h) with an Argon2id hash of
// the password (libsodium's crypto_pwhash_str, moderate limits). The
// security folder is readable by its owner only, the files are written whole
// with mode 0600. The system's credential file counts only when it is owned
// by root and writable by nobody else; it is root's alone (0600): the program,
// running as the patron, sees that it is there, and hands what is typed to
// the guard (setSystemCheck), which reads it.
class SodiumCredentials : public common::CredentialFiles {
 public:
  // The defaults come from the build (KESTRIX_DEFAULT_USERNAME and
  // KESTRIX_DEFAULT_PASSWORD), the system's folder too (KESTRIX_SYSTEM_FOLDER).
  explicit SodiumCredentials(platform::Folders& folders);
  SodiumCredentials(platform::Folders& folders, platform::DefaultCredentials defaults,
                    std::string systemFolder = defaultSystemFolder());

  // The folder of the system's credentials this installation was built with.
  static std::string defaultSystemFolder();
  // The hash libsodium makes of `password`; empty when it could not.
  static std::string hash(const std::string& password);
  // Stores `userName` and the hash of `password` as the system's credentials
  // in `systemFolder` (made when missing, mode 0755), the file replaced whole
  // with mode 0600: root's alone, read by the guard. For root.
  // Returns why it could not, nothing when it did.
  static std::optional<std::string> storeSystemCredentials(const std::string& systemFolder,
                                                           const std::string& userName,
                                                           const std::string& password);

 protected:
  // Far more than a user name or a hash; a larger file is not read.
  static constexpr std::int64_t kMaxFileBytes = 64 * 1024;

  std::string makeHash(const std::string& password) const override { return hash(password); }
  bool isHash(const std::string& stored) const override;
  bool hashMatches(const std::string& stored, const std::string& password) const override;
  FileRead readFile(const std::string& path) override;
  FileRead readSystemFile(const std::string& path) override;
  bool makePrivateFolder(const std::string& folder) override;
  bool replacePrivateFile(const std::string& path, const std::string& content) override;
};

}  // namespace kestrix::linux_platform
