#pragma once

// Holds a Windows desktop while a window that locks the screen is shown:
// the window is a top-most popup over every monitor with no taskbar button,
// a low-level keyboard hook swallows the keys that switch away from it, and
// whenever another window comes to the front or shows itself above it (an
// accessibility event of the desktop) it goes back on top and takes the
// foreground again. The program's own windows that may stand above the lock
// (the login, and owned windows such as message boxes) are kept above it
// and get the keyboard. Nothing is polled and the pointer stays free, so
// the lock's own buttons and the login can be reached.

#include <windows.h>

#include <functional>
#include <vector>

#include "model/controls.h"

namespace kestrix::win32gui {

// Whether the lock's keyboard hook swallows a key: the task-switching keys
// always, Alt+F4 when it is aimed at the lock (`atLock`: the lock is the
// foreground window). `alt` and `control`: held while the key goes down or up.
bool lockSwallowsKey(DWORD virtualKey, bool alt, bool control, bool atLock);

class ScreenLock {
 public:
  // `standsAbove(window)`: whether one of the program's top-level windows
  // may stand above the lock.
  explicit ScreenLock(std::function<bool(HWND)> standsAbove);
  ~ScreenLock();
  ScreenLock(const ScreenLock&) = delete;
  ScreenLock& operator=(const ScreenLock&) = delete;

  // Shows `window` over `cover` and holds the desktop while `shown`; else
  // gives it back and hides the window. `cover` is in twips of the virtual
  // screen, its corner (0, 0) being the virtual screen's top left corner, as
  // the platform's desktop area gives it.
  void follow(HWND window, bool shown, const Rect& cover);
  // Gives the desktop back (the window stays as it is).
  void release();

  bool engaged() const { return window_ != nullptr; }
  HWND window() const { return window_; }
  bool holdsKeyboard() const { return keyboardHook_ != nullptr; }
  bool watchesDesktop() const { return !eventHooks_.empty(); }
  // Keys the hook has swallowed (each press once), and the presses it has
  // seen, while engaged.
  const std::vector<DWORD>& swallowedKeys() const { return swallowed_; }
  int keyPressesSeen() const { return pressesSeen_; }

  // The screen's pixels for twips of the desktop, at the renderer's 15 twips
  // to a pixel (the measure the platform's desktop area is given in).
  static RECT screenRect(const Rect& twips);

 private:
  void engage(HWND window);
  // The lock back on top (and the foreground ours) when anything else
  // stands above it or has the foreground, or ours are under it.
  void reassert();
  void keepOnTop();
  // Another window stands above the lock, or one of ours under it.
  bool outOfOrder() const;
  bool foregroundIsOurs() const;
  bool isOurs(HWND window) const;
  bool ignored(HWND window) const;
  // Our visible windows that stand above the lock, top first.
  std::vector<HWND> aboveWindows() const;
  void watchAbove(const std::vector<HWND>& above);
  static void raiseTopMost(HWND window);
  static void bringToFront(HWND window);

  static LRESULT CALLBACK keyboardProcedure(int code, WPARAM w, LPARAM l);
  static void CALLBACK desktopEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                    LONG child, DWORD thread, DWORD time);
  static LRESULT CALLBACK lockProcedure(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                        DWORD_PTR self);

  std::function<bool(HWND)> standsAbove_;
  HWND window_ = nullptr;
  RECT cover_{};
  HHOOK keyboardHook_ = nullptr;
  std::vector<HWINEVENTHOOK> eventHooks_;
  std::vector<HWND> watched_;  // our windows above the lock, subclassed
  bool placing_ = false;       // our own restacking: the lock's guard lets it through
  std::vector<DWORD> swallowed_;
  int pressesSeen_ = 0;
  const UINT reassertMessage_;

  // The lock the process's hooks serve (there is one at a time).
  static ScreenLock* active_;
};

}  // namespace kestrix::win32gui
