// The lockout screen on Windows, through the native renderer and the real
// desktop: it covers the virtual screen top-most, comes back above another
// window that comes to the front, keeps the task-switching keys, lets the
// login stand above it, and lets go of everything on a correct login.
#include "gui/win32/screen_lock.h"

#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <thread>
#include <vector>

#include "app/kestrix.h"
#include "gui/win32/renderer.h"
#include "platform/fake/fake_platform.h"
#include "platform/win32/desktop.h"
#include "platform/win32/services.h"
#include "support.h"

namespace kestrix::win32gui {
namespace {

using win32::testing::ReadyEvent;
using win32::testing::testProgram;
using win32::testing::waitFor;

// The decision depends on the four arguments alone, so it can be checked without a hook or a
// window.
TEST(LockKeys, TheTaskSwitchingKeysAlwaysAndAltF4OnlyAtTheLock) {
  struct Case {
    const char* name;
    DWORD key;
    bool alt;
    bool control;
    // Tells the lockout from the login above it. Alt+F4 is the one combination listed with both
    // values: swallowed at the lock, let through at the login.
    bool atLock;
    bool swallowed;
  };
  const Case cases[] = {
      {"Alt+Tab", VK_TAB, true, false, false, true},
      {"Alt+Esc", VK_ESCAPE, true, false, false, true},
      {"Ctrl+Esc", VK_ESCAPE, false, true, false, true},
      {"left Windows key", VK_LWIN, false, false, false, true},
      {"right Windows key", VK_RWIN, false, false, true, true},
      {"Alt+F4 at the lock", VK_F4, true, false, true, true},
      {"Alt+F4 at the login", VK_F4, true, false, false, false},
      {"F4 alone at the lock", VK_F4, false, false, true, false},
      {"Tab alone (moves through the login)", VK_TAB, false, false, true, false},
      {"Esc alone", VK_ESCAPE, false, false, true, false},
      {"a letter with Alt", 'A', true, false, true, false},
      {"Alt itself", VK_MENU, true, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lockSwallowsKey(c.key, c.alt, c.control, c.atLock), c.swallowed) << c.name;
  }
}

// Whether `upper` stands above `lower` among the top-level windows.
bool standsAbove(HWND upper, HWND lower) {
  // The walk starts at the top and goes down, so whichever window is met first is the higher one.
  // Hidden windows are in this order too, which the last check of the login test relies on.
  for (HWND w = ::GetTopWindow(nullptr); w != nullptr; w = ::GetWindow(w, GW_HWNDNEXT)) {
    if (w == upper) return true;
    if (w == lower) return false;
  }
  // Neither window was found, for instance because both are gone.
  return false;
}

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The origin is negative when a monitor stands left of or above the primary one. The metrics give
// a size, so the right edge is a sum: left -1920 and width 3840 end at 1920.
RECT virtualScreen() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// Used in failure messages. A null window is a real case here, since GetForegroundWindow may
// return null while the activation changes.
std::string describe(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return window == nullptr ? "no window" : win32::utf8(name);
}

// Lists the visible top-level windows from the top down, so that a failed stacking check shows
// what stood in between.
std::string zOrder() {
  std::string order;
  for (HWND w = ::GetTopWindow(nullptr); w != nullptr; w = ::GetWindow(w, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(w)) continue;
    wchar_t text[64] = {};
    ::GetWindowTextW(w, text, 64);
    order += " / " + describe(w) + " \"" + win32::utf8(text) + "\"" +
             ((::GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 ? " top-most" : "");
  }
  return order;
}

// In screen coordinates, hence directly comparable with virtualScreen() and
// ScreenLock::screenRect.
RECT rectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return r;
}

// A top-most window of another thread of this process that takes the
// foreground as soon as it is shown, as a program started meanwhile does.
class OtherThreadsWindow {
 public:
  OtherThreadsWindow() {
    // Started in the body, not in the initialiser list: handle_ and threadId_ are declared after
    // thread_ and must have their initial values before the thread writes them.
    thread_ = std::thread([this] {
      handle_ = ::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"another window", WS_POPUP, 10, 10,
                                  300, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
      ::ShowWindow(handle_, SW_SHOWNORMAL);
      ::SetForegroundWindow(handle_);
      // Both members are written before the event is set, so once the constructor's wait has seen
      // it, handle() and the destructor read finished values.
      threadId_ = ::GetCurrentThreadId();
      ::SetEvent(ready_.handle());
      // A window's messages go to the thread that made it, and only that thread may destroy it, so
      // the loop and the DestroyWindow stay in here.
      MSG message{};
      while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
      ::DestroyWindow(handle_);
    });
    ready_.wait();
  }
  // WM_QUIT goes to the thread, not to the window, and ends its GetMessageW loop. The join must
  // follow, as destroying a std::thread that is still joinable terminates the process.
  ~OtherThreadsWindow() {
    ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  // The thread writes through `this`, so the object has to stay where it was built.
  OtherThreadsWindow(const OtherThreadsWindow&) = delete;
  OtherThreadsWindow& operator=(const OtherThreadsWindow&) = delete;
  HWND handle() const { return handle_; }

 private:
  ReadyEvent ready_;
  std::thread thread_;
  HWND handle_ = nullptr;
  DWORD threadId_ = 0;
};

// The program started on the lockout screen, on the fake platform but with
// the real desktop's area.
class LockedScreen : public ::testing::Test {
 protected:
  // The order of the members matters: desktop refers to loop and folders, app to the fake,
  // renderer to app. They are destroyed in reverse, the renderer before the app it shows.
  win32::MessageWindow loop;
  win32::WinFolders folders;
  win32::WinDesktop desktop{loop, folders};
  fake::FakePlatform fake;
  Kestrix app{fake.platform};
  Renderer renderer{app};
  HWND lock = nullptr;

  void SetUp() override {
    // Has to come before start(), which puts the lockout up at once and needs the area to cover. A
    // failed assertion in SetUp keeps the test's body from running.
    fake.desktop.area = desktop.desktopArea();
    app.start({.lockoutScreen = true});
    ASSERT_TRUE(app.frmLockout.visible());
    lock = renderer.windowHandle("frmLockout");
    ASSERT_NE(lock, nullptr);
  }

  const ScreenLock& held() const { return renderer.screenLock(); }

  // The lock is back above `other` with the keyboard.
  bool lockBackAbove(HWND other) {
    // Being above isn't enough: a top-most window can cover another one while the keyboard still
    // belongs to that other one.
    return ::IsWindowVisible(lock) && standsAbove(lock, other) && ::GetForegroundWindow() == lock;
  }

  // The click is sent, not posted, so the login is already visible when the call returns.
  void openLogin() {
    ::SendMessageW(renderer.controlHandle(app.frmLockout.FlatBttnAdmin2), BM_CLICK, 0, 0);
    ASSERT_TRUE(app.frmLogin.visible());
  }

  // The characters go straight to the box as messages. They need no focus and don't pass the
  // keyboard hook, unlike the keys from press().
  void type(const Control& box, const std::wstring& text) {
    for (wchar_t c : text) ::SendMessageW(renderer.controlHandle(box), WM_CHAR, c, 1);
  }
};

TEST_F(LockedScreen, IsATopMostPopupOverTheVirtualScreenWithoutATaskbarButton) {
  EXPECT_TRUE(::IsWindowVisible(lock));
  const LONG_PTR style = ::GetWindowLongPtrW(lock, GWL_STYLE);
  const LONG_PTR ex = ::GetWindowLongPtrW(lock, GWL_EXSTYLE);
  EXPECT_NE(style & WS_POPUP, 0);
  // WS_CAPTION is made of two bits, the border and the dialog frame, and neither may be set.
  EXPECT_EQ(style & WS_CAPTION, 0);
  EXPECT_NE(ex & WS_EX_TOPMOST, 0);
  EXPECT_NE(ex & WS_EX_TOOLWINDOW, 0) << "a tool window has no taskbar button";
  EXPECT_EQ(ex & WS_EX_APPWINDOW, 0);
  // Compared with the system's own metrics instead of the fake's area, so the conversion to pixels
  // is tested as well.
  const RECT screen = virtualScreen();
  const RECT r = rectOf(lock);
  EXPECT_TRUE(sameRect(r, screen)) << r.left << "," << r.top << " " << r.right << "x" << r.bottom;
  // The same three states must all be false after a correct login.
  EXPECT_TRUE(held().engaged());
  EXPECT_TRUE(held().holdsKeyboard());
  EXPECT_TRUE(held().watchesDesktop());
}

TEST_F(LockedScreen, FollowsTheMonitorsAndRefusesToBeMovedHiddenOrPutDown) {
  // A second monitor left of the primary one: the desktop area grows and the
  // lockout covers it all.
  platform::DesktopArea wider = *fake.desktop.area;
  // Moving the left edge and widening by the same amount keeps the right edge in place. The area
  // counts 15 units to a pixel, so 6000 is 400 pixels: a screen from 0 to 1920 becomes -400 to
  // 1920.
  wider.whole.left -= 6000;
  wider.whole.width += 6000;
  fake.desktop.area = wider;
  ASSERT_TRUE(fake.desktop.screensChanged);
  fake.desktop.screensChanged();
  const RECT cover = ScreenLock::screenRect(
      {wider.whole.left, wider.whole.top, wider.whole.width, wider.whole.height});
  EXPECT_TRUE(sameRect(rectOf(lock), cover));
  // Checked against the metrics too, because `cover` comes from ScreenLock's own conversion and
  // could not reveal a mistake in it.
  EXPECT_EQ(rectOf(lock).left, ::GetSystemMetrics(SM_XVIRTUALSCREEN) - 6000 / 15);
  EXPECT_EQ(rectOf(lock).right - rectOf(lock).left,
            ::GetSystemMetrics(SM_CXVIRTUALSCREEN) + 6000 / 15);

  // What another program might try on it.
  ::MoveWindow(lock, 100, 100, 200, 200, TRUE);
  // This check and those below don't wait: each attempt must already be refused or undone when the
  // call returns.
  EXPECT_TRUE(sameRect(rectOf(lock), cover)) << "moved";
  ::SetWindowPos(lock, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // HWND_BOTTOM would normally also take the top-most style away from a window.
  EXPECT_NE(::GetWindowLongPtrW(lock, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "put down";
  ::SetWindowPos(lock, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_NE(::GetWindowLongPtrW(lock, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "no longer top-most";
  ::ShowWindow(lock, SW_HIDE);
  EXPECT_TRUE(::IsWindowVisible(lock)) << "hidden";
  ::SendMessageW(lock, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(::IsIconic(lock)) << "minimised";
  EXPECT_TRUE(app.frmLockout.visible());
}

TEST_F(LockedScreen, ComesBackAboveAnotherThreadsWindowThatTakesTheFront) {
  // The lock must hold the foreground first, or the check below would not show that it came back.
  ASSERT_TRUE(waitFor([&] { return ::GetForegroundWindow() == lock; }))
      << describe(::GetForegroundWindow());
  OtherThreadsWindow other;
  EXPECT_TRUE(waitFor([&] { return lockBackAbove(other.handle()); }))
      << "above: " << standsAbove(lock, other.handle())
      << " foreground is the lock: " << (::GetForegroundWindow() == lock);
}

TEST_F(LockedScreen, ComesBackAboveAnotherProgramsTopMostWindow) {
  ReadyEvent ready;
  // The helper gets the event's name so that it can report when it is ready. The string isn't
  // const because CreateProcessW may write into the command line.
  std::wstring line = L"\"" + testProgram() + L"\" topmost " + ready.name();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
  ASSERT_TRUE(ready.wait());
  // The window belongs to another process, so it is looked up by its class and title.
  HWND other = ::FindWindowW(L"KestrixTestProgram", L"test program");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(waitFor([&] { return lockBackAbove(other); }))
      << "above: " << standsAbove(lock, other)
      << " foreground is the lock: " << (::GetForegroundWindow() == lock);
  ::PostMessageW(other, WM_CLOSE, 0, 0);
  ::WaitForSingleObject(process.hProcess, 30000);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

// Keys as a keyboard gives them, through the desktop's input.
void press(std::initializer_list<WORD> keys) {
  // Presses go in the given order and releases in reverse, as fingers do it: {Alt, Tab} becomes
  // Alt down, Tab down, Tab up, Alt up. A single SendInput call keeps other input from getting in
  // between.
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto key = keys.end(); key != keys.begin();) {
    // Stepped back before it is read, since end() is not an element.
    --key;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST_F(LockedScreen, TheKeyboardHookKeepsTheTaskSwitchingKeys) {
  // Alt+F4 is swallowed only while the keyboard is at the lock.
  ASSERT_TRUE(waitFor([&] { return ::GetForegroundWindow() == lock; }));
  press({VK_MENU, VK_TAB});
  press({VK_LWIN});
  press({VK_MENU, VK_F4});
  press({'K'});
  // Alt, Tab, the Windows key, Alt, F4 and K pressed.
  ASSERT_TRUE(waitFor([&] { return held().keyPressesSeen() >= 6; }))
      << "presses seen: " << held().keyPressesSeen();
  // Compared only after all six presses were seen, as input arrives with a delay. Alt, pressed
  // twice, and K were seen but must pass, which leaves three, in the order pressed.
  EXPECT_EQ(held().swallowedKeys(), (std::vector<DWORD>{VK_TAB, VK_LWIN, VK_F4}));
  EXPECT_TRUE(app.frmLockout.visible());
  EXPECT_TRUE(::IsWindowVisible(lock));
}

TEST_F(LockedScreen, TheLoginStandsAboveWithTheKeyboardAndACorrectLoginReleasesEverything) {
  openLogin();
  HWND login = renderer.windowHandle("frmLogin");
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(waitFor([&] {
    return ::IsWindowVisible(login) && standsAbove(login, lock) && ::GetForegroundWindow() == login;
  })) << "the login is not above the lockout with the keyboard: foreground "
      << describe(::GetForegroundWindow()) << (::GetForegroundWindow() == lock ? " (the lock)" : "")
      << zOrder();
  // An ordinary window would stay below the top-most lock.
  EXPECT_NE(::GetWindowLongPtrW(login, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(waitFor([&] {
    return ::GetFocus() == renderer.controlHandle(app.frmLogin.txtUsername);
  })) << "typing goes to "
      << describe(::GetFocus());

  // Another window coming to the front puts the lock back above it, and the
  // login back above the lock with the keyboard.
  {
    // The block ends this window's life before the click on the background is tried.
    OtherThreadsWindow other;
    // From the top the order has to be login, lock, other window.
    EXPECT_TRUE(waitFor([&] {
      return standsAbove(lock, other.handle()) && standsAbove(login, lock) &&
             ::GetForegroundWindow() == login;
    }));
  }
  // A click on the lockout's background leaves the login above it with the keyboard.
  ::SetForegroundWindow(lock);
  ::SetWindowPos(lock, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(waitFor([&] { return standsAbove(login, lock) && ::GetForegroundWindow() == login; }))
      << zOrder();

  type(app.frmLogin.txtUsername, L"wicket");
  type(app.frmLogin.txtPassword, L"tundra");
  ::SendMessageW(renderer.controlHandle(app.frmLogin.FlatBttnEnter), BM_CLICK, 0, 0);

  // No waiting here: the click was sent, so the lock must have let go before the call returned.
  EXPECT_FALSE(app.frmLockout.visible());
  EXPECT_FALSE(::IsWindowVisible(lock));
  EXPECT_FALSE(held().engaged());
  EXPECT_FALSE(held().holdsKeyboard());
  EXPECT_FALSE(held().watchesDesktop());
  // Nothing holds the desktop any more: another window may stay in front.
  OtherThreadsWindow other;
  // Lets messages still queued run first, so that a late attempt to bring the lock back would show
  // in the checks below.
  win32::MessageWindow::processEvents();
  EXPECT_FALSE(::IsWindowVisible(lock));
  // The lock is hidden but still exists, so it keeps a place in the stacking order to compare
  // with.
  EXPECT_TRUE(standsAbove(other.handle(), lock));
}

TEST(LockoutStart, OnlyTheFixedArgumentStartsOnTheLockout) {
  struct Case {
    const wchar_t* commandLine;
    bool onLockout;
  };
  // The argument must match exactly, case included, and stand after the program's name. Quotes
  // around it don't count. The last row would fail with a plain text search, as the words are part
  // of the path.
  const Case cases[] = {
      {L"kestrix.exe", false},
      {L"", false},
      {L"kestrix.exe --lockout-screen", true},
      {L"\"C:\\Program Files\\Kestrix\\kestrix.exe\" --lockout-screen", true},
      {L"kestrix.exe \"--lockout-screen\"", true},
      {L"kestrix.exe --lockout-screen=no", false},
      {L"kestrix.exe --LOCKOUT-SCREEN", false},
      {L"--lockout-screen", false},  // the program's own name
      {L"\"C:\\dir --lockout-screen\\kestrix.exe\"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::startsOnLockoutScreen(c.commandLine), c.onLockout)
        << win32::utf8(c.commandLine);
  }
}

TEST(LockoutStart, ANewInstanceStartsOnTheLockoutFromAPathWithSpaces) {
  const std::wstring executable = L"C:\\Program Files (x86)\\Kestrix Timer\\kestrix.exe";
  const std::wstring line = win32::lockoutCommandLine(executable);
  // The line is read back first by the program's own check, then by the shell's parser, so that
  // the two can't merely agree on the same mistake.
  EXPECT_TRUE(win32::startsOnLockoutScreen(line.c_str()));
  int count = 0;
  // The array and its strings are one block, released by a single LocalFree, so the arguments are
  // compared before that.
  wchar_t** arguments = ::CommandLineToArgvW(line.c_str(), &count);
  ASSERT_NE(arguments, nullptr);
  // Without quotes the blanks in the path would split it, giving five arguments instead of two.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::wstring(arguments[0]), executable);
  ::LocalFree(arguments);
}

}  // namespace
}  // namespace kestrix::win32gui
