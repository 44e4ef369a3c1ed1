#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/controls.h"
#include "model/signal.h"
#include "model/slots.h"

namespace kestrix {

enum class WindowState { Normal, Minimized, Maximized };

// How the desktop frames a window; fixed at design.
struct WindowStyle {
  bool titleBar = true;  // false: no caption bar at all
  bool showInTaskbar = false;
  bool movable = true;
  bool hiddenForever = false;       // a window that is never shown (the loader)
  bool takesFocusWhenShown = true;  // false: showing it leaves the focus where it is
  // A close box on the title bar. Without one the window offers no close
  // command of its own: it goes away only through its buttons.
  bool controlBox = false;
  // While shown, the window is a screen lock: it covers every monitor, stays
  // above every other window and holds the keyboard and the pointer, so that
  // nothing but the program's own windows can be reached.
  bool locksScreen = false;
  // The window may stand above a screen lock (the lock's own dialogs).
  bool aboveScreenLock = false;
};

// A window: caption, visibility, state, on-top, geometry in twips, load and
// unload, focus, and the controls it holds in layout order.
class Window {
 public:
  Window(std::string name, std::string caption);
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  // What a screen reader calls a window without a caption (the lockout
  // screen, which has no title bar).
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name);

  bool visible() const { return visible_; }
  void show();
  void hide();

  WindowState windowState() const { return state_; }
  void setWindowState(WindowState state);
  // The desktop minimised or restored the window on its own (a "show
  // desktop" key, a taskbar, a window list). The window takes the new state
  // and runs its resize reaction, as for its own changes. It has no maximise
  // box: a maximise or full-screen change a desktop makes (a window
  // manager's rule) is not the window's state and is left out. True when
  // taken.
  bool desktopSetState(WindowState state);

  bool onTop() const { return onTop_; }
  // Restack::No: the window keeps its place among the desktop's windows (as
  // around its message box); Restack::Yes: the desktop is told, and the
  // window steps back under others or comes forward again.
  enum class Restack { No, Yes };
  void setOnTop(bool onTop, Restack restack = Restack::No);
  // How the last change of onTop is to reach the desktop.
  Restack onTopRestacks() const { return restack_; }

  int left() const { return geometry_.left; }
  int top() const { return geometry_.top; }
  int width() const { return geometry_.width; }
  int height() const { return geometry_.height; }
  const Rect& geometry() const { return geometry_; }
  void setSize(int height, int width);
  void move(int left, int top);
  // left = (screen width - width) \ 2, top likewise.
  void centre(int screenWidth, int screenHeight);

  bool loaded() const { return loaded_; }
  // Runs the window's load steps once.
  void load();
  // Runs the window's unload steps once.
  void unload();

  Control* focus() const { return focus_; }
  // Puts the focus into `control`, also when the model's focus is there
  // already and a person has moved it elsewhere since.
  void setFocus(Control& control);
  // How often the focus was put anywhere: each call of `setFocus` counts.
  unsigned focusRequests() const { return focusRequests_; }

  // The person (or the desktop) activated the window.
  void activate();

  // The desktop asks the window to close (its close box, Alt+F4, a window
  // list's "close"). The window's `onCloseCommand` decides; without one the
  // request is refused and nothing changes. True when the close was allowed.
  bool closeCommand();

  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(const std::string& name) const;

  WindowStyle style;
  // Resize reaction: size or window state changed.
  std::function<void()> onResize;
  std::function<void()> onActivate;
  // What the desktop's close command does; true when it allowed the close.
  std::function<bool()> onCloseCommand;

  // Fired after any property of the window changes.
  Signal<> changed;

 protected:
  virtual void formLoad() {}
  virtual void formUnload() {}

 private:
  friend class Control;
  void add(Control* control) { controls_.push_back(control); }
  void resized();

  std::string name_;
  std::string caption_;
  std::string accessibleName_;
  bool visible_ = false;
  WindowState state_ = WindowState::Normal;
  bool onTop_ = false;
  Restack restack_ = Restack::No;
  Rect geometry_;
  bool loaded_ = false;
  Control* focus_ = nullptr;
  unsigned focusRequests_ = 0;
  std::vector<Control*> controls_;
};

// Places each slot's control on that slot's panel.
inline auto onSlotPanel(PerSlot<Panel>& panels) {
  return [&panels](int slot) { return &panels[slot]; };
}

// One control per slot, named by the suffix rule (or the roman rule), each on
// the panel that `parentOf(slot)` gives.
enum class SlotNaming { Suffix, Roman };

template <class T, class ParentOf = std::nullptr_t>
PerSlot<T> slotControls(Window& window, std::string_view base, ParentOf parentOf = nullptr,
                        SlotNaming naming = SlotNaming::Suffix) {
  return PerSlot<T>([&](int slot) {
    Panel* parent = nullptr;
    if constexpr (!std::is_same_v<ParentOf, std::nullptr_t>) parent = parentOf(slot);
    const std::string name =
        naming == SlotNaming::Suffix ? suffixName(base, slot) : romanName(base, slot);
    return std::make_unique<T>(window, name, parent);
  });
}

}  // namespace kestrix
