#include "platform/common/credential_files.h"

#include <utility>

#ifndef KESTRIX_DEFAULT_USERNAME
#define KESTRIX_DEFAULT_USERNAME "wicket"
#endif
#ifndef KESTRIX_DEFAULT_PASSWORD
#define KESTRIX_DEFAULT_PASSWORD "tundra"
#endif

namespace kestrix::common {

namespace {

constexpr const char* kUserNameFile = "username.txt";
constexpr const char* kPasswordFile = "password.txt";

}  // namespace

platform::DefaultCredentials CredentialFiles::builtInDefaults() {
  return {KESTRIX_DEFAULT_USERNAME, KESTRIX_DEFAULT_PASSWORD};
}

CredentialFiles::CredentialFiles(platform::Folders& folders, platform::DefaultCredentials defaults)
    : folders_(folders), defaults_(std::move(defaults)) {}

std::string CredentialFiles::folder() {
  return folders_.join(folders_.dataDir(), "security");
}

// The text before the first line break, without a CR before it.
std::optional<std::string> CredentialFiles::firstLine(const char* name) {
  const std::string path = folders_.join(folder(), name);
  FileRead read = readFile(path);
  if (!read.content) {
    if (!read.missing) unreadable_ = "\"" + path + "\" cannot be read: " + read.error;
    return std::nullopt;
  }
  std::string line = read.content->substr(0, read.content->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string CredentialFiles::load() {
  hash_.clear();
  hashIsDefault_.reset();
  unreadable_.reset();
  const std::optional<std::string> stored = firstLine(kPasswordFile);
  if (stored && stored->empty() && !unreadable_) {
    // Every save writes a hash: an empty password file is damage, not a
    // way back to the published default.
    unreadable_ = "\"" + folders_.join(folder(), kPasswordFile) + "\" holds no password";
  }
  if (stored && isHash(*stored)) {
    hash_ = *stored;
  } else if (stored && !stored->empty()) {
    // An older install kept the password itself: held as a hash from now on,
    // written as one at the next save.
    hash_ = makeHash(*stored);
    hashIsDefault_ = *stored == defaults_.password;
  }
  const std::string userName = firstLine(kUserNameFile).value_or("");
  return userName.empty() ? defaults_.userName : userName;
}

bool CredentialFiles::verify(const std::string& password) {
  if (unreadable_) return false;
  if (hash_.empty()) return password == defaults_.password;
  return hashMatches(hash_, password);
}

bool CredentialFiles::passwordIsDefault() {
  if (hash_.empty()) return true;
  if (!hashIsDefault_) hashIsDefault_ = verify(defaults_.password);
  return *hashIsDefault_;
}

bool CredentialFiles::areDefaults(const std::string& userName) {
  if (unreadable_) return false;
  return userName == defaults_.userName && passwordIsDefault();
}

bool CredentialFiles::replace(const std::string& userName,
                              const std::optional<std::string>& password) {
  if (password) {
    const std::string made = makeHash(*password);
    if (made.empty()) return false;
    hash_ = made;
    hashIsDefault_ = *password == defaults_.password;
    unreadable_.reset();
  }
  if (hash_.empty()) {
    // Still the default password: the file holds its hash like any other.
    hash_ = makeHash(defaults_.password);
    hashIsDefault_ = true;
    if (hash_.empty()) return false;
  }
  if (!makePrivateFolder(folder())) return false;
  const bool userSaved =
      replacePrivateFile(folders_.join(folder(), kUserNameFile), userName + "\r\n");
  const bool passwordSaved =
      replacePrivateFile(folders_.join(folder(), kPasswordFile), hash_ + "\r\n");
  return userSaved && passwordSaved;
}

}  // namespace kestrix::common
