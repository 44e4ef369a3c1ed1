/*
 * Looks a relative path up in an ordered list of asset folders and returns the first hit that is a
 * file; the two folders located from the executable are tried only while a QCoreApplication
 * exists.
 */
#include "platform/linux/files/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kestrix::linux_platform {

QString findAsset(const QString& relativePath) {
  QStringList roots;
  if (QCoreApplication::instance() != nullptr) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    roots << exeDir + QStringLiteral("/assets")
          << exeDir + QStringLiteral("/" KESTRIX_INSTALLED_ASSET_DIR);
  }
#ifdef KESTRIX_SOURCE_ASSET_DIR
  roots << QStringLiteral(KESTRIX_SOURCE_ASSET_DIR);
#endif
  for (const QString& root : roots) {
    const QString candidate = QDir::cleanPath(root + u'/' + relativePath);
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return {};
}

}  // namespace kestrix::linux_platform
