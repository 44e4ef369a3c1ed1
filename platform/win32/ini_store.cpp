/*
 * Holds the settings in memory as sections of keys: the constructor loads them, read() and write()
 * touch memory only, and flush() replaces the file with the whole set. Changes are therefore lost
 * unless flush() follows. A path that exists but cannot be read blocks flush() for good, while a
 * damaged file is copied aside before the constructor rewrites it. The last failure to save is
 * kept as text in flushError_.
 */
#include "platform/win32/ini_store.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <shlobj.h>
// clang-format on

#include <cstdio>

#include "model/text.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

void report(const std::string& text) {
  std::fprintf(stderr, "kestrix: %s\n", text.c_str());
}

}  // namespace

std::wstring IniStore::defaultFilePath() {
  wchar_t* folder = nullptr;
  std::wstring path;
  // The buffer has to be released whether or not the call succeeds, so the free stands outside
  // this test.
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder))) {
    path = folder;
  }
  ::CoTaskMemFree(folder);
  return path + L"\\Kestrix\\Kestrix.ini";
}

IniStore::IniStore() : IniStore(defaultFilePath()) {}

IniStore::IniStore(std::wstring filePath) : path_(std::move(filePath)) {
  const DWORD attributes = ::GetFileAttributesW(path_.c_str());
  // With no file, as on a first start, the store begins empty, reports no damage and may still
  // create the file.
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  WinFiles files;
  const std::optional<std::string> content =
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? std::nullopt : files.readAll(utf8(path_));
  if (!content) {
    // Keeps flush() from putting nearly empty settings over a file whose content was never seen.
    replaceable_ = false;
    damage_ = platform::SettingsDamage{.copyPath = {},
                                       .damagedLines = 0,
                                       .unreadable = "it is not a file that can be read",
                                       .filePath = utf8(path_)};
    report("the settings file " + utf8(path_) +
           " cannot be read; the settings are kept in memory only");
    return;
  }
  common::IniContent parsed = common::parseIni(*content, common::kSettingsSections);
  sections_ = std::move(parsed.sections);
  mark_ = common::takeSavedMark(sections_);
  // Finds a loss that leaves no damaged line: with 40 as the saved count and 37 as mark_.keys, the
  // file counts as cut short. Without a saved count nothing can be concluded.
  const bool cutShort = mark_.savedKeys && mark_.keys < *mark_.savedKeys;
  if (parsed.damagedLines == 0 && !cutShort) return;

  std::string copyPath;
  // CopyFileW is told to fail on an existing target, so earlier copies survive: if ".damaged-1" is
  // taken, ".damaged-2" is tried. Errors other than a taken name end the search.
  for (int number = 1; number < 10000 && copyPath.empty(); ++number) {
    const std::wstring copy = path_ + L".damaged-" + std::to_wstring(number);
    if (::CopyFileW(path_.c_str(), copy.c_str(), TRUE)) {
      copyPath = utf8(copy);
    } else if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  damage_ = platform::SettingsDamage{.copyPath = copyPath,
                                     .damagedLines = parsed.damagedLines,
                                     .unreadable = {},
                                     .filePath = utf8(path_)};
  report("the settings file " + utf8(path_) + " was damaged (" +
         std::to_string(parsed.damagedLines) + " lines could not be read); " +
         (copyPath.empty() ? "no copy of it could be kept" : "it is kept as " + copyPath));
  // Rewrites the file with what could be read only once the copy exists, because this replaces the
  // damaged original.
  if (!copyPath.empty() && !flush()) report(flushError_);
}

// Looks up with find() so that asking for an unknown key adds nothing that flush() would save. A
// key stored with an empty value comes back as an empty string, not nullopt.
std::optional<std::string> IniStore::read(const std::string& section, const std::string& key) {
  const auto found = sections_.find(section);
  if (found == sections_.end()) return std::nullopt;
  const auto value = found->second.find(key);
  if (value == found->second.end()) return std::nullopt;
  return value->second;
}

void IniStore::write(const std::string& section, const std::string& key, const std::string& value) {
  sections_[section][key] = value;
}

bool IniStore::flush() {
  if (!replaceable_) {
    flushError_ = fillText(
        KX_TR("The settings file \"%1\" is not a file that can be read, so it is not replaced."),
        {utf8(path_)});
    return false;
  }
  if (!makeFolders(parentFolder(path_))) {
    flushError_ =
        fillText(KX_TR("The folder of the settings file \"%1\" could not be made."), {utf8(path_)});
    return false;
  }
  // On failure the old file and the sections in memory are both unchanged, so flush() can be tried
  // again.
  const std::optional<std::string> failure = replaceFile(path_, common::formatSavedIni(sections_));
  if (failure) {
    flushError_ = fillText(KX_TR("The settings file \"%1\" could not be saved: %2."),
                           {utf8(path_), *failure});
    return false;
  }
  // Clears the reason of an earlier failure once a save has succeeded.
  flushError_.clear();
  return true;
}

}  // namespace kestrix::win32
