// "disable keys" on a real X server (a private Xvfb): the key combinations
// another client can no longer take, and the keyboard options handed to
// setxkbmap. Xvfb and Xephyr accept a new keymap but keep showing the old
// one (neither the keymap nor the rules names change), so the options are
// read back from a stand-in setxkbmap that keeps them as the real one does:
// "-option ''" clears them, every other -option adds to them.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/desktop/x11_system_keys.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::X11SystemKeys;

// A private X server on a free display number, for the life of the object.
class PrivateX {
 public:
  PrivateX() {
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!server_.waitForStarted()) return;
    waitUntil([this] {
      display_ += QString::fromLocal8Bit(server_.readAllStandardOutput());
      return display_.contains(u'\n') || server_.state() == QProcess::NotRunning;
    });
    display_ = QStringLiteral(":") + display_.trimmed();
  }
  ~PrivateX() {
    server_.terminate();
    server_.waitForFinished();
  }
  bool running() const { return server_.state() == QProcess::Running && display_.size() > 1; }
  std::string display() const { return display_.toStdString(); }

 private:
  QProcess server_;
  QString display_;
};

// Another X client: grabs a key combination on the root window as a window
// manager or a second program would.
class OtherClient {
 public:
  explicit OtherClient(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~OtherClient() { xcb_disconnect(connection_); }

  // Whether the grab of the key with `keysym` and `modifiers` succeeds.
  bool grab(std::uint32_t keysym, std::uint16_t modifiers) {
    const xcb_keycode_t keycode = keycodeOf(keysym);
    if (keycode == 0) return false;
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_grab_key_checked(connection_, 1, root_, modifiers, keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (error == nullptr) {
      xcb_ungrab_key(connection_, keycode, root_, modifiers);
      xcb_flush(connection_);
      return true;
    }
    EXPECT_EQ(error->error_code, XCB_ACCESS);
    std::free(error);
    return false;
  }
  // Holds the grab until the client ends.
  void hold(std::uint32_t keysym, std::uint16_t modifiers) {
    xcb_grab_key(connection_, 1, root_, modifiers, keycodeOf(keysym), XCB_GRAB_MODE_ASYNC,
                 XCB_GRAB_MODE_ASYNC);
    sync();
  }

 private:
  void sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_keycode_t keycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    xcb_keycode_t found = 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    for (int k = 0; k < count && found == 0; ++k) {
      if (keysyms[k * mapping->keysyms_per_keycode] == keysym) {
        found = static_cast<xcb_keycode_t>(setup->min_keycode + k);
      }
    }
    std::free(mapping);
    return found;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
};

// The stand-in setxkbmap, first in PATH while it lives.
class KeyboardOptions {
 public:
  explicit KeyboardOptions(TempHome& home) : state_(home.file("xkb-options")) {
    QDir().mkpath(home.file("bin"));
    writeScript(home.file("bin/setxkbmap"), "state=" + quoted(state_) + "\n" + R"(touch "$state"
options=$(cat "$state")
[ "$1" = -display ] && shift 2
if [ "$1" = -query ]; then
  printf 'rules:      evdev\nmodel:      pc105\nlayout:     us\n'
  [ -n "$options" ] && printf 'options:    %s\n' "$options"
  exit 0
fi
while [ $# -gt 0 ]; do
  case "$1" in
    -option) if [ -z "$2" ]; then options=; else options=${options:+$options,}$2; fi; shift 2 ;;
    *) exit 1 ;;
  esac
done
printf '%s' "$options" > "$state"
)");
    home.setEnv("PATH", home.file("bin") + ":" + qEnvironmentVariable("PATH"));
  }
  void set(const QString& options) { writeText(options); }
  QStringList get() const { return readText(state_).split(u',', Qt::SkipEmptyParts); }

 private:
  void writeText(const QString& text) {
    QFile file(state_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  QString state_;
};

constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kSuperL = 0xffeb;
constexpr std::uint32_t kInsert = 0xff63;
constexpr std::uint32_t kKeypadInsert = 0xff9e;
constexpr std::uint32_t kCapsLock = 0xffe5;
constexpr std::uint16_t kAlt = XCB_MOD_MASK_1;

TEST(SystemKeys, DisabledKeysAreTakenAndTheServerKeysSwitchedOffUntilGivenBack) {
  TempHome home;
  KeyboardOptions options(home);
  PrivateX x;
  ASSERT_TRUE(x.running()) << "Xvfb did not start";
  // Options of the user's own, and Ctrl+Alt+Backspace switched on.
  options.set(QStringLiteral("ctrl:nocaps,terminate:ctrl_alt_bksp"));

  {
    X11SystemKeys keys(x.display());
    ASSERT_TRUE(keys.connected());
    keys.setKeysDisabled(true);
    EXPECT_EQ(options.get(), (QStringList{"ctrl:nocaps", "srvrkeys:none"}));
    EXPECT_TRUE(keys.notTaken().empty());

    OtherClient other(x.display());
    struct Combination {
      const char* name;
      std::uint32_t keysym;
      std::uint16_t modifiers;
    };
    for (const Combination& c :
         {Combination{"Alt+Tab", kTab, kAlt},
          Combination{"Alt+Tab with Caps Lock", kTab, kAlt | XCB_MOD_MASK_LOCK},
          Combination{"Alt+Shift+Tab", kTab, kAlt | XCB_MOD_MASK_SHIFT},
          Combination{"Ctrl+Esc", kEscape, XCB_MOD_MASK_CONTROL}, Combination{"Super", kSuperL, 0},
          Combination{"Super+Shift+Ctrl", kSuperL, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL},
          Combination{"Super with Super held", kSuperL, XCB_MOD_MASK_4}}) {
      SCOPED_TRACE(c.name);
      EXPECT_FALSE(other.grab(c.keysym, c.modifiers));
    }
    // A combination nobody asked for stays free, and so do the screen
    // reader's: its modifier keys with anything held, and Super after Alt
    // (the desktop's Alt+Super+S that switches it on and off).
    for (const Combination& c :
         {Combination{"Ctrl+Tab", kTab, XCB_MOD_MASK_CONTROL},
          Combination{"Insert", kInsert, XCB_MOD_MASK_ANY},
          Combination{"keypad Insert", kKeypadInsert, XCB_MOD_MASK_ANY},
          Combination{"Caps Lock", kCapsLock, XCB_MOD_MASK_ANY},
          Combination{"Alt+Super", kSuperL, kAlt},
          Combination{"Alt+Super with Super held", kSuperL, kAlt | XCB_MOD_MASK_4}}) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(other.grab(c.keysym, c.modifiers));
    }

    // Giving the keys back gives back what the other client may take and
    // the user's options as they were.
    keys.setKeysDisabled(false);
    EXPECT_TRUE(other.grab(kTab, kAlt));
    EXPECT_TRUE(other.grab(kSuperL, 0));
    EXPECT_EQ(options.get(), (QStringList{"ctrl:nocaps", "terminate:ctrl_alt_bksp"}));
  }

  // The server keys stay off after the program has ended, like a system
  // flag, until a later run switches them on again; the grabs end with it.
  {
    X11SystemKeys keys(x.display());
    keys.setKeysDisabled(true);
  }
  EXPECT_TRUE(options.get().contains(QStringLiteral("srvrkeys:none")));
  EXPECT_TRUE(OtherClient(x.display()).grab(kTab, kAlt));
  X11SystemKeys later(x.display());
  later.setKeysDisabled(true);  // restored as checked at start: not added twice
  EXPECT_EQ(options.get().count(QStringLiteral("srvrkeys:none")), 1);
  later.setKeysDisabled(false);
  EXPECT_EQ(options.get(), QStringList{"ctrl:nocaps"});
}

TEST(SystemKeys, KeysHeldByTheWindowManagerAreNamed) {
  TempHome home;
  KeyboardOptions options(home);
  PrivateX x;
  ASSERT_TRUE(x.running()) << "Xvfb did not start";
  OtherClient windowManager(x.display());
  windowManager.hold(kEscape, XCB_MOD_MASK_CONTROL);

  X11SystemKeys keys(x.display());
  testing::internal::CaptureStderr();
  keys.setKeysDisabled(true);
  keys.setKeysDisabled(false);
  keys.setKeysDisabled(true);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(keys.notTaken(), std::vector<std::string>{"Ctrl+Esc"});
  // Said once, however often the keys are disabled.
  EXPECT_EQ(said,
            "kestrix: disable keys: Ctrl+Esc could not be taken (the window manager or another "
            "program holds them, or the keyboard has no such key)\n");
  // The rest is taken all the same.
  EXPECT_FALSE(OtherClient(x.display()).grab(kTab, kAlt));
}

TEST(SystemKeys, WhatARealWindowManagerTookFirstStaysItsOwn) {
  if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
    GTEST_SKIP() << "openbox is missing (Debian package openbox)";
  }
  TempHome home;
  KeyboardOptions options(home);
  PrivateX x;
  ASSERT_TRUE(x.running()) << "Xvfb did not start";
  // Openbox with its stock key bindings, among them Alt+Tab and Alt+Shift+Tab.
  QProcess windowManager;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
  windowManager.setProcessEnvironment(environment);
  windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  ASSERT_TRUE(windowManager.waitForStarted());
  OtherClient probe(x.display());
  ASSERT_TRUE(waitUntil([&] { return !probe.grab(kTab, kAlt); })) << "openbox took no Alt+Tab";

  X11SystemKeys keys(x.display());
  testing::internal::CaptureStderr();
  keys.setKeysDisabled(true);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(keys.notTaken(), (std::vector<std::string>{"Alt+Tab", "Alt+Shift+Tab"}));
  EXPECT_NE(said.find("Alt+Tab, Alt+Shift+Tab could not be taken"), std::string::npos) << said;
  EXPECT_FALSE(probe.grab(kEscape, XCB_MOD_MASK_CONTROL));
  EXPECT_FALSE(probe.grab(kSuperL, 0));

  windowManager.terminate();
  windowManager.waitForFinished();
}

}  // namespace
}  // namespace kestrix::linux_test
