// Kestrix: the usage timer on Windows.

#include <windows.h>

#include "app/kestrix.h"
#include "gui/win32/renderer.h"
#include "platform/win32/translations.h"
#include "platform/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ::SetProcessDPIAware();
  kestrix::win32::Win32Platform platform;
  kestrix::Kestrix app{platform.platform()};
  kestrix::win32gui::Renderer renderer{app};
  // The desktop's language until the settings give the site's; then
  // whatever the core says is in force (the patron's pick, the site's).
  kestrix::win32::setLanguage(app.language());
  app.languageChanged.connect([&app] { kestrix::win32::setLanguage(app.language()); });
  platform.desktop().setWindowResolver(
      [&renderer](const std::string& windowName) { return renderer.windowHandle(windowName); });
  // The task manager's "End task": WM_CLOSE sent straight to a window.
  renderer.onOutsideClose(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::TaskManager); });
  platform.onSessionEnd(
      [&app] { app.frmKestrix.queryUnload(kestrix::CloseReason::SystemShutdown); });
  // Started again after an end from outside while the workstation was guarded.
  app.start({.lockoutScreen = kestrix::win32::startsOnLockoutScreen(::GetCommandLineW())});
  if (!app.running()) return 0;
  return kestrix::win32::MessageWindow::run();
}
