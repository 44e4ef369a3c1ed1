#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace kestrix::bench {

// A whole number from `--flag N` on the command line, else from the
// environment variable, else `fallback`; never below `least`.
inline int countSetting(int argc, char** argv, const char* flag, const char* variable, int fallback,
                        int least) {
  int value = fallback;
  if (const char* text = std::getenv(variable)) value = std::atoi(text);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) value = std::atoi(argv[i + 1]);
  }
  return std::max(least, value);
}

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
