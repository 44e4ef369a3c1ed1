#pragma once

// The controls of a window. They hold the system's data; setting a value
// from code fires the control's reaction at once, nested, exactly as a
// person's change does, but only when the value changes.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/signal.h"

namespace kestrix {

namespace platform {
class Timers;
}

class Window;
class Panel;

enum class ControlKind {
  CheckBox,
  OptionButton,
  TextBox,
  Label,
  FlatButton,
  TickTimer,
  Panel,
  Image,
  Gradient,
  Frame,  // a sunken or raised frame behind a group; no behaviour
};

// Geometry in twips (15 to a pixel), relative to the parent panel or window.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct Font {
  bool bold = false;
  bool fixedPitch = false;
  int pointSize = 0;  // 0: the window's default size
  bool operator==(const Font&) const = default;
};

class Control {
 public:
  Control(Window& owner, std::string name, ControlKind kind, Panel* parent);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Window& owner() const { return owner_; }
  Panel* parent() const { return parent_; }

  // Visibility and the enabled state fire no reaction.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // A control the system sets is never enabled.
  bool enabled() const { return enabled_ && !setBySystem_; }
  void setEnabled(bool enabled);
  const std::string& toolTip() const;
  void setToolTip(std::string toolTip);
  // The system's administrator sets the control's stored value for every
  // user: it is shown disabled, its tip says so, and its value stays what
  // the system gave, whatever a person or a reaction sets afterwards.
  bool setBySystem() const { return setBySystem_; }
  void markSetBySystem();
  const Rect& geometry() const { return geometry_; }
  void setGeometry(Rect geometry);
  void move(int left, int top);

  // The caption shown on or beside the control (label text, button caption).
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const Font& font() const { return font_; }
  void setFont(Font font) { assign(font_, font); }
  std::uint32_t textColor() const { return textColor_; }  // RGB; 0 is the default (black)
  void setTextColor(std::uint32_t color) { assign(textColor_, color); }
  // What a screen reader calls the control when its caption does not say it
  // (a text box named by its label, a button without caption).
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name);

  // Fired after any property change; observers re-read the control.
  Signal<> changed;

 protected:
  void notify() { changed.emit(); }
  // Sets a drawn property and tells the observers, only when it changes.
  template <class T>
  void assign(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    notify();
  }
  virtual void enabledChanged() {}

 private:
  Window& owner_;
  std::string name_;
  ControlKind kind_;
  Panel* parent_;
  bool visible_ = true;
  bool enabled_ = true;
  bool setBySystem_ = false;
  std::string toolTip_;
  std::string caption_;
  std::string accessibleName_;
  Rect geometry_;
  Font font_;
  std::uint32_t textColor_ = 0;
};

class Panel : public Control {
 public:
  Panel(Window& owner, std::string name, Panel* parent = nullptr);
  bool bordered() const { return bordered_; }
  void setBordered(bool bordered) { assign(bordered_, bordered); }
  // An alert (a notice): announced to assistive technology whenever it
  // comes into view, without the keyboard focus moving to it.
  bool alert() const { return alert_; }
  void setAlert(bool alert) { assign(alert_, alert); }

 private:
  bool bordered_ = false;
  bool alert_ = false;
};

// A check box: value 0 unchecked, 1 checked; a box counts as set only at 1.
class CheckBox : public Control {
 public:
  CheckBox(Window& owner, std::string name, Panel* parent = nullptr);
  int value() const { return value_; }
  bool checked() const { return value_ == 1; }
  void setValue(int value);
  void setChecked(bool checked) { setValue(checked ? 1 : 0); }
  std::function<void()> onClick;

 private:
  int value_ = 0;
};

class OptionButton;

// Option buttons of one group: selecting one deselects the others. The
// group is one stop of the keyboard's Tab: the selected button (the first
// that can take the focus while none is), and the arrow keys move the
// selection within it.
class OptionGroup {
 public:
  void add(OptionButton* button) { buttons_.push_back(button); }
  const std::vector<OptionButton*>& buttons() const { return buttons_; }
  // The button Tab reaches; null when no button can take the focus.
  OptionButton* tabStop() const;
  // An arrow key in `from`: the next (step 1) or previous (step -1) button
  // that can take the focus, round the end, is selected and given the
  // window's focus. Returns it; null when there is none.
  OptionButton* arrow(OptionButton& from, int step);

 private:
  std::vector<OptionButton*> buttons_;
};

class OptionButton : public Control {
 public:
  OptionButton(Window& owner, std::string name, OptionGroup& group, Panel* parent = nullptr);
  bool value() const { return value_; }
  // Setting true from false deselects the group and fires Click.
  void setValue(bool value);
  std::function<void()> onClick;
  OptionGroup& group() const { return group_; }

 private:
  void clear();
  bool value_ = false;
  OptionGroup& group_;
};

class TextBox : public Control {
 public:
  TextBox(Window& owner, std::string name, Panel* parent = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text);
  void click() {
    if (onClick) onClick();
  }
  // A person pressed Return in the box (a one-line box).
  void pressReturn() {
    if (onReturn) onReturn();
  }
  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<void()> onReturn;

  // Characters a person may type; 0 is no limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int length) { assign(maxLength_, length); }
  // What a person typed, pasted or a screen reader set: taken as `setText`
  // takes it, unless it is longer than the limit and longer than the text
  // the box holds. The limit stops typing; it never cuts a text the system
  // has set. True when taken.
  bool type(std::string typed);
  // The most characters the box's face may let a person reach now: the
  // limit, or the longer text the system set; 0 is no limit.
  int typingLimit() const;
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine) { assign(multiLine_, multiLine); }
  // Every character shown as "*".
  bool masked() const { return masked_; }
  void setMasked(bool masked) { assign(masked_, masked); }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { assign(readOnly_, readOnly); }
  bool scrollBar() const { return scrollBar_; }
  void setScrollBar(bool scrollBar) { assign(scrollBar_, scrollBar); }
  bool bordered() const { return bordered_; }
  void setBordered(bool bordered) { assign(bordered_, bordered); }

 private:
  std::string text_;
  int maxLength_ = 0;
  bool multiLine_ = false;
  bool masked_ = false;
  bool readOnly_ = false;
  bool scrollBar_ = false;
  bool bordered_ = true;
};

class Label : public Control {
 public:
  Label(Window& owner, std::string name, Panel* parent = nullptr);
  void click() {
    if (onClick) onClick();
  }
  std::function<void()> onClick;
  bool centred() const { return centred_; }
  void setCentred(bool centred) { assign(centred_, centred); }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool handCursor) { assign(handCursor_, handCursor); }
  // One line: a caption too long for the label ends in "…" where it is cut,
  // and the whole caption is its tip (when it has none of its own) and its
  // accessible name. Otherwise the caption wraps within the label.
  bool elides() const { return elides_; }
  void setElides(bool elides) { assign(elides_, elides); }

 private:
  bool centred_ = false;
  bool handCursor_ = false;
  bool elides_ = false;
};

// A flat push button; a disabled one ignores clicks. Every accepted click
// is told through `clicked` before the reaction runs: the button's click
// sound plays there.
class FlatButton : public Control {
 public:
  FlatButton(Window& owner, std::string name, Panel* parent = nullptr);
  void click() {
    if (!enabled()) return;
    clicked.emit();
    if (onClick) onClick();
  }
  // The window's default button: Return pressed anywhere in the window that
  // does not take it itself presses it while it is shown and enabled.
  bool isDefault() const { return default_; }
  void setDefault(bool isDefault) { default_ = isDefault; }
  std::function<void()> onClick;
  Signal<> clicked;

 private:
  bool default_ = false;
};

// The desktop's close box does what the window's own `button` does: some
// window managers draw a close box whatever a window asks of them. The
// button is pressed as a person would (a disabled one does nothing); the
// close was allowed when the window went away.
bool closeThrough(Window& window, FlatButton& button);

// The tick timer: while enabled, `onTimer` fires every interval. Switching
// on a timer that is already on does not restart its count.
class TickTimer : public Control {
 public:
  TickTimer(Window& owner, std::string name, platform::Timers& timers,
            std::chrono::milliseconds interval);
  ~TickTimer() override;
  std::chrono::milliseconds interval() const { return interval_; }
  std::function<void()> onTimer;
  // Keeps the cadence in monotonic time: each timer event calls `onTimer` as
  // many times as whole intervals have passed since the timer was switched
  // on, less the calls already made, so events lost while the program was
  // stopped are made up. The calls end early when `onTimer` switches the
  // timer off.
  bool keepsCadence = false;

 protected:
  void enabledChanged() override;

 private:
  void timerEvent();

  platform::Timers& timers_;
  std::chrono::milliseconds interval_;
  int timerId_ = 0;
  std::chrono::nanoseconds onSince_{0};
  std::int64_t calls_ = 0;  // calls made since switched on
};

class Image : public Control {
 public:
  Image(Window& owner, std::string name, std::string picture, Panel* parent = nullptr);
  const std::string& picture() const { return picture_; }

 private:
  std::string picture_;
};

// A background running from one colour to another (RGB values).
class Gradient : public Control {
 public:
  Gradient(Window& owner, std::string name, std::uint32_t from, std::uint32_t to);
  std::uint32_t from() const { return from_; }
  std::uint32_t to() const { return to_; }
  void setColors(std::uint32_t from, std::uint32_t to) {
    assign(from_, from);
    assign(to_, to);
  }

 private:
  std::uint32_t from_;
  std::uint32_t to_;
};

class Frame : public Control {
 public:
  Frame(Window& owner, std::string name, Panel* parent = nullptr, bool raised = false);
  bool raised() const { return raised_; }

 private:
  bool raised_;
};

// RGB in the byte order the system stores colours (red in the low byte).
constexpr std::uint32_t rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace kestrix
