#pragma once

// The program's parts wired together: the Linux platform, the core and the
// renderer, the platform finding each window's widget through the renderer.
// For the program itself and for whatever runs it whole (benchmarks).

#include <string>

#include "app/kestrix.h"
#include "gui/renderer.h"
#include "platform/linux/linux_platform.h"

namespace kestrix::gui {

struct Program {
  Program() {
    platform.setWindowResolver(
        [this](const std::string& windowName) { return renderer.windowWidget(windowName); });
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  linux_platform::LinuxPlatform platform;
  Kestrix app{platform.platform()};
  Renderer renderer{app};
};

}  // namespace kestrix::gui
