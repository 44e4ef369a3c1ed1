// "disable keys" on a real X server (a private Xvfb): the keyboard's server
// key option, and the key combinations another client can no longer take.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/x11_system_keys.h"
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

  QStringList keyboardOptions() {
    QProcess query;
    query.start(QStringLiteral("setxkbmap"),
                {QStringLiteral("-display"), display_, QStringLiteral("-query")});
    query.waitForFinished();
    for (const QString& line : QString::fromLocal8Bit(query.readAllStandardOutput()).split(u'\n')) {
      if (line.startsWith(QStringLiteral("options:"))) {
        return line.mid(8).trimmed().split(u',', Qt::SkipEmptyParts);
      }
    }
    return {};
  }
  bool setKeyboardOptions(const QString& options) {
    return QProcess::execute(QStringLiteral("setxkbmap"),
                             {QStringLiteral("-display"), display_, QStringLiteral("-option"),
                              QString(), QStringLiteral("-option"), options}) == 0;
  }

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

constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kSuperL = 0xffeb;
constexpr std::uint16_t kAlt = XCB_MOD_MASK_1;

TEST(SystemKeys, DisabledKeysAreTakenAndTheServerKeysSwitchedOffUntilGivenBack) {
  PrivateX x;
  ASSERT_TRUE(x.running()) << "Xvfb did not start";
  // Options of the user's own, and Ctrl+Alt+Backspace switched on.
  ASSERT_TRUE(x.setKeyboardOptions(QStringLiteral("ctrl:nocaps,terminate:ctrl_alt_bksp")));

  {
    X11SystemKeys keys(x.display());
    ASSERT_TRUE(keys.connected());
    keys.setKeysDisabled(true);
    EXPECT_EQ(x.keyboardOptions(), (QStringList{"ctrl:nocaps", "srvrkeys:none"}));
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
          Combination{"Super+Alt", kSuperL, kAlt}}) {
      SCOPED_TRACE(c.name);
      EXPECT_FALSE(other.grab(c.keysym, c.modifiers));
    }
    // A combination nobody asked for stays free.
    EXPECT_TRUE(other.grab(kTab, XCB_MOD_MASK_CONTROL));

    // Giving the keys back gives back what the other client may take and
    // the user's options as they were.
    keys.setKeysDisabled(false);
    EXPECT_TRUE(other.grab(kTab, kAlt));
    EXPECT_TRUE(other.grab(kSuperL, 0));
    EXPECT_EQ(x.keyboardOptions(), (QStringList{"ctrl:nocaps", "terminate:ctrl_alt_bksp"}));
  }

  // The server keys stay off after the program has ended, like a system
  // flag, until a later run switches them on again; the grabs end with it.
  {
    X11SystemKeys keys(x.display());
    keys.setKeysDisabled(true);
  }
  EXPECT_TRUE(x.keyboardOptions().contains(QStringLiteral("srvrkeys:none")));
  EXPECT_TRUE(OtherClient(x.display()).grab(kTab, kAlt));
  X11SystemKeys later(x.display());
  later.setKeysDisabled(true);  // restored as checked at start: not added twice
  EXPECT_EQ(x.keyboardOptions().count(QStringLiteral("srvrkeys:none")), 1);
  later.setKeysDisabled(false);
  EXPECT_EQ(x.keyboardOptions(), QStringList{"ctrl:nocaps"});
}

TEST(SystemKeys, KeysHeldByTheWindowManagerAreNamed) {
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

}  // namespace
}  // namespace kestrix::linux_test
