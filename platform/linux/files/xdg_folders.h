#pragma once

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The XDG base folders. The data folder ($XDG_DATA_HOME/Kestrix, by default
// ~/.local/share/Kestrix) takes the install folder's part: logs, the
// security folder and the moved Programs folder live there.
class XdgFolders : public platform::Folders {
 public:
  std::string dataDir() override;
  // $XDG_DATA_HOME/applications: the user's own application menu entries.
  std::string startMenuPrograms() override;
  std::string executablePath() override;
  // Found beside the executable, in the installed share folder or in the source tree.
  std::string assetPath(const std::string& relativePath) override;
  std::string defaultNoticeSound() override { return "/usr/share/sounds/kestrix/notice.wav"; }
  std::string join(const std::string& folder, const std::string& name) override {
    return folder + "/" + name;
  }
};

}  // namespace kestrix::linux_platform
