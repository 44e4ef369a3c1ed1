/*
 * Keeps a user name and a password on disk and checks passwords against an Argon2id hash. load()
 * reads both files and sets hash_, which verify() and areDefaults() rely on, so it has to run
 * before them for a stored password to count. While hash_ is empty, the default password is the
 * one accepted. replace() updates the state in memory and then writes both files.
 */
#include "platform/linux/sodium_credentials.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#ifndef KESTRIX_DEFAULT_USERNAME
#define KESTRIX_DEFAULT_USERNAME "wicket"
#endif
#ifndef KESTRIX_DEFAULT_PASSWORD
#define KESTRIX_DEFAULT_PASSWORD "tundra"
#endif

namespace kestrix::linux_platform {

namespace {

constexpr const char* kUserNameFile = "username.txt";
constexpr const char* kPasswordFile = "password.txt";

// The text before the first line break; nothing when the file cannot be read.
std::optional<std::string> firstLine(const std::string& path) {
  // The type is checked before opening: a missing path or a folder gives nullopt, and opening a
  // FIFO could block. An empty regular file gives an empty string instead.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (in.bad()) return std::nullopt;
  // getline() took only the LF of the CR LF that replace() writes.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool isHash(const std::string& value) {
  return value.rfind("$argon2", 0) == 0;
}

// The folder for the files, created for its owner only when missing.
bool makePrivateFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
  // EEXIST is also reported for a plain file of that name, so the stat() below decides. Parents
  // that could not be created show up here as a failed mkdir().
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if ((status.st_mode & 0777) != 0700 && status.st_uid == ::geteuid()) {
    ::chmod(folder.c_str(), 0700);
  }
  return true;
}

// Replaces the whole file at once (a new file renamed over the old), mode 0600.
bool writePrivateFile(const std::string& path, const std::string& text) {
  // The temporary name is the target's plus a suffix, so both lie in one folder and the rename is
  // atomic. mkstemp() writes over the X's and needs a mutable, null-terminated buffer.
  std::vector<char> temporary(path.begin(), path.end());
  const std::string suffix = ".XXXXXX";
  temporary.insert(temporary.end(), suffix.begin(), suffix.end());
  temporary.push_back('\0');
  const int fd = ::mkstemp(temporary.data());  // created with mode 0600
  if (fd < 0) return false;
  bool written = ::fchmod(fd, 0600) == 0;
  std::size_t done = 0;
  while (written && done < text.size()) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0)
      written = false;
    else
      done += static_cast<std::size_t>(count);
  }
  // Flushed before the rename, so that the final name does not point to data still unwritten.
  written = written && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temporary.data(), path.c_str()) == 0) return true;
  ::unlink(temporary.data());
  return false;
}

}  // namespace

SodiumCredentials::SodiumCredentials(platform::Folders& folders)
    : SodiumCredentials(folders, {KESTRIX_DEFAULT_USERNAME, KESTRIX_DEFAULT_PASSWORD}) {}

SodiumCredentials::SodiumCredentials(platform::Folders& folders,
                                     platform::DefaultCredentials defaults)
    : folders_(folders), defaults_(std::move(defaults)) {}

std::string SodiumCredentials::folder() {
  return folders_.dataDir() + "/security";
}

std::string SodiumCredentials::file(const char* name) {
  return folder() + "/" + name;
}

std::string SodiumCredentials::hash(const std::string& password) {
  if (sodium_init() < 0) return {};
  char out[crypto_pwhash_STRBYTES];
  // Each call draws a new salt, so two hashes of one password differ; compare through verify(),
  // not as strings.
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MODERATE,
                        crypto_pwhash_MEMLIMIT_MODERATE) != 0) {
    return {};
  }
  return out;
}

std::string SodiumCredentials::load() {
  hash_.clear();
  hashIsDefault_.reset();
  const std::string stored = firstLine(file(kPasswordFile)).value_or("");
  if (isHash(stored)) {
    hash_ = stored;
  } else if (!stored.empty()) {
    // An older install kept the password itself: held as a hash from now on,
    // written as one at the next save.
    hash_ = hash(stored);
    // The plain text is at hand here, so a string comparison spares passwordIsDefault() an Argon2
    // run.
    hashIsDefault_ = stored == defaults_.password;
  }
  const std::string userName = firstLine(file(kUserNameFile)).value_or("");
  return userName.empty() ? defaults_.userName : userName;
}

bool SodiumCredentials::verify(const std::string& password) {
  if (hash_.empty()) return password == defaults_.password;
  return crypto_pwhash_str_verify(hash_.c_str(), password.data(), password.size()) == 0;
}

bool SodiumCredentials::passwordIsDefault() {
  if (hash_.empty()) return true;
  // Kept after the first call because verify() runs the deliberately slow Argon2.
  if (!hashIsDefault_) hashIsDefault_ = verify(defaults_.password);
  return *hashIsDefault_;
}

bool SodiumCredentials::areDefaults(const std::string& userName) {
  return userName == defaults_.userName && passwordIsDefault();
}

bool SodiumCredentials::replace(const std::string& userName,
                                const std::optional<std::string>& password) {
  // Without a password the current one stays. When hashing a new one fails, neither hash_ nor a
  // file has been touched.
  if (password) {
    const std::string made = hash(*password);
    if (made.empty()) return false;
    hash_ = made;
    hashIsDefault_ = *password == defaults_.password;
  }
  if (hash_.empty()) {
    // Still the default password: the file holds its hash like any other.
    hash_ = hash(defaults_.password);
    hashIsDefault_ = true;
    if (hash_.empty()) return false;
  }
  if (!makePrivateFolder(folder())) return false;
  const bool userSaved = writePrivateFile(file(kUserNameFile), userName + "\r\n");
  const bool passwordSaved = writePrivateFile(file(kPasswordFile), hash_ + "\r\n");
  return userSaved && passwordSaved;
}

}  // namespace kestrix::linux_platform
