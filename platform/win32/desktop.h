#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/message_window.h"

namespace kestrix::win32 {

// Message boxes, the open-file dialog, the help document, the
// notification-area icon and its menu, the foreground and the screen size.
// Dialogs are owned by the active window of the program, so they stay above
// its top-most windows.
class WinDesktop : public platform::Desktop {
 public:
  WinDesktop(MessageWindow& loop, platform::Folders& folders);
  ~WinDesktop() override;
  WinDesktop(const WinDesktop&) = delete;
  WinDesktop& operator=(const WinDesktop&) = delete;

  // The renderer tells which window shows a window of the core.
  void setWindowResolver(std::function<HWND(const std::string& windowName)> resolver) {
    resolver_ = std::move(resolver);
  }

  void messageBox(const std::string& text, const std::string& title,
                  platform::MessageIcon icon) override;
  std::optional<std::string> openFileDialog(const std::string& title, const std::string& filterName,
                                            const std::string& pattern) override;
  std::optional<platform::ProgramChoice> chooseProgram(const std::string& title) override;
  std::optional<std::string> chooseSound(const std::string& title) override;
  void showHelp() override;
  void showHelpPopup(int topic) override;
  void addTrayIcon(const std::string& tip, std::function<void(int mouseMessage)> onMouse) override;
  void removeTrayIcon() override;
  std::optional<int> popupMenu(const std::vector<std::string>& items) override;
  void setForeground(const std::string& windowName) override;
  platform::ScreenSize screenSize() override;
  // The virtual screen (every monitor) and the primary monitor within it.
  platform::DesktopArea desktopArea() override;
  // WM_DISPLAYCHANGE, which every top-level window hears.
  void onScreensChanged(std::function<void()> changed) override;

  bool trayIconShown() const { return trayShown_; }

  static constexpr int kAutoStartTopic = 800;
  static constexpr UINT kTrayMessage = WM_APP + 2;

 private:
  // A dialog's filter list: pairs of name and patterns.
  std::optional<std::wstring> openFile(
      const std::string& title, const std::vector<std::pair<std::string, std::string>>& filters);
  HWND owner() const;

  MessageWindow& loop_;
  platform::Folders& folders_;
  std::function<HWND(const std::string&)> resolver_;
  std::function<void(int)> onTrayMouse_;
  bool trayShown_ = false;
};

// The help document in `language` ("de", "zh_CN"; "" or "en" is English),
// else the English one; empty when neither is there.
std::string helpDocument(platform::Folders& folders, const std::string& language);

// The filter text GetOpenFileNameW takes: name\0patterns\0 ... \0.
std::wstring dialogFilter(const std::vector<std::pair<std::string, std::string>>& filters);

}  // namespace kestrix::win32
