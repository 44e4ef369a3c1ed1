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
  std::optional<std::string> content = readFile(folders_.join(folder(), name));
  if (!content) return std::nullopt;
  std::string line = content->substr(0, content->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string CredentialFiles::load() {
  hash_.clear();
  hashIsDefault_.reset();
  const std::string stored = firstLine(kPasswordFile).value_or("");
  if (isHash(stored)) {
    hash_ = stored;
  } else if (!stored.empty()) {
    // An older install kept the password itself: held as a hash from now on,
    // written as one at the next save.
    hash_ = makeHash(stored);
    hashIsDefault_ = stored == defaults_.password;
  }
  const std::string userName = firstLine(kUserNameFile).value_or("");
  return userName.empty() ? defaults_.userName : userName;
}

bool CredentialFiles::verify(const std::string& password) {
  if (hash_.empty()) return password == defaults_.password;
  return hashMatches(hash_, password);
}

bool CredentialFiles::passwordIsDefault() {
  if (hash_.empty()) return true;
  if (!hashIsDefault_) hashIsDefault_ = verify(defaults_.password);
  return *hashIsDefault_;
}

bool CredentialFiles::areDefaults(const std::string& userName) {
  return userName == defaults_.userName && passwordIsDefault();
}

bool CredentialFiles::replace(const std::string& userName,
                              const std::optional<std::string>& password) {
  if (password) {
    const std::string made = makeHash(*password);
    if (made.empty()) return false;
    hash_ = made;
    hashIsDefault_ = *password == defaults_.password;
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
