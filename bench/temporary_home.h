#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <utility>

namespace kestrix::bench {

// A home folder of the bench's own (settings, data, runtime folder), removed at the end.
class TemporaryHome {
 public:
  TemporaryHome() {
    for (const auto& [name, sub] :
         {std::pair{"HOME", ""}, std::pair{"XDG_CONFIG_HOME", "/.config"},
          std::pair{"XDG_DATA_HOME", "/.local/share"}, std::pair{"XDG_RUNTIME_DIR", "/runtime"}}) {
      setenv(name, (home_.path().toStdString() + sub).c_str(), 1);
    }
    QDir().mkpath(home_.filePath("runtime"));
    QFile::setPermissions(home_.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

 private:
  QTemporaryDir home_;
};

}  // namespace kestrix::bench
