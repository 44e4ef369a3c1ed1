#pragma once

// The keys that take the desktop away from the program in front: Alt+Tab,
// Alt+Esc, Ctrl+Esc and the Windows keys. Read by the low-level keyboard
// hooks of key disabling and of the screen lock.

#include <windows.h>

namespace kestrix::win32 {

// `alt` and `control`: whether the key goes down or up while Alt (the
// hook's LLKHF_ALTDOWN) or Ctrl is held.
constexpr bool isTaskSwitchKey(DWORD virtualKey, bool alt, bool control) {
  return (alt && (virtualKey == VK_TAB || virtualKey == VK_ESCAPE)) ||
         (control && virtualKey == VK_ESCAPE) || virtualKey == VK_LWIN || virtualKey == VK_RWIN;
}

// Whether Alt is held for a key a low-level keyboard hook sees: the hook's
// flag, or the keyboard's state (input injected under wine comes without the flag).
inline bool altHeld(const KBDLLHOOKSTRUCT& key) {
  return (key.flags & LLKHF_ALTDOWN) != 0 || (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
}

inline bool controlHeld() {
  return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

}  // namespace kestrix::win32
