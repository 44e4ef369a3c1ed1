#pragma once

// The desktop's installed applications, read from their desktop entries
// ($XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications):
// the [Desktop Entry] group of each .desktop file, as application menus
// read it. Qt has no public reader for these files.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kestrix::linux_platform {

struct DesktopApplication {
  QString id;           // the desktop file ID ("org.gnome.TextEditor.desktop")
  QString name;         // Name, in the user's language where the entry has it
  QString icon;         // Icon: a theme icon name or an absolute path; may be empty
  QString commandLine;  // Exec without field codes, quoted for QProcess::splitCommand
};

// One desktop file's [Desktop Entry] group as a menu reads it. The entry
// offers an application when it is of Type=Application, neither NoDisplay
// nor Hidden, has a Name and an Exec that parses, and its TryExec (if any)
// is found. `locale` is the messages locale ("de_DE", "sr_RS@latin"); empty
// takes the untranslated Name.
struct DesktopEntryRead {
  bool hidden = false;  // Hidden=true: deleted for this user, also in later folders
  std::optional<DesktopApplication> application;  // nothing when not offered
};
DesktopEntryRead readDesktopEntry(const QString& path, const QString& id, const QString& locale);

// Every offered application of the folders, earlier folders first: an ID
// found in an earlier folder (even Hidden) hides the same ID in later ones.
// Sorted by name, case-insensitively.
std::vector<DesktopApplication> installedApplications(const QStringList& folders,
                                                      const QString& locale);

// $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications (with
// the standard defaults when unset).
QStringList applicationFolders();

// The messages locale from LC_ALL, LC_MESSAGES or LANG, without the
// encoding ("de_DE.UTF-8@euro" -> "de_DE@euro"); empty for C and POSIX.
QString messagesLocale();

// An Exec value turned into a command line for QProcess::splitCommand:
// the desktop entry's quoting undone, the field codes (%f %F %u %U %i %c %k
// and the deprecated %d %D %n %N %v %m) removed, "%%" made "%", and each
// argument quoted again where it needs it. Nothing when it does not parse
// (an open quote) or leaves no program.
std::optional<QString> commandLineFromExec(const QString& exec);

// One argument for QProcess::splitCommand: as it is when it has no blank
// and no double quote, else in double quotes (a quote inside as three).
QString quoteArgument(const QString& argument);

}  // namespace kestrix::linux_platform
