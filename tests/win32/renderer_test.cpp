// The native renderer driven through its real controls, on the fake
// platform: what a person does reaches the window models, and the controls
// show the models' values.
#include "gui/win32/renderer.h"

#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "app/kestrix.h"
#include "app/languages.h"
#include "gui/win32/pictures.h"
#include "platform/fake/fake_platform.h"
#include "platform/win32/message_window.h"
#include "platform/win32/text.h"
#include "platform/win32/translations.h"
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

// Tab, as the message loop hands it to the dialog navigation, goes from
// one box of the login to the next and on to its buttons.
TEST_F(NativeRenderer, TabGoesThroughTheLoginInLayoutOrder) {
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  HWND login = renderer.windowHandle("frmLogin");
  HWND user = handle(app.frmLogin.txtUsername);
  const HWND expected[] = {handle(app.frmLogin.txtPassword), handle(app.frmLogin.FlatBttnEnter),
                           handle(app.frmLogin.FlatBttnClose), user};
  ::SetFocus(user);
  for (HWND next : expected) {
    MSG tab{::GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(::IsDialogMessageW(login, &tab));
    EXPECT_EQ(::GetFocus(), next);
  }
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
  // each was made; pictures and backgrounds lie below the rest (a flat
  // button over a picture stays clickable), the later above the earlier.
  std::map<HWND, std::size_t> order;
  std::map<HWND, bool> background;
  const auto& controls = app.frmKestrix.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlKind kind = controls[i]->kind();
    if (HWND made = renderer.controlHandle(*controls[i])) {
      order[made] = i;
      background[made] =
          kind == ControlKind::Gradient || kind == ControlKind::Frame || kind == ControlKind::Image;
    }
  }
  std::vector<std::size_t> stacked;
  std::vector<std::size_t> backgrounds;
  for (HWND child = ::GetWindow(main, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    const auto found = order.find(child);
    if (found == order.end()) continue;
    if (background[child]) {
      backgrounds.push_back(found->second);
    } else {
      EXPECT_TRUE(backgrounds.empty()) << "a control below a picture or background";
      stacked.push_back(found->second);
    }
  }
  EXPECT_GT(stacked.size(), 5u);
  EXPECT_TRUE(std::is_sorted(stacked.begin(), stacked.end()));
  EXPECT_FALSE(backgrounds.empty()) << "the logo";
  EXPECT_TRUE(std::is_sorted(backgrounds.rbegin(), backgrounds.rend()));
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

// What a window paints of its client area, asked with WM_PRINTCLIENT into a
// 32-bit DIB: 0x00RRGGBB pixels, top row first.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  COLORREF at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  int count(const std::function<bool(COLORREF)>& wanted) const {
    int n = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) n += wanted(at(x, y)) ? 1 : 0;
    }
    return n;
  }
};

Capture capture(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  Capture out;
  out.width = client.right;
  out.height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), out.width, -out.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = ::CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ::GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  out.pixels.assign(first, first + static_cast<std::size_t>(out.width) * out.height);
  for (auto& p : out.pixels) p &= 0xFFFFFF;
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  return out;
}

bool alike(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST_F(NativeRenderer, TheAboutBoxsPicturesArePaintedOverTheGradientBehindThem) {
  FrmAbout& about = app.frmAbout;
  about.showBox();
  // Red at the top, blue at the bottom (the core's colours keep red low).
  about.ARGradient1.setColors(0x0000C8, 0xC80000);
  const struct {
    const Image* image;
    COLORREF tileTop;
  } arts[] = {{&about.imgArt1, RGB(214, 226, 250)}, {&about.imgArt3, RGB(255, 248, 220)}};
  for (const auto& art : arts) {
    const Capture shot = capture(handle(*art.image));
    ASSERT_GT(shot.width, 8) << art.image->name();
    // The tile's light top, just inside its edge, in the middle.
    EXPECT_TRUE(alike(shot.at(shot.width / 2, 3), art.tileTop, 24))
        << art.image->name() << std::hex << " 0x" << shot.at(shot.width / 2, 3);
    // Much more than a frame: most of the box is the picture.
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_GT(shot.count([face](COLORREF c) { return !alike(c, face, 8); }),
              shot.width * shot.height / 2)
        << art.image->name();
    // The rounded corner shows the gradient beneath (no green in it).
    const COLORREF corner = shot.at(0, 0);
    EXPECT_LT(GetGValue(corner), 40) << art.image->name() << std::hex << " 0x" << corner;
    EXPECT_GT(GetRValue(corner) + GetBValue(corner), 150) << art.image->name();
  }
}

TEST_F(NativeRenderer, TheMainWindowsLogoShowsTheNameAndTheMark) {
  const Capture shot = capture(handle(app.frmKestrix.imgLogo));
  ASSERT_GT(shot.width, 20);
  const int navy = shot.count([](COLORREF c) { return alike(c, RGB(20, 45, 110), 40); });
  const int rust = shot.count([](COLORREF c) { return alike(c, RGB(181, 86, 42), 40); });
  EXPECT_GT(navy, 30) << "the clock's ring and the name";
  EXPECT_GT(rust, 20) << "the kestrel and the rule under the name";
}

TEST_F(NativeRenderer, WindowsCarryTheProgramsOwnIcon) {
  HWND main = renderer.windowHandle("frmKestrix");
  const auto stock = ::LoadIconW(nullptr, IDI_APPLICATION);
  for (const int which : {GCLP_HICON, GCLP_HICONSM}) {
    const auto icon = reinterpret_cast<HICON>(::GetClassLongPtrW(main, which));
    ASSERT_NE(icon, nullptr) << which;
    EXPECT_NE(icon, stock) << which;
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info)) << which;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    const int size = ::GetSystemMetrics(which == GCLP_HICON ? SM_CXICON : SM_CXSMICON);
    EXPECT_EQ(bitmap.bmWidth, size) << which;
    EXPECT_EQ(bitmap.bmHeight, size) << which;
    BITMAPINFO wanted{};
    wanted.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    HDC screen = ::GetDC(nullptr);
    ASSERT_EQ(::GetDIBits(screen, info.hbmColor, 0, size, pixels.data(), &wanted, DIB_RGB_COLORS),
              size);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    // The tile's blue over much of it, opaque; the rounded corner clear.
    int blue = 0;
    for (const std::uint32_t p : pixels) {
      const int a = static_cast<int>(p >> 24);
      const int r = static_cast<int>((p >> 16) & 0xFF);
      const int b = static_cast<int>(p & 0xFF);
      blue += a > 200 && b > r + 60 ? 1 : 0;
    }
    EXPECT_GT(blue, size * size / 5) << which;
    EXPECT_EQ(pixels.front() >> 24, 0u) << which;
  }
}

TEST(ProgramIcon, IsMadeAtAnySizeWithItsCornersClear) {
  for (const int size : {16, 48, 256}) {
    const std::vector<std::uint32_t> pixels =
        renderPicture([](int w, int h) { return view::programIcon(std::min(w, h)); }, size, size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size);
    EXPECT_EQ(pixels.front() >> 24, 0u) << size;
    // Low left in the face, clear of hands, ticks and wedge: white and opaque.
    const std::uint32_t middle =
        pixels[static_cast<std::size_t>(size * 44 / 64) * size + size * 24 / 64];
    EXPECT_GT(middle >> 24, 240u) << size << std::hex << " 0x" << middle;
    EXPECT_GT(middle & 0xFF, 230u) << size << std::hex << " 0x" << middle;
    HICON icon = makeProgramIcon(size);
    EXPECT_NE(icon, nullptr) << size;
    ::DestroyIcon(icon);
  }
  const std::vector<std::uint32_t> nothing =
      renderPicture([](int w, int h) { return view::picture("nothing", w, h); }, 8, 8);
  EXPECT_EQ(nothing, std::vector<std::uint32_t>(64, 0u)) << "an unknown picture is clear";
}

// The windows in the language in force, wired as the program wires it: the
// core tells of a change, the platform's language follows, the renderer
// draws every window again.
class NativeRendererLanguages : public NativeRenderer {
 protected:
  void SetUp() override {
    win32::setLanguage("en");
    app.languageChanged.connect([this] { win32::setLanguage(app.language()); });
    NativeRenderer::SetUp();
    // The site's language: English, whatever the desktop's is.
    app.frmKestrix.txtSiteLanguage.setText("en");
  }
  void TearDown() override { win32::setLanguage("en"); }

  void press(const Control& control) { ::SendMessageW(handle(control), BM_CLICK, 0, 0); }
  FlatButton& picker(std::string_view code) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      if (kLanguages[i].code == code) return app.frmKestrix.FlatBttnLanguage[i];
    }
    ADD_FAILURE() << code;
    return app.frmKestrix.FlatBttnLanguage[0];
  }
  // What translations/kestrix_<code>.ts says for `english`.
  static std::wstring translation(const std::string& code, const std::string& english) {
    const auto found = win32::lookUpTranslation(code, english);
    EXPECT_TRUE(found.has_value()) << code << ": " << english;
    return win32::wide(found.value_or(english));
  }
  // A control's place in its parent's client area, as drawn.
  static RECT placeInParent(HWND control) {
    RECT r{};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  static int parentWidth(HWND control) {
    RECT client{};
    ::GetClientRect(::GetParent(control), &client);
    return client.right;
  }
};

TEST_F(NativeRendererLanguages, ThePickerNamesEachLanguageInItselfAndAPressChangesEveryText) {
  const wchar_t* const names[] = {L"English",
                                  L"Deutsch",
                                  L"Fran\u00e7ais",
                                  L"Espa\u00f1ol",
                                  L"\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
                                  L"\u7b80\u4f53\u4e2d\u6587"};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    HWND button = handle(app.frmKestrix.FlatBttnLanguage[i]);
    EXPECT_TRUE(::IsWindowVisible(button)) << kLanguages[i].code;
    EXPECT_EQ(textOf(button), names[i]) << kLanguages[i].code;
  }
  HWND start = handle(app.frmKestrix.FlatBttnStart);
  HWND remaining = handle(app.frmKestrix.txtTimeRemaining[1]);
  ASSERT_EQ(textOf(start), L"start");
  ASSERT_EQ(textOf(remaining), L"There are 15 minutes remaining!");
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  HWND login = renderer.windowHandle("frmLogin");
  HWND user = handle(app.frmLogin.txtUsername);
  for (wchar_t c : std::wstring(L"close")) ::SendMessageW(user, WM_CHAR, c, 1);

  for (const char* code : {"de", "fr", "es", "ar", "zh_CN"}) {
    press(picker(code));
    EXPECT_EQ(app.language(), code);
    EXPECT_EQ(textOf(start), translation(code, "start")) << code;
    EXPECT_EQ(accessibleName(start), translation(code, "start")) << code;
    // A read-only box is the program's text; what a person typed stays as typed.
    EXPECT_EQ(textOf(remaining), translation(code, "There are 15 minutes remaining!")) << code;
    EXPECT_EQ(textOf(user), L"close") << code;
    EXPECT_EQ(app.frmLogin.txtUsername.text(), "close") << code;
    EXPECT_EQ(textOf(login), translation(code, "Admin Login")) << code;
    EXPECT_EQ(textOf(handle(app.frmLogin.FlatBttnClose)), translation(code, "close")) << code;
    // Every caption of the main window that has a translation shows it.
    for (Control* control : app.frmKestrix.controls()) {
      if (control->kind() != ControlKind::FlatButton && control->kind() != ControlKind::Label)
        continue;
      const auto whole = win32::lookUpTranslation(code, control->caption());
      if (!whole) continue;
      EXPECT_EQ(textOf(handle(*control)), win32::wide(*whole)) << code << " " << control->name();
    }
    // The picker's names stay each in its own language.
    EXPECT_EQ(textOf(handle(picker("de"))), L"Deutsch") << code;
  }

  // The next patron: the site's language again.
  app.resetPatronLanguage();
  EXPECT_EQ(textOf(start), L"start");
  EXPECT_EQ(textOf(remaining), L"There are 15 minutes remaining!");
  EXPECT_EQ(textOf(login), L"Admin Login");
  EXPECT_EQ(accessibleName(start), L"start");
}

TEST_F(NativeRendererLanguages, DeutschForOnePatronThenEnglishForTheNext) {
  HWND start = handle(app.frmKestrix.FlatBttnStart);
  press(picker("de"));
  EXPECT_EQ(textOf(start), L"starten");
  EXPECT_EQ(textOf(handle(app.frmKestrix.txtTimeRemaining[1])), L"Noch 15 Minuten Zeit!");
  press(picker("en"));
  EXPECT_EQ(textOf(start), L"start");
  press(picker("de"));
  app.resetPatronLanguage();
  EXPECT_EQ(app.language(), "en");
  EXPECT_EQ(textOf(start), L"start");
}

TEST_F(NativeRendererLanguages, ArabicMirrorsTheWindowsAndTheCoresPlacesStay) {
  // A button on the window, a box on a panel, an option button.
  const Control* controls[] = {&app.frmKestrix.FlatBttnStart, &app.frmKestrix.txtTimeRemaining[1],
                               &app.frmKestrix.optTimer[1], &app.frmKestrix.FlatBttnLanguage[0]};
  std::vector<Rect> places;
  for (const Control* control : controls) places.push_back(control->geometry());
  press(picker("ar"));
  ASSERT_EQ(app.language(), "ar");
  for (const Control* control : controls) {
    HWND h = handle(*control);
    const view::PixelRect g = view::toPixels(control->geometry());
    const RECT r = placeInParent(h);
    EXPECT_EQ(r.left, parentWidth(h) - g.left - g.width) << control->name();
    EXPECT_EQ(r.right - r.left, g.width) << control->name();
    EXPECT_EQ(r.top, g.top) << control->name();
    EXPECT_NE(::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_RTLREADING, 0) << control->name();
  }
  EXPECT_NE(::GetWindowLongPtrW(handle(app.frmKestrix.optTimer[1]), GWL_STYLE) & BS_LEFTTEXT, 0)
      << "the option's circle on the right";
  // A window built while Arabic is in force is mirrored from the start.
  ::SendMessageW(handle(app.frmKestrix.FlatBttnAdmin), BM_CLICK, 0, 0);
  HWND enter = handle(app.frmLogin.FlatBttnEnter);
  const view::PixelRect e = view::toPixels(app.frmLogin.FlatBttnEnter.geometry());
  EXPECT_EQ(placeInParent(enter).left, parentWidth(enter) - e.left - e.width);

  press(picker("en"));
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    HWND h = handle(*controls[i]);
    EXPECT_EQ(controls[i]->geometry(), places[i]) << "the core's place is its own";
    EXPECT_EQ(placeInParent(h).left, view::toPixels(controls[i]->geometry()).left)
        << controls[i]->name();
    EXPECT_EQ(::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_RTLREADING, 0) << controls[i]->name();
  }
  EXPECT_EQ(::GetWindowLongPtrW(handle(app.frmKestrix.optTimer[1]), GWL_STYLE) & BS_LEFTTEXT, 0);
  EXPECT_EQ(placeInParent(enter).left, e.left);
}

}  // namespace
}  // namespace kestrix::win32gui
