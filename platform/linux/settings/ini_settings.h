#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/common/ini_codec.h"
#include "platform/platform.h"

namespace kestrix::linux_platform {

// The settings in an INI file, ~/.config/Kestrix/Kestrix.ini (under
// $XDG_CONFIG_HOME when set), in the format QSettings reads and writes
// (sections, "key=value" lines, its quoting and escapes).
//
// A flush writes the whole file to a temporary file beside it, checks every
// write and the sync to disk, and only then renames it over the old file:
// a full disk leaves the old file whole and the flush reports the failure.
//
// Every save marks the file ("[General]" first, "SavedKeys=N": the number of
// keys written), so a saved file that now holds fewer keys is told apart
// from a file an administrator wrote by hand, whose missing keys simply take
// the system-wide value or the default.
//
// Reading is line by line and keeps every key that can be read. A damaged
// line loses only its own key; keys under a damaged section header are
// placed by their name (a "...Text" key holds text, any other a control's
// state). A damaged file, or a saved one holding fewer keys than its mark
// names (cut short), is kept as Kestrix.ini.damaged-1 (-2, ... for later
// ones, never overwritten), the keys read from it are written back as a
// sound file, and damage() tells what was found. A file that cannot be read
// at all (a folder, a pipe or a device in its place, no permission, larger
// than kMaxFileBytes) is damage too: it is left alone, never replaced by the
// defaults, and the settings live in memory only.
//
// A system-wide file in the same format (Kestrix/Kestrix.ini in the first
// folder of $XDG_CONFIG_DIRS that holds one, /etc/xdg by default) gives the
// defaults beneath the user's file: a key the user's file lacks is read from
// it. It is only read, never written. A value written that equals the
// system-wide one is not kept in the user's file, so a later change of the
// system-wide file reaches the user; any other value stays the user's own.
// Damage in it loses only its damaged lines; a system-wide file that cannot
// be read gives no defaults. Both are reported on standard error.
//
// A system-wide file may also lock keys for every user, with the "[$i]"
// markers of desktop kiosk configuration (see common::IniLocks). A locked
// key is read from that file always (a locked key it gives no value reads
// as missing), is never written to the user's file, and a value the user's
// file holds for it is dropped. Locks count only in a file that root alone
// can change, reached from "/" through folders root alone can change and no
// link (see readRootOnlyPath); they are taken from the first such file among
// the system-wide files that locks anything, /etc/xdg's last of all even
// when $XDG_CONFIG_DIRS leaves it out, so the user's environment can add
// defaults but never take a lock away.
class IniSettingsStore : public platform::SettingsStore {
 public:
  // The user's file and the system-wide defaults of the environment.
  IniSettingsStore();
  // `filePath` alone, without system-wide defaults.
  explicit IniSettingsStore(const QString& filePath);
  // `filePath` above the defaults in `systemFilePath` (may be missing).
  IniSettingsStore(const QString& filePath, const QString& systemFilePath);
  ~IniSettingsStore() override;

  // Far beyond any settings file Kestrix writes (with six full log views it
  // is about a fifth of this); a larger file is not read.
  static constexpr std::int64_t kMaxFileBytes = 1 << 20;

  std::optional<std::string> read(const std::string& section, const std::string& key) override;
  bool locked(const std::string& section, const std::string& key) override;
  bool holdsOwn(const std::string& section, const std::string& key) override;
  std::optional<int> savedKeyCount() override { return mark_.savedKeys; }
  int ownKeyCount() override { return mark_.keys; }
  void write(const std::string& section, const std::string& key, const std::string& value) override;
  bool flush() override;
  std::string flushError() override { return flushError_; }
  std::optional<platform::SettingsDamage> damage() override { return damage_; }

  const QString& filePath() const { return path_; }
  // Where the settings live for the current user's environment.
  static QString defaultFilePath();
  // The system-wide file: Kestrix/Kestrix.ini in the first folder of
  // $XDG_CONFIG_DIRS (absolute paths only; /etc/xdg when none is set) that
  // holds one, or in the first folder when none does.
  static QString systemFilePath();
  // Every place of a system-wide file, in order: the folders of
  // $XDG_CONFIG_DIRS, then /etc/xdg when they leave it out.
  static QStringList systemFilePaths();

 private:
  // Defaults from `defaultsFile`, locks from the first of `lockFiles` that
  // root alone can change.
  void readSystemFiles(const QString& defaultsFile, const QStringList& lockFiles);
  void dropOwnLockedValues();

  QString path_;
  std::map<std::string, std::map<std::string, std::string>> defaults_;
  common::IniLocks locks_;
  std::map<std::string, std::map<std::string, std::string>> lockedValues_;
  bool replaceable_ = true;  // false: something unreadable is in the file's place
  std::map<std::string, std::map<std::string, std::string>> sections_;
  std::optional<platform::SettingsDamage> damage_;
  common::SavedMark mark_;  // as the file was found
  std::string flushError_;
};

}  // namespace kestrix::linux_platform
