#include "gui/win32/renderer.h"

// clang-format off
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <functional>
#include <vector>

#include "app/kestrix.h"
#include "gui/win32/pictures.h"
#include "gui/win32/screen_lock.h"
#include "model/controls.h"
#include "model/window.h"
#include "platform/win32/text.h"
#include "platform/win32/translations.h"
#include "view/windows.h"

namespace kestrix::win32gui {

using view::toPixels;
using win32::utf8;
using win32::wide;

namespace {

constexpr const wchar_t* kFormClass = L"KestrixForm";
constexpr const wchar_t* kPanelClass = L"KestrixPanel";
constexpr const wchar_t* kGradientClass = L"KestrixGradient";
constexpr const wchar_t* kPictureClass = L"KestrixPicture";

void placeWindow(HWND handle, const view::PixelRect& r, UINT flags) {
  ::SetWindowPos(handle, nullptr, r.left, r.top, r.width, r.height,
                 flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Texts a person reads leave the core in English and are shown translated.
std::wstring displayText(const std::string& text) {
  return wide(win32::translatedText(text));
}

std::uint32_t withFlag(std::uint32_t bits, std::uint32_t flag, bool on) {
  return on ? (bits | flag) : (bits & ~flag);
}

// The scripts whose letters the Latin faces lack: their texts are drawn in
// a face that has them (GDI links fonts only for a few faces of its own).
enum class Script { Latin, Arabic, Chinese };

Script scriptOf(const std::wstring& text) {
  for (const wchar_t c : text) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
      return Script::Arabic;
    }
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF)) {
      return Script::Chinese;
    }
  }
  return Script::Latin;
}

// Windows' own faces first, then those a Linux system (and wine) has.
const std::vector<std::string>& familiesFor(Script script, bool fixedPitch) {
  // Faces with the Latin letters too: an Arabic text may name a program.
  static const std::vector<std::string> arabic{"Segoe UI", "DejaVu Sans", "Tahoma",
                                               "Noto Sans Arabic", "Arial"};
  static const std::vector<std::string> chinese{"Microsoft YaHei", "SimSun", "Noto Sans CJK SC",
                                                "WenQuanYi Micro Hei", "Droid Sans Fallback"};
  switch (script) {
    case Script::Arabic:
      return arabic;
    case Script::Chinese:
      return chinese;
    case Script::Latin:
      break;
  }
  return fixedPitch ? view::fixedPitchFamilies() : view::sansFamilies();
}

int clientWidth(HWND handle) {
  RECT client{};
  ::GetClientRect(handle, &client);
  return client.right - client.left;
}

COLORREF colour(std::uint32_t rgb) {
  // The core's colours are RGB values in BGR byte order, as COLORREF is.
  return static_cast<COLORREF>(rgb & 0xFFFFFF);
}

}  // namespace

struct Renderer::Impl {
  // One core window and its native windows.
  struct Form {
    Impl* impl = nullptr;
    Window* model = nullptr;
    HWND handle = nullptr;
    HWND tooltip = nullptr;
    std::map<HWND, Control*> controls;
    std::map<const Control*, HWND> handles;
    std::map<const Control*, std::size_t> order;  // place in the window's layout order
    bool syncing = false;                         // the renderer's own changes are not fed back
    const Control* focusShown = nullptr;          // the model's focus as last given to a control
    HWND lastFocus = nullptr;  // the control with the keyboard when it was deactivated
    // A right-to-left language: the width of each parent (the window, a
    // panel) that its controls were last mirrored in.
    std::map<HWND, int> mirroredIn;
  };

  Kestrix& app;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  std::map<const Window*, std::unique_ptr<Form>> forms;
  std::map<std::tuple<bool, bool, int, Script>, HFONT> fonts;
  // Names for screen readers where the caption does not say it (Dynamic
  // Annotation); UI Automation reads them through its MSAA bridge.
  bool comStarted = false;
  IAccPropServices* accessibility = nullptr;
  // Holds the desktop while a window that locks the screen is shown.
  ScreenLock lock{[this](HWND window) { return standsAboveLock(window); }};
  // A close sent straight to a window from outside (the task manager).
  std::function<void()> outsideClose;
  int languageListener = 0;

  explicit Impl(Kestrix& a) : app(a) {
    INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX),
                                ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&common);
    comStarted = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IAccPropServices,
                                  reinterpret_cast<void**>(&accessibility)))) {
      accessibility = nullptr;
    }
    registerClass(kFormClass, &Impl::formProcedure, COLOR_BTNFACE);
    registerClass(kPanelClass, &Impl::formProcedure, COLOR_BTNFACE);
    registerClass(kGradientClass, &Impl::gradientProcedure, -1);
    registerClass(kPictureClass, &Impl::pictureProcedure, -1);
    for (Window* window : app.windows()) {
      if (view::hasFace(*window)) {
        window->changed.connect([this, window] { windowChanged(*window); });
      }
    }
    languageListener = win32::onLanguageChanged([this] { languageChanged(); });
  }

  ~Impl() {
    win32::removeLanguageListener(languageListener);
    lock.release();
    for (auto& [model, form] : forms) {
      if (form->handle != nullptr) {
        ::SetWindowLongPtrW(form->handle, GWLP_USERDATA, 0);
        ::DestroyWindow(form->handle);
      }
    }
    for (auto& [key, font] : fonts) ::DeleteObject(font);
    if (accessibility != nullptr) accessibility->Release();
    if (comStarted) ::CoUninitialize();
  }

  void registerClass(const wchar_t* name, WNDPROC procedure, int background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = programIcon(false);
    windowClass.hIconSm = programIcon(true);
    windowClass.hbrBackground =
        background < 0 ? nullptr : reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background + 1));
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
  }

  // Points of 20 twips, as the controls are measured, not the display's dots
  // per inch: text keeps its size relative to the controls it was laid out in.
  HFONT font(const Font& f, Script script) {
    const int points = view::pointsOf(f);
    const auto key = std::make_tuple(f.bold, f.fixedPitch, points, script);
    const auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    HDC screen = ::GetDC(nullptr);
    const std::wstring face = installedFamily(screen, familiesFor(script, f.fixedPitch));
    ::ReleaseDC(nullptr, screen);
    HFONT made =
        ::CreateFontW(-view::pointsToPixels(points), 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, FALSE,
                      FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      CLEARTYPE_QUALITY, f.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH, face.c_str());
    fonts[key] = made;
    return made;
  }

  // ---- windows --------------------------------------------------------

  // Every text again, in the new language, and every place in its direction.
  void languageChanged() {
    for (auto& [model, form] : forms) {
      if (form->handle == nullptr) continue;
      form->mirroredIn.clear();
      for (Control* control : model->controls()) syncControl(*form, *control);
      syncWindow(*form);
      ::RedrawWindow(form->handle, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
  }

  // With a right-to-left language the controls of a parent whose width
  // changed are placed again, from its new right edge.
  void remirror(Form& form, HWND parent) {
    if (!win32::rightToLeft()) return;
    const auto found = form.mirroredIn.find(parent);
    if (found == form.mirroredIn.end() || found->second == clientWidth(parent)) return;
    for (const auto& [control, handle] : form.handles) {
      if (::GetParent(handle) == parent) syncControl(form, *const_cast<Control*>(control));
    }
  }

  Form* build(Window& window) {
    auto& slot = forms[&window];
    if (slot) return slot.get();
    slot = std::make_unique<Form>();
    Form& form = *slot;
    form.impl = this;
    form.model = &window;
    const WindowStyle& style = window.style;
    const view::FrameKind frame = view::frameKind(style);
    DWORD ws = WS_CLIPCHILDREN;
    DWORD ex = WS_EX_CONTROLPARENT | (style.showInTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW);
    if (window.onTop() || style.locksScreen || style.aboveScreenLock) ex |= WS_EX_TOPMOST;
    if (frame == view::FrameKind::TitleBar) {
      ws |= WS_CAPTION | WS_SYSMENU;
      if (!style.controlBox) ex |= WS_EX_DLGMODALFRAME;
    } else {
      ws |= WS_POPUP;
    }
    const view::PixelRect g = toPixels(window.geometry());
    form.handle =
        ::CreateWindowExW(ex, kFormClass, displayText(window.caption()).c_str(), ws, g.left, g.top,
                          g.width, g.height, nullptr, nullptr, instance, &form);
    if (frame == view::FrameKind::TitleBar && !style.controlBox) {
      // A title bar without a close box: no system menu entries to close it.
      HMENU menu = ::GetSystemMenu(form.handle, FALSE);
      if (menu != nullptr) ::EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    }
    form.tooltip = ::CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form.handle, nullptr, instance, nullptr);
    const auto& controls = window.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      form.order[controls[i]] = i;
      Control* control = controls[i];
      control->changed.connect([this, &form, control] { controlChanged(form, *control); });
    }
    makeNeeded(form);
    return &form;
  }

  // Controls get their native windows once they can be seen (view::needsFace):
  // parked panels and the administrator area in user mode cost nothing until
  // they come into view.
  void makeNeeded(Form& form) {
    for (Control* control : form.model->controls()) {
      if (form.handles.count(control) == 0 && view::needsFace(*control))
        makeControl(form, *control);
    }
  }

  void controlChanged(Form& form, Control& control) {
    if (form.handles.count(&control) != 0) {
      syncControl(form, control);
    } else if (view::needsFace(control)) {
      makeControl(form, control);
    } else {
      return;
    }
    // A panel that moved or appeared may uncover what lies on it.
    if (control.kind() == ControlKind::Panel) makeNeeded(form);
  }

  void windowChanged(Window& window) {
    auto found = forms.find(&window);
    if (found == forms.end()) {
      if (!window.visible()) return;
      build(window);
      found = forms.find(&window);
    } else {
      makeNeeded(*found->second);  // a larger window may uncover controls
    }
    syncWindow(*found->second);
  }

  void syncWindow(Form& form) {
    Window& window = *form.model;
    form.syncing = true;
    const std::wstring caption = displayText(window.caption());
    if (windowText(form.handle) != caption) ::SetWindowTextW(form.handle, caption.c_str());
    if (accessibility != nullptr) {
      accessibility->SetHwndPropStr(form.handle, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    PROPID_ACC_NAME,
                                    displayText(view::accessibleName(window)).c_str());
    }
    if (window.style.locksScreen) {
      lock.follow(form.handle, window.visible(), window.geometry());
      form.syncing = false;
      remirror(form, form.handle);
      return;
    }
    const bool topMost = window.onTop() || (window.style.aboveScreenLock && lock.engaged());
    ::SetWindowPos(form.handle, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!view::onDesktop(window)) {
      // A window the desktop minimised stays with the desktop, which can
      // restore it; one the system minimised or hid is put away.
      if (!(window.visible() && ::IsIconic(form.handle))) ::ShowWindow(form.handle, SW_HIDE);
    } else {
      if (window.windowState() == WindowState::Maximized && !window.style.titleBar) {
        // Full screen: the whole monitor the window is on.
        MONITORINFO monitor{sizeof(MONITORINFO), {}, {}, 0};
        ::GetMonitorInfoW(::MonitorFromWindow(form.handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& r = monitor.rcMonitor;
        ::SetWindowPos(form.handle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
      } else {
        if (::IsIconic(form.handle)) ::ShowWindow(form.handle, SW_SHOWNOACTIVATE);
        placeWindow(form.handle, toPixels(window.geometry()), 0);
      }
      const bool wasVisible = ::IsWindowVisible(form.handle) && !::IsIconic(form.handle);
      if (!wasVisible) {
        ::ShowWindow(form.handle,
                     window.style.takesFocusWhenShown ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
      }
      // At showing, and when the model moves its focus.
      if (window.focus() != nullptr && window.style.takesFocusWhenShown &&
          (!wasVisible || window.focus() != form.focusShown)) {
        const auto focus = form.handles.find(window.focus());
        if (focus != form.handles.end()) {
          // A window in the background gets it when it is next activated.
          if (!wasVisible || ::GetActiveWindow() == form.handle) {
            ::SetFocus(focus->second);
          } else {
            form.lastFocus = focus->second;
          }
        }
        form.focusShown = window.focus();
      }
    }
    form.syncing = false;
    remirror(form, form.handle);
  }

  bool standsAboveLock(HWND handle) const {
    for (const auto& [model, form] : forms) {
      if (form->handle == handle) return model->style.aboveScreenLock;
    }
    return false;
  }

  // ---- controls -------------------------------------------------------

  void makeControl(Form& form, Control& control) {
    if (form.handles.count(&control) != 0) return;
    HWND parent = form.handle;
    if (control.parent() != nullptr) {
      makeControl(form, *control.parent());
      parent = form.handles[control.parent()];
    }
    const wchar_t* windowClass = nullptr;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ex = 0;
    switch (control.kind()) {
      case ControlKind::TickTimer:
        return;
      case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        windowClass = L"STATIC";
        style |= SS_NOTIFY | SS_NOPREFIX | (label.centred() ? SS_CENTER : SS_LEFT);
        // One line, a text too long for it cut with "…" (its accessible name stays whole).
        if (label.elides()) style |= SS_ENDELLIPSIS;
        break;
      }
      case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(control);
        windowClass = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL;
        if (box.multiLine()) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
        if (box.scrollBar()) style |= WS_VSCROLL;
        if (box.masked()) style |= ES_PASSWORD;
        if (box.readOnly()) style |= ES_READONLY;
        if (box.bordered()) ex |= WS_EX_CLIENTEDGE;
        break;
      }
      case ControlKind::CheckBox:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_CHECKBOX;
        break;
      case ControlKind::OptionButton:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_RADIOBUTTON;
        break;
      case ControlKind::FlatButton:
        windowClass = L"BUTTON";
        style |= WS_TABSTOP | BS_OWNERDRAW;
        break;
      case ControlKind::Panel:
        windowClass = kPanelClass;
        style |= WS_CLIPCHILDREN;
        ex |= WS_EX_CONTROLPARENT;  // Tab goes through its controls
        if (static_cast<const Panel&>(control).bordered()) style |= WS_BORDER;
        break;
      case ControlKind::Gradient:
        windowClass = kGradientClass;
        break;
      case ControlKind::Image:
        windowClass = kPictureClass;
        break;
      case ControlKind::Frame:
        windowClass = L"STATIC";
        style |= static_cast<const Frame&>(control).raised() ? SS_ETCHEDFRAME : SS_SUNKEN;
        break;
    }
    const view::PixelRect g = toPixels(control.geometry());
    HWND handle = ::CreateWindowExW(ex, windowClass, displayText(control.caption()).c_str(), style,
                                    g.left, g.top, g.width, g.height, parent, nullptr, instance,
                                    control.kind() == ControlKind::Panel ? &form : nullptr);
    stackInLayoutOrder(form, control, handle, parent);
    if (control.kind() == ControlKind::Gradient || control.kind() == ControlKind::Image) {
      ::SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    }
    form.controls[handle] = &control;
    form.handles[&control] = handle;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form.handle;
    tool.uId = reinterpret_cast<UINT_PTR>(handle);
    tool.lpszText = const_cast<wchar_t*>(L"");
    ::SendMessageW(form.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    syncControl(form, control);
  }

  // Pictures and backgrounds lie under the rest, the later above the
  // earlier, as in the layout; the gradient lowest.
  static bool isBackground(const Control& control) {
    return control.kind() == ControlKind::Gradient || control.kind() == ControlKind::Frame ||
           control.kind() == ControlKind::Image;
  }

  // The native z-order is the keyboard's Tab order and puts each label just
  // before the box it names (how MSAA names a box without an annotation):
  // layout order, whenever a control gets its window. Pictures and
  // backgrounds, which take no keyboard, go below everything else, so that
  // a flat button over a picture stays above it.
  void stackInLayoutOrder(Form& form, const Control& control, HWND handle, HWND parent) {
    const std::size_t index = form.order[&control];
    if (isBackground(control)) {
      // Sent to the bottom from the last to the first, so the first ends lowest.
      std::map<std::size_t, HWND, std::greater<>> backgrounds;
      for (const auto& [other, otherHandle] : form.handles) {
        if (isBackground(*other) && ::GetParent(otherHandle) == parent) {
          backgrounds[form.order[other]] = otherHandle;
        }
      }
      backgrounds[index] = handle;
      for (const auto& [at, background] : backgrounds) {
        ::SetWindowPos(background, HWND_BOTTOM, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
      return;
    }
    HWND before = HWND_TOP;
    std::size_t beforeIndex = 0;
    for (const auto& [other, otherHandle] : form.handles) {
      const std::size_t at = form.order[other];
      if (at < index && at >= beforeIndex && ::GetParent(otherHandle) == parent &&
          !isBackground(*other)) {
        before = otherHandle;
        beforeIndex = at;
      }
    }
    ::SetWindowPos(handle, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  void syncControl(Form& form, Control& control) {
    const auto found = form.handles.find(&control);
    if (found == form.handles.end()) return;
    HWND handle = found->second;
    const bool wasSyncing = form.syncing;
    form.syncing = true;
    view::PixelRect g = toPixels(control.geometry());
    const bool rightToLeft = win32::rightToLeft();
    if (rightToLeft) {
      // Mirrored as Qt mirrors its layouts: x from the parent's right edge.
      // The core's places stay as they are; only the drawing turns round.
      HWND parent = ::GetParent(handle);
      const int width = clientWidth(parent);
      form.mirroredIn[parent] = width;
      g.left = width - g.left - g.width;
    }
    ::MoveWindow(handle, g.left, g.top, g.width, g.height, TRUE);
    applyDirection(control, handle, rightToLeft);
    ::SendMessageW(handle, WM_SETFONT,
                   reinterpret_cast<WPARAM>(font(control.font(), scriptOf(shownText(control)))),
                   TRUE);
    ::EnableWindow(handle, control.enabled());
    switch (control.kind()) {
      case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(control);
        // What a person types stays as typed; a text the program shows is translated.
        const std::wstring text = box.readOnly() ? displayText(box.text()) : wide(box.text());
        // The limit stops typing; it never cuts a text the system has set.
        ::SendMessageW(handle, EM_LIMITTEXT, static_cast<WPARAM>(box.typingLimit()), 0);
        if (windowText(handle) != text) ::SetWindowTextW(handle, text.c_str());
        break;
      }
      case ControlKind::CheckBox:
      case ControlKind::OptionButton: {
        const bool ticked = control.kind() == ControlKind::CheckBox
                                ? static_cast<const CheckBox&>(control).checked()
                                : static_cast<const OptionButton&>(control).value();
        const std::wstring caption = displayText(control.caption());
        if (windowText(handle) != caption) ::SetWindowTextW(handle, caption.c_str());
        ::SendMessageW(handle, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      }
      case ControlKind::Label:
      case ControlKind::FlatButton: {
        const std::wstring caption = displayText(control.caption());
        if (windowText(handle) != caption) ::SetWindowTextW(handle, caption.c_str());
        break;
      }
      default:
        break;
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form.handle;
    tool.uId = reinterpret_cast<UINT_PTR>(handle);
    std::wstring tip = displayText(control.toolTip());
    tool.lpszText = tip.data();
    ::SendMessageW(form.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (accessibility != nullptr) {
      accessibility->SetHwndPropStr(handle, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    PROPID_ACC_NAME,
                                    displayText(view::accessibleName(control)).c_str());
    }
    ::ShowWindow(handle, control.visible() ? SW_SHOWNA : SW_HIDE);
    ::InvalidateRect(handle, nullptr, TRUE);
    form.syncing = wasSyncing;
    if (control.kind() == ControlKind::Panel) remirror(form, handle);
  }

  // A right-to-left language turns the controls themselves round, as Qt
  // does: a label's text from the right, a check box's box on the right,
  // right-to-left reading order.
  static void applyDirection(const Control& control, HWND handle, bool rightToLeft) {
    const auto style = static_cast<std::uint32_t>(::GetWindowLongPtrW(handle, GWL_STYLE));
    auto newStyle = style;
    switch (control.kind()) {
      case ControlKind::Label:
        if (!static_cast<const Label&>(control).centred()) {
          newStyle = (style & ~static_cast<std::uint32_t>(SS_TYPEMASK)) |
                     (rightToLeft ? SS_RIGHT : SS_LEFT);
        }
        break;
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
        newStyle = withFlag(withFlag(style, BS_LEFTTEXT, rightToLeft), BS_RIGHT, rightToLeft);
        break;
      case ControlKind::TextBox:
      case ControlKind::FlatButton:
        break;
      default:
        return;
    }
    if (newStyle != style) ::SetWindowLongPtrW(handle, GWL_STYLE, static_cast<LONG_PTR>(newStyle));
    const auto ex = static_cast<std::uint32_t>(::GetWindowLongPtrW(handle, GWL_EXSTYLE));
    const auto newEx = withFlag(ex, WS_EX_RTLREADING, rightToLeft);
    if (newEx != ex) ::SetWindowLongPtrW(handle, GWL_EXSTYLE, static_cast<LONG_PTR>(newEx));
  }

  // The text a control shows: a person's typing as it is, the program's translated.
  static std::wstring shownText(const Control& control) {
    if (control.kind() == ControlKind::TextBox) {
      const auto& box = static_cast<const TextBox&>(control);
      return box.readOnly() ? displayText(box.text()) : wide(box.text());
    }
    return displayText(control.caption());
  }

  static std::wstring windowText(HWND handle) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  // ---- what a person does ---------------------------------------------

  void command(Form& form, HWND child, WORD code) {
    const auto found = form.controls.find(child);
    if (found == form.controls.end() || form.syncing) return;
    Control& control = *found->second;
    // Only the notification that carries a person's change; the others
    // (EN_UPDATE, focus changes) leave the control alone.
    switch (control.kind()) {
      case ControlKind::FlatButton:
        if (code != BN_CLICKED) return;
        static_cast<FlatButton&>(control).click();
        break;
      case ControlKind::CheckBox: {
        if (code != BN_CLICKED) return;
        auto& box = static_cast<CheckBox&>(control);
        box.setChecked(!box.checked());
        break;
      }
      case ControlKind::OptionButton:
        if (code != BN_CLICKED) return;
        static_cast<OptionButton&>(control).setValue(true);
        break;
      case ControlKind::Label:
        if (code != STN_CLICKED) return;
        static_cast<Label&>(control).click();
        break;
      case ControlKind::TextBox:
        if (code != EN_CHANGE) return;
        static_cast<TextBox&>(control).type(utf8(windowText(child)));  // a refusal is undone below
        break;
      default:
        return;
    }
    // The widget shows the model's value (a refused pick stays unticked).
    const auto again = form.controls.find(child);
    if (again != form.controls.end()) syncControl(form, control);
    if (control.kind() == ControlKind::OptionButton || control.kind() == ControlKind::CheckBox) {
      for (auto& [handle, other] : form.controls) {
        if (other->kind() == ControlKind::OptionButton) syncControl(form, *other);
      }
    }
  }

  // A flat button: a light face with a thin edge. A caption-less one has no
  // face, so that the picture under it shows: only its press and its focus
  // are drawn.
  static void drawFlatButton(const DRAWITEMSTRUCT& item, Control& control) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const auto focus = [&item](HDC dc) {
      if ((item.itemState & ODS_FOCUS) == 0) return;
      RECT frame = item.rcItem;
      ::InflateRect(&frame, -3, -3);
      ::DrawFocusRect(dc, &frame);
    };
    if (control.caption().empty()) {
      paintSeeThrough(item.hwndItem, item.hDC, [&](HDC dc, int, int) {
        if (pressed) {
          RECT edge = item.rcItem;
          ::DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
        }
        focus(dc);
      });
      return;
    }
    RECT r = item.rcItem;
    ::FillRect(item.hDC, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(item.hDC, &r, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, !control.enabled()         ? ::GetSysColor(COLOR_GRAYTEXT)
                             : control.textColor() != 0 ? colour(control.textColor())
                                                        : ::GetSysColor(COLOR_BTNTEXT));
    std::wstring caption = displayText(control.caption());
    if (pressed) ::OffsetRect(&r, 1, 1);
    ::DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &r,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                    (win32::rightToLeft() ? DT_RTLREADING : 0));
    focus(item.hDC);
  }

  static LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<Form*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return ::DefWindowProcW(window, message, w, l);
    const bool topLevel = window == form->handle;
    switch (message) {
      case WM_COMMAND:
        if (l != 0) form->impl->command(*form, reinterpret_cast<HWND>(l), HIWORD(w));
        return 0;
      case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        const auto found = form->controls.find(item->hwndItem);
        if (found != form->controls.end()) drawFlatButton(*item, *found->second);
        return TRUE;
      }
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT: {
        const auto found = form->controls.find(reinterpret_cast<HWND>(l));
        HDC dc = reinterpret_cast<HDC>(w);
        if (found != form->controls.end() && found->second->textColor() != 0) {
          ::SetTextColor(dc, colour(found->second->textColor()));
        }
        if (message == WM_CTLCOLOREDIT) break;
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
      }
      case WM_SYSCOMMAND:
        // The close box, Alt+F4 and the system menu: the window's own close
        // command. The model decides; the native window never closes itself.
        if (topLevel && (w & 0xFFF0) == SC_CLOSE) {
          form->model->closeCommand();
          return 0;
        }
        break;
      case WM_CLOSE:
        // Sent straight, without the close command: from outside the program.
        if (topLevel) {
          if (form->impl->outsideClose) {
            form->impl->outsideClose();
          } else {
            form->model->closeCommand();
          }
        }
        return 0;
      case WM_SIZE:
        if (topLevel && !form->syncing) {
          // The desktop minimised or restored the window; the model decides.
          if (w == SIZE_MINIMIZED) {
            form->model->desktopSetState(WindowState::Minimized);
          } else if (w == SIZE_RESTORED) {
            form->model->desktopSetState(WindowState::Normal);
          }
        }
        break;
      case WM_ACTIVATE:
        if (!topLevel) break;
        if (LOWORD(w) == WA_INACTIVE) {
          HWND focus = ::GetFocus();
          form->lastFocus = focus != nullptr && ::IsChild(window, focus) ? focus : nullptr;
          break;
        }
        if (!form->syncing) form->model->activate();
        // The keyboard back where it was (or the model's focus), not on the window itself.
        if (form->lastFocus == nullptr && form->model->focus() != nullptr) {
          const auto focus = form->handles.find(form->model->focus());
          if (focus != form->handles.end()) form->lastFocus = focus->second;
        }
        if (form->lastFocus != nullptr && ::IsWindow(form->lastFocus) &&
            ::IsChild(window, form->lastFocus)) {
          ::SetFocus(form->lastFocus);
          return 0;
        }
        break;
      default:
        break;
    }
    return ::DefWindowProcW(window, message, w, l);
  }

  static LRESULT CALLBACK gradientProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // WM_PRINTCLIENT: a picture above it paints it as its background.
    if (message == WM_PAINT || message == WM_PRINTCLIENT) {
      PAINTSTRUCT paint{};
      HDC dc = message == WM_PAINT ? ::BeginPaint(window, &paint) : reinterpret_cast<HDC>(w);
      auto* control = reinterpret_cast<Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
      RECT client{};
      ::GetClientRect(window, &client);
      if (control != nullptr && control->kind() == ControlKind::Gradient) {
        const auto& gradient = static_cast<const Gradient&>(*control);
        const COLORREF from = colour(gradient.from());
        const COLORREF to = colour(gradient.to());
        const int height = client.bottom - client.top;
        constexpr int kBands = 64;
        for (int band = 0; band < kBands; ++band) {
          const auto mix = [&](int a, int b) { return a + (b - a) * band / (kBands - 1); };
          HBRUSH brush = ::CreateSolidBrush(RGB(mix(GetRValue(from), GetRValue(to)),
                                                mix(GetGValue(from), GetGValue(to)),
                                                mix(GetBValue(from), GetBValue(to))));
          RECT r{client.left, client.top + height * band / kBands, client.right,
                 client.top + height * (band + 1) / kBands};
          ::FillRect(dc, &r, brush);
          ::DeleteObject(brush);
        }
      }
      if (message == WM_PAINT) ::EndPaint(window, &paint);
      return 0;
    }
    return ::DefWindowProcW(window, message, w, l);
  }

  static LRESULT CALLBACK pictureProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT || message == WM_PRINTCLIENT) {
      PAINTSTRUCT paint{};
      HDC dc = message == WM_PAINT ? ::BeginPaint(window, &paint) : reinterpret_cast<HDC>(w);
      const auto* control =
          reinterpret_cast<const Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
      paintPictureWindow(window, dc,
                         control != nullptr && control->kind() == ControlKind::Image
                             ? static_cast<const Image&>(*control).picture()
                             : std::string());
      if (message == WM_PAINT) ::EndPaint(window, &paint);
      return 0;
    }
    if (message == WM_ERASEBKGND) return 1;  // painted whole in WM_PAINT
    return ::DefWindowProcW(window, message, w, l);
  }
};

Renderer::Renderer(Kestrix& app) : impl_(std::make_unique<Impl>(app)) {}

Renderer::~Renderer() = default;

HWND Renderer::windowHandle(const std::string& windowName) {
  for (Window* window : impl_->app.windows()) {
    if (window->name() != windowName || !view::hasFace(*window)) continue;
    return impl_->build(*window)->handle;
  }
  return nullptr;
}

void Renderer::onOutsideClose(std::function<void()> handler) {
  impl_->outsideClose = std::move(handler);
}

const ScreenLock& Renderer::screenLock() const {
  return impl_->lock;
}

HWND Renderer::controlHandle(const Control& control) {
  if (!view::hasFace(control.owner()) || control.kind() == ControlKind::TickTimer) return nullptr;
  Impl::Form* form = impl_->build(control.owner());
  for (Control* owned : form->model->controls()) {
    if (owned != &control) continue;
    impl_->makeControl(*form, *owned);
    const auto found = form->handles.find(owned);
    return found == form->handles.end() ? nullptr : found->second;
  }
  return nullptr;
}

}  // namespace kestrix::win32gui
