/*
 * Translates INI text in QSettings' notation into maps of sections and keys, and such maps back
 * into text. parseIni() decodes each line to UTF-16, sorts out comments, headers and lock markers,
 * undoes the escapes of key and value, and stores both as UTF-8. Writing takes the opposite path,
 * from formatIni() through decodeLeniently() to escapedKey() and escapedValue(). Escapes are
 * handled on UTF-16 units, since that is what %UXXXX and \x name. A save's mark leaves parseIni()
 * as an ordinary key, so takeSavedMark() has to run before the keys are counted.
 */
#include "platform/common/ini_codec.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

namespace kestrix::common {

namespace {

// The code point of the UTF-8 sequence at `bytes[i]` and its length; nothing
// when no whole, shortest, valid sequence starts there.
std::optional<std::pair<char32_t, std::size_t>> codePointAt(const std::string& bytes,
                                                            std::size_t i) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  char32_t code = 0;
  std::size_t length = 0;
  if (b < 0x80) {
    code = b;
    length = 1;
  } else if ((b & 0xE0) == 0xC0) {
    code = b & 0x1F;
    length = 2;
  } else if ((b & 0xF0) == 0xE0) {
    code = b & 0x0F;
    length = 3;
  } else if ((b & 0xF8) == 0xF0) {
    code = b & 0x07;
    length = 4;
  } else {
    return std::nullopt;
  }
  if (i + length > bytes.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(bytes[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (c & 0x3F);
  }
  // Indexed by length: the smallest code that needs so many bytes. C0 80 would decode to 0, but
  // two bytes start at 0x80, so this overlong form is refused, as are surrogates and codes above
  // U+10FFFF.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair{code, length};
}

void appendUtf16(std::u16string& out, char32_t code) {
  if (code >= 0x10000) {
    // Splits the 20 bits above the first plane into two tens: U+1F600 leaves 0xF600, which gives
    // D83D and DE00.
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  } else {
    out += static_cast<char16_t>(code);
  }
}

// UTF-8 to UTF-16; nothing when the bytes are not UTF-8.
std::optional<std::u16string> decode(const std::string& bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto sequence = codePointAt(bytes, i);
    if (!sequence) return std::nullopt;
    appendUtf16(out, sequence->first);
    i += sequence->second;
  }
  return out;
}

// UTF-8 to UTF-16, each byte that starts no valid sequence as U+FFFD.
std::u16string decodeLeniently(const std::string& bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto sequence = codePointAt(bytes, i);
    appendUtf16(out, sequence ? sequence->first : char32_t{0xFFFD});
    // A bad byte moves on by one only, so a cut-off E2 82 yields two U+FFFD and a valid sequence
    // right after it is still found.
    i += sequence ? sequence->second : 1;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string encode(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // D83D followed by DE00 joins to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high half at the
    // end of the text has no partner and falls to the next branch.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

std::string hex(unsigned value, int digits, bool upper) {
  // A pointer, not a choice between two arrays: GCC 12's undefined-behaviour
  // sanitizer reads zeros through the latter.
  const char* const digitChars = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), digitChars[value % 16]);
    value /= 16;
  } while (value != 0);
  while (static_cast<int>(out.size()) < digits) out.insert(out.begin(), '0');
  return out;
}

bool isHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char16_t c) {
  if (c >= u'a') return c - u'a' + 10;
  if (c >= u'A') return c - u'A' + 10;
  return c - u'0';
}

std::string sectionByName(const std::string& key) {
  return key.ends_with("Text") ? "TextSettings" : "ControlSettings";
}

// Keys and section names: letters, digits, "_-." as they are, "/" as "\",
// anything else as %XX or %UXXXX.
std::string escapedKey(std::u16string_view key) {
  std::string out;
  for (char16_t c : key) {
    // A slash takes the backslash's place, so a real backslash has to go out as %5C for
    // unescapedKey() to tell the two apart. U+00E9 becomes %E9, U+20AC becomes %U20AC.
    if (c == u'/') {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%' + hex(c, 2, true);
    } else {
      out += "%U" + hex(c, 4, true);
    }
  }
  return out;
}

// Undoes escapedKey(), and also takes characters as they are that it would have escaped, such as a
// space. Nothing for a cut-off or non-hex escape or a raw control character.
std::optional<std::u16string> unescapedKey(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\\') {
      out += u'/';
    } else if (c == u'%') {
      const bool wide = i + 1 < text.size() && text[i + 1] == u'U';
      const std::size_t digits = wide ? 4 : 2;
      const std::size_t from = i + (wide ? 2 : 1);
      if (from + digits > text.size()) return std::nullopt;
      unsigned code = 0;
      for (std::size_t k = from; k < from + digits; ++k) {
        if (!isHexDigit(text[k])) return std::nullopt;
        code = code * 16 + static_cast<unsigned>(hexValue(text[k]));
      }
      out += static_cast<char16_t>(code);
      i = from + digits - 1;
    } else if (c < 0x20 || c == 0x7F) {
      return std::nullopt;
    } else {
      out += c;
    }
  }
  return out;
}

// A value as QSettings writes a string: a leading "@" doubled, control
// characters escaped, quotes around it when it holds ";", "," or "=" or
// starts or ends with a blank.
std::string escapedValue(std::u16string text) {
  // QSettings starts its typed values, such as @ByteArray(...), with one "@", so text that begins
  // with it needs a second; unescapedValue() takes that off again.
  if (!text.empty() && text.front() == u'@') text.insert(text.begin(), u'@');
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
    // After \0 or a \x escape the reader goes on taking digits, so a hex digit that follows must
    // be escaped too: U+0001 and "a" become \x1\x61, where \x1a would be one character. The flag
    // stays set, since \x61 could swallow the next digit just as well.
    if (escapeNextIfDigit && isHexDigit(c)) {
      out += "\\x" + hex(c, 1, false);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
      case u'\0':
        out += "\\0";
        escapeNextIfDigit = true;
        break;
      case u'\a':
        out += "\\a";
        break;
      case u'\b':
        out += "\\b";
        break;
      case u'\f':
        out += "\\f";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      case u'\v':
        out += "\\v";
        break;
      case u'"':
      case u'\\':
        out += '\\';
        out += static_cast<char>(c);
        break;
      default:
        if (c <= 0x1F) {
          out += "\\x" + hex(c, 1, false);
          escapeNextIfDigit = true;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
          // Both halves go to encode() together; one by one, each would turn into U+FFFD.
          out += encode(std::u16string_view(text).substr(i, 2));
          ++i;
        } else {
          out += encode(std::u16string_view(&text[i], 1));
        }
    }
  }
  // Without quotes, unescapedValue() would drop the outer blanks and split the text at its commas.
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    out = '"' + out + '"';
  }
  return out;
}

void chopTrailingBlanks(std::u16string& text, std::size_t limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
}

// A value as QSettings reads one: blanks around it dropped, "..." quoting,
// C escapes, and unquoted commas separating list items, joined by ", ".
// Nothing when a quote is left open.
std::optional<std::u16string> unescapedValue(std::u16string_view line) {
  static constexpr char16_t kEscapes[][2] = {
      {u'a', u'\a'}, {u'b', u'\b'}, {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'}, {u't', u'\t'},
      {u'v', u'\v'}, {u'"', u'"'},  {u'?', u'?'},  {u'\'', u'\''}, {u'\\', u'\\'}};
  std::vector<std::u16string> items;
  std::u16string current;
  bool inQuotes = false;
  bool quoted = false;
  bool list = false;
  // Moves up with escaped and quoted characters but not with plain ones, so for `a\t  ` it is 2,
  // and only the two blanks after the tab are chopped.
  std::size_t chopLimit = 0;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    const char16_t c = line[i];
    if (c == u'\\') {
      ++i;
      if (i >= line.size()) break;
      const char16_t e = line[i++];
      bool named = false;
      for (const auto& escape : kEscapes) {
        if (e == escape[0]) {
          current += escape[1];
          named = true;
          break;
        }
      }
      // Digits are taken as long as they last, and the code wraps at 16 bits: \x41 runs 4, 4 * 16
      // + 1 = 65, "A"; octal \101 runs 1, 8, 65. An unknown escape such as \q adds nothing.
      if (!named && (e == u'x' || (e >= u'0' && e <= u'7'))) {
        const bool hexadecimal = e == u'x';
        char16_t code = hexadecimal ? 0 : static_cast<char16_t>(e - u'0');
        if (hexadecimal && (i >= line.size() || !isHexDigit(line[i]))) continue;
        while (i < line.size()) {
          const char16_t d = line[i];
          if (hexadecimal && isHexDigit(d)) {
            code = static_cast<char16_t>(code * 16 + hexValue(d));
          } else if (!hexadecimal && d >= u'0' && d <= u'7') {
            code = static_cast<char16_t>(code * 8 + (d - u'0'));
          } else {
            break;
          }
          ++i;
        }
        current += code;
      }
      chopLimit = current.size();
    } else if (c == u'"') {
      ++i;
      // Marks the whole item, so blanks at its end are not chopped; the next unquoted comma clears
      // it.
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == u',' && !inQuotes) {
      if (!quoted) chopTrailingBlanks(current, chopLimit);
      list = true;
      items.push_back(current);
      current.clear();
      chopLimit = 0;
      quoted = false;
      ++i;
      skipBlanks();
    } else {
      current += c;
      ++i;
      if (!inQuotes) continue;
      chopLimit = current.size();
    }
  }
  if (inQuotes) return std::nullopt;
  if (!quoted) chopTrailingBlanks(current, chopLimit);
  if (list) {
    // `items` holds all but the last item, which is still in `current`: both `a,b` and `a , b`
    // read as "a, b".
    std::u16string joined;
    for (const auto& item : items) joined += item + u", ";
    current = joined + current;
  }
  // Looked at after unescaping: "@@home" gives "@home", while a single "@" marks a typed value,
  // which is no plain string and is refused.
  if (!current.empty() && current.front() == u'@') {
    if (current.size() < 2 || current[1] != u'@') return std::nullopt;
    current.erase(0, 1);
  }
  return current;
}

// Only these blanks are dropped around a line and a key, as QSettings does:
// a value may end in any other space (U+00A0, U+3000, ...) and keeps it.
std::u16string_view trimmed(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool IniLocks::holds(const std::string& section, const std::string& key) const {
  if (wholeFile || sections.contains(section)) return true;
  const auto found = keys.find(section);
  return found != keys.end() && found->second.contains(key);
}

namespace {

constexpr std::u16string_view kLockMarker = u"[$i]";

// Takes a trailing lock marker off `name`; true when there was one.
bool takeLockMarker(std::u16string_view& name) {
  if (!name.ends_with(kLockMarker)) return false;
  name.remove_suffix(kLockMarker.size());
  // Blanks between the name and its marker go too, so "key [$i]" gives "key". Only the view
  // shrinks; the text under it stays.
  name = trimmed(name);
  return true;
}

}  // namespace

IniContent parseIni(const std::string& content, const std::vector<std::string>& knownSections,
                    LockMarkers markers) {
  const bool readMarkers = markers == LockMarkers::Read;
  IniContent result;
  // The known header in force; nothing before the first header, under [General] and under an
  // unknown one, where sectionByName() decides.
  std::optional<std::string> section;
  bool beforeFirstHeader = true;
  std::size_t start = 0;
  bool first = true;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string bytes = content.substr(start, end - start);
    start = end + 1;
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    const bool isFirst = first;
    first = false;
    std::optional<std::u16string> decoded = decode(bytes);
    bool control = false;
    if (decoded) {
      for (char16_t c : *decoded) control = control || (c < 0x20 && c != u'\t');
    }
    if (!decoded || control) {
      ++result.damagedLines;
      continue;
    }
    std::u16string text = std::move(*decoded);
    // A byte order mark is dropped on the first line only; left in, it would hide a header or
    // become part of a key.
    if (isFirst && !text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);
    std::u16string_view line = trimmed(text);
    if (line.empty() || line.front() == u';' || line.front() == u'#') continue;
    // Comes before the header branch, as the bare marker also starts with "[". After a header it
    // locks nothing and counts as damaged.
    if (readMarkers && line == kLockMarker) {
      if (beforeFirstHeader) {
        result.locks.wholeFile = true;
      } else {
        ++result.damagedLines;
      }
      continue;
    }
    if (line.front() == u'[') {
      beforeFirstHeader = false;
      // Cleared before the name is known, so keys below an unknown header do not land in the
      // section above it.
      section.reset();
      // The marker has to go before the brackets are cut off: "[ControlSettings][$i]" would
      // otherwise give the name "ControlSettings][$i", which is unknown. That is what happens when
      // markers are ignored.
      const bool lockedSection = readMarkers && takeLockMarker(line);
      const auto name = line.back() == u']' && line.size() >= 2
                            ? unescapedKey(line.substr(1, line.size() - 2))
                            : std::nullopt;
      bool general = false;
      if (name) {
        const std::string known = encode(*name);
        for (const std::string& s : knownSections) {
          if (s == known) section = s;
        }
        // QSettings' own section of keys without one (the save's mark
        // stands there): its keys are placed by their name.
        general = known == "General";
      }
      // No damage, but no section either; a lock marker on [General] is taken off without locking
      // anything.
      if (general) continue;
      if (!section) {
        ++result.damagedLines;
      } else if (lockedSection) {
        result.locks.sections.insert(*section);
      }
      continue;
    }
    const std::size_t equals = line.find(u'=');
    const bool hasKey = equals != std::u16string_view::npos && equals > 0;
    std::u16string_view rawKey = hasKey ? trimmed(line.substr(0, equals)) : std::u16string_view();
    // Done on the raw text, before unescaping, so a name that really ends in these characters,
    // written %5B%24i%5D, is not taken for locked.
    const bool lockedKey = readMarkers && takeLockMarker(rawKey);
    const auto key = hasKey ? unescapedKey(rawKey) : std::nullopt;
    const auto value = hasKey ? unescapedValue(line.substr(equals + 1)) : std::nullopt;
    if (!key || key->empty() || !value) {
      ++result.damagedLines;
      continue;
    }
    const std::string name = encode(*key);
    const std::string& into = section ? *section : sectionByName(name);
    // A key met twice keeps its last value, but a lock on either line holds.
    result.sections[into][name] = encode(*value);
    if (lockedKey) result.locks.keys[into].insert(name);
  }
  return result;
}

// Sections without keys are left out, so they do not come back when the text is read again. The
// maps' order makes equal content give equal text.
std::string formatIni(const IniSections& sections) {
  std::string out;
  for (const auto& [section, keys] : sections) {
    if (keys.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + escapedKey(decodeLeniently(section)) + "]\n";
    for (const auto& [key, value] : keys) {
      out += escapedKey(decodeLeniently(key)) + '=' + escapedValue(decodeLeniently(value)) + '\n';
    }
  }
  return out;
}

// Looks in every section, because parseIni() files the mark by its name like any key under
// [General], which puts it in ControlSettings.
SavedMark takeSavedMark(IniSections& sections) {
  SavedMark mark;
  for (auto& [section, keys] : sections) {
    const auto found = keys.find(kSavedKeysKey);
    if (found != keys.end()) {
      const std::string& text = found->second;
      int value = 0;
      // The whole text must be a number of zero or more that fits an int: "12" passes, while
      // "12x", "-1", an empty text and 99999999999 leave `savedKeys` unset.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error == std::errc() && end == text.data() + text.size() && value >= 0) {
        mark.savedKeys = value;
      }
      // Erased even when unreadable, and before the count below, so that `keys` compares directly
      // with the number in the mark. `text` refers into this entry and ends with it.
      keys.erase(found);
    }
    mark.keys += static_cast<int>(keys.size());
  }
  return mark;
}

// The mark names the keys below it and not itself, so `sections` must not hold an old mark. Three
// keys give "SavedKeys=3", a blank line and the sections; none give just the header and
// "SavedKeys=0".
std::string formatSavedIni(const IniSections& sections) {
  std::size_t keys = 0;
  for (const auto& entry : sections) keys += entry.second.size();
  std::string body = formatIni(sections);
  return "[General]\n" + kSavedKeysKey + '=' + std::to_string(keys) + '\n' +
         (body.empty() ? "" : "\n" + body);
}

}  // namespace kestrix::common
