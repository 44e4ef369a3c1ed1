/*
 * Implements the controls' state changes. A setter returns early when nothing changes, otherwise
 * stores the value, tells the observers and, for boxes, options and texts, runs the reaction last.
 * Reactions run nested inside the setter, so they read the new value and may set further controls.
 * The early return is also what ends a chain of controls setting each other to the same values.
 */
#include "model/controls.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/text.h"
#include "model/window.h"
#include "platform/platform.h"

namespace kestrix {

Control::Control(Window& owner, std::string name, ControlKind kind, Panel* parent)
    : owner_(owner), name_(std::move(name)), kind_(kind), parent_(parent) {
  // The owner gets the pointer while only the Control part is built, so it must not yet use the
  // object as its derived type.
  owner.add(this);
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  notify();
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Runs before the observers are told, so that a timer has started or stopped by the time they
  // look.
  enabledChanged();
  notify();
}

const std::string& Control::toolTip() const {
  static const std::string setBySystem =
      KX_TR("The system administrator sets this for every user of this computer.");
  return setBySystem_ ? setBySystem : toolTip_;
}

void Control::markSetBySystem() {
  if (setBySystem_) return;
  // Read before the flag is set, since enabled() is false from then on. A control that was already
  // disabled skips the hook. Nothing clears the flag again.
  const bool wasEnabled = enabled();
  setBySystem_ = true;
  if (wasEnabled) enabledChanged();
  notify();
}

void Control::setToolTip(std::string toolTip) {
  if (toolTip_ == toolTip) return;
  toolTip_ = std::move(toolTip);
  notify();
}

void Control::setGeometry(Rect geometry) {
  if (geometry_ == geometry) return;
  geometry_ = geometry;
  notify();
}

void Control::move(int left, int top) {
  setGeometry({left, top, geometry_.width, geometry_.height});
}

void Control::setAccessibleName(std::string name) {
  if (accessibleName_ == name) return;
  accessibleName_ = std::move(name);
  notify();
}

void Control::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  notify();
}

Panel::Panel(Window& owner, std::string name, Panel* parent)
    : Control(owner, std::move(name), ControlKind::Panel, parent) {}

CheckBox::CheckBox(Window& owner, std::string name, Panel* parent)
    : Control(owner, std::move(name), ControlKind::CheckBox, parent) {}

void CheckBox::setValue(int value) {
  // A box the system sets refuses silently: neither observers nor onClick hear of the attempt.
  if (value_ == value || setBySystem()) return;
  value_ = value;
  notify();
  if (onClick) onClick();
}

OptionButton::OptionButton(Window& owner, std::string name, OptionGroup& group, Panel* parent)
    : Control(owner, std::move(name), ControlKind::OptionButton, parent), group_(group) {
  group.add(this);
}

// Tells the observers but does not run onClick: only the button being selected reacts.
void OptionButton::clear() {
  if (!value_) return;
  value_ = false;
  notify();
}

void OptionButton::setValue(bool value) {
  if (value_ == value) return;
  if (!value) {
    clear();
    return;
  }
  // The others are cleared first, so no observer sees two buttons of the group selected.
  for (OptionButton* other : group_.buttons()) {
    if (other != this) other->clear();
  }
  value_ = true;
  notify();
  if (onClick) onClick();
}

namespace {

// A button a person can reach: shown on a shown panel, and enabled.
bool reachable(const OptionButton& button) {
  if (!button.visible() || !button.enabled()) return false;
  for (const Control* panel = button.parent(); panel != nullptr; panel = panel->parent()) {
    if (!panel->visible()) return false;
  }
  return true;
}

}  // namespace

OptionButton* OptionGroup::tabStop() const {
  for (OptionButton* button : buttons_) {
    if (button->value() && reachable(*button)) return button;
  }
  // Reached also when the selected button is hidden or disabled, so the group can still be entered
  // by Tab.
  for (OptionButton* button : buttons_) {
    if (reachable(*button)) return button;
  }
  return nullptr;
}

OptionButton* OptionGroup::arrow(OptionButton& from, int step) {
  const auto count = static_cast<std::ptrdiff_t>(buttons_.size());
  const auto at = std::find(buttons_.begin(), buttons_.end(), &from) - buttons_.begin();
  if (at == count || count < 2) return nullptr;
  for (std::ptrdiff_t i = 1; i < count; ++i) {
    OptionButton* next =
        buttons_[static_cast<std::size_t>(((at + step * i) % count + count) % count)];
    if (!reachable(*next)) continue;
    next->setValue(true);
    next->owner().setFocus(*next);
    return next;
  }
  return nullptr;
}

TextBox::TextBox(Window& owner, std::string name, Panel* parent)
    : Control(owner, std::move(name), ControlKind::TextBox, parent) {}

void TextBox::setText(std::string text) {
  if (text_ == text || setBySystem()) return;
  text_ = std::move(text);
  notify();
  if (onChange) onChange();
}

namespace {

// Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
int characterCount(const std::string& text) {
  // An "é" is the bytes C3 A9: A9 & C0 is 80 and is skipped, C3 counts, which makes one character.
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

bool TextBox::type(std::string typed) {
  if (setBySystem()) return false;
  if (maxLength_ > 0) {
    const int length = characterCount(typed);
    // With a limit of 5 and a text of 8 set by the system, typing that leaves 7 or 8 characters is
    // taken and 9 is refused, so a long text can still be shortened.
    if (length > maxLength_ && length > characterCount(text_)) return false;
  }
  setText(std::move(typed));
  return true;
}

int TextBox::typingLimit() const {
  return maxLength_ > 0 ? std::max(maxLength_, characterCount(text_)) : 0;
}

Label::Label(Window& owner, std::string name, Panel* parent)
    : Control(owner, std::move(name), ControlKind::Label, parent) {}

FlatButton::FlatButton(Window& owner, std::string name, Panel* parent)
    : Control(owner, std::move(name), ControlKind::FlatButton, parent) {}

TickTimer::TickTimer(Window& owner, std::string name, platform::Timers& timers,
                     std::chrono::milliseconds interval)
    : Control(owner, std::move(name), ControlKind::TickTimer, nullptr),
      timers_(timers),
      interval_(interval) {
  setVisible(false);
  // Controls begin enabled, so this is a real change and calls enabledChanged, which finds no
  // timer id and does nothing. Without it the first setEnabled(true) would count as no change and
  // start nothing.
  setEnabled(false);
}

TickTimer::~TickTimer() {
  // The running timer's callback holds this object's address, so it must not outlive it.
  if (timerId_ != 0) timers_.stop(timerId_);
}

void TickTimer::enabledChanged() {
  if (enabled()) {
    onSince_ = timers_.monotonicNow();
    calls_ = 0;
    timerId_ = timers_.start(interval_, [this] { timerEvent(); });
  } else if (timerId_ != 0) {
    timers_.stop(timerId_);
    // Zero marks the timer as stopped, which keeps the destructor from stopping it twice.
    timerId_ = 0;
  }
}

void TickTimer::timerEvent() {
  if (!keepsCadence) {
    if (onTimer) onTimer();
    return;
  }
  // An event a hair early still counts its interval; one an interval or
  // more late counts every interval it has missed.
  constexpr std::chrono::milliseconds kSlack{5};
  // With an interval of 1000 ms, an event at 999 ms gives 1004 / 1000 = 1. One at 3200 ms gives 3,
  // so after one earlier call two more are made.
  const std::int64_t due = (timers_.monotonicNow() - onSince_ + kSlack) / interval_;
  // If onTimer switches the timer off and on, a new run begins with its own id and count;
  // comparing ids keeps this loop from spending the old run's due calls on it.
  const int id = timerId_;
  while (calls_ < due && enabled() && timerId_ == id) {
    // Counted before the call, so that a restart inside onTimer keeps its count of 0.
    ++calls_;
    if (onTimer) onTimer();
  }
}

Image::Image(Window& owner, std::string name, std::string picture, Panel* parent)
    : Control(owner, std::move(name), ControlKind::Image, parent), picture_(std::move(picture)) {}

Gradient::Gradient(Window& owner, std::string name, std::uint32_t from, std::uint32_t to)
    : Control(owner, std::move(name), ControlKind::Gradient, nullptr), from_(from), to_(to) {}

Frame::Frame(Window& owner, std::string name, Panel* parent, bool raised)
    : Control(owner, std::move(name), ControlKind::Frame, parent), raised_(raised) {}

bool closeThrough(Window& window, FlatButton& button) {
  button.click();
  return !window.visible();
}

}  // namespace kestrix
