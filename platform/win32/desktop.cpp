/*
 * Carries out the program's desktop requests with Win32 calls, translating the texts it shows and
 * converting between UTF-8 and UTF-16. Tray clicks arrive as a private message at the loop's
 * window, where a handler installed by the constructor passes them to the callback held at that
 * moment. Message boxes, file dialogs and the popup menu return only once the user has finished
 * with them. Screen measures leave here in twips, not pixels.
 */
#include "platform/win32/desktop.h"

#include <commdlg.h>
#include <shellapi.h>

#include "gui/win32/pictures.h"
#include "model/text.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"
#include "platform/win32/translations.h"
#include "view/units.h"

namespace kestrix::win32 {

namespace {

constexpr UINT kTrayIconId = 1;

// The window and the id together identify the icon, so adding, changing and deleting it must all
// start from these same values.
NOTIFYICONDATAW trayData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kTrayIconId;
  return data;
}

}  // namespace

// The nulls are part of the string and counted by its size. The pair "Sound", "*.wav" becomes
// "Sound\0*.wav\0\0", where the extra null ends the list.
std::wstring dialogFilter(const std::vector<std::pair<std::string, std::string>>& filters) {
  std::wstring out;
  for (const auto& [name, patterns] : filters) {
    out += wide(name);
    out += L'\0';
    out += wide(patterns);
    out += L'\0';
  }
  out += L'\0';
  return out;
}

WinDesktop::WinDesktop(MessageWindow& loop, platform::Folders& folders)
    : loop_(loop), folders_(folders) {
  // The callback is looked up at each message, so addTrayIcon() can exchange it without
  // registering again.
  loop_.onMessage(kTrayMessage, [this](WPARAM, LPARAM l) {
    const int mouse = static_cast<int>(LOWORD(l));
    if (onTrayMouse_ &&
        (mouse == platform::kMouseLeftButtonUp || mouse == platform::kMouseRightButtonUp)) {
      // A copy is called because the callback may itself call removeTrayIcon() or addTrayIcon(),
      // which overwrite the member while it would still be running.
      const auto call = onTrayMouse_;
      call(mouse);
    }
  });
}

// Removing the icon needs the loop's window handle, so the loop must outlive this object.
WinDesktop::~WinDesktop() {
  removeTrayIcon();
}

HWND WinDesktop::owner() const {
  // Only windows of the calling thread count here; when another program is in front the result is
  // null, and dialogs get no owner.
  HWND active = ::GetActiveWindow();
  return active != nullptr ? active : nullptr;
}

void WinDesktop::messageBox(const std::string& text, const std::string& title,
                            platform::MessageIcon icon) {
  UINT style = MB_OK | MB_SETFOREGROUND;
  if (icon == platform::MessageIcon::Information) style |= MB_ICONINFORMATION;
  HWND parent = owner();
  // With no owner to disable, the box would leave the program's windows usable and could open
  // behind others; these two styles prevent both.
  if (parent == nullptr) style |= MB_TASKMODAL | MB_TOPMOST;
  if (rightToLeft()) style |= MB_RTLREADING | MB_RIGHT;
  // The modal loop dispatches the program's posted messages (a run's exit,
  // the ticks) while the box is open.
  ::MessageBoxW(parent, wide(translatedText(text)).c_str(), wide(translatedText(title)).c_str(),
                style);
}

// Translates the title itself but takes the filter names as they come, so callers translate those
// first.
std::optional<std::wstring> WinDesktop::openFile(
    const std::string& title, const std::vector<std::pair<std::string, std::string>>& filters) {
  const std::wstring filter = dialogFilter(filters);
  const std::wstring caption = wide(translatedText(title));
  // Room for a long path. The leading null also tells the dialog that no file name is preset.
  std::wstring file(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner();
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = caption.c_str();
  // OFN_NOCHANGEDIR keeps browsing from changing the process's current directory, on which
  // relative paths depend.
  dialog.Flags =
      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // Cancelling and a failed dialog both end here and look the same to callers.
  if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
  // Cuts the buffer at the first null; otherwise the path would keep its full 32768 characters.
  file.resize(wcslen(file.c_str()));
  return file;
}

std::optional<std::string> WinDesktop::openFileDialog(const std::string& title,
                                                      const std::string& filterName,
                                                      const std::string& pattern) {
  const auto file = openFile(title, {{translatedText(filterName), pattern}});
  if (!file) return std::nullopt;
  return utf8(*file);
}

std::optional<platform::ProgramChoice> WinDesktop::chooseProgram(const std::string& title) {
  const auto file = openFile(title, {{translatedText(KX_TR("Programs")) + " (*.exe)", "*.exe"},
                                     {translatedText(KX_TR("All files")) + " (*.*)", "*.*"}});
  if (!file) return std::nullopt;
  // If there were no backslash, npos + 1 would wrap to 0 and keep the whole text.
  // "C:\Tools\edit.v2.exe" gives "edit.v2.exe", and dropping the last extension leaves "edit.v2".
  std::wstring name = file->substr(file->find_last_of(L'\\') + 1);
  const std::size_t dot = name.find_last_of(L'.');
  // A name that only begins with a dot, such as ".exe", stays whole instead of becoming empty.
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return platform::ProgramChoice{utf8(*file), utf8(name)};
}

std::optional<std::string> WinDesktop::chooseSound(const std::string& title) {
  const auto file = openFile(title, {{translatedText(KX_TR("Sound Files")) + " (*.wav)", "*.wav"}});
  if (!file) return std::nullopt;
  return utf8(*file);
}

std::string helpDocument(platform::Folders& folders, const std::string& language) {
  if (!language.empty() && language != "en") {
    // An empty asset path is taken as "not there". For "de" this tries help/kestrix-help.de.html
    // and then falls through to the English document.
    const std::string translated = folders.assetPath("help/kestrix-help." + language + ".html");
    if (!translated.empty()) return translated;
  }
  return folders.assetPath("help/kestrix-help.html");
}

void WinDesktop::showHelp() {
  const std::string help = helpDocument(folders_, currentLanguage());
  if (help.empty()) {
    messageBox(KX_TR("The help document is not installed."), KX_TR("  Notice!"),
               platform::MessageIcon::Information);
    return;
  }
  ::ShellExecuteW(owner(), L"open", wide(help).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void WinDesktop::showHelpPopup(int topic) {
  // Other topics are ignored silently.
  if (topic != kAutoStartTopic) return;
  // Line by line, each line a text of its own (translated one by one).
  messageBox(std::string(KX_TR("auto start")) + "\r\n\r\n" +
                 KX_TR("Starts Kestrix by itself whenever this user signs in to Windows: "
                       "ticking the box writes the value \"Kestrix\" under "
                       "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run; "
                       "clearing it empties the value.") +
                 "\r\n\r\n" + KX_TR("The 95/98 security options need auto start."),
             KX_TR("  Help"), platform::MessageIcon::Information);
}

void WinDesktop::addTrayIcon(const std::string& tip, std::function<void(int)> onMouse) {
  // Stored before the icon is shown or changed, so the first click already finds its callback.
  onTrayMouse_ = std::move(onMouse);
  NOTIFYICONDATAW data = trayData(loop_.handle());
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = win32gui::programIcon(true);
  if (data.hIcon == nullptr) data.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  // One character less than the field holds: copy() writes no terminator, and the zeroed structure
  // supplies it.
  const std::wstring text = wide(translatedText(tip)).substr(0, std::size(data.szTip) - 1);
  text.copy(data.szTip, text.size());
  // A second call changes the icon in place. If that change fails the flag stays true, since the
  // icon is still there to be removed; a failed first add leaves it false, so the next call adds
  // again.
  trayShown_ = ::Shell_NotifyIconW(trayShown_ ? NIM_MODIFY : NIM_ADD, &data) != 0 || trayShown_;
}

void WinDesktop::removeTrayIcon() {
  if (!trayShown_) return;
  NOTIFYICONDATAW data = trayData(loop_.handle());
  ::Shell_NotifyIconW(NIM_DELETE, &data);
  trayShown_ = false;
  onTrayMouse_ = nullptr;
}

std::optional<int> WinDesktop::popupMenu(const std::vector<std::string>& items) {
  HMENU menu = ::CreatePopupMenu();
  // Command ids are the index plus one, because 0 is how the menu reports that nothing was chosen.
  // The third item has index 2 and id 3, and comes back as 3 - 1 = 2.
  for (std::size_t i = 0; i < items.size(); ++i) {
    ::AppendMenuW(menu, MF_STRING, i + 1, wide(translatedText(items[i])).c_str());
  }
  POINT cursor{};
  ::GetCursorPos(&cursor);
  // The menu closes when the user clicks elsewhere only while its owner is
  // in the foreground.
  ::SetForegroundWindow(loop_.handle());
  // TPM_RETURNCMD makes the call return the chosen id instead of sending it to the window as a
  // command.
  const UINT flags =
      TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | (rightToLeft() ? TPM_LAYOUTRTL : 0U);
  // The empty message posted afterwards is the usual companion of a tray menu: it forces a task
  // switch, without which the next menu may vanish as soon as it opens.
  const BOOL chosen = ::TrackPopupMenu(menu, flags, cursor.x, cursor.y, 0, loop_.handle(), nullptr);
  ::PostMessageW(loop_.handle(), WM_NULL, 0, 0);
  ::DestroyMenu(menu);
  if (chosen == 0) return std::nullopt;
  return static_cast<int>(chosen) - 1;
}

void WinDesktop::setForeground(const std::string& windowName) {
  if (!resolver_) return;
  HWND window = resolver_(windowName);
  if (window != nullptr) ::SetForegroundWindow(window);
}

// Twips at the renderer's measure (view/units.h), not the display's dots per
// inch: the windows are laid out and drawn at 15 twips to a pixel, so a
// window sized from these covers exactly the pixels they count.
namespace {
// At 15 twips to a pixel, a screen 1920 pixels wide measures 28800.
int twips(int pixels) {
  return pixels * view::kTwipsPerPixel;
}
}  // namespace

platform::ScreenSize WinDesktop::screenSize() {
  return platform::ScreenSize{twips(::GetSystemMetrics(SM_CXSCREEN)),
                              twips(::GetSystemMetrics(SM_CYSCREEN))};
}

platform::DesktopArea WinDesktop::desktopArea() {
  // The primary monitor's top left corner is (0, 0) of the virtual screen's
  // coordinates; other monitors may lie left of or above it.
  platform::DesktopArea area;
  // Left and top come first, then width and height, not right and bottom. With a monitor of 1280
  // pixels to the left of the primary one, left is -1280 * 15 = -19200.
  area.whole = {
      twips(::GetSystemMetrics(SM_XVIRTUALSCREEN)), twips(::GetSystemMetrics(SM_YVIRTUALSCREEN)),
      twips(::GetSystemMetrics(SM_CXVIRTUALSCREEN)), twips(::GetSystemMetrics(SM_CYVIRTUALSCREEN))};
  area.primary = {0, 0, twips(::GetSystemMetrics(SM_CXSCREEN)),
                  twips(::GetSystemMetrics(SM_CYSCREEN))};
  return area;
}

void WinDesktop::onScreensChanged(std::function<void()> changed) {
  loop_.onMessage(WM_DISPLAYCHANGE, [changed = std::move(changed)](WPARAM, LPARAM) {
    // An empty function is accepted and simply not called.
    if (changed) changed();
  });
}

}  // namespace kestrix::win32
