#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

namespace kestrix::linux_platform {

// Whether a symbolic link in a file's place is followed to its target.
enum class Links { Follow, Refuse };

// A plain file opened for the program's own use. Every file Kestrix opens is
// opened through this: the open never waits (a pipe without a writer, a
// device), and what is found must be a regular file; a folder, a pipe, a
// device or a socket in the file's place (and, with Links::Refuse, a link)
// is refused as an error. Closed at the end of its life.
class RegularFile {
 public:
  // `flags` as for open(2) (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...);
  // `mode` for a file the open makes.
  RegularFile(const std::string& path, int flags, Links links, mode_t mode = 0666);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The file's size when it was opened.
  std::int64_t size() const { return size_; }
  // Whether nothing is in the file's place (the open failed with ENOENT).
  bool missing() const { return errno_ == ENOENT; }
  // Why it could not be opened, for a person ("it is a folder", ...).
  const std::string& error() const { return error_; }
  // Closes now; false when the close reported an error.
  bool close();

 private:
  int fd_ = -1;
  int errno_ = 0;
  std::int64_t size_ = 0;
  std::string error_;
};

// The whole content of the regular file at `path`, read without waiting.
struct ReadResult {
  std::optional<std::string> content;  // nothing when it could not be read
  bool missing = false;                // nothing is in its place
  bool tooLarge = false;               // larger than the limit; not read
  std::string error;                   // why it could not be read, for a person
};
ReadResult readRegularFile(const std::string& path, Links links, std::int64_t limit = INT64_MAX);
// The same for a file already open (opened for reading), from where it stands.
ReadResult readOpenFile(RegularFile& file, std::int64_t limit = INT64_MAX);

// Why others than root could change the file or folder `status` describes:
// it is not owned by root, or its group or everyone may write it; nothing
// when root alone can.
std::optional<std::string> changeableByOthersThanRoot(const struct stat& status);

// A file that holds what the system's administrator decides, read as
// readRegularFile() reads, and refused (with `error` saying why) unless root
// alone can change it and the folder it lies in: neither the user nor a
// program of the user's may have put it there.
ReadResult readRootOnlyFile(const std::string& path, Links links, std::int64_t limit = INT64_MAX);

// Why others than root could change what the folder `status` describes
// holds: it is not owned by root, or its group or everyone may write it and
// it is not sticky (in a sticky folder only an entry's owner, the folder's
// owner and root may rename or remove the entry); nothing when they cannot.
std::optional<std::string> folderChangeableByOthersThanRoot(const struct stat& status);

// The strictest form of readRootOnlyFile(): `path` must be absolute and is
// walked from "/" down without following any link; every folder on the way
// and the file itself must be root's alone (as above), so nothing the user
// controls (a link, a folder of the user's, a variable naming one) leads to
// the file read. `missing` only when nothing is at some step of the path.
ReadResult readRootOnlyPath(const std::string& path, std::int64_t limit = INT64_MAX);

}  // namespace kestrix::linux_platform
