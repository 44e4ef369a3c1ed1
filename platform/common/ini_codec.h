#pragma once

// The settings file's format on every platform: QSettings' INI format
// (sections, "key=value" lines, its quoting and escapes), so a file moves
// between the Linux and the Windows program as it is, and QSettings itself
// reads and writes it. Standard C++ only.

#include <map>
#include <string>
#include <vector>

namespace kestrix::common {

using IniSections = std::map<std::string, std::map<std::string, std::string>>;

struct IniContent {
  IniSections sections;
  int damagedLines = 0;  // neither blank, a comment, a known header nor a key
};

// The sections of the program's settings file.
inline const std::vector<std::string> kSettingsSections = {"TextSettings", "ControlSettings"};

// Reads UTF-8 `content` line by line. Only `knownSections` are headers; a key
// under any other header, or before the first, goes to the section named by
// its name (a "...Text" key holds text, any other a control's state). A line
// that is not UTF-8, holds a control character, or is neither blank, a
// comment, a known header nor a readable key counts as damaged and is left out.
IniContent parseIni(const std::string& content, const std::vector<std::string>& knownSections);

// The whole file, sections and keys in order, as QSettings writes it. Bytes
// that are not UTF-8 are written as U+FFFD, one for each byte, as QSettings
// does with such a string.
std::string formatIni(const IniSections& sections);

}  // namespace kestrix::common
