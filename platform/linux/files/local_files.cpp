#include "platform/linux/files/local_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/linux/files/regular_file.h"

namespace kestrix::linux_platform {

namespace {

QString qpath(const std::string& path) {
  return QString::fromStdString(path);
}

bool makeParentFolder(const QString& path) {
  return QDir().mkpath(QFileInfo(path).absolutePath());
}

// lstat: a dangling link is still something at that path.
bool somethingAt(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

bool LocalFiles::append(const std::string& path, const std::string& text) {
  if (!makeParentFolder(qpath(path))) return false;
  // A link in the log's place is not followed into whatever it points to.
  RegularFile file(path, O_WRONLY | O_APPEND | O_CREAT, Links::Refuse);
  if (!file.isOpen()) return false;
  const int fd = file.fd();
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // A line is written whole or not at all: a short write (a full disk) is
  // cut back off, so the next line does not continue a fragment.
  const bool whole = written == text.size();
  if (!whole && written > 0) {
    while (::ftruncate(fd, file.size()) != 0 && errno == EINTR) {
    }
  }
  return file.close() && whole;
}

std::optional<std::string> LocalFiles::readAll(const std::string& path) {
  return readRegularFile(path, Links::Refuse).content;
}

std::optional<platform::FileTail> LocalFiles::readTail(const std::string& path,
                                                       std::size_t maxBytes) {
  RegularFile file(path, O_RDONLY, Links::Refuse);
  if (!file.isOpen()) return std::nullopt;
  // One pass over the whole file counts its lines in a fixed buffer; only
  // the tail is kept.
  platform::FileTail tail;
  // One byte more than asked for tells whether the tail starts a line.
  const std::int64_t from =
      std::max<std::int64_t>(0, file.size() - static_cast<std::int64_t>(maxBytes) - 1);
  bool fromFileStart = from == 0;
  std::int64_t offset = 0;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(file.fd(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    const char* begin = buffer.data();
    const char* end = begin + n;
    tail.lines += std::count(begin, end, '\n');
    const std::int64_t keepFrom = std::max<std::int64_t>(from, offset);
    if (keepFrom < offset + n) tail.text.append(begin + (keepFrom - offset), end);
    offset += n;
    // A file that grows while it is read keeps only its last bytes.
    if (tail.text.size() > 2 * (maxBytes + 1)) {
      tail.text.erase(0, tail.text.size() - (maxBytes + 1));
      fromFileStart = false;
    }
  }
  platform::keepWholeLinesOfTail(tail, maxBytes, fromFileStart);
  return tail;
}

bool LocalFiles::writeAll(const std::string& path, const std::string& text) {
  const QString file = qpath(path);
  if (!makeParentFolder(file)) return false;
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(text.size());
  if (out.write(text.data(), size) != size) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

bool LocalFiles::remove(const std::string& path) {
  const QString file = qpath(path);
  const QFileInfo info(file);
  if (info.isDir() && !info.isSymLink()) return QDir(file).removeRecursively();
  return QFile::remove(file);
}

bool LocalFiles::exists(const std::string& path) {
  return QFileInfo::exists(qpath(path));
}

bool LocalFiles::move(const std::string& from, const std::string& to) {
  if (!somethingAt(from)) return false;
  // The target's folder is made when missing (an install folder not made yet).
  if (!makeParentFolder(qpath(to))) return false;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // File systems without RENAME_NOREPLACE: look first, then rename.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (somethingAt(to)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace kestrix::linux_platform
