// Kestrix: the usage timer on Windows.

#include <windows.h>

#include "app/kestrix.h"
#include "gui/win32/renderer.h"
#include "platform/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ::SetProcessDPIAware();
  kestrix::win32::Win32Platform platform;
  kestrix::Kestrix app{platform.platform()};
  kestrix::win32gui::Renderer renderer{app};
  platform.desktop().setWindowResolver(
      [&renderer](const std::string& windowName) { return renderer.windowHandle(windowName); });
  platform.onSessionEnd(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::SystemShutdown); });
  app.start();
  if (!app.running()) return 0;
  return kestrix::win32::MessageWindow::run();
}
