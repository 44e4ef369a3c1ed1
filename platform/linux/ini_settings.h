#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/platform.h"

class QSettings;

namespace kestrix::linux_platform {

// The settings in an INI file, ~/.config/Kestrix/Kestrix.ini (under
// $XDG_CONFIG_HOME when set), written by QSettings: one atomic replacement
// of the whole file per flush (a temporary file renamed over the old one).
//
// A damaged file (not UTF-8 text, cut off, or with lines that are not INI)
// is moved aside to Kestrix.ini.damaged and the program starts with its
// defaults; the next flush writes a sound file. A file that cannot be read
// at all is left alone and the settings live in memory only.
class IniSettingsStore : public platform::SettingsStore {
 public:
  IniSettingsStore();
  explicit IniSettingsStore(const QString& filePath);
  ~IniSettingsStore() override;

  std::optional<std::string> read(const std::string& section, const std::string& key) override;
  void write(const std::string& section, const std::string& key, const std::string& value) override;
  void flush() override;

  const QString& filePath() const { return path_; }
  // Where the settings live for the current user's environment.
  static QString defaultFilePath();

 private:
  QString path_;
  std::unique_ptr<QSettings> settings_;        // null: in memory only
  std::map<std::string, std::string> memory_;  // "section/key" -> value
  bool flushFailureReported_ = false;
};

// Whether `content` looks like a whole INI file as QSettings or a person
// writes one. Damage that QSettings itself would read past is caught here.
bool looksLikeWholeIniFile(const QByteArray& content);

}  // namespace kestrix::linux_platform
