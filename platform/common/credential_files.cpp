#include "platform/common/credential_files.h"

#include <utility>

#include "platform/common/take_line.h"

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
constexpr const char* kSystemFile = "credentials";

}  // namespace

platform::DefaultCredentials CredentialFiles::builtInDefaults() {
  return {KESTRIX_DEFAULT_USERNAME, KESTRIX_DEFAULT_PASSWORD};
}

CredentialFiles::CredentialFiles(platform::Folders& folders, platform::DefaultCredentials defaults,
                                 std::string systemFolder)
    : folders_(folders), defaults_(std::move(defaults)), systemFolder_(std::move(systemFolder)) {}

std::string CredentialFiles::systemFilePath(const std::string& systemFolder) {
  return systemFolder + "/" + kSystemFile;
}

std::string CredentialFiles::systemFileContent(const std::string& userName,
                                               const std::string& hash) {
  return userName + "\r\n" + hash + "\r\n";
}

std::string CredentialFiles::folder() {
  if (systemManaged_) return systemFolder_;
  return folders_.join(folders_.dataDir(), "security");
}

std::optional<std::string> CredentialFiles::firstLine(const char* name) {
  const std::string path = folders_.join(folder(), name);
  FileRead read = readFile(path);
  if (!read.content) {
    if (!read.missing) unreadable_ = "\"" + path + "\" cannot be read: " + read.error;
    return std::nullopt;
  }
  return takeLine(*read.content);
}

std::optional<std::string> CredentialFiles::loadSystem() {
  if (systemFolder_.empty()) return std::nullopt;
  const std::string path = systemFilePath(systemFolder_);
  FileRead read = readSystemFile(path);
  if (read.missing) return std::nullopt;
  systemManaged_ = true;
  // Not ours to read: the user name is not known here, and only the one
  // who may read the file checks what is typed.
  if (read.systemOnly) return std::string();
  if (!read.content) {
    unreadable_ = "\"" + path + "\" cannot be read: " + read.error;
    return std::string();
  }
  std::string rest = *read.content;
  const std::string userName = takeLine(rest);
  const std::string stored = takeLine(rest);
  if (userName.empty()) {
    unreadable_ = "\"" + path + "\" holds no username";
  } else if (!isHash(stored)) {
    // Only a hash: the system's file never holds the password itself.
    unreadable_ = "\"" + path + "\" holds no password hash";
  } else {
    hash_ = stored;
    hashIsDefault_ = false;
  }
  return userName;
}

std::string CredentialFiles::load() {
  hash_.clear();
  hashIsDefault_.reset();
  unreadable_.reset();
  systemManaged_ = false;
  if (std::optional<std::string> systemUserName = loadSystem()) return *systemUserName;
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
  // Checked only where the system checks them, never here.
  if (systemManaged_ && systemCheck_) return false;
  if (systemManaged_) return !hash_.empty() && hashMatches(hash_, password);
  if (hash_.empty()) return password == defaults_.password;
  return hashMatches(hash_, password);
}

bool CredentialFiles::checkedElsewhere() {
  return systemManaged_ && !unreadable_ && systemCheck_;
}

void CredentialFiles::checkElsewhere(const std::string& userName, const std::string& password,
                                     CheckDone done) {
  if (!checkedElsewhere()) {
    Credentials::checkElsewhere(userName, password, std::move(done));
    return;
  }
  systemCheck_(userName, password, std::move(done));
}

bool CredentialFiles::passwordIsDefault() {
  if (hash_.empty()) return true;
  if (!hashIsDefault_) hashIsDefault_ = verify(defaults_.password);
  return *hashIsDefault_;
}

bool CredentialFiles::areDefaults(const std::string& userName) {
  if (unreadable_ || systemManaged_) return false;
  return userName == defaults_.userName && passwordIsDefault();
}

bool CredentialFiles::replace(const std::string& userName,
                              const std::optional<std::string>& password) {
  // The system's credentials are changed only by the system administrator.
  if (systemManaged_) return false;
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
