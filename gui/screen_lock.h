#pragma once

// Holds an X11 display while a window that locks the screen is up, as a
// screen locker does: the keyboard and the pointer are grabbed (a grab held
// by another client is tried again every 100 ms, the window staying up
// meanwhile), the window is raised again whenever another window comes
// over it and mapped again when another client unmaps it; moved, resized or
// reparented or given a shape by another client it is put back at once, and
// destroyed by one
// it is made again (by whoever owns it, through `onLost`). While it is up,
// none of the program's other windows takes input but those that may stand
// above it. The program's
// own dialogs (message boxes and the windows marked `kAboveLockProperty`,
// which the renderer keeps out of the window manager's hands while the lock
// is up) are shown above it and the topmost of them gets the keyboard. Off X11 (Qt's offscreen
// platform, Wayland) it holds nothing.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QWidget;

struct xcb_connection_t;

namespace kestrix::gui {

class ScreenLock : public QObject {
 public:
  // The property a top-level widget carries when it may stand above the lock.
  static constexpr const char* kAboveLockProperty = "kestrixAboveScreenLock";
  static constexpr int kGrabRetryMs = 100;

  ScreenLock();
  ~ScreenLock() override;
  ScreenLock(const ScreenLock&) = delete;
  ScreenLock& operator=(const ScreenLock&) = delete;

  // Takes the keyboard and the pointer for `window` (already or about to be
  // shown), which covers `place` (in the display's pixels). Engaged already,
  // it goes on holding for a new window (one made again) without letting go.
  void engage(QWidget* window, const QRect& place);
  // Where the lock stands, when the screens change.
  void setPlace(const QRect& place) { place_ = place; }
  // The lock's window was destroyed by another program: its owner makes it
  // again and engages the lock for the new one. Told from the event loop.
  std::function<void()> onLost;
  // Gives the keyboard and the pointer back; the windows go back to the
  // window manager's care at their next showing.
  void release();

  bool engaged() const { return engaged_; }
  bool holdsKeyboard() const { return keyboardHeld_; }
  bool holdsPointer() const { return pointerHeld_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onX11() const { return qt_ != nullptr; }
  unsigned lockWindowId() const;
  bool mayStandAbove(const QWidget* widget) const;
  void takeGrabs();
  void startWatching();
  void stopWatching();
  void readWatchEvents();
  void keepOnTop();
  void focusTopmost();
  void watchLockWindow();
  void restorePlace(unsigned window);
  bool takesInput(const QWidget* widget) const;

  QPointer<QWidget> window_;
  QRect place_;
  unsigned watchedLock_ = 0;           // the lock window whose own events the watcher gets
  xcb_connection_t* qt_ = nullptr;     // Qt's own connection: grabs and window attributes
  xcb_connection_t* watch_ = nullptr;  // a second one that watches the root window
  unsigned root_ = 0;
  std::unique_ptr<QSocketNotifier> watchNotifier_;
  QTimer retry_;
  bool engaged_ = false;
  bool keyboardHeld_ = false;
  bool pointerHeld_ = false;
  bool toldWaiting_ = false;
  // The message boxes made unmanaged to stand above the lock.
  std::vector<QPointer<QWidget>> above_;
};

}  // namespace kestrix::gui
