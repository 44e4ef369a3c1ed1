#include "gui/screen_lock.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "gui/x11_shape.h"

namespace kestrix::gui {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_window_t rootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void setOverrideRedirect(xcb_connection_t* connection, xcb_window_t window, bool on) {
  const std::uint32_t value = on ? 1 : 0;
  xcb_change_window_attributes(connection, window, XCB_CW_OVERRIDE_REDIRECT, &value);
}

void raise(xcb_connection_t* connection, xcb_window_t window) {
  const std::uint32_t value = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &value);
}

bool isUnmanagedByNature(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

}  // namespace

ScreenLock::ScreenLock() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 != nullptr && x11->connection() != nullptr) {
    qt_ = x11->connection();
    root_ = rootOf(qt_);
  }
  retry_.setInterval(kGrabRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { takeGrabs(); });
}

ScreenLock::~ScreenLock() {
  release();
}

void ScreenLock::engage(QWidget* window, const QRect& place) {
  place_ = place;
  if (engaged_) {
    // The same lock, or one made again after another program destroyed it.
    window_ = window;
    if (onX11()) {
      watchLockWindow();
      keepOnTop();
      readWatchEvents();  // what came while it waited for the answers
    }
    return;
  }
  engaged_ = true;
  window_ = window;
  qApp->installEventFilter(this);
  if (!onX11()) return;
  takeGrabs();
  startWatching();
}

void ScreenLock::release() {
  if (!engaged_) return;
  engaged_ = false;
  qApp->removeEventFilter(this);
  retry_.stop();
  if (onX11()) {
    if (keyboardHeld_) xcb_ungrab_keyboard(qt_, XCB_CURRENT_TIME);
    if (pointerHeld_) xcb_ungrab_pointer(qt_, XCB_CURRENT_TIME);
    for (const QPointer<QWidget>& widget : above_) {
      if (widget != nullptr) setOverrideRedirect(qt_, widget->winId(), false);
    }
    xcb_flush(qt_);
  }
  above_.clear();
  keyboardHeld_ = false;
  pointerHeld_ = false;
  toldWaiting_ = false;
  stopWatching();
  window_ = nullptr;
}

unsigned ScreenLock::lockWindowId() const {
  return window_ != nullptr ? static_cast<unsigned>(window_->winId()) : 0;
}

bool ScreenLock::mayStandAbove(const QWidget* widget) const {
  return widget->property(kAboveLockProperty).toBool() || widget->isModal();
}

// Grabbing the root window with the events of our own windows reported as
// usual: whatever a person types or clicks reaches the program, and only
// the program.
void ScreenLock::takeGrabs() {
  if (!engaged_ || !onX11()) return;
  if (!keyboardHeld_) {
    const xcb_grab_keyboard_cookie_t cookie = xcb_grab_keyboard(
        qt_, 1, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(qt_, cookie, nullptr));
    keyboardHeld_ = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
  }
  if (!pointerHeld_) {
    constexpr std::uint16_t kPointerEvents =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
        XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;
    const xcb_grab_pointer_cookie_t cookie =
        xcb_grab_pointer(qt_, 1, root_, kPointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    const Reply<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(qt_, cookie, nullptr));
    pointerHeld_ = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
  }
  if (keyboardHeld_ && pointerHeld_) {
    retry_.stop();
    return;
  }
  if (!toldWaiting_) {
    toldWaiting_ = true;
    std::fprintf(stderr,
                 "kestrix: another program holds the %s; the screen stays locked and takes it "
                 "as soon as it is free\n",
                 keyboardHeld_ ? "pointer" : "keyboard");
  }
  if (!retry_.isActive()) retry_.start();
}

void ScreenLock::startWatching() {
  watch_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(watch_) != 0) {
    std::fprintf(stderr, "kestrix: the screen lock cannot watch the display\n");
    xcb_disconnect(watch_);
    watch_ = nullptr;
    return;
  }
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(watch_, rootOf(watch_), XCB_CW_EVENT_MASK, &mask);
  xcb_flush(watch_);
  watchLockWindow();
  watchNotifier_ =
      std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(watch_), QSocketNotifier::Read);
  connect(watchNotifier_.get(), &QSocketNotifier::activated, this, [this] { readWatchEvents(); });
  keepOnTop();
  readWatchEvents();  // what came while it waited for the answers
}

void ScreenLock::stopWatching() {
  watchNotifier_.reset();
  if (watch_ != nullptr) xcb_disconnect(watch_);
  watch_ = nullptr;
  watchedLock_ = 0;
}

// The lock's own changes wherever it stands: moved into another program's
// window, it is no longer among the root window's children.
void ScreenLock::watchLockWindow() {
  const xcb_window_t lock = lockWindowId();
  if (watch_ == nullptr || lock == 0 || lock == watchedLock_) return;
  watchedLock_ = lock;
  // The keyboard given to the lock while one of our dialogs stands above it
  // (Qt activates a message box's parent as the box goes) goes on to the
  // dialog; the topmost dialog tells when it loses the keyboard too.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;
  xcb_change_window_attributes(watch_, lock, XCB_CW_EVENT_MASK, &mask);
  x11shape::selectInput(watch_, lock);
  xcb_flush(watch_);
}

// Back on the root window, where and as large as the program put it, mapped.
void ScreenLock::restorePlace(unsigned window) {
  if (window_ == nullptr || !window_->isVisible() || place_.isEmpty()) return;
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(watch_, xcb_query_tree(watch_, window), nullptr));
  if (tree != nullptr && tree->parent != root_) {
    xcb_reparent_window(watch_, window, root_, static_cast<std::int16_t>(place_.x()),
                        static_cast<std::int16_t>(place_.y()));
  }
  const Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(watch_, xcb_get_geometry(watch_, window), nullptr));
  if (geometry != nullptr && (geometry->x != place_.x() || geometry->y != place_.y() ||
                              geometry->width != place_.width() ||
                              geometry->height != place_.height() || geometry->border_width != 0)) {
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(place_.x()), static_cast<std::uint32_t>(place_.y()),
        static_cast<std::uint32_t>(place_.width()), static_cast<std::uint32_t>(place_.height()), 0};
    xcb_configure_window(watch_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH,
                         values);
  }
  xcb_map_window(watch_, window);
  xcb_flush(watch_);
}

// Every reply the watcher waits for may leave events queued inside the X
// library, where no notifier sees them: the queue is drained again after
// each round of answers, until a round finds it empty. A flood of events
// is taken in rounds, the rest from the event loop, so the program stays
// responsive.
void ScreenLock::readWatchEvents() {
  constexpr int kRoundsAtOnce = 64;
  for (int round = 0; round < kRoundsAtOnce; ++round) {
    if (watch_ == nullptr) return;
    const xcb_window_t lock = lockWindowId();
    bool any = false;
    bool restack = false;
    bool refocus = false;
    bool replace = false;
    bool lost = false;
    bool unshape = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watch_)) {
      any = true;
      switch (event->response_type & ~0x80) {
        case XCB_UNMAP_NOTIFY: {
          const auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
          // Only the program hides the lock: another client's unmap is undone.
          if (unmap->window == lock) replace = true;
          refocus = true;
          restack = true;
          break;
        }
        case XCB_MAP_NOTIFY:
          refocus = true;
          restack = true;
          break;
        case XCB_CONFIGURE_NOTIFY: {
          const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
          if (configure->window == lock) replace = true;
          restack = true;
          break;
        }
        case XCB_REPARENT_NOTIFY: {
          const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
          if (reparent->window == lock) replace = true;
          restack = true;
          break;
        }
        case XCB_DESTROY_NOTIFY: {
          const auto* destroy = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
          if (destroy->window == lock) lost = true;
          break;
        }
        case XCB_CIRCULATE_NOTIFY:
          restack = true;
          break;
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
          refocus = true;
          break;
        default: {
          // Given a shape by another program (an empty one lets every click
          // through): the plain rectangle again.
          x11shape::Notify shape{};
          if (x11shape::readNotify(watch_, event, shape) && shape.window == lock && shape.shaped)
            unshape = true;
          break;
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(watch_) != 0) {
      stopWatching();
      return;
    }
    if (!any) return;
    if (lost) {
      watchedLock_ = 0;
      // Made again by its owner, which engages the lock for the new window.
      QTimer::singleShot(0, this, [this] {
        if (engaged_ && onLost) onLost();
      });
      continue;
    }
    if (replace) restorePlace(lock);
    if (unshape) {
      for (const x11shape::Kind kind : x11shape::kKinds) x11shape::clear(watch_, lock, kind);
      xcb_flush(watch_);
    }
    if (restack || replace) keepOnTop();
    if (refocus || replace) focusTopmost();
  }
  // Still more: the rest from the next turn of the event loop.
  QTimer::singleShot(0, this, [this] { readWatchEvents(); });
}

// The lock above every window of other programs, our own dialogs above the lock.
void ScreenLock::keepOnTop() {
  if (watch_ == nullptr || window_ == nullptr) return;
  const xcb_window_t lock = lockWindowId();
  std::set<xcb_window_t> ours;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != window_ && widget->isVisible() &&
        (mayStandAbove(widget) || isUnmanagedByNature(widget))) {
      ours.insert(static_cast<xcb_window_t>(widget->winId()));
    }
  }
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(watch_, xcb_query_tree(watch_, root_), nullptr));
  if (tree == nullptr) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  const xcb_window_t* end = children + count;
  const xcb_window_t* lockPlace = std::find(children, end, lock);
  if (lockPlace == end) return;  // not created yet
  // Bottom to top: anything of another program above the lock puts it on top again.
  const bool covered =
      std::any_of(lockPlace + 1, end, [&](xcb_window_t w) { return ours.count(w) == 0; });
  if (covered) raise(watch_, lock);
  for (const xcb_window_t* w = children; w != end; ++w) {
    if (ours.count(*w) != 0 && (covered || w < lockPlace)) raise(watch_, *w);
  }
  xcb_flush(watch_);
}

// The keyboard goes to the topmost of our windows that takes it: a dialog
// above the lock, else the lock.
void ScreenLock::focusTopmost() {
  if (watch_ == nullptr || window_ == nullptr) return;
  std::set<xcb_window_t> candidates{lockWindowId()};
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != window_ && widget->isVisible() && mayStandAbove(widget) &&
        !isUnmanagedByNature(widget)) {
      candidates.insert(static_cast<xcb_window_t>(widget->winId()));
    }
  }
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(watch_, xcb_query_tree(watch_, root_), nullptr));
  if (tree == nullptr) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
    if (candidates.count(children[i]) == 0) continue;
    const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        watch_, xcb_get_window_attributes(watch_, children[i]), nullptr));
    if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    // Told when it loses the keyboard while it is the topmost.
    const std::uint32_t mask =
        XCB_EVENT_MASK_FOCUS_CHANGE |
        (children[i] == lockWindowId() ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : 0);
    xcb_change_window_attributes(watch_, children[i], XCB_CW_EVENT_MASK, &mask);
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(watch_, xcb_get_input_focus(watch_), nullptr));
    if (focus != nullptr && focus->focus == children[i]) return;  // has it already
    xcb_set_input_focus(watch_, XCB_INPUT_FOCUS_POINTER_ROOT, children[i], XCB_CURRENT_TIME);
    xcb_flush(watch_);
    return;
  }
}

// While the lock is up only the lock and the windows that stand above it
// take input: nothing reaches a window under it, whatever another program
// does to the lock.
bool ScreenLock::takesInput(const QWidget* widget) const {
  const QWidget* window = widget->window();
  return window == window_ || mayStandAbove(window) || isUnmanagedByNature(window);
}

bool ScreenLock::eventFilter(QObject* watched, QEvent* event) {
  if (!engaged_ || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (dynamic_cast<QInputEvent*>(event) != nullptr && !takesInput(widget)) return true;
  if (!onX11()) return false;
  if (!widget->isWindow() || widget == window_) return false;
  if (event->type() == QEvent::Show && widget->isModal() &&
      !widget->property(kAboveLockProperty).toBool() && !isUnmanagedByNature(widget)) {
    // A message box, made for the moment. Sent before the window is mapped:
    // it maps unmanaged, so that nothing but the lock decides where it
    // stands. (The windows marked as standing above the lock are kept
    // unmanaged by the renderer for as long as the lock is up.)
    setOverrideRedirect(qt_, static_cast<xcb_window_t>(widget->winId()), true);
    xcb_flush(qt_);
    if (std::find(above_.begin(), above_.end(), widget) == above_.end())
      above_.emplace_back(widget);
  } else if (event->type() == QEvent::Hide && widget->windowType() == Qt::Popup) {
    // A popup's own grab replaced ours and ended with it.
    keyboardHeld_ = false;
    pointerHeld_ = false;
    QTimer::singleShot(0, this, [this] { takeGrabs(); });
  }
  return false;
}

}  // namespace kestrix::gui
