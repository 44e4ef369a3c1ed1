#include "gui/win32/screen_lock.h"

// clang-format off
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <cstdio>

#include "platform/win32/task_keys.h"
#include "view/units.h"

namespace kestrix::win32gui {

ScreenLock* ScreenLock::active_ = nullptr;

namespace {

constexpr UINT_PTR kSubclassId = 0x4B53;  // the lock's window procedure in front of the renderer's

bool hasClass(HWND window, const wchar_t* name) {
  wchar_t found[64] = {};
  ::GetClassNameW(window, found, 64);
  return ::lstrcmpiW(found, name) == 0;
}

}  // namespace

bool lockSwallowsKey(DWORD virtualKey, bool alt, bool control, bool atLock) {
  return win32::isTaskSwitchKey(virtualKey, alt, control) || (atLock && alt && virtualKey == VK_F4);
}

ScreenLock::ScreenLock(std::function<bool(HWND)> standsAbove)
    : standsAbove_(std::move(standsAbove)),
      reassertMessage_(::RegisterWindowMessageW(L"KestrixScreenLockReassert")) {}

ScreenLock::~ScreenLock() {
  release();
}

RECT ScreenLock::screenRect(const Rect& twips) {
  // The desktop's areas and the renderer share one measure (view/units.h),
  // with the virtual screen's own origin, which may lie left of or above
  // the primary monitor.
  const view::PixelRect r = view::toPixels(twips);
  return {r.left, r.top, r.left + r.width, r.top + r.height};
}

void ScreenLock::follow(HWND window, bool shown, const Rect& cover) {
  if (!shown) {
    if (window_ == window) release();
    ::ShowWindow(window, SW_HIDE);
    return;
  }
  cover_ = screenRect(cover);
  if (window_ != window) engage(window);
  placing_ = true;
  if (!::IsWindowVisible(window_)) ::ShowWindow(window_, SW_SHOWNA);
  ::SetWindowPos(window_, nullptr, cover_.left, cover_.top, cover_.right - cover_.left,
                 cover_.bottom - cover_.top, SWP_NOACTIVATE | SWP_NOZORDER);
  placing_ = false;
  keepOnTop();
}

void ScreenLock::engage(HWND window) {
  release();
  if (active_ != nullptr) active_->release();
  window_ = window;
  active_ = this;
  // A top-most popup that the taskbar and Alt+Tab do not list.
  LONG_PTR ex = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  ex = (ex & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW)) | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  ::SetWindowLongPtrW(window, GWL_EXSTYLE, ex);
  ::SetWindowSubclass(window, &ScreenLock::lockProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  keyboardHook_ = ::SetWindowsHookExW(WH_KEYBOARD_LL, &ScreenLock::keyboardProcedure, instance, 0);
  if (keyboardHook_ == nullptr) {
    std::fprintf(stderr, "kestrix: the screen lock cannot hold the keyboard (error %lu)\n",
                 ::GetLastError());
  }
  // Reported through the message loop of this thread: another program's
  // window taking the foreground or showing itself.
  for (const DWORD event : {EVENT_SYSTEM_FOREGROUND, EVENT_OBJECT_SHOW}) {
    HWINEVENTHOOK hook = ::SetWinEventHook(event, event, nullptr, &ScreenLock::desktopEvent, 0, 0,
                                           WINEVENT_OUTOFCONTEXT);
    if (hook != nullptr) eventHooks_.push_back(hook);
  }
  if (eventHooks_.empty()) {
    std::fprintf(stderr, "kestrix: the screen lock cannot watch the desktop\n");
  }
  swallowed_.clear();
  pressesSeen_ = 0;
}

void ScreenLock::release() {
  if (window_ == nullptr) return;
  if (keyboardHook_ != nullptr) ::UnhookWindowsHookEx(keyboardHook_);
  keyboardHook_ = nullptr;
  for (HWINEVENTHOOK hook : eventHooks_) ::UnhookWinEvent(hook);
  eventHooks_.clear();
  if (::IsWindow(window_)) ::RemoveWindowSubclass(window_, &ScreenLock::lockProcedure, kSubclassId);
  for (HWND above : watched_) {
    if (::IsWindow(above)) ::RemoveWindowSubclass(above, &ScreenLock::lockProcedure, kSubclassId);
  }
  watched_.clear();
  window_ = nullptr;
  if (active_ == this) active_ = nullptr;
}

bool ScreenLock::isOurs(HWND window) const {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  return process == ::GetCurrentProcessId();
}

// Our menus and tooltips come and go over anything without taking the
// foreground; they neither cover the lock nor are raised by it.
bool ScreenLock::ignored(HWND window) const {
  return isOurs(window) && (hasClass(window, L"#32768") || hasClass(window, TOOLTIPS_CLASSW));
}

std::vector<HWND> ScreenLock::aboveWindows() const {
  struct Search {
    const ScreenLock* lock;
    std::vector<HWND> found;
  } search{this, {}};
  // Top-level windows from the top of the z-order down.
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (window == s.lock->window_ || !::IsWindowVisible(window) || !s.lock->isOurs(window) ||
            s.lock->ignored(window)) {
          return TRUE;
        }
        // The windows that may stand above it, and what they or the lock
        // own (message boxes, dialogs).
        HWND owner = ::GetWindow(window, GW_OWNER);
        if ((s.lock->standsAbove_ && s.lock->standsAbove_(window)) ||
            (owner != nullptr && s.lock->isOurs(owner))) {
          s.found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool ScreenLock::outOfOrder() const {
  const std::vector<HWND> above = aboveWindows();
  std::size_t oursAbove = 0;
  for (HWND w = ::GetWindow(window_, GW_HWNDPREV); w != nullptr; w = ::GetWindow(w, GW_HWNDPREV)) {
    if (!::IsWindowVisible(w) || ignored(w)) continue;
    // Another window over the lock.
    if (std::find(above.begin(), above.end(), w) == above.end()) return true;
    ++oursAbove;
  }
  // One of ours under it.
  return oursAbove != above.size();
}

// The keyboard is with one of the windows above the lock, or with the lock
// when there is none.
bool ScreenLock::foregroundIsOurs() const {
  HWND foreground = ::GetForegroundWindow();
  if (foreground == nullptr) return false;
  const std::vector<HWND> above = aboveWindows();
  if (above.empty()) return foreground == window_;
  return std::find(above.begin(), above.end(), foreground) != above.end();
}

// Our windows above the lock tell it when they lose the activation, as the
// lock itself does (another window of the program, or another thread's,
// taking the foreground is no change of application).
void ScreenLock::watchAbove(const std::vector<HWND>& above) {
  for (HWND w : above) {
    if (::GetWindowThreadProcessId(w, nullptr) != ::GetCurrentThreadId() ||
        std::find(watched_.begin(), watched_.end(), w) != watched_.end()) {
      continue;
    }
    if (::SetWindowSubclass(w, &ScreenLock::lockProcedure, kSubclassId,
                            reinterpret_cast<DWORD_PTR>(this))) {
      watched_.push_back(w);
    }
  }
}

void ScreenLock::reassert() {
  if (window_ == nullptr || placing_) return;
  watchAbove(aboveWindows());
  if (outOfOrder() || !foregroundIsOurs()) keepOnTop();
}

// The lock at the top of the top-most windows, ours above it in their
// order, the keyboard with the topmost of them.
void ScreenLock::keepOnTop() {
  if (window_ == nullptr || placing_) return;
  placing_ = true;
  const std::vector<HWND> above = aboveWindows();
  watchAbove(above);
  raiseTopMost(window_);
  for (auto w = above.rbegin(); w != above.rend(); ++w) raiseTopMost(*w);
  placing_ = false;
  if (!foregroundIsOurs()) bringToFront(above.empty() ? window_ : above.front());
}

void ScreenLock::raiseTopMost(HWND window) {
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ScreenLock::bringToFront(HWND window) {
  if (::SetForegroundWindow(window) && ::GetForegroundWindow() == window) return;
  // A program in the background may not take the foreground; joined to the
  // input of the program in front for the moment of the call, it may.
  const DWORD front = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
  const DWORD self = ::GetCurrentThreadId();
  if (front == 0 || front == self || !::AttachThreadInput(self, front, TRUE)) return;
  ::SetForegroundWindow(window);
  ::AttachThreadInput(self, front, FALSE);
}

LRESULT CALLBACK ScreenLock::keyboardProcedure(int code, WPARAM w, LPARAM l) {
  ScreenLock* lock = active_;
  if (code == HC_ACTION && lock != nullptr) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(l);
    const bool down = w == WM_KEYDOWN || w == WM_SYSKEYDOWN;
    if (down) ++lock->pressesSeen_;
    if (lockSwallowsKey(key->vkCode, win32::altHeld(*key), win32::controlHeld(),
                        ::GetForegroundWindow() == lock->window_)) {
      if (down) lock->swallowed_.push_back(key->vkCode);
      return 1;
    }
  }
  return ::CallNextHookEx(nullptr, code, w, l);
}

void CALLBACK ScreenLock::desktopEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child,
                                       DWORD, DWORD) {
  ScreenLock* lock = active_;
  if (lock == nullptr || window == nullptr || object != OBJID_WINDOW || child != CHILDID_SELF) {
    return;
  }
  if (::GetAncestor(window, GA_ROOT) != window) return;  // a control, not a window
  lock->reassert();
}

LRESULT CALLBACK ScreenLock::lockProcedure(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                           DWORD_PTR data) {
  auto* self = reinterpret_cast<ScreenLock*>(data);
  if (self->window_ == window) {
    if (message == WM_WINDOWPOSCHANGING && !self->placing_) {
      // Nothing but the lock's own placing moves it down, hides it or
      // takes it off the screens.
      auto* position = reinterpret_cast<WINDOWPOS*>(l);
      if ((position->flags & SWP_NOZORDER) == 0) {
        const std::vector<HWND> above = self->aboveWindows();
        position->hwndInsertAfter = above.empty() ? HWND_TOPMOST : above.back();
      }
      position->flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
      if ((position->flags & SWP_NOMOVE) == 0) {
        position->x = self->cover_.left;
        position->y = self->cover_.top;
      }
      if ((position->flags & SWP_NOSIZE) == 0) {
        position->cx = self->cover_.right - self->cover_.left;
        position->cy = self->cover_.bottom - self->cover_.top;
      }
    } else if ((message == WM_ACTIVATEAPP && w == FALSE) || message == WM_ACTIVATE) {
      // Another program or window took the foreground, or a click on the
      // lock took it from the login: put in order once the activation is done.
      ::PostMessageW(window, self->reassertMessage_, 0, 0);
    } else if (message == self->reassertMessage_) {
      self->reassert();
      return 0;
    } else if (message == WM_SYSCOMMAND &&
               ((w & 0xFFF0) == SC_MINIMIZE || (w & 0xFFF0) == SC_MAXIMIZE ||
                (w & 0xFFF0) == SC_MOVE || (w & 0xFFF0) == SC_SIZE)) {
      return 0;
    }
  } else if (self->window_ != nullptr && ((message == WM_ACTIVATEAPP && w == FALSE) ||
                                          (message == WM_ACTIVATE && LOWORD(w) == WA_INACTIVE))) {
    // One of ours above the lock lost the activation.
    ::PostMessageW(self->window_, self->reassertMessage_, 0, 0);
  }
  if (message == WM_NCDESTROY) {
    if (self->window_ == window) self->release();
    const auto watched = std::find(self->watched_.begin(), self->watched_.end(), window);
    if (watched != self->watched_.end()) self->watched_.erase(watched);
    ::RemoveWindowSubclass(window, &ScreenLock::lockProcedure, kSubclassId);
  }
  return ::DefSubclassProc(window, message, w, l);
}

}  // namespace kestrix::win32gui
