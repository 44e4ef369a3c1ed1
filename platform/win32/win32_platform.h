#pragma once

// The real platform on Windows: Win32 for everything, UTF-16 at each call.

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/win32/bcrypt_credentials.h"
#include "platform/win32/desktop.h"
#include "platform/win32/files.h"
#include "platform/win32/ini_store.h"
#include "platform/win32/job_processes.h"
#include "platform/win32/message_window.h"
#include "platform/win32/registry.h"
#include "platform/win32/services.h"

namespace kestrix::win32 {

class Win32Platform {
 public:
  // On the user-interface thread.
  Win32Platform();
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  platform::Platform& platform() { return platform_; }
  MessageWindow& loop() { return loop_; }
  WinDesktop& desktop() { return desktop_; }

  // The end of the Windows session (WM_ENDSESSION once every program has
  // agreed to it), on the user-interface thread.
  void onSessionEnd(std::function<void()> handler);

 private:
  MessageWindow loop_;
  WinClock clock_;
  JobProcesses processes_{loop_};
  IniStore settings_;
  WinFiles files_;
  WinFolders folders_;
  WinSound sound_{folders_};
  WinDesktop desktop_{loop_, folders_};
  RunValueAutoStart autoStart_;
  ExplorerPolicies shell_;
  WinSession session_;
  BcryptCredentials credentials_{folders_};
  WinUsageLog usageLog_;
  platform::Guard guard_;  // no guard service on Windows: the reports go nowhere
  platform::Platform platform_{loop_,    clock_,       processes_, settings_, files_,
                               sound_,   desktop_,     autoStart_, shell_,    folders_,
                               session_, credentials_, usageLog_,  guard_};
};

}  // namespace kestrix::win32
