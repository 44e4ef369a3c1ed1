/*
 * Holds a window's state and reports changes to it. Most setters return early when nothing
 * differs, and otherwise store the value before emitting `changed`, so that listeners read the new
 * state. Size and window state changes also run the resize reaction, after that signal. Showing
 * loads the window first, and unloading hides it last.
 */
#include "model/window.h"

#include <utility>

namespace kestrix {

Window::Window(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

void Window::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed.emit();
}

void Window::setAccessibleName(std::string name) {
  if (accessibleName_ == name) return;
  accessibleName_ = std::move(name);
  changed.emit();
}

void Window::show() {
  if (!loaded_) load();
  // Tested after loading, because a load step may itself have shown the window.
  if (visible_) return;
  visible_ = true;
  changed.emit();
}

void Window::hide() {
  if (!visible_) return;
  visible_ = false;
  changed.emit();
}

void Window::setWindowState(WindowState state) {
  if (state_ == state) return;
  state_ = state;
  changed.emit();
  resized();
}

bool Window::desktopSetState(WindowState state) {
  if (state == state_) return false;
  const bool minimised = state == WindowState::Minimized;
  const bool restored = state_ == WindowState::Minimized;
  // One of the two states must be Minimized: Normal to Maximized is refused.
  if (!minimised && !restored) return false;
  setWindowState(state);
  return true;
}

void Window::setOnTop(bool onTop, Restack restack) {
  if (onTop_ == onTop) return;
  onTop_ = onTop;
  // Stored before the signal so listeners can ask how to restack; a call that leaves `onTop` as it
  // is keeps the earlier value.
  restack_ = restack;
  changed.emit();
}

void Window::setSize(int height, int width) {
  if (geometry_.height == height && geometry_.width == width) return;
  geometry_.height = height;
  geometry_.width = width;
  changed.emit();
  resized();
}

void Window::move(int left, int top) {
  if (geometry_.left == left && geometry_.top == top) return;
  geometry_.left = left;
  geometry_.top = top;
  changed.emit();
}

void Window::centre(int screenWidth, int screenHeight) {
  // A window larger than the screen gets a negative position: (1000 - 1200) / 2 is -100.
  move((screenWidth - width()) / 2, (screenHeight - height()) / 2);
}

void Window::load() {
  if (loaded_) return;
  loaded_ = true;
  formLoad();
}

void Window::unload() {
  if (!loaded_) return;
  // Cleared before the unload steps, so an unload() call from within them returns at once.
  loaded_ = false;
  formUnload();
  hide();
}

void Window::setFocus(Control& control) {
  focus_ = &control;
  // Counted even for the same control, so a repeated request can be told from none.
  ++focusRequests_;
  changed.emit();
}

void Window::activate() {
  if (onActivate) onActivate();
}

bool Window::closeCommand() {
  return onCloseCommand ? onCloseCommand() : false;
}

Control* Window::find(const std::string& name) const {
  for (Control* control : controls_) {
    // With duplicate names the control added first wins.
    if (control->name() == name) return control;
  }
  return nullptr;
}

void Window::resized() {
  if (onResize) onResize();
}

}  // namespace kestrix
