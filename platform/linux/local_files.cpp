#include "platform/linux/local_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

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
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    ::close(fd);
    return false;
  }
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
    while (::ftruncate(fd, before.st_size) != 0 && errno == EINTR) {
    }
  }
  return ::close(fd) == 0 && whole;
}

std::optional<std::string> LocalFiles::readAll(const std::string& path) {
  QFile in(qpath(path));
  if (!QFileInfo(in).isFile() || !in.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) return std::nullopt;
  return content.toStdString();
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
