#pragma once

// The program's parts wired together: the Linux platform, the core and the
// renderer, the platform finding each window's widget through the renderer.
// For the program itself and for whatever runs it whole (benchmarks).

#include <string>

#include "app/kestrix.h"
#include "gui/renderer.h"
#include "platform/linux/desktop/translation.h"
#include "platform/linux/linux_platform.h"

namespace kestrix::gui {

struct Program {
  Program() {
    platform.setWindowResolver(
        [this](const std::string& windowName) { return renderer.windowWidget(windowName); });
    // The desktop's language until the settings give the site's; then
    // whatever the core says is in force (the patron's pick, the site's).
    linux_platform::setLanguage(QString::fromStdString(app.language()));
    app.languageChanged.connect(
        [this] { linux_platform::setLanguage(QString::fromStdString(app.language())); });
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  linux_platform::LinuxPlatform platform;
  Kestrix app{platform.platform()};
  Renderer renderer{app};
};

}  // namespace kestrix::gui
