/*
 * Keeps settings in two layers in memory: the user's own values from one INI file, and system-wide
 * defaults from another, which own values hide. The constructors load the files; write() changes
 * only the own layer, and flush() puts that layer, without the defaults, on disk. A change not
 * followed by flush() is lost with the object. A user file that exists but cannot be read makes
 * flush() refuse; one with damaged lines is kept under another name where possible, then rewritten
 * from what could be read.
 */
#include "platform/linux/ini_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

#include "platform/common/ini_codec.h"
#include "platform/linux/atomic_file.h"
#include "platform/linux/regular_file.h"

namespace kestrix::linux_platform {

namespace {

void report(const QString& text) {
  std::fprintf(stderr, "kestrix: %s\n", qPrintable(text));
}

}  // namespace

QString IniSettingsStore::defaultFilePath() {
  // The place QSettings(IniFormat, UserScope, "Kestrix", "Kestrix") uses.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config + QStringLiteral("/Kestrix/Kestrix.ini");
}

QString IniSettingsStore::systemFilePath() {
  QStringList folders;
  for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':')) {
    // Relative entries are not valid there and are ignored.
    if (QDir::isAbsolutePath(folder)) folders << QDir::cleanPath(folder);
  }
  // An unset variable splits into one empty entry, which is not absolute, so that case ends up
  // here too.
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  for (const QString& folder : folders) {
    const QFileInfo candidate(folder + QStringLiteral("/Kestrix/Kestrix.ini"));
    // exists() follows links and is false for a dangling one. With isSymLink() such a link still
    // counts, so it is not passed over for a file in a later folder.
    if (candidate.exists() || candidate.isSymLink()) return candidate.filePath();
  }
  return folders.front() + QStringLiteral("/Kestrix/Kestrix.ini");
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultFilePath(), systemFilePath()) {}

// The user's file is loaded first, by the constructor delegated to. A flush() made there runs
// before the defaults are read, but it writes own values only and so does not depend on them.
IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& systemFilePath)
    : IniSettingsStore(filePath) {
  readDefaults(systemFilePath);
}

// Trouble with this file is only reported: damage_ and replaceable_ speak of the user's file and
// are left alone, so it does not block saving.
void IniSettingsStore::readDefaults(const QString& systemFilePath) {
  const ReadResult read = readRegularFile(QFile::encodeName(systemFilePath).toStdString(),
                                          Links::Follow, kMaxFileBytes);
  if (read.missing) return;
  // As with the user's file, only a plain file of a sound size is read.
  if (!read.content) {
    report(QStringLiteral("the system-wide settings file %1 cannot be read (%2); its defaults are "
                          "left out")
               .arg(systemFilePath, QString::fromStdString(read.error)));
    return;
  }
  common::IniContent parsed = common::parseIni(*read.content, common::kSettingsSections);
  defaults_ = std::move(parsed.sections);
  if (parsed.damagedLines > 0) {
    report(QStringLiteral("the system-wide settings file %1 is damaged: %2 lines could not be "
                          "read and are left out")
               .arg(systemFilePath)
               .arg(parsed.damagedLines));
  }
}

namespace {

// Keeps the damaged file under the first free name Kestrix.ini.damaged-N: a
// second name for the same file where the file system allows, else a copy.
std::optional<QString> keepDamagedCopy(const QString& path, const QByteArray& content) {
  const QByteArray from = QFile::encodeName(path);
  for (int number = 1; number < 10000; ++number) {
    const QString copy = path + QStringLiteral(".damaged-%1").arg(number);
    const QByteArray to = QFile::encodeName(copy);
    // Both names now lead to the same data. The copy keeps the damaged content only if the
    // settings file is later replaced by a new file; writing into it in place would change the
    // copy too. With .damaged-1 and .damaged-2 taken, the result is .damaged-3.
    if (::link(from.constData(), to.constData()) == 0) return copy;
    if (errno == EEXIST) continue;
    // O_EXCL makes the open fail if the name has been taken since link() was tried, so an earlier
    // copy is never overwritten.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    qsizetype written = 0;
    while (written < content.size()) {
      const ssize_t n =
          ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
      if (n < 0 && errno == EINTR) continue;
      // A short write goes round again from where it stopped; an error, or a write of nothing,
      // ends the loop and leaves `written` too small, which marks the copy as not whole.
      if (n <= 0) break;
      written += n;
    }
    const bool whole = written == content.size() && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is closed even when the copy is not whole. An
    // incomplete copy is removed, since the caller replaces the settings file once it is given a
    // name.
    if (::close(fd) != 0 || !whole) {
      ::unlink(to.constData());
      return std::nullopt;
    }
    return copy;
  }
  return std::nullopt;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& filePath) : path_(filePath) {
  const std::string path = QFile::encodeName(path_).toStdString();
  // Only a plain file is read, never waited on, and never one far larger
  // than any settings file Kestrix writes.
  const ReadResult read = readRegularFile(path, Links::Follow, kMaxFileBytes);
  if (read.missing) return;
  if (!read.content) {
    // What protects the workstation is unknown: the file is left as it is
    // (never replaced by defaults) and the damage is told at the start.
    replaceable_ = false;
    damage_ = platform::SettingsDamage{
        .copyPath = {},
        .damagedLines = 0,
        .unreadable = read.error.empty() ? std::string("it cannot be read") : read.error,
        .filePath = path_.toStdString()};
    report(QStringLiteral("the settings file %1 cannot be read (%2); it is left as it is and "
                          "the settings are kept in memory only")
               .arg(path_, QString::fromStdString(damage_->unreadable)));
    return;
  }
  const QByteArray content = QByteArray::fromStdString(*read.content);
  common::IniContent parsed = common::parseIni(*read.content, common::kSettingsSections);
  sections_ = std::move(parsed.sections);
  if (parsed.damagedLines == 0) return;

  const std::optional<QString> copy = keepDamagedCopy(path_, content);
  damage_ = platform::SettingsDamage{.copyPath = copy ? copy->toStdString() : std::string(),
                                     .damagedLines = parsed.damagedLines,
                                     .unreadable = {},
                                     .filePath = path_.toStdString()};
  report(QStringLiteral("the settings file %1 was damaged (%2 lines could not be read); %3")
             .arg(path_)
             .arg(parsed.damagedLines)
             .arg(copy ? QStringLiteral("it is kept as %1").arg(*copy)
                       : QStringLiteral("no copy of it could be kept")));
  // The keys read from it become the file; without a copy the damaged file
  // stays as it is until the next save.
  if (copy && !flush()) report(QString::fromStdString(flushError_));
}

// False for a value that comes from the defaults alone, even though read() returns it.
bool IniSettingsStore::holdsOwn(const std::string& section, const std::string& key) {
  const auto found = sections_.find(section);
  return found != sections_.end() && found->second.contains(key);
}

IniSettingsStore::~IniSettingsStore() = default;

namespace {

// A null pointer means the key is absent, which keeps it apart from a key with an empty value. The
// pointer leads into the map and must not be used after its entry is erased.
const std::string* findValue(const std::map<std::string, std::map<std::string, std::string>>& in,
                             const std::string& section, const std::string& key) {
  const auto found = in.find(section);
  if (found == in.end()) return nullptr;
  const auto value = found->second.find(key);
  return value == found->second.end() ? nullptr : &value->second;
}

}  // namespace

std::optional<std::string> IniSettingsStore::read(const std::string& section,
                                                  const std::string& key) {
  if (const std::string* own = findValue(sections_, section, key)) return *own;
  if (const std::string* fleet = findValue(defaults_, section, key)) return *fleet;
  return std::nullopt;
}

void IniSettingsStore::write(const std::string& section, const std::string& key,
                             const std::string& value) {
  const std::string* fleet = findValue(defaults_, section, key);
  // A value equal to the default is not stored, and an own one is dropped: with default 5 and own
  // 7, writing 5 erases the 7 and read() gives the default. The key then follows the system-wide
  // file if that changes by a later start.
  if (fleet != nullptr && *fleet == value) {
    const auto found = sections_.find(section);
    if (found != sections_.end()) found->second.erase(key);
    return;
  }
  sections_[section][key] = value;
}

bool IniSettingsStore::flush() {
  if (!replaceable_) {
    flushError_ = "The settings file \"" + path_.toStdString() +
                  "\" could not be read when the program started, so it is not replaced.";
    return false;
  }
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    flushError_ =
        "The folder of the settings file \"" + path_.toStdString() + "\" could not be made.";
    return false;
  }
  const std::optional<std::string> failure =
      replaceFileAtomically(QFile::encodeName(path_).toStdString(), common::formatIni(sections_));
  if (failure) {
    flushError_ =
        "The settings file \"" + path_.toStdString() + "\" could not be saved: " + *failure + ".";
    return false;
  }
  flushError_.clear();
  return true;
}

}  // namespace kestrix::linux_platform
