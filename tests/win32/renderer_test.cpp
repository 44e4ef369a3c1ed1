// The native renderer driven through its real controls, on the fake
// platform: what a person does reaches the window models, and the controls
// show the models' values.
#include "gui/win32/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include "app/kestrix.h"
#include "platform/fake/fake_platform.h"
#include "platform/win32/text.h"
#include "view/units.h"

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
  EXPECT_EQ(r.right - r.left, view::toPixels(app.frmKestrix.width()));
  EXPECT_EQ(r.bottom - r.top, view::toPixels(app.frmKestrix.height()));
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

TEST_F(NativeRenderer, ADesktopMinimiseReachesTheModel) {
  HWND main = renderer.windowHandle("frmKestrix");
  ::ShowWindow(main, SW_MINIMIZE);
  EXPECT_EQ(app.frmKestrix.windowState(), WindowState::Minimized);
  EXPECT_EQ(::IsWindowVisible(main) != 0, app.frmKestrix.visible());
}

int descendants(HWND window) {
  int count = 0;
  ::EnumChildWindows(
      window,
      [](HWND, LPARAM counted) {
        ++*reinterpret_cast<int*>(counted);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// What cannot be seen costs nothing: the administrator area gets its native
// windows when admin mode shows it, and they stand in layout (Tab) order.
TEST_F(NativeRenderer, ControlsGetTheirWindowsWhenTheyComeIntoView) {
  HWND main = renderer.windowHandle("frmKestrix");
  const int inUserMode = descendants(main);
  app.frmKestrix.setMode(Mode::Admin);
  const int inAdminMode = descendants(main);
  EXPECT_GT(inAdminMode, inUserMode);
  HWND logs = handle(app.frmKestrix.FlatBttnLogs);
  EXPECT_TRUE(::IsWindowVisible(logs));
  EXPECT_EQ(descendants(main), inAdminMode) << "asking for a shown control makes nothing new";
  // The native windows stand in layout order (the Tab order), however late
  // each was made; backgrounds lie below the rest.
  std::map<HWND, std::size_t> order;
  const auto& controls = app.frmKestrix.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlKind kind = controls[i]->kind();
    if (kind == ControlKind::Gradient || kind == ControlKind::Frame) continue;
    if (HWND made = renderer.controlHandle(*controls[i])) order[made] = i;
  }
  std::vector<std::size_t> stacked;
  for (HWND child = ::GetWindow(main, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    const auto found = order.find(child);
    if (found != order.end()) stacked.push_back(found->second);
  }
  EXPECT_GT(stacked.size(), 5u);
  EXPECT_TRUE(std::is_sorted(stacked.begin(), stacked.end()));
}

// The limit stops typing, never the text the system set.
TEST_F(NativeRenderer, TypingIsHeldToTheLimit) {
  app.frmKestrix.setMode(Mode::Admin);
  TextBox& hours = app.frmKestrix.txtHours[1];
  HWND box = handle(hours);
  ::SetFocus(box);
  ::SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  for (wchar_t c : std::wstring(L"123")) ::SendMessageW(box, WM_CHAR, c, 1);
  EXPECT_EQ(hours.text(), "12");
  EXPECT_EQ(textOf(box), L"12");
  hours.setText("12345");  // longer than the limit: the system may
  EXPECT_EQ(textOf(box), L"12345");
  ::SendMessageW(box, EM_SETSEL, 5, 5);
  ::SendMessageW(box, WM_CHAR, L'6', 1);
  EXPECT_EQ(hours.text(), "12345");
  ::SendMessageW(box, WM_CHAR, VK_BACK, 1);
  EXPECT_EQ(hours.text(), "1234");
}

}  // namespace
}  // namespace kestrix::win32gui
