/*
 * Opens a path, keeps the descriptor only when fstat shows a regular file, and reads it up to a
 * byte limit. RegularFile's constructor leaves either an open descriptor with its size, or fd_ at
 * -1 with the reason, which the readers pass on in a ReadResult. readRootOnlyFile also checks the
 * owner and write bits of the file and its folder, readRootOnlyPath those of the file and of every
 * folder from / down. Both make their checks on the file they have open and then hand that same
 * one to readOpenFile.
 */
#include "platform/linux/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kestrix::linux_platform {

namespace {

std::string notAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a plain file";
}

}  // namespace

RegularFile::RegularFile(const std::string& path, int flags, Links links, mode_t mode) {
  // O_NONBLOCK: opening a pipe or a device never waits for its other end.
  int all = flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // This concerns only the last part of the path; links among its folders are still followed. open
  // reports the refused link as ELOOP.
  if (links == Links::Refuse) all |= O_NOFOLLOW;
  fd_ = ::open(path.c_str(), all, mode);
  if (fd_ < 0) {
    errno_ = errno;
    error_ = errno_ == ELOOP && links == Links::Refuse ? "it is a link, not a file"
                                                       : std::strerror(errno_);
    return;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    errno_ = errno;
    error_ = std::strerror(errno_);
  } else if (!S_ISREG(status.st_mode)) {
    // No system call failed here, so an error number is chosen.
    errno_ = EINVAL;
    error_ = notAFile(status.st_mode);
  } else {
    size_ = status.st_size;
    // A regular file: reads and writes may wait for the disk as usual.
    const int current = ::fcntl(fd_, F_GETFL);
    if (current != -1) ::fcntl(fd_, F_SETFL, current & ~O_NONBLOCK);
    return;
  }
  ::close(fd_);
  // Reached when fstat failed or the file was refused. With -1 the destructor does not close the
  // descriptor again.
  fd_ = -1;
}

RegularFile::~RegularFile() {
  close();
}

bool RegularFile::close() {
  if (fd_ < 0) return true;
  // Cleared before closing, so a second call, or the destructor after an explicit close, does
  // nothing and counts as success.
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

ReadResult readRegularFile(const std::string& path, Links links, std::int64_t limit) {
  RegularFile file(path, O_RDONLY, links);
  return readOpenFile(file, limit);
}

ReadResult readOpenFile(RegularFile& file, std::int64_t limit) {
  ReadResult result;
  if (!file.isOpen()) {
    result.missing = file.missing();
    result.error = file.error();
    return result;
  }
  // The size from opening refuses a large file before anything is read. The limit itself still
  // passes: with 10, a file of 10 bytes is read and one of 11 refused.
  if (file.size() > limit) {
    result.tooLarge = true;
    result.error = "it is larger than " + std::to_string(limit) + " bytes";
    return result;
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = std::strerror(errno);
      return result;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the limit all the same.
    if (static_cast<std::int64_t>(content.size()) > limit) {
      result.tooLarge = true;
      result.error = "it is larger than " + std::to_string(limit) + " bytes";
      return result;
    }
  }
  result.content = std::move(content);
  return result;
}

// Returns the reason, or nullopt when only root may write: root's 0644 passes, 0664 fails on the
// group's write bit.
std::optional<std::string> changeableByOthersThanRoot(const struct stat& status) {
  if (status.st_uid != 0) return "it is not owned by root";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "others than root may write it";
  return std::nullopt;
}

ReadResult readRootOnlyFile(const std::string& path, Links links, std::int64_t limit) {
  RegularFile file(path, O_RDONLY, links);
  ReadResult refused;
  if (!file.isOpen()) {
    refused.missing = file.missing();
    refused.error = file.error();
    return refused;
  }
  // Checked on the file that is read, not on its name.
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) {
    refused.error = std::strerror(errno);
    return refused;
  }
  if (std::optional<std::string> why = changeableByOthersThanRoot(status)) {
    refused.error = *why;
    return refused;
  }
  // Whoever may write the folder may put another file in this one's place.
  char real[PATH_MAX];
  // With links resolved, the folder checked is the one that holds the file, not the one that holds
  // a link to it. "/etc/a" gives "/etc", "/a" gives "/" and a bare "a" gives ".".
  std::string folder = ::realpath(path.c_str(), real) != nullptr ? std::string(real) : path;
  const std::size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
  if (::stat(folder.c_str(), &status) != 0) {
    refused.error = "its folder cannot be checked: " + std::string(std::strerror(errno));
    return refused;
  }
  // The strict rule, without the exception for sticky folders that readRootOnlyPath makes: a file
  // directly in a folder of mode 1777 is refused here.
  if (std::optional<std::string> why = changeableByOthersThanRoot(status)) {
    refused.error = "its folder " + folder + ": " + *why;
    return refused;
  }
  return readOpenFile(file, limit);
}

// A sticky folder such as one of mode 1777 passes although all may write it: others can add
// entries there, but cannot remove or rename those that root owns.
std::optional<std::string> folderChangeableByOthersThanRoot(const struct stat& status) {
  if (status.st_uid != 0) return "it is not owned by root";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0) {
    return "others than root may write it";
  }
  return std::nullopt;
}

ReadResult readRootOnlyPath(const std::string& path, std::int64_t limit) {
  ReadResult refused;
  if (path.empty() || path.front() != '/') {
    refused.error = "it is not an absolute path";
    return refused;
  }
  std::vector<std::string> steps;
  // Splits at the slashes and drops empty and "." steps: "/etc//./a" gives "etc" and "a". A ".."
  // is refused because the walk below only goes down.
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t next = path.find('/', at);
    const std::size_t end = next == std::string::npos ? path.size() : next;
    const std::string step = path.substr(at, end - at);
    if (step == "..") {
      refused.error = "its path climbs with \"..\"";
      return refused;
    }
    if (!step.empty() && step != ".") steps.push_back(step);
    at = end + 1;
  }
  // A path such as "/" or "/." has no steps left.
  if (steps.empty()) {
    refused.error = "it is a folder, not a file";
    return refused;
  }
  // O_PATH gives a descriptor good for fstat, fstatat and openat without needing read permission
  // on the folder.
  int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    refused.error = "the folder / cannot be checked: " + std::string(std::strerror(errno));
    return refused;
  }
  std::string walked;
  struct stat status {};
  // Captures `folder` by reference, so it closes whichever folder the walk has reached.
  const auto fail = [&](std::string why) {
    ::close(folder);
    refused.error = std::move(why);
    return refused;
  };
  if (::fstat(folder, &status) != 0) return fail(std::strerror(errno));
  if (std::optional<std::string> why = folderChangeableByOthersThanRoot(status)) {
    return fail("its folder /: " + *why);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    walked += '/' + steps[i];
    // The folder holding this step is root's alone: what is found here
    // stays as it is while it is opened.
    if (::fstatat(folder, steps[i].c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      const int error = errno;
      // A folder missing on the way counts as a missing file too; other errors do not.
      refused.missing = error == ENOENT;
      return fail(std::strerror(error));
    }
    if (S_ISLNK(status.st_mode)) return fail("its path goes through the link " + walked);
    const bool last = i + 1 == steps.size();
    // The last step gets its type and owner checked below, on the opened file.
    if (last) break;
    if (!S_ISDIR(status.st_mode)) return fail(walked + " is not a folder");
    if (std::optional<std::string> why = folderChangeableByOthersThanRoot(status)) {
      return fail("its folder " + walked + ": " + *why);
    }
    // Opened relative to the folder just checked, not by its full path, so the names above it are
    // not looked up again. One folder descriptor is held from step to step.
    const int next =
        ::openat(folder, steps[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0)
      return fail("its folder " + walked + " cannot be checked: " + std::strerror(errno));
    ::close(folder);
    folder = next;
  }
  ::close(folder);
  // Every folder on the way is root's alone, so the path leads where it was
  // walked; the file itself is opened without following a link and checked
  // as it is read.
  RegularFile file(path, O_RDONLY, Links::Refuse);
  if (!file.isOpen()) {
    refused.missing = file.missing();
    refused.error = file.error();
    return refused;
  }
  if (::fstat(file.fd(), &status) != 0) {
    refused.error = std::strerror(errno);
    return refused;
  }
  // The strict rule applies to the file itself; a sticky bit excuses nothing here.
  if (std::optional<std::string> why = changeableByOthersThanRoot(status)) {
    refused.error = *why;
    return refused;
  }
  return readOpenFile(file, limit);
}

}  // namespace kestrix::linux_platform
