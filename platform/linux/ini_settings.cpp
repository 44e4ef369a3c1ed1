#include "platform/linux/ini_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace kestrix::linux_platform {

namespace {

const std::vector<std::string> kSections = {"TextSettings", "ControlSettings"};

void report(const QString& text) {
  std::fprintf(stderr, "kestrix: %s\n", qPrintable(text));
}

std::string systemError(int error) {
  return std::strerror(error);
}

// A key of the program's table holds text when its name ends in "Text".
std::string sectionByName(const std::string& key) {
  return key.ends_with("Text") ? "TextSettings" : "ControlSettings";
}

bool isHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char16_t c) {
  if (c >= u'a') return c - u'a' + 10;
  if (c >= u'A') return c - u'A' + 10;
  return c - u'0';
}

// Keys and section names: letters, digits, "_-." as they are, "/" as "\",
// anything else as %XX or %UXXXX.
QByteArray escapedKey(const QString& key) {
  QByteArray out;
  for (QChar qc : key) {
    const char16_t c = qc.unicode();
    if (c == u'/') {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    } else {
      out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
  }
  return out;
}

std::optional<QString> unescapedKey(QStringView text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\') {
      out += u'/';
    } else if (c == u'%') {
      const bool wide = i + 1 < text.size() && text[i + 1] == u'U';
      const qsizetype digits = wide ? 4 : 2;
      const qsizetype from = i + (wide ? 2 : 1);
      if (from + digits > text.size()) return std::nullopt;
      bool ok = false;
      const uint code = text.sliced(from, digits).toUInt(&ok, 16);
      if (!ok) return std::nullopt;
      out += QChar(static_cast<char16_t>(code));
      i = from + digits - 1;
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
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
QByteArray escapedValue(const QString& value) {
  QString text = value;
  if (text.startsWith(u'@')) text.prepend(u'@');
  QByteArray out;
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  QStringEncoder toUtf8(QStringEncoder::Utf8);
  for (QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
    if (escapeNextIfDigit && isHexDigit(c)) {
      out += "\\x" + QByteArray::number(c, 16);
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
          out += "\\x" + QByteArray::number(c, 16);
          escapeNextIfDigit = true;
        } else {
          out += toUtf8(qc);
        }
    }
  }
  if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
    out = '"' + out + '"';
  }
  return out;
}

void chopTrailingBlanks(QString& text, qsizetype limit) {
  while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value as QSettings reads one: blanks around it dropped, "..." quoting,
// C escapes (\n, \x41, \101, ...), and unquoted commas separating the
// items of a list, which are joined by ", ". Nothing when a quote is left
// open (the line was cut or changed).
std::optional<QString> unescapedValue(QStringView line) {
  static constexpr char16_t kEscapes[][2] = {
      {u'a', u'\a'}, {u'b', u'\b'}, {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'}, {u't', u'\t'},
      {u'v', u'\v'}, {u'"', u'"'},  {u'?', u'?'},  {u'\'', u'\''}, {u'\\', u'\\'}};
  QStringList items;
  QString current;
  bool inQuotes = false;
  bool quoted = false;
  bool list = false;
  qsizetype chopLimit = 0;
  qsizetype i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
  };
  skipBlanks();
  while (i < line.size()) {
    const char16_t c = line[i].unicode();
    if (c == u'\\') {
      ++i;
      if (i >= line.size()) break;
      const char16_t e = line[i++].unicode();
      bool named = false;
      for (const auto& escape : kEscapes) {
        if (e == escape[0]) {
          current += QChar(escape[1]);
          named = true;
          break;
        }
      }
      if (!named && (e == u'x' || (e >= u'0' && e <= u'7'))) {
        const bool hex = e == u'x';
        char16_t code = hex ? 0 : static_cast<char16_t>(e - u'0');
        if (hex && (i >= line.size() || !isHexDigit(line[i].unicode()))) continue;
        while (i < line.size()) {
          const char16_t d = line[i].unicode();
          if (hex && isHexDigit(d)) {
            code = static_cast<char16_t>(code * 16 + hexValue(d));
          } else if (!hex && d >= u'0' && d <= u'7') {
            code = static_cast<char16_t>(code * 8 + (d - u'0'));
          } else {
            break;
          }
          ++i;
        }
        current += QChar(code);
      }
      chopLimit = current.size();
    } else if (c == u'"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == u',' && !inQuotes) {
      if (!quoted) chopTrailingBlanks(current, chopLimit);
      list = true;
      items.append(current);
      current.clear();
      chopLimit = 0;
      quoted = false;
      ++i;
      skipBlanks();
    } else {
      current += QChar(c);
      ++i;
      if (!inQuotes) continue;
      chopLimit = current.size();
    }
  }
  if (inQuotes) return std::nullopt;
  if (!quoted) chopTrailingBlanks(current, chopLimit);
  if (list) {
    items.append(current);
    current = items.join(QStringLiteral(", "));
  }
  // A leading "@" marks a typed value; "@@" is a plain "@".
  if (current.startsWith(u'@')) {
    if (!current.startsWith(QStringLiteral("@@"))) return std::nullopt;
    current.remove(0, 1);
  }
  return current;
}

bool hasControlCharacters(QStringView line) {
  for (QChar c : line) {
    if (c.unicode() < 0x20 && c != u'\t') return true;
  }
  return false;
}

// An INI file's content as sections of keys and values.
struct IniContent {
  std::map<std::string, std::map<std::string, std::string>> sections;
  int damagedLines = 0;  // lines that are neither blank, a comment, a known header nor a key
};

// Reads `content` line by line. Only `knownSections` are taken as headers;
// a key under any other header, or before the first, goes to the section
// `placeKey` names for it.
IniContent parseIni(const QByteArray& content, const std::vector<std::string>& knownSections,
                    const std::function<std::string(const std::string&)>& placeKey) {
  IniContent result;
  std::optional<std::string> section;  // nothing: before any header, or under a damaged one
  const QList<QByteArray> lines = content.split('\n');
  for (qsizetype number = 0; number < lines.size(); ++number) {
    QByteArray bytes = lines[number];
    if (bytes.endsWith('\r')) bytes.chop(1);
    // The split gives one empty piece after the last line break.
    if (number == lines.size() - 1 && bytes.isEmpty()) break;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError() || hasControlCharacters(text)) {
      ++result.damagedLines;
      continue;
    }
    if (number == 0 && text.startsWith(u'\uFEFF')) text.remove(0, 1);
    const QStringView line = QStringView(text).trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      section.reset();
      const auto name =
          line.endsWith(u']') ? unescapedKey(line.sliced(1, line.size() - 2)) : std::nullopt;
      if (name) {
        const std::string known = name->toStdString();
        for (const std::string& s : knownSections) {
          if (s == known) section = s;
        }
      }
      if (!section) ++result.damagedLines;
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    const auto key = equals > 0 ? unescapedKey(line.first(equals).trimmed()) : std::nullopt;
    const auto value = equals > 0 ? unescapedValue(line.sliced(equals + 1)) : std::nullopt;
    if (!key || key->isEmpty() || !value) {
      ++result.damagedLines;
      continue;
    }
    const std::string name = key->toStdString();
    result.sections[section ? *section : placeKey(name)][name] = value->toStdString();
  }
  return result;
}

// The file as QSettings writes it: sections and keys in order, values quoted
// and escaped by its rules.
QByteArray formatIni(const std::map<std::string, std::map<std::string, std::string>>& sections) {
  QByteArray out;
  for (const auto& [section, keys] : sections) {
    if (keys.empty()) continue;
    if (!out.isEmpty()) out += '\n';
    out += '[' + escapedKey(QString::fromStdString(section)) + "]\n";
    for (const auto& [key, value] : keys) {
      out += escapedKey(QString::fromStdString(key)) + '=' +
             escapedValue(QString::fromStdString(value)) + '\n';
    }
  }
  return out;
}

// Writes `content` to `path` as a whole or not at all: a temporary file in
// the same folder, every write checked, synced, then renamed over `path`.
// On failure returns the reason and leaves `path` as it was.
std::optional<std::string> replaceFile(const QString& path, const QByteArray& content) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return "no temporary file can be made beside it: " + systemError(errno);
  const auto fail = [&](const char* step, int error) -> std::optional<std::string> {
    ::close(fd);
    ::unlink(temporary.constData());
    return std::string(step) + ": " + systemError(error);
  };
  // Keep the old file's permissions; a new file gets the usual ones.
  struct stat old {};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode =
      ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  if (::fchmod(fd, mode) != 0) return fail("its permissions could not be set", errno);
  qsizetype written = 0;
  while (written < content.size()) {
    const ssize_t n =
        ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("it could not be written completely", n < 0 ? errno : ENOSPC);
    written += n;
  }
  if (::fsync(fd) != 0) return fail("it could not be written to disk", errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return "it could not be written to disk: " + systemError(error);
  }
  if (::rename(temporary.constData(), target.constData()) != 0) {
    const int error = errno;
    ::unlink(temporary.constData());
    return "it could not replace the old file: " + systemError(error);
  }
  // The rename itself made durable; a failure here leaves a whole file either way.
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace

QString IniSettingsStore::defaultFilePath() {
  // The place QSettings(IniFormat, UserScope, "Kestrix", "Kestrix") uses.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config + QStringLiteral("/Kestrix/Kestrix.ini");
}

QString IniSettingsStore::systemFilePath() {
  QStringList folders;
  for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':')) {
    // Relative entries are not valid there and are ignored.
    if (QDir::isAbsolutePath(folder)) folders << QDir::cleanPath(folder);
  }
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  for (const QString& folder : folders) {
    const QFileInfo candidate(folder + QStringLiteral("/Kestrix/Kestrix.ini"));
    if (candidate.exists() || candidate.isSymLink()) return candidate.filePath();
  }
  return folders.front() + QStringLiteral("/Kestrix/Kestrix.ini");
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultFilePath(), systemFilePath()) {}

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& systemFilePath)
    : IniSettingsStore(filePath) {
  readDefaults(systemFilePath);
}

void IniSettingsStore::readDefaults(const QString& systemFilePath) {
  const QFileInfo info(systemFilePath);
  if (!info.exists() && !info.isSymLink()) return;
  QFile file(systemFilePath);
  // As with the user's file, only a plain file is read.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    report(QStringLiteral("the system-wide settings file %1 cannot be read; its defaults are "
                          "left out")
               .arg(systemFilePath));
    return;
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    report(QStringLiteral("the system-wide settings file %1 cannot be read; its defaults are "
                          "left out")
               .arg(systemFilePath));
    return;
  }
  IniContent parsed = parseIni(content, kSections, sectionByName);
  defaults_ = std::move(parsed.sections);
  if (parsed.damagedLines > 0) {
    report(QStringLiteral("the system-wide settings file %1 is damaged: %2 lines could not be "
                          "read and are left out")
               .arg(systemFilePath)
               .arg(parsed.damagedLines));
  }
}

namespace {

// Keeps the damaged file under the first free name Kestrix.ini.damaged-N: a
// second name for the same file where the file system allows, else a copy.
std::optional<QString> keepDamagedCopy(const QString& path, const QByteArray& content) {
  const QByteArray from = QFile::encodeName(path);
  for (int number = 1; number < 10000; ++number) {
    const QString copy = path + QStringLiteral(".damaged-%1").arg(number);
    const QByteArray to = QFile::encodeName(copy);
    if (::link(from.constData(), to.constData()) == 0) return copy;
    if (errno == EEXIST) continue;
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    qsizetype written = 0;
    while (written < content.size()) {
      const ssize_t n =
          ::write(fd, content.constData() + written, static_cast<size_t>(content.size() - written));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += n;
    }
    const bool whole = written == content.size() && ::fsync(fd) == 0;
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
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return;
  QFile file(path_);
  // Only a plain file is read: a folder, a pipe or a device in its place
  // could not be read, or not without waiting forever.
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    replaceable_ = false;
    report(QStringLiteral("the settings file %1 cannot be read; the settings are kept in "
                          "memory only")
               .arg(path_));
    return;
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    replaceable_ = false;
    report(QStringLiteral("the settings file %1 cannot be read; the settings are kept in "
                          "memory only")
               .arg(path_));
    return;
  }
  file.close();
  IniContent parsed = parseIni(content, kSections, sectionByName);
  sections_ = std::move(parsed.sections);
  if (parsed.damagedLines == 0) return;

  const std::optional<QString> copy = keepDamagedCopy(path_, content);
  damage_ = platform::SettingsDamage{.copyPath = copy ? copy->toStdString() : std::string()};
  report(QStringLiteral("the settings file %1 was damaged (%2 lines could not be read); %3")
             .arg(path_)
             .arg(parsed.damagedLines)
             .arg(copy ? QStringLiteral("it is kept as %1").arg(*copy)
                       : QStringLiteral("no copy of it could be kept")));
  // The keys read from it become the file; without a copy the damaged file
  // stays as it is until the next save.
  if (copy && !flush()) report(QString::fromStdString(flushError_));
}

IniSettingsStore::~IniSettingsStore() = default;

namespace {

const std::string* findValue(const std::map<std::string, std::map<std::string, std::string>>& in,
                             const std::string& section, const std::string& key) {
  const auto found = in.find(section);
  if (found == in.end()) return nullptr;
  const auto value = found->second.find(key);
  return value == found->second.end() ? nullptr : &value->second;
}

}  // namespace

std::optional<std::string> IniSettingsStore::read(const std::string& section,
                                                  const std::string& key) {
  if (const std::string* own = findValue(sections_, section, key)) return *own;
  if (const std::string* fleet = findValue(defaults_, section, key)) return *fleet;
  return std::nullopt;
}

void IniSettingsStore::write(const std::string& section, const std::string& key,
                             const std::string& value) {
  const std::string* fleet = findValue(defaults_, section, key);
  if (fleet != nullptr && *fleet == value) {
    const auto found = sections_.find(section);
    if (found != sections_.end()) found->second.erase(key);
    return;
  }
  sections_[section][key] = value;
}

bool IniSettingsStore::flush() {
  if (!replaceable_) {
    flushError_ = "The settings file \"" + path_.toStdString() +
                  "\" is not a file that can be read, so it is not replaced.";
    return false;
  }
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    flushError_ =
        "The folder of the settings file \"" + path_.toStdString() + "\" could not be made.";
    return false;
  }
  const std::optional<std::string> failure = replaceFile(path_, formatIni(sections_));
  if (failure) {
    flushError_ =
        "The settings file \"" + path_.toStdString() + "\" could not be saved: " + *failure + ".";
    return false;
  }
  flushError_.clear();
  return true;
}

}  // namespace kestrix::linux_platform
