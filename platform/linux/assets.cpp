/*
 * Searches root folders in order, those beside the executable before the source tree's, and
 * returns the first cleaned path that is a regular file, or an empty string when none is.
 */
#include "platform/linux/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kestrix::linux_platform {

QString findAsset(const QString& relativePath) {
  QStringList roots;
  // applicationDirPath needs a living application object; without one, only the built-in folder is
  // searched.
  if (QCoreApplication::instance() != nullptr) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    roots << exeDir + QStringLiteral("/assets") << exeDir + QStringLiteral("/../share/kestrix");
  }
  roots << QStringLiteral(KESTRIX_SOURCE_ASSET_DIR);
  for (const QString& root : roots) {
    const QString candidate = QDir::cleanPath(root + u'/' + relativePath);
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return {};
}

}  // namespace kestrix::linux_platform
