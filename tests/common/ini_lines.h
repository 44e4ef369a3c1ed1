#pragma once

// Keys and values with the line the settings file holds for each, as
// QSettings writes it (the Linux tests check that against QSettings itself);
// the Linux and the Windows store must write these lines and read them back.

#include <string>
#include <vector>

namespace kestrix::test_tables {

struct IniLine {
  std::string key;
  std::string value;
  std::string line;      // in the [TextSettings] section
  std::string readBack;  // what reading the line gives, where not `value`
};

inline const std::vector<IniLine>& iniLines() {
  static const std::vector<IniLine> lines = {
      {"txtTitleText", "plain text", "txtTitleText=plain text", {}},
      {"txtTitleText", "", "txtTitleText=", {}},
      {"txtTitleText", "a,b", "txtTitleText=\"a,b\"", {}},
      {"txtTitleText", "x;y", "txtTitleText=\"x;y\"", {}},
      {"txtTitleText", "k=v", "txtTitleText=\"k=v\"", {}},
      {"txtTitleText", "@x", "txtTitleText=@@x", {}},
      {"txtTitleText", "@", "txtTitleText=@@", {}},
      {"txtTitleText", " x", "txtTitleText=\" x\"", {}},
      {"txtTitleText", "trailing ", "txtTitleText=\"trailing \"", {}},
      {"txtTitleText", "\ttab", "txtTitleText=\\ttab", {}},
      {"txtTitleText", "a\r\nb", "txtTitleText=a\\r\\nb", {}},
      {"txtTitleText", "say \"hi\"", "txtTitleText=say \\\"hi\\\"", {}},
      {"txtTitleText", "C:\\dir", "txtTitleText=C:\\\\dir", {}},
      {"txtTitleText", "\\x41", "txtTitleText=\\\\x41", {}},
      // A control character before a hexadecimal digit: the digit is escaped too.
      {"txtTitleText",
       "\x01"
       "7",
       "txtTitleText=\\x1\\x37",
       {}},
      {"txtTitleText", "del\x7f", "txtTitleText=del\x7f", {}},
      {"txtTitleText", "#hash", "txtTitleText=#hash", {}},
      {"txtTitleText", "[TextSettings]", "txtTitleText=[TextSettings]", {}},
      {"txtTitleText", "caf\xc3\xa9", "txtTitleText=caf\xc3\xa9", {}},
      {"txtTitleText", "\xf0\x9f\x99\x82", "txtTitleText=\xf0\x9f\x99\x82", {}},
      // Blanks beyond ASCII are kept at both ends, unquoted.
      {"txtTitleText", "nbsp\xc2\xa0", "txtTitleText=nbsp\xc2\xa0", {}},
      {"txtTitleText",
       "\xe3\x80\x80wide\xe3\x80\x80",
       "txtTitleText=\xe3\x80\x80wide\xe3\x80\x80",
       {}},
      // Bytes that are not UTF-8: U+FFFD for each, never the whole value lost.
      {"txtTitleText",
       "a\xff"
       "b",
       "txtTitleText=a\xef\xbf\xbd"
       "b",
       "a\xef\xbf\xbd"
       "b"},
      // Keys: "/" as "\", anything but letters, digits and "_-." escaped.
      {"my key/x", "v", "my%20key\\x=v", {}},
      {"k\xc3\xa9y", "v", "k%E9y=v", {}},
      {"a\xe2\x82\xac", "v", "a%U20AC=v", {}},
  };
  return lines;
}

}  // namespace kestrix::test_tables
