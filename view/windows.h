#pragma once

// What every renderer draws the same way, whatever its toolkit: which of
// the core's windows get a face and when, how each is framed, where a
// control stands in its window, when a control needs a face at all, and
// the names a screen reader reads. The rules of what a window does stay in
// the window models; these only say how a model is shown.

#include <string>

#include "model/controls.h"
#include "model/window.h"
#include "view/units.h"

namespace kestrix::view {

// A window gets its face the first time it is shown or asked for; a window
// that is never shown (the loader) gets none.
inline bool hasFace(const Window& window) {
  return !window.style.hiddenForever;
}

enum class FrameKind {
  ScreenLock,  // over every monitor, out of the desktop's hands, no frame
  TitleBar,    // a title bar with a close box only where the window has one
  Bare,        // no frame at all
};

inline FrameKind frameKind(const WindowStyle& style) {
  if (style.locksScreen) return FrameKind::ScreenLock;
  return style.titleBar ? FrameKind::TitleBar : FrameKind::Bare;
}

// On the desktop now. A minimised window has no taskbar entry to come back
// from: the renderer puts it away until the system restores it, unless the
// desktop minimised it itself (then the desktop keeps and restores it).
inline bool onDesktop(const Window& window) {
  return window.visible() && window.windowState() != WindowState::Minimized;
}

// Captions and multi-line texts hold CR LF; a toolkit that breaks lines at
// LF alone shows them through this.
std::string withLineFeeds(std::string text);

// What a screen reader reads: the control's own accessible name, else its
// caption, else nothing (never the control's identifier).
std::string accessibleName(const Control& control);
// The window's caption, else its own accessible name (never its identifier).
std::string accessibleName(const Window& window);

// Where the control stands in its window's client area, in pixels, through
// the panels it lies on (without their borders).
PixelRect placeInWindow(const Control& control);

// A control needs a face once it can be seen: it has one (a tick timer has
// none), it is visible, on visible panels, and at least partly inside its
// window. Parked panels and the administrator area of the main window in
// user mode cost nothing until they come into view.
bool needsFace(const Control& control);

}  // namespace kestrix::view
