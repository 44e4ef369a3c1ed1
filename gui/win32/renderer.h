#pragma once

// The native renderer: one generic mapping from the core's windows and
// controls to Win32 windows, as gui/renderer.h does for Qt. A window's
// native windows are made the first time it is shown; every one follows its
// control through the control's `changed` signal, and what a person does
// (a click, typing, the close box, the desktop minimising a window) becomes
// the same setter the system's code uses.
//
// Controls: labels are STATIC, text boxes EDIT, check boxes and option
// buttons BUTTON, flat buttons owner-drawn BUTTONs, panels, the gradient and
// pictures small window classes of their own. What both renderers show the
// same way (which windows and controls get a face and when, twips and
// points, accessible names) comes from view/.
//
// Every text a person reads is drawn in the language in force
// (platform/win32/translations.h), a box a person types in as typed; at a
// change of language every window is drawn again, and with Arabic each
// control's place is mirrored in its parent, as the Qt renderer does.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrix {
class Kestrix;
class Control;
class Window;
}  // namespace kestrix

namespace kestrix::win32gui {

class ScreenLock;

class Renderer {
 public:
  explicit Renderer(Kestrix& app);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The top-level window of a core window, made on first use; null for an
  // unknown window or one that is never shown.
  HWND windowHandle(const std::string& windowName);
  // The native window of a control (its window made on first use); null for
  // a control without a face (a tick timer).
  HWND controlHandle(const Control& control);

  // A top-level window told to close from outside the program (WM_CLOSE
  // sent straight, as the task manager's "End task" does) calls `handler`;
  // without one it is the window's close command like the close box.
  void onOutsideClose(std::function<void()> handler);
  // The lock held while a window that locks the screen is shown.
  const ScreenLock& screenLock() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrix::win32gui
