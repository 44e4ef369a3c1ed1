#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

namespace kestrix::linux_platform {

// "disable keys" on an X11 display, in two parts:
//
// 1. The X server's own escapes (Ctrl+Alt+F1..F12 switching to a text
//    console) are switched off through the keyboard's XKB option
//    "srvrkeys:none", added to the options in force with setxkbmap (started
//    without a shell, fixed arguments). Like a system flag it stays with
//    the X server after Kestrix has ended, until it is switched on again;
//    switching on removes just that option. While it is off, the option
//    "terminate:ctrl_alt_bksp" (Ctrl+Alt+Backspace ends the X server) is
//    taken out as well and put back by the same object when switched on.
// 2. Alt+Tab, Alt+Shift+Tab, Ctrl+Esc and the Super keys (with any other
//    modifier but Alt) are taken by passive key grabs on the root window, on
//    a connection of their own (with every combination of Caps Lock and Num
//    Lock), for as long as the object lives and the keys are off. A key the
//    window manager or another program has taken first cannot be taken:
//    that is said once, on standard error. The grabbed presses are read and
//    dropped. The screen reader's own keys are never taken: its modifier
//    (Insert, or Caps Lock) and Alt+Super+S (Alt first), the desktop's
//    switch for it.
class X11SystemKeys : public QObject {
  Q_OBJECT

 public:
  // `display`: the X display's name; empty for $DISPLAY.
  explicit X11SystemKeys(std::string display = {});
  ~X11SystemKeys() override;
  X11SystemKeys(const X11SystemKeys&) = delete;
  X11SystemKeys& operator=(const X11SystemKeys&) = delete;

  // Whether the display could be opened.
  bool connected() const { return connection_ != nullptr; }
  void setKeysDisabled(bool disabled);

  // The combinations that could not be taken the last time they were disabled.
  const std::vector<std::string>& notTaken() const { return notTaken_; }
  // The keyboard's XKB options in force, as setxkbmap tells them.
  std::vector<std::string> keyboardOptions();

  static constexpr const char* kServerKeysOption = "srvrkeys:none";
  static constexpr const char* kTerminateOption = "terminate:ctrl_alt_bksp";

 private:
  struct Grab {
    std::uint8_t keycode;
    std::uint16_t modifiers;
  };

  void setServerKeys(bool off);
  bool setKeyboardOptions(const std::vector<std::string>& options);
  void grabKeys();
  void ungrabKeys();
  void drainEvents();

  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<Grab> grabs_;
  std::vector<std::string> notTaken_;
  std::vector<std::string> putAside_;  // options taken out while the keys are off
  bool reported_ = false;
  bool toolMissingReported_ = false;
};

}  // namespace kestrix::linux_platform
