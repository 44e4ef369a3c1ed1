/*
 * Asks Qt, or findAsset() for assets, afresh at each call and keeps nothing; the folder paths are
 * only put together as text, so none is made here.
 */
#include "platform/linux/files/xdg_folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/linux/files/assets.h"

namespace kestrix::linux_platform {

namespace {

std::string dataHome() {
  // The generic location has no application name in it; callers append their own.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

}  // namespace

std::string XdgFolders::dataDir() {
  return dataHome() + "/Kestrix";
}

std::string XdgFolders::startMenuPrograms() {
  return dataHome() + "/applications";
}

std::string XdgFolders::executablePath() {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::string XdgFolders::assetPath(const std::string& relativePath) {
  return findAsset(QString::fromStdString(relativePath)).toStdString();
}

}  // namespace kestrix::linux_platform
