#pragma once

#include <optional>
#include <string>

#include "platform/common/ini_codec.h"
#include "platform/platform.h"

namespace kestrix::win32 {

// The settings in an INI file, %APPDATA%\Kestrix\Kestrix.ini, in the same
// format as the Linux program's file (common/ini_codec.h). A flush replaces the
// whole file at once (files.h: replaceFile) or leaves it as it was. A damaged
// file loses only its damaged lines; it is kept as Kestrix.ini.damaged-1
// (-2, ...; never overwritten), the keys read from it are written back, and
// damage() tells what was found. A file that cannot be read is left alone
// and the settings live in memory only.
class IniStore : public platform::SettingsStore {
 public:
  IniStore();
  explicit IniStore(std::wstring filePath);

  std::optional<std::string> read(const std::string& section, const std::string& key) override;
  void write(const std::string& section, const std::string& key, const std::string& value) override;
  bool flush() override;
  std::string flushError() override { return flushError_; }
  std::optional<platform::SettingsDamage> damage() override { return damage_; }
  std::optional<int> savedKeyCount() override { return mark_.savedKeys; }
  int ownKeyCount() override { return mark_.keys; }

  const std::wstring& filePath() const { return path_; }
  static std::wstring defaultFilePath();

 private:
  std::wstring path_;
  bool replaceable_ = true;
  common::IniSections sections_;
  std::optional<platform::SettingsDamage> damage_;
  common::SavedMark mark_;  // as the file was found
  std::string flushError_;
};

}  // namespace kestrix::win32
