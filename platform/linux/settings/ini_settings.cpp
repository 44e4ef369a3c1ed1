/*
 * Layers the settings in memory: locked system-wide values on top, then the user's own, then the
 * system-wide defaults. Construction reads the user's file first, keeps a copy and repairs it if
 * it is damaged, and then reads the system-wide files, whose locks remove matching keys from the
 * user's layer. read() looks through the layers in that order, and write() changes the user's
 * layer in memory. Nothing reaches the disk until flush() replaces the whole user file, which it
 * refuses to do when that file could not be read at the start.
 */
#include "platform/linux/settings/ini_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

#include "model/text.h"
#include "platform/common/ini_codec.h"
#include "platform/linux/files/atomic_file.h"
#include "platform/linux/files/regular_file.h"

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

namespace {

// An unset variable splits into one empty entry, which is not absolute, so the result is then an
// empty list and the callers add their own fallback.
QStringList configFolders() {
  QStringList folders;
  for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':')) {
    // Relative entries are not valid there and are ignored.
    if (QDir::isAbsolutePath(folder)) folders << QDir::cleanPath(folder);
  }
  return folders;
}

const QString kSystemConfigFolder = QStringLiteral("/etc/xdg");
const QString kFileInFolder = QStringLiteral("/Kestrix/Kestrix.ini");

}  // namespace

QString IniSettingsStore::systemFilePath() {
  QStringList folders = configFolders();
  if (folders.isEmpty()) folders << kSystemConfigFolder;
  for (const QString& folder : folders) {
    const QFileInfo candidate(folder + kFileInFolder);
    // exists() is false for a link whose target is gone. Such a link still counts as the file of
    // its folder, so the search stops there and does not pass on to a later folder.
    if (candidate.exists() || candidate.isSymLink()) return candidate.filePath();
  }
  return folders.front() + kFileInFolder;
}

QStringList IniSettingsStore::systemFilePaths() {
  QStringList folders = configFolders();
  // The fallback goes last and just once. With XDG_CONFIG_DIRS set to "/opt/a", the folders are
  // "/opt/a" and then "/etc/xdg"; if the variable already names "/etc/xdg", it keeps its place.
  if (!folders.contains(kSystemConfigFolder)) folders << kSystemConfigFolder;
  QStringList paths;
  for (const QString& folder : folders) paths << folder + kFileInFolder;
  return paths;
}

// The delegated constructor has filled the user's layer by the time the system-wide files are
// read; dropping locked keys from it depends on this order.
IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultFilePath()) {
  readSystemFiles(systemFilePath(), systemFilePaths());
}

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& systemFilePath)
    : IniSettingsStore(filePath) {
  readSystemFiles(systemFilePath, {systemFilePath});
}

void IniSettingsStore::readSystemFiles(const QString& defaultsFile, const QStringList& lockFiles) {
  bool locksFound = false;
  QStringList read;
  // The first round is for the defaults file, and it may give locks as well if it is also in the
  // lock list. Later rounds look for locks alone.
  for (const QString& candidate : QStringList(defaultsFile) + lockFiles) {
    const bool forDefaults = read.isEmpty();
    // The defaults file is usually in the lock list too and is not read twice. Once locks are
    // found, the remaining files are skipped.
    if (read.contains(candidate) || (!forDefaults && locksFound)) continue;
    read << candidate;
    const std::string path = QFile::encodeName(candidate).toStdString();
    // Locks count only in a file reached from "/" through root's own folders
    // and no link; a file others may change, or reached through a link,
    // still gives its defaults, but no locks.
    ReadResult file = readRootOnlyPath(path, kMaxFileBytes);
    const bool lockable = file.content.has_value();
    // Kept because the second read below replaces the result, and the report on ignored locks
    // needs the reason the strict read failed.
    const std::string untrusted = file.error;
    // Just the defaults file gets this second, less strict read. A lock file that fails the strict
    // read is passed over without a report.
    if (!lockable && forDefaults) file = readRegularFile(path, Links::Follow, kMaxFileBytes);
    if (file.missing) continue;
    // As with the user's file, only a plain file of a sound size is read.
    if (!file.content) {
      if (forDefaults) {
        report(QStringLiteral("the system-wide settings file %1 cannot be read (%2); its "
                              "defaults are left out")
                   .arg(candidate, QString::fromStdString(file.error)));
      }
      continue;
    }
    common::IniContent parsed =
        common::parseIni(*file.content, common::kSettingsSections, common::LockMarkers::Read);
    if (forDefaults && parsed.damagedLines > 0) {
      report(QStringLiteral("the system-wide settings file %1 is damaged: %2 lines could not be "
                            "read and are left out")
                 .arg(candidate)
                 .arg(parsed.damagedLines));
    }
    // Getting here without lockable contents is possible for the defaults file alone, as the
    // others were left above.
    if (!parsed.locks.empty() && !lockable && !locksFound) {
      report(QStringLiteral("the locked keys of the system-wide settings file %1 count for "
                            "nothing: %2")
                 .arg(candidate, QString::fromStdString(untrusted)));
    }
    // A file that locks nothing does not hide the locks of a file after it.
    if (lockable && lockFiles.contains(candidate) && !locksFound && !parsed.locks.empty()) {
      locksFound = true;
      locks_ = parsed.locks;
      // Copied, not moved: the same file may also give the defaults a few lines below.
      lockedValues_ = parsed.sections;
    }
    if (forDefaults) defaults_ = std::move(parsed.sections);
  }
  dropOwnLockedValues();
}

// Takes the keys out of memory; the user's file loses them at the next successful flush().
void IniSettingsStore::dropOwnLockedValues() {
  if (locks_.empty()) return;
  for (auto& [section, keys] : sections_) {
    std::erase_if(keys, [&](const auto& key) { return locks_.holds(section, key.first); });
  }
}

namespace {

// Keeps the damaged file under the first free name Kestrix.ini.damaged-N: a
// second name for the same file where the file system allows, else a copy.
std::optional<QString> keepDamagedCopy(const QString& path, const QByteArray& content) {
  const QByteArray from = QFile::encodeName(path);
  // Gives up after number 9999 and returns nullopt; the caller then leaves the damaged file in
  // place.
  for (int number = 1; number < 10000; ++number) {
    const QString copy = path + QStringLiteral(".damaged-%1").arg(number);
    const QByteArray to = QFile::encodeName(copy);
    // link() fails when the name exists, so an earlier copy is not overwritten. The second name
    // keeps the damaged contents after a flush, because that puts a new file under the old name
    // instead of writing into this one.
    if (::link(from.constData(), to.constData()) == 0) return copy;
    if (errno == EEXIST) continue;
    // Reached where linking fails for another reason than a taken name. O_EXCL refuses a name that
    // has appeared since, and the mode lets just the user read the copy.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    qsizetype written = 0;
    while (written < content.size()) {
      const ssize_t n =
          ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
      // A write may be interrupted or take just part of the data; the loop goes on from what was
      // written. Other failures leave the copy short, which the check below catches.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += n;
    }
    const bool whole = written == content.size() && ::fsync(fd) == 0;
    // close() stands first in the condition so that the descriptor is closed even when the copy is
    // not whole. A partial copy is removed and not passed off as a kept one.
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
  // No file yet is the normal first start: an empty user layer, no damage, and flush() may create
  // the file.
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
  mark_ = common::takeSavedMark(sections_);
  // With a mark of 40 and 37 keys found, the file was cut short and the report names 3 of 40 as
  // missing. A file without a mark, or with more keys than its mark, does not count as cut short.
  const bool cutShort = mark_.savedKeys && mark_.keys < *mark_.savedKeys;
  if (parsed.damagedLines == 0 && !cutShort) return;

  // The copy must come before the flush below, which replaces the damaged file.
  const std::optional<QString> copy = keepDamagedCopy(path_, content);
  damage_ = platform::SettingsDamage{.copyPath = copy ? copy->toStdString() : std::string(),
                                     .damagedLines = parsed.damagedLines,
                                     .unreadable = {},
                                     .filePath = path_.toStdString()};
  report(QStringLiteral("the settings file %1 was damaged (%2 lines could not be read, %3 of "
                        "the %4 keys saved in it are missing); %5")
             .arg(path_)
             .arg(parsed.damagedLines)
             .arg(cutShort ? *mark_.savedKeys - mark_.keys : 0)
             .arg(mark_.savedKeys.value_or(mark_.keys))
             .arg(copy ? QStringLiteral("it is kept as %1").arg(*copy)
                       : QStringLiteral("no copy of it could be kept")));
  // The keys read from it become the file; without a copy the damaged file
  // stays as it is until the next save.
  if (copy && !flush()) report(QString::fromStdString(flushError_));
}

// Asks about the user's layer alone. A key last written with its system-wide value is not in it,
// although read() finds a value.
bool IniSettingsStore::holdsOwn(const std::string& section, const std::string& key) {
  const auto found = sections_.find(section);
  return found != sections_.end() && found->second.contains(key);
}

// Nothing is saved here: changes made after the last successful flush() are lost.
IniSettingsStore::~IniSettingsStore() = default;

namespace {

// Null means the key is missing, which keeps it apart from a key with an empty value. The pointer
// leads into the map and holds just until that entry is erased or the map is replaced.
const std::string* findValue(const std::map<std::string, std::map<std::string, std::string>>& in,
                             const std::string& section, const std::string& key) {
  const auto found = in.find(section);
  if (found == in.end()) return nullptr;
  const auto value = found->second.find(key);
  return value == found->second.end() ? nullptr : &value->second;
}

}  // namespace

bool IniSettingsStore::locked(const std::string& section, const std::string& key) {
  return locks_.holds(section, key);
}

std::optional<std::string> IniSettingsStore::read(const std::string& section,
                                                  const std::string& key) {
  if (locks_.holds(section, key)) {
    // A locked key without a value ends here as missing and does not fall through to the user's
    // value or the defaults.
    const std::string* fleet = findValue(lockedValues_, section, key);
    return fleet != nullptr ? std::optional<std::string>(*fleet) : std::nullopt;
  }
  if (const std::string* own = findValue(sections_, section, key)) return *own;
  if (const std::string* fleet = findValue(defaults_, section, key)) return *fleet;
  return std::nullopt;
}

void IniSettingsStore::write(const std::string& section, const std::string& key,
                             const std::string& value) {
  // A write to a locked key is dropped without an error; callers can ask locked() beforehand.
  if (locks_.holds(section, key)) return;
  const std::string* fleet = findValue(defaults_, section, key);
  // If the system-wide value is "1", writing "1" erases the user's entry and writing "0" stores
  // one. Erasing matters: an older "0" left in place would still win in read().
  if (fleet != nullptr && *fleet == value) {
    const auto found = sections_.find(section);
    if (found != sections_.end()) found->second.erase(key);
    return;
  }
  sections_[section][key] = value;
}

// Each failure leaves its reason in flushError_ and the settings in memory untouched, so a later
// call can try again. Success clears the reason.
bool IniSettingsStore::flush() {
  if (!replaceable_) {
    flushError_ = fillText(KX_TR("The settings file \"%1\" could not be read when the program "
                                 "started, so it is not replaced."),
                           {path_.toStdString()});
    return false;
  }
  // mkpath() also succeeds when the folder is already there, so this stops just when the folder
  // cannot be made.
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    flushError_ = fillText(KX_TR("The folder of the settings file \"%1\" could not be made."),
                           {path_.toStdString()});
    return false;
  }
  const std::optional<std::string> failure = replaceFileAtomically(
      QFile::encodeName(path_).toStdString(), common::formatSavedIni(sections_));
  if (failure) {
    flushError_ = fillText(KX_TR("The settings file \"%1\" could not be saved: %2."),
                           {path_.toStdString(), *failure});
    return false;
  }
  flushError_.clear();
  return true;
}

}  // namespace kestrix::linux_platform
