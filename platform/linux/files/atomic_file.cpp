/*
 * Writes the content to a temporary file and renames it over the target, so that opening the path
 * gives the old file or the new one, not a half-written one. Permissions, data, fsync and close
 * all come before the rename, and a failure up to that point removes the temporary file and
 * returns the reason; nullopt means success.
 */
#include "platform/linux/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kestrix::linux_platform {

std::optional<std::string> replaceFileAtomically(const std::string& path,
                                                 const std::string& content,
                                                 std::optional<mode_t> mode) {
  // It lies beside the target because rename works only within one file system.
  const std::string temporaryName = path + ".XXXXXX";
  std::vector<char> temporary(temporaryName.begin(), temporaryName.end());
  temporary.push_back('\0');
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // made with mode 0600
  if (fd < 0)
    return "no temporary file can be made beside it: " + std::string(std::strerror(errno));
  // The error number is passed in, since close and unlink may change errno.
  const auto fail = [&](const char* step, int error) -> std::optional<std::string> {
    ::close(fd);
    ::unlink(temporary.data());
    return std::string(step) + ": " + std::strerror(error);
  };
  if (!mode) {
    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat old {};
    // The umask can be read only by setting it, so it is put back at once. With 022 a new file
    // gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  }
  if (::fchmod(fd, *mode) != 0) return fail("its permissions could not be set", errno);
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so it is told as a full disk.
    if (n <= 0) return fail("it could not be written completely", n < 0 ? errno : ENOSPC);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("it could not be written to disk", errno);
  if (::close(fd) != 0) {
    // Not through fail, which would close the descriptor a second time.
    const int error = errno;
    ::unlink(temporary.data());
    return "it could not be written to disk: " + std::string(std::strerror(error));
  }
  if (::rename(temporary.data(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.data());
    return "it could not replace the old file: " + std::string(std::strerror(error));
  }
  // The rename itself made durable; a failure here leaves a whole file either way.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string folder = error ? std::string(".") : absolute.parent_path().string();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace kestrix::linux_platform
