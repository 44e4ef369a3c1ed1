// The native renderer driven through its real controls, on the fake
// platform: what a person does reaches the window models, and the controls
// show the models' values.
#include "gui/win32/renderer.h"

#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include "app/kestrix.h"
#include "platform/fake/fake_platform.h"
#include "platform/win32/message_window.h"
#include "platform/win32/text.h"

namespace kestrix::win32gui {
namespace {

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

class NativeRenderer : public ::testing::Test {
 protected:
  fake::FakePlatform fake;
  Kestrix app{fake.platform};
  Renderer renderer{app};

  void SetUp() override { app.start(); }
  HWND handle(const Control& control) {
    HWND found = renderer.controlHandle(control);
    EXPECT_NE(found, nullptr) << control.name();
    return found;
  }
};

TEST_F(NativeRenderer, ShowsTheMainWindowWithItsButtons) {
  HWND main = renderer.windowHandle("frmKestrix");
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(::IsWindowVisible(main));
  EXPECT_EQ(win32::utf8(textOf(main)), app.frmKestrix.caption());
  RECT r{};
  ::GetWindowRect(main, &r);
  EXPECT_EQ(r.right - r.left, toPixels(app.frmKestrix.width()));
  EXPECT_EQ(r.bottom - r.top, toPixels(app.frmKestrix.height()));
  HWND start = handle(app.frmKestrix.FlatBttnStart);
  EXPECT_EQ(textOf(start), L"start");
  EXPECT_TRUE(::IsWindowVisible(start));
  // A control the model hides is hidden.
  EXPECT_EQ(::IsWindowVisible(handle(app.frmKestrix.FlatBttnLogs)) != 0,
            app.frmKestrix.FlatBttnLogs.visible());
}

TEST_F(NativeRenderer, AClickOnAdminShowsTheLogin) {
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  EXPECT_TRUE(app.frmLogin.visible());
  HWND login = renderer.windowHandle("frmLogin");
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(::IsWindowVisible(login));
}

TEST_F(NativeRenderer, TypingReachesTheModelAndTheModelsTextIsShown) {
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  HWND user = handle(app.frmLogin.txtUsername);
  for (wchar_t c : std::wstring(L"k\u00e9eper")) ::SendMessageW(user, WM_CHAR, c, 1);
  EXPECT_EQ(textOf(user), L"k\u00e9eper");
  EXPECT_EQ(app.frmLogin.txtUsername.text(), "k\u00e9eper");
  app.frmLogin.txtUsername.setText("from the model");
  EXPECT_EQ(textOf(user), L"from the model");
}

// What a screen reader asks a control for its name (MSAA, which UI
// Automation bridges).
std::wstring accessibleName(HWND window) {
  IAccessible* accessible = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
    return L"(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring result = L"(no name)";
  if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) result = name;
  ::SysFreeString(name);
  accessible->Release();
  return result;
}

TEST_F(NativeRenderer, ControlsCarryTheirAccessibleNames) {
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  EXPECT_EQ(accessibleName(handle(app.frmLogin.txtUsername)), L"username");
  EXPECT_EQ(accessibleName(handle(app.frmKestrix.FlatBttnStart)), L"start");
}

TEST_F(NativeRenderer, TheModelDecidesWhetherTheMainWindowCloses) {
  HWND main = renderer.windowHandle("frmKestrix");
  ::SendMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(::IsWindow(main));
  EXPECT_EQ(::IsWindowVisible(main) != 0, app.frmKestrix.visible());
  EXPECT_TRUE(app.frmKestrix.visible()) << "closing the timer is refused in user mode";
}

// The close box, Alt+F4 and the system menu come as WM_SYSCOMMAND SC_CLOSE
// and are the window's own close command; a WM_CLOSE sent straight (the task
// manager's "End task") is a close from outside.
TEST_F(NativeRenderer, AnOutsideCloseIsToldFromTheWindowsOwnCloseCommand) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM w;
    LPARAM l;
    bool outside;
  };
  const Case cases[] = {
      {"close box or system menu", WM_SYSCOMMAND, SC_CLOSE, 0, false},
      {"close from the keyboard's system menu", WM_SYSCOMMAND, SC_CLOSE | 0x3, 0, false},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, 1 << 29, false},
      {"End task", WM_CLOSE, 0, 0, true},
  };
  HWND main = renderer.windowHandle("frmKestrix");
  int commands = 0;
  int outside = 0;
  const auto command = app.frmKestrix.onCloseCommand;
  app.frmKestrix.onCloseCommand = [&] {
    ++commands;
    return command();
  };
  // As the program wires it.
  renderer.onOutsideClose([&] {
    ++outside;
    app.frmKestrix.queryUnload(CloseReason::TaskManager);
  });
  for (const Case& c : cases) {
    commands = 0;
    outside = 0;
    fake.session.exits = 0;
    ::SendMessageW(main, c.message, c.w, c.l);
    win32::MessageWindow::processEvents();  // what the window posted itself
    EXPECT_EQ(outside, c.outside ? 1 : 0) << c.name;
    EXPECT_EQ(commands, c.outside ? 0 : 1) << c.name;
    // Ended from outside the program ends; its own close command is refused in user mode.
    EXPECT_EQ(fake.session.exits, c.outside ? 1 : 0) << c.name;
    EXPECT_TRUE(app.frmKestrix.visible()) << c.name;
    EXPECT_TRUE(::IsWindow(main)) << c.name;
  }
}

TEST_F(NativeRenderer, AnOutsideCloseWithNtSecurityStartsANewInstance) {
  app.frmKestrix.chkNT.setChecked(true);
  renderer.onOutsideClose([&] { app.frmKestrix.queryUnload(CloseReason::TaskManager); });
  ::SendMessageW(renderer.windowHandle("frmKestrix"), WM_CLOSE, 0, 0);
  EXPECT_EQ(fake.session.newInstances, 1);
  EXPECT_EQ(fake.session.exits, 1);
}

TEST_F(NativeRenderer, ADesktopMinimiseReachesTheModel) {
  HWND main = renderer.windowHandle("frmKestrix");
  ::ShowWindow(main, SW_MINIMIZE);
  EXPECT_EQ(app.frmKestrix.windowState(), WindowState::Minimized);
  EXPECT_EQ(::IsWindowVisible(main) != 0, app.frmKestrix.visible());
}

}  // namespace
}  // namespace kestrix::win32gui
