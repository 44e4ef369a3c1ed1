/*
 * Hashes and checks passwords with libsodium, and reads and writes the credential files that hold
 * the results. The overrides supply the Linux file and hash operations behind CredentialFiles,
 * returning plain results instead of throwing on refusal. Storing the system's credentials is a
 * separate static path that needs no object: it checks the input, hashes, prepares the folder and
 * replaces the file last.
 */
#include "platform/linux/credentials/sodium_credentials.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/linux/files/atomic_file.h"
#include "platform/linux/files/regular_file.h"

#ifndef KESTRIX_SYSTEM_FOLDER
#define KESTRIX_SYSTEM_FOLDER "/etc/kestrix"
#endif

namespace kestrix::linux_platform {

SodiumCredentials::SodiumCredentials(platform::Folders& folders)
    : SodiumCredentials(folders, CredentialFiles::builtInDefaults()) {}

SodiumCredentials::SodiumCredentials(platform::Folders& folders,
                                     platform::DefaultCredentials defaults,
                                     std::string systemFolder)
    : CredentialFiles(folders, std::move(defaults), std::move(systemFolder)) {}

std::string SodiumCredentials::defaultSystemFolder() {
  return KESTRIX_SYSTEM_FOLDER;
}

std::string SodiumCredentials::hash(const std::string& password) {
  // sodium_init may be called repeatedly: it returns 1 when the library is already set up, so only
  // a negative result is a failure.
  if (sodium_init() < 0) return {};
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MODERATE,
                        crypto_pwhash_MEMLIMIT_MODERATE) != 0) {
    return {};
  }
  // The result is a terminated text string that carries its own salt and cost limits, so nothing
  // else has to be stored. The same password gives a different string each time; compare with
  // hashMatches, not by equality.
  return out;
}

bool SodiumCredentials::isHash(const std::string& stored) const {
  // rfind from position 0 can match only at the start, which makes this a prefix test. Both
  // argon2i and argon2id strings pass.
  return stored.rfind("$argon2", 0) == 0;
}

bool SodiumCredentials::hashMatches(const std::string& stored, const std::string& password) const {
  if (sodium_init() < 0) return false;
  // The salt and limits are taken from the stored string, so hashes made with other limits still
  // verify.
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

common::CredentialFiles::FileRead SodiumCredentials::readFile(const std::string& path) {
  // A plain file only, never waited on, never followed through a link.
  ReadResult read = readRegularFile(path, Links::Refuse, kMaxFileBytes);
  return {.content = std::move(read.content),
          .missing = read.missing,
          .error = read.error,
          .systemOnly = false};
}

common::CredentialFiles::FileRead SodiumCredentials::readSystemFile(const std::string& path) {
  // Root's alone (0600): seen, not read. It counts as the system's when it
  // is a plain file that only root can change, in a folder the same holds for.
  if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 && errno == EACCES) {
    // Reached only when the effective user is denied access. A missing file gives ENOENT instead
    // and goes to the ordinary read below.
    struct stat file {};
    struct stat folder {};
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // lstat looks at the link itself, so a symbolic link is not taken for a regular file here.
    if (::lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
        !changeableByOthersThanRoot(file) && ::stat(parent.c_str(), &folder) == 0 &&
        !folderChangeableByOthersThanRoot(folder)) {
      return {.content = std::nullopt, .missing = false, .error = {}, .systemOnly = true};
    }
  }
  ReadResult read = readRootOnlyFile(path, Links::Refuse, kMaxFileBytes);
  return {.content = std::move(read.content),
          .missing = read.missing,
          .error = read.error,
          .systemOnly = false};
}

std::optional<std::string> SodiumCredentials::storeSystemCredentials(
    const std::string& systemFolder, const std::string& userName, const std::string& password) {
  if (userName.empty()) return "the username is empty";
  if (password.empty()) return "the password is empty";
  if (userName.find_first_of("\r\n") != std::string::npos) {
    return "the username holds a line break";
  }
  // Input checks and hashing come before the first change on disk, so a refused name or a failed
  // hash leaves existing credentials as they were.
  const std::string made = hash(password);
  if (made.empty()) return "the password could not be hashed";
  std::error_code error;
  std::filesystem::create_directories(systemFolder, error);
  if (error) return "\"" + systemFolder + "\" cannot be made: " + error.message();
  struct stat status {};
  if (::stat(systemFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return "\"" + systemFolder + "\" is not a folder";
  }
  // create_directories is subject to the umask: under 077 a new folder gets 0700 and is widened
  // here. A folder already at 0755 needs no chmod, which would fail for a user who does not own
  // it.
  if ((status.st_mode & 0777) != 0755 && ::chmod(systemFolder.c_str(), 0755) != 0) {
    return "\"" + systemFolder + "\" cannot be opened to readers: " + std::strerror(errno);
  }
  const std::string path = systemFilePath(systemFolder);
  if (std::optional<std::string> failed =
          replaceFileAtomically(path, systemFileContent(userName, made), 0600)) {
    return "\"" + path + "\" cannot be written: " + *failed;
  }
  return std::nullopt;
}

bool SodiumCredentials::makePrivateFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
  // The mode is given at creation, so a new folder is never open to others, even briefly. EEXIST
  // is no failure yet, as the checks below decide whether what exists is a folder.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & 0777) != 0700 && status.st_uid == ::geteuid()) {
    ::chmod(folder.c_str(), 0700);
  }
  return true;
}

bool SodiumCredentials::replacePrivateFile(const std::string& path, const std::string& content) {
  // replaceFileAtomically returns a reason on failure and nothing on success, hence the negation.
  return !replaceFileAtomically(path, content, 0600).has_value();
}

}  // namespace kestrix::linux_platform
