/*
 * Turns the desktop entries found in the applications folders into a list of programs sorted by
 * name. For each file the key and value pairs of its main group are collected, entries that should
 * not be shown are dropped, and the Exec value passes through unescaping, splitting, field code
 * removal and requoting to become a command line. Folder order matters throughout: the first file
 * with a given id decides, even when it yields no application. The locale, in the form
 * messagesLocale returns, selects the translated name.
 */
#include "platform/linux/desktop/desktop_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

#include "platform/linux/files/regular_file.h"

namespace kestrix::linux_platform {

namespace {

// Far more than any desktop entry holds.
constexpr std::int64_t kMaxEntryBytes = 1 << 20;

// The escapes of a desktop entry's string values: \s \n \t \r \\.
QString unescapeValue(const QString& raw) {
  QString value;
  value.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    // A backslash at the very end has nothing to escape and is kept.
    if (c != u'\\' || i + 1 == raw.size()) {
      value += c;
      continue;
    }
    // Consuming both characters at once keeps an escaped backslash from starting another escape:
    // two backslashes and an n become one backslash and an n, not a line break.
    const QChar next = raw[++i];
    switch (next.unicode()) {
      case 's':
        value += u' ';
        break;
      case 'n':
        value += u'\n';
        break;
      case 't':
        value += u'\t';
        break;
      case 'r':
        value += u'\r';
        break;
      case '\\':
        value += u'\\';
        break;
      default:
        // Unknown escapes keep their backslash, so the quoting escapes of an Exec value reach
        // splitExec intact.
        value += c;
        value += next;
    }
  }
  return value;
}

// The arguments of an Exec value: blanks separate them, double quotes
// group, and inside quotes a backslash escapes " ` $ and itself.
std::optional<QStringList> splitExec(const QString& exec) {
  QStringList arguments;
  QString current;
  // Tracked apart from the text, so that a pair of quotes with nothing between them still counts
  // as an empty argument.
  bool inArgument = false;
  bool inQuotes = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (inQuotes) {
      if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
        current += exec[++i];
      } else if (c == u'"') {
        inQuotes = false;
      } else {
        current += c;
      }
    } else if (c.isSpace()) {
      if (inArgument) arguments << current;
      current.clear();
      inArgument = false;
    } else if (c == u'"') {
      // Quotes may open in the middle of an argument: x"b c"d is the single argument xb cd.
      inQuotes = true;
      inArgument = true;
    } else if (c == u'\\' && i + 1 < exec.size()) {
      current += exec[++i];  // not allowed unquoted; read as the character it guards
      inArgument = true;
    } else {
      current += c;
      inArgument = true;
    }
  }
  // An unclosed quote makes the whole value invalid; no partial list is returned.
  if (inQuotes) return std::nullopt;
  if (inArgument) arguments << current;
  return arguments;
}

// The argument without its field codes; nothing when it held only codes.
std::optional<QString> withoutFieldCodes(const QString& argument) {
  static const QString kCodes = QStringLiteral("fFuUickdDnNvm");
  QString result;
  bool removed = false;
  for (qsizetype i = 0; i < argument.size(); ++i) {
    if (argument[i] == u'%' && i + 1 < argument.size()) {
      // For example, --file=%f becomes --file=, %% becomes %, and an unknown code such as %z stays
      // as written.
      const QChar code = argument[++i];
      if (code == u'%') {
        result += u'%';
      } else if (kCodes.contains(code)) {
        removed = true;
      } else {
        result += u'%';
        result += code;
      }
    } else {
      result += argument[i];
    }
  }
  // An argument that was empty from the start had no code removed, so it is kept as an empty
  // string.
  if (removed && result.isEmpty()) return std::nullopt;
  return result;
}

// Name[lang_COUNTRY@MODIFIER], Name[lang_COUNTRY], Name[lang@MODIFIER], Name[lang], Name.
QStringList localizedKeys(const QString& key, const QString& locale) {
  QStringList keys;
  if (!locale.isEmpty()) {
    QString base = locale;
    QString modifier;
    // The modifier keeps its @ sign. With sr_RS@latin the keys are Name[sr_RS@latin], Name[sr_RS],
    // Name[sr@latin], Name[sr] and Name, most specific first.
    if (const qsizetype at = base.indexOf(u'@'); at >= 0) {
      modifier = base.mid(at);
      base.truncate(at);
    }
    const QString lang = base.section(u'_', 0, 0);
    const bool hasCountry = base.contains(u'_');
    if (hasCountry && !modifier.isEmpty()) keys << key + u'[' + base + modifier + u']';
    if (hasCountry) keys << key + u'[' + base + u']';
    if (!modifier.isEmpty()) keys << key + u'[' + lang + modifier + u']';
    keys << key + u'[' + lang + u']';
  }
  keys << key;
  return keys;
}

bool isTrue(const QString& value) {
  return value.trimmed() == QStringLiteral("true");
}

bool programFound(const QString& program) {
  // A name with a slash is checked as a path; a bare name is looked up in PATH.
  if (program.contains(u'/')) {
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
  }
  return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

QString quoteArgument(const QString& argument) {
  const bool plain =
      !argument.isEmpty() && !argument.contains(u'"') &&
      std::none_of(argument.begin(), argument.end(), [](QChar c) { return c.isSpace(); });
  if (plain) return argument;
  QString quoted = argument;
  // Three double quotes in a row stand for one literal quote in a QProcess command string. An
  // argument with a blank, such as my app, only gains the outer pair, and an empty one becomes a
  // bare pair of quotes.
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
  return u'"' + quoted + u'"';
}

std::optional<QString> commandLineFromExec(const QString& exec) {
  const auto arguments = splitExec(exec);
  if (!arguments) return std::nullopt;
  QStringList kept;
  for (const QString& argument : *arguments) {
    // Codes are removed after splitting, so a lone %U disappears as an argument: viewer %U becomes
    // viewer.
    if (const auto stripped = withoutFieldCodes(argument)) kept << quoteArgument(*stripped);
  }
  // The first argument is the program. An empty one has been quoted to a bare pair by now, and
  // leaves nothing to start.
  if (kept.isEmpty() || kept.front() == QStringLiteral("\"\"")) return std::nullopt;
  return kept.join(u' ');
}

DesktopEntryRead readDesktopEntry(const QString& path, const QString& id, const QString& locale) {
  DesktopEntryRead read;
  // A plain file of a sound size only: a pipe among the entries never stops the picker.
  const ReadResult content =
      readRegularFile(QFile::encodeName(path).toStdString(), Links::Follow, kMaxEntryBytes);
  if (!content.content) return read;
  QByteArray bytes = QByteArray::fromStdString(*content.content);
  QHash<QString, QString> values;
  bool inEntry = false;
  QTextStream in(&bytes, QIODevice::ReadOnly | QIODevice::Text);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      // Later groups, such as those of desktop actions, may have their own Name and Exec, which
      // must not mix with the main ones.
      if (inEntry) break;  // the group has ended
      inEntry = line == QStringLiteral("[Desktop Entry]");
      continue;
    }
    if (!inEntry) continue;
    const qsizetype equals = line.indexOf(u'=');
    // Skips lines without an equals sign and lines with an empty key.
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    // The first of duplicate keys wins. Cutting at the first equals sign leaves later ones in the
    // value.
    if (!values.contains(key)) values.insert(key, line.mid(equals + 1).trimmed());
  }
  // Recorded before the early returns, so the caller can tell a hidden entry from one that is
  // merely unusable.
  read.hidden = isTrue(values.value(QStringLiteral("Hidden")));
  if (read.hidden || isTrue(values.value(QStringLiteral("NoDisplay")))) return read;
  if (values.value(QStringLiteral("Type")) != QStringLiteral("Application")) return read;
  const QString tryExec = unescapeValue(values.value(QStringLiteral("TryExec")));
  if (!tryExec.isEmpty() && !programFound(tryExec)) return read;

  QString name;
  for (const QString& key : localizedKeys(QStringLiteral("Name"), locale)) {
    // An empty translation does not end the search; the next, more general key is tried.
    name = unescapeValue(values.value(key)).trimmed();
    if (!name.isEmpty()) break;
  }
  // String escapes are undone before quoting is read, since the file holds both layers: "a\\$b"
  // becomes "a\$b" and then the argument a$b.
  const auto commandLine = commandLineFromExec(unescapeValue(values.value(QStringLiteral("Exec"))));
  if (name.isEmpty() || !commandLine) return read;
  read.application = DesktopApplication{
      id, name, unescapeValue(values.value(QStringLiteral("Icon"))).trimmed(), *commandLine};
  return read;
}

std::vector<DesktopApplication> installedApplications(const QStringList& folders,
                                                      const QString& locale) {
  std::vector<DesktopApplication> applications;
  QSet<QString> seen;
  for (const QString& folder : folders) {
    const QDir root(folder);
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) files << it.next();
    // Directory iteration has no set order; sorting makes the choice between files with the same
    // id repeatable.
    files.sort();
    for (const QString& path : files) {
      // The id is the path below the folder with dashes for slashes: kde/viewer.desktop becomes
      // kde-viewer.desktop.
      QString id = root.relativeFilePath(path);
      id.replace(u'/', u'-');
      if (seen.contains(id)) continue;
      // Marked as seen before reading, so a hidden or unusable entry in an earlier folder also
      // masks its namesakes in later ones.
      seen.insert(id);
      DesktopEntryRead read = readDesktopEntry(path, id, locale);
      if (read.application) applications.push_back(std::move(*read.application));
    }
  }
  // Stable, so entries whose names differ only in case keep the order in which they were found.
  std::stable_sort(applications.begin(), applications.end(), [](const auto& a, const auto& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  return applications;
}

QStringList applicationFolders() {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
  if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
  // The user's folder comes first, which lets its entries override the system's in
  // installedApplications.
  QStringList folders{dataHome + QStringLiteral("/applications")};
  for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
    folders << QDir::cleanPath(dir) + QStringLiteral("/applications");
  }
  // Keeps the first occurrence, and with it the precedence of the folders.
  folders.removeDuplicates();
  return folders;
}

QString messagesLocale() {
  QString locale;
  // The first variable that is not empty decides; the later ones are not consulted.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(variable);
    if (!locale.isEmpty()) break;
  }
  QString modifier;
  // The modifier follows the encoding, so it is set aside before the cut at the dot:
  // de_DE.UTF-8@euro becomes de_DE@euro.
  if (const qsizetype at = locale.indexOf(u'@'); at >= 0) {
    modifier = locale.mid(at);
    locale.truncate(at);
  }
  if (const qsizetype dot = locale.indexOf(u'.'); dot >= 0) locale.truncate(dot);
  // Tested after the encoding is gone, so C.UTF-8 also counts as no locale, and localizedKeys then
  // yields only the bare key.
  if (locale.isEmpty() || locale == QStringLiteral("C") || locale == QStringLiteral("POSIX"))
    return {};
  return locale + modifier;
}

}  // namespace kestrix::linux_platform
