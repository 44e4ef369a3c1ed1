/*
 * Turns a run value into the text of a desktop entry and puts it in place of the user's autostart
 * file. setRunValue gets the path from entryPath and the text from autoStartEntry, which quotes a
 * program through desktopExecArgument. A failure is only told on standard error, since the caller
 * gets no result.
 */
#include "platform/linux/desktop/xdg_autostart.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace kestrix::linux_platform {

QString desktopExecArgument(const QString& argument) {
  QString quoted;
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  // This has to follow the loop, so that its backslashes are doubled too (a$b becomes a\$b, then
  // a\\$b), and precede the line breaks, whose own backslash stays single.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  quoted.replace(u'%', QStringLiteral("%%"));
  // Line breaks cannot stand in a value.
  quoted.replace(u'\n', QStringLiteral("\\n"));
  quoted.replace(u'\r', QStringLiteral("\\r"));
  return u'"' + quoted + u'"';
}

QString autoStartEntry(const QString& program) {
  QString entry = QStringLiteral(
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Kestrix\n"
      "Comment=Usage timer for shared workstations\n");
  if (program.isEmpty()) {
    entry += QStringLiteral("Exec=\nHidden=true\nX-GNOME-Autostart-enabled=false\n");
  } else {
    entry += QStringLiteral("Exec=") + desktopExecArgument(program) +
             QStringLiteral("\nHidden=false\nX-GNOME-Autostart-enabled=true\n");
  }
  return entry;
}

QString XdgAutoStart::entryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/kestrix.desktop");
}

void XdgAutoStart::setRunValue(const std::string& command) {
  const QString path = entryPath();
  QSaveFile file(path);
  const QByteArray content = autoStartEntry(QString::fromStdString(command)).toUtf8();
  // The folder has to exist before the temporary file is opened in it; the old entry stays until
  // commit.
  if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
      file.write(content) != content.size() || !file.commit()) {
    std::fprintf(stderr, "kestrix: the autostart entry %s could not be written\n",
                 qPrintable(path));
  }
}

}  // namespace kestrix::linux_platform
