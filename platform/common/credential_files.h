#pragma once

// The credential files, the same on every platform but for the password
// hash and what only the operating system can do (keep a folder and its
// files private, replace a file at once). Standard C++ only.

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix::common {

// The files in the data folder's "security" folder: "username.txt" holds the
// user name, "password.txt" a salted hash of the password, each followed by
// CR LF; only the first line of each counts. A missing file means the
// default; one that is there but cannot be read (a folder, a pipe, no
// permission), or a password file without a first line, admits nobody until
// the files are removed or new credentials are stored. A password file that holds the password
// itself (an older install) is accepted and holds a hash after the next save. The password itself
// is never written, logged or shown; only its hash is kept.
//
// The system's credentials: a file in a folder only the system administrator
// may write ("credentials" in `systemFolder`, /etc/kestrix on Linux) with the
// user name on its first line and the password's hash on its second, each
// followed by CR LF. While that file is there it is the only credential: the
// user's own files and the defaults count for nothing, and nothing is stored.
// One that cannot be read, is not the system's own, or holds no user name or
// no hash admits nobody. Where the system checks them itself (setSystemCheck:
// on Linux the guard, the file being root's alone), typed credentials go
// there whenever the file is there, and are never compared here.
class CredentialFiles : public platform::Credentials {
 public:
  // `systemFolder` empty: no system credentials on this platform.
  CredentialFiles(platform::Folders& folders, platform::DefaultCredentials defaults,
                  std::string systemFolder = {});

  // The system's credential file in `systemFolder`.
  static std::string systemFilePath(const std::string& systemFolder);
  // The system credential file's content for `userName` and the password hash `hash`.
  static std::string systemFileContent(const std::string& userName, const std::string& hash);

  // The defaults this installation was built with (the build settings
  // KESTRIX_DEFAULT_USERNAME and KESTRIX_DEFAULT_PASSWORD).
  static platform::DefaultCredentials builtInDefaults();

  std::string load() override;
  std::optional<std::string> unreadable() override { return unreadable_; }
  platform::DefaultCredentials defaults() override { return defaults_; }
  bool verify(const std::string& password) override;
  bool areDefaults(const std::string& userName) override;
  bool replace(const std::string& userName, const std::optional<std::string>& password) override;
  std::string folder() override;
  bool systemManaged() override { return systemManaged_; }
  bool checkedElsewhere() override;
  void checkElsewhere(const std::string& userName, const std::string& password,
                      CheckDone done) override;

  // Who checks the system's credentials: asked with the typed name and
  // password whenever the system's file is there (and fit to count).
  using SystemCheck =
      std::function<void(const std::string& userName, const std::string& password, CheckDone done)>;
  void setSystemCheck(SystemCheck check) { systemCheck_ = std::move(check); }

 protected:
  // The hash, the platform's own.
  // A new salted hash of `password`; empty when none could be made.
  virtual std::string makeHash(const std::string& password) const = 0;
  // Whether `stored` has this hash's form (anything else is a password).
  virtual bool isHash(const std::string& stored) const = 0;
  // Whether `stored`, a hash, was made from `password`.
  virtual bool hashMatches(const std::string& stored, const std::string& password) const = 0;

  // The operating system's part.
  // The whole of a plain file; nothing when it is missing (`missing` set) or
  // cannot be read (`error` says why).
  struct FileRead {
    std::optional<std::string> content;
    bool missing = false;
    std::string error;
    // There, and fit to count, but this program may not read it: the
    // system's file, readable by the system administrator alone.
    bool systemOnly = false;
  };
  virtual FileRead readFile(const std::string& path) = 0;
  // The system's credential file, read as readFile() does, and refused
  // (`error` says why) unless only the system administrator can change it.
  virtual FileRead readSystemFile(const std::string& path) { return readFile(path); }
  // Makes `folder` (and the folders above it) when missing, open to its
  // owner only; true when it is a folder.
  virtual bool makePrivateFolder(const std::string& folder) = 0;
  // Replaces `path` with `content` as a whole or not at all, the new file
  // open to its owner only.
  virtual bool replacePrivateFile(const std::string& path, const std::string& content) = 0;

 private:
  // The first line of the file; nothing when it is missing or unreadable
  // (which sets unreadable_).
  std::optional<std::string> firstLine(const char* name);
  bool passwordIsDefault();
  // Reads the system's credential file; returns its user name, or nothing
  // when there is no such file.
  std::optional<std::string> loadSystem();

  platform::Folders& folders_;
  platform::DefaultCredentials defaults_;
  // The stored password's hash; empty while the default password counts.
  std::string hash_;
  std::optional<bool> hashIsDefault_;
  std::optional<std::string> unreadable_;
  std::string systemFolder_;
  bool systemManaged_ = false;
  SystemCheck systemCheck_;
};

}  // namespace kestrix::common
