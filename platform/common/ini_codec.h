#pragma once

// The settings file's format on every platform: QSettings' INI format
// (sections, "key=value" lines, its quoting and escapes), so a file moves
// between the Linux and the Windows program as it is, and QSettings itself
// reads and writes it. Standard C++ only.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrix::common {

using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// Keys a file marks as set for good, by the convention of desktop kiosk
// configuration: "[$i]" after a key's name ("chkLockoutValue[$i]=1"), after
// a section header ("[ControlSettings][$i]"), or alone on a line before the
// first header (the whole file).
struct IniLocks {
  bool wholeFile = false;
  std::set<std::string> sections;
  std::map<std::string, std::set<std::string>> keys;

  bool holds(const std::string& section, const std::string& key) const;
  bool empty() const { return !wholeFile && sections.empty() && keys.empty(); }
};

struct IniContent {
  IniSections sections;
  int damagedLines = 0;  // neither blank, a comment, a known header nor a key
  IniLocks locks;        // only when the markers were asked for
};

enum class LockMarkers { Ignored, Read };

// The sections of the program's settings file.
inline const std::vector<std::string> kSettingsSections = {"TextSettings", "ControlSettings"};

// Reads UTF-8 `content` line by line. Only `knownSections` and "[General]"
// are headers; a key under "[General]", under any other header (a damaged
// line), or before the first, goes to the section named by its name (a
// "...Text" key holds text, any other a control's state). A line
// that is not UTF-8, holds a control character, or is neither blank, a
// comment, a known header nor a readable key counts as damaged and is left out.
// With LockMarkers::Read the "[$i]" markers are taken off the names and
// gathered in `locks`; otherwise they are part of the names they follow.
IniContent parseIni(const std::string& content, const std::vector<std::string>& knownSections,
                    LockMarkers markers = LockMarkers::Ignored);

// The whole file, sections and keys in order, as QSettings writes it. Bytes
// that are not UTF-8 are written as U+FFFD, one for each byte, as QSettings
// does with such a string.
std::string formatIni(const IniSections& sections);

// The mark of a file the program saved: "[General]" first in the file with
// "SavedKeys=N", the number of keys written below it. An INI editor keeps
// it; a file written by hand lacks it. Being first, a file cut short at a
// line end keeps the mark but fewer keys than it names.
inline const std::string kSavedKeysKey = "SavedKeys";

// What a file read says about its last save: the keys it names (nothing
// without a readable mark) and the keys it holds. The mark is taken out of
// `sections`.
struct SavedMark {
  std::optional<int> savedKeys;
  int keys = 0;
};
SavedMark takeSavedMark(IniSections& sections);

// formatIni() with the mark first.
std::string formatSavedIni(const IniSections& sections);

}  // namespace kestrix::common
