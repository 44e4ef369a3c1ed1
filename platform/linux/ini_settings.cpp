#include "platform/linux/ini_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cstdio>

namespace kestrix::linux_platform {

namespace {

void report(const QString& text) {
  std::fprintf(stderr, "kestrix: %s\n", qPrintable(text));
}

QString keyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + u'/' + QString::fromStdString(key);
}

}  // namespace

bool looksLikeWholeIniFile(const QByteArray& content) {
  if (content.isEmpty()) return true;
  // Every write ends with a line break: a file without one was cut off.
  if (!content.endsWith('\n')) return false;

  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(content);
  if (utf8.hasError()) return false;

  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    for (QChar c : line) {
      if (c.unicode() < 0x20 && c != u'\t') return false;
    }
    line = line.trimmed();
    if (line.startsWith(u'\uFEFF')) line = line.mid(1).trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      if (!line.endsWith(u']')) return false;
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0) return false;
  }
  return true;
}

QString IniSettingsStore::defaultFilePath() {
  // The place QSettings(IniFormat, UserScope, "Kestrix", "Kestrix") uses,
  // worked out afresh each time: QSettings keeps the first answer for the
  // life of the process.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config + QStringLiteral("/Kestrix/Kestrix.ini");
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultFilePath()) {}

IniSettingsStore::IniSettingsStore(const QString& filePath) : path_(filePath) {
  const QFileInfo info(path_);
  if (info.exists() || info.isSymLink()) {
    QFile file(path_);
    // Only a plain file is read: a folder, a pipe or a device in its place
    // could not be read, or not without waiting forever.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
      report(QStringLiteral("the settings file %1 cannot be read; the settings are kept in "
                            "memory only")
                 .arg(path_));
      return;
    }
    const QByteArray content = file.readAll();
    file.close();
    if (!looksLikeWholeIniFile(content)) {
      const QString aside = path_ + QStringLiteral(".damaged");
      QFile::remove(aside);
      if (!QFile::rename(path_, aside)) {
        report(QStringLiteral("the settings file %1 is damaged and cannot be moved aside; the "
                              "settings are kept in memory only")
                   .arg(path_));
        return;
      }
      report(QStringLiteral("the settings file %1 was damaged; it is now %2 and the defaults "
                            "apply")
                 .arg(path_, aside));
    }
  }
  settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  if (settings_->status() != QSettings::NoError) {
    report(QStringLiteral("the settings file %1 could not be read; the defaults apply").arg(path_));
    settings_.reset();
  }
}

IniSettingsStore::~IniSettingsStore() = default;

std::optional<std::string> IniSettingsStore::read(const std::string& section,
                                                  const std::string& key) {
  if (settings_ == nullptr) {
    const auto found = memory_.find(section + "/" + key);
    if (found == memory_.end()) return std::nullopt;
    return found->second;
  }
  const QVariant value = settings_->value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  // A value edited by hand with unquoted commas reads as a list.
  if (value.metaType().id() == QMetaType::QStringList) {
    return value.toStringList().join(QStringLiteral(", ")).toStdString();
  }
  return value.toString().toStdString();
}

void IniSettingsStore::write(const std::string& section, const std::string& key,
                             const std::string& value) {
  if (settings_ == nullptr) {
    memory_[section + "/" + key] = value;
    return;
  }
  settings_->setValue(keyPath(section, key), QString::fromStdString(value));
}

void IniSettingsStore::flush() {
  if (settings_ == nullptr) return;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  settings_->sync();
  if (settings_->status() != QSettings::NoError && !flushFailureReported_) {
    flushFailureReported_ = true;
    report(QStringLiteral("the settings could not be written to %1").arg(path_));
  }
}

}  // namespace kestrix::linux_platform
