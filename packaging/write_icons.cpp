// Writes the program's icon as PNG files for the hicolor icon theme, drawn
// by the same code the running program draws it with:
//   kestrix-write-icons OUTPUT_DIR SIZE...
// leaves OUTPUT_DIR/SIZExSIZE/apps/kestrix.png for each size.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "platform/linux/desktop/program_icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
      std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
    const QString file = folder + QStringLiteral("/kestrix.png");
    if (!QDir().mkpath(folder) ||
        !kestrix::linux_platform::programIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: %s could not be written\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
