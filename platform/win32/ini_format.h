#pragma once

// The settings file's format, the one the Linux program's file has
// (QSettings' INI format: sections, "key=value" lines, its quoting and
// escapes), so a file moves between the two as it is. Standard C++ only.

#include <map>
#include <string>
#include <vector>

namespace kestrix::win32 {

using IniSections = std::map<std::string, std::map<std::string, std::string>>;

struct IniContent {
  IniSections sections;
  int damagedLines = 0;  // neither blank, a comment, a known header nor a key
};

// Reads UTF-8 `content` line by line. Only `knownSections` are headers; a key
// under any other header, or before the first, goes to the section named by
// its name (a "...Text" key holds text, any other a control's state).
IniContent parseIni(const std::string& content, const std::vector<std::string>& knownSections);

// The whole file, sections and keys in order.
std::string formatIni(const IniSections& sections);

}  // namespace kestrix::win32
