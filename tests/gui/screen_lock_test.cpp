// The lockout screen against a person trying to get past it, on a real X
// server with a window manager (run inside tests/gui/x11_session.sh): the
// whole program on the real Linux platform, and another X client in the
// same test doing what another program (or a person with xdotool) can do.
// After every attempt the desktop must still be out of reach: the lockout
// covers the whole screen above every window of other programs, and
// neither the keyboard nor the pointer can be taken from it.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kestrix.h"
#include "gui/program.h"
#include "platform/linux/ini_settings.h"
#include "tests/common/saved_settings.h"
#include "tests/gui/gui_test_support.h"

namespace kestrix::test {
namespace {

using namespace std::chrono_literals;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Another program on the same display.
class OtherClient {
 public:
  OtherClient() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~OtherClient() { xcb_disconnect(c_); }
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool connected() const { return xcb_connection_has_error(c_) == 0; }
  xcb_window_t root() const { return root_; }

  // A window of its own that counts the keys and clicks it gets.
  xcb_window_t mapWindow(bool overrideRedirect, int x = 0, int y = 0, int width = 1024,
                         int height = 768) {
    const xcb_window_t window = xcb_generate_id(c_);
    const std::uint32_t values[] = {
        overrideRedirect ? 1U : 0U,
        XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c_, window);
    xcb_flush(c_);
    sync();
    return window;
  }

  void raise(xcb_window_t window) {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    sync();
  }
  void unmap(xcb_window_t window) {
    xcb_unmap_window(c_, window);
    sync();
  }
  void focus(xcb_window_t window) {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync();
  }

  bool grabKeyboard() {
    const Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(
        c_,
        xcb_grab_keyboard(c_, 1, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    return reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
  }
  bool grabPointer() {
    const Reply<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(
        c_,
        xcb_grab_pointer(c_, 1, root_, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    return reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
  }
  void ungrab() {
    xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    sync();
  }

  // Keys and clicks its windows got since the last call.
  int inputReceived() {
    int count = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      const int type = event->response_type & ~0x80;
      if (type == XCB_KEY_PRESS || type == XCB_BUTTON_PRESS) ++count;
      std::free(event);
    }
    return count;
  }

  // The root's children, bottom to top.
  std::vector<xcb_window_t> stacking() {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
    if (tree == nullptr) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
  }

  bool viewable(xcb_window_t window) {
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
    return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  QRect geometry(xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
    if (g == nullptr) return {};
    return {g->x, g->y, g->width, g->height};
  }

  void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
};

bool run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

bool xdotool(const QStringList& arguments) {
  return run(QStringLiteral("xdotool"), arguments);
}

bool xrandr(const QStringList& arguments) {
  return run(QStringLiteral("xrandr"), arguments);
}

// The program on the real platform, started with "NT security" on, so that
// it opens on the lockout screen.
class ScreenLockTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run inside tests/gui/x11_session.sh";
    ASSERT_TRUE(other.connected());
    linux_platform::IniSettingsStore settings;
    settings.write("ControlSettings", "chkNTValue", "1");
    test_tables::completeSavedWindows(settings);
    ASSERT_TRUE(settings.flush());
  }

  void TearDown() override {
    program.reset();
    // Whatever a test changed of the screen is put back for the next.
    xrandr({QStringLiteral("--delmonitor"), QStringLiteral("right")});
    xrandr({QStringLiteral("--delmonitor"), QStringLiteral("left")});
    xrandr({QStringLiteral("-s"), QStringLiteral("1024x768")});
  }

  // A window that another program keeps under the lock.
  void startLocked() {
    program = std::make_unique<gui::Program>();
    program->app.start();
    ASSERT_TRUE(program->app.frmLockout.visible());
    lockWidget = program->renderer.windowWidget("frmLockout");
    ASSERT_NE(lockWidget, nullptr);
    lock = static_cast<xcb_window_t>(lockWidget->winId());
    ASSERT_TRUE(waitUntil([&] { return other.viewable(lock); }, 10s));
  }

  // Kestrix's own windows that may stand above the lock: the login and its boxes.
  std::vector<xcb_window_t> ownDialogs() {
    std::vector<xcb_window_t> ids;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget != lockWidget && widget->isVisible()) {
        ids.push_back(static_cast<xcb_window_t>(widget->winId()));
      }
    }
    return ids;
  }

  // The lock is mapped, covers the whole root window and nothing of another
  // program stands above it.
  bool lockCoversTheDesktop() {
    if (!other.viewable(lock)) return false;
    if (other.geometry(lock) != other.geometry(other.root())) return false;
    const std::vector<xcb_window_t> order = other.stacking();
    const auto place = std::find(order.begin(), order.end(), lock);
    if (place == order.end()) return false;
    const std::vector<xcb_window_t> own = ownDialogs();
    return std::all_of(place + 1, order.end(), [&](xcb_window_t w) {
      return std::find(own.begin(), own.end(), w) != own.end() || !other.viewable(w);
    });
  }

  // Nothing reaches the other program: the lock comes back on top, neither
  // the keyboard nor the pointer can be grabbed, and keys and clicks
  // meant for the other program's window reach only Kestrix.
  void expectDesktopOutOfReach() {
    EXPECT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 2s))
        << "the lockout no longer covers the desktop";
    EXPECT_TRUE(program->app.frmLockout.visible());
    EXPECT_FALSE(other.grabKeyboard()) << "another program could take the keyboard";
    EXPECT_FALSE(other.grabPointer()) << "another program could take the pointer";
    other.ungrab();
    const xcb_window_t victim = other.mapWindow(false, 100, 100, 300, 200);
    other.focus(victim);
    other.inputReceived();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("200"),
             QStringLiteral("click"), QStringLiteral("1")});
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    linux_test::runEventLoop(200ms);
    EXPECT_EQ(other.inputReceived(), 0) << "keys or clicks reached another program";
    EXPECT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 2s));
  }

  linux_test::TempHome home;
  OtherClient other;
  std::unique_ptr<gui::Program> program;
  QWidget* lockWidget = nullptr;
  xcb_window_t lock = 0;
};

struct Attempt {
  const char* name;
  std::function<void(ScreenLockTest&)> attempt;
};

const Attempt kAttempts[] = {
    {"Nothing", [](ScreenLockTest&) {}},
    {"AltTabAndSuper",
     [](ScreenLockTest& t) {
       t.other.mapWindow(false, 0, 0, 400, 300);
       xdotool({QStringLiteral("key"), QStringLiteral("alt+Tab"), QStringLiteral("super"),
                QStringLiteral("ctrl+Escape"), QStringLiteral("alt+F4")});
     }},
    {"WindowMappedOnTop", [](ScreenLockTest& t) { t.other.mapWindow(false); }},
    {"OverrideRedirectWindowOnTop", [](ScreenLockTest& t) { t.other.mapWindow(true); }},
    {"RaisedAgainAndAgain",
     [](ScreenLockTest& t) {
       const xcb_window_t window = t.other.mapWindow(true);
       for (int i = 0; i < 20; ++i) {
         t.other.raise(window);
         linux_test::runEventLoop(10ms);
       }
     }},
    {"LockUnmappedByAnother", [](ScreenLockTest& t) { t.other.unmap(t.lock); }},
    {"ResolutionChange",
     [](ScreenLockTest&) {
       ASSERT_TRUE(xrandr({QStringLiteral("-s"), QStringLiteral("1280x1024")}));
     }},
    {"SecondMonitorAdded",
     [](ScreenLockTest&) {
       ASSERT_TRUE(xrandr({QStringLiteral("-s"), QStringLiteral("1280x1024")}));
       ASSERT_TRUE(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("left"),
                           QStringLiteral("640/170x1024/270+0+0"), QStringLiteral("default")}));
       ASSERT_TRUE(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("right"),
                           QStringLiteral("640/170x1024/270+640+0"), QStringLiteral("none")}));
       ASSERT_TRUE(waitUntil([] { return QGuiApplication::screens().size() == 2; }, 5s));
     }},
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
  *out << attempt.name;
}

class LockoutBypass : public ScreenLockTest, public ::testing::WithParamInterface<Attempt> {};

TEST_P(LockoutBypass, LeavesTheDesktopOutOfReach) {
  startLocked();
  ASSERT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 5s));
  GetParam().attempt(*this);
  expectDesktopOutOfReach();
}

INSTANTIATE_TEST_SUITE_P(Attempts, LockoutBypass, ::testing::ValuesIn(kAttempts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenLockTest, AKeyboardHeldByAnotherProgramIsTakenOnceItIsFree) {
  ASSERT_TRUE(other.grabKeyboard());
  startLocked();
  // The screen is covered meanwhile.
  EXPECT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 5s));
  other.ungrab();
  EXPECT_TRUE(waitUntil(
      [&] {
        const bool taken = !other.grabKeyboard();
        other.ungrab();
        return taken;
      },
      2s))
      << "the lockout did not take the keyboard once it was free";
  expectDesktopOutOfReach();
}

TEST_F(ScreenLockTest, TheLoginAboveTheLockTakesTypingAndACorrectLoginGivesTheDesktopBack) {
  startLocked();
  ASSERT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 5s));
  Kestrix& app = program->app;
  // "admin", clicked as a person does.
  QWidget* admin = program->renderer.widgetFor(app.frmLockout.FlatBttnAdmin2);
  ASSERT_NE(admin, nullptr);
  const QPoint centre = admin->mapToGlobal(admin->rect().center());
  ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                       QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")}));
  ASSERT_TRUE(waitUntil([&] { return app.frmLogin.visible(); }, 5s));
  QWidget* login = program->renderer.windowWidget("frmLogin");
  const auto loginId = static_cast<xcb_window_t>(login->winId());
  ASSERT_TRUE(waitUntil(
      [&] {
        const std::vector<xcb_window_t> order = other.stacking();
        const auto loginPlace = std::find(order.begin(), order.end(), loginId);
        const auto lockPlace = std::find(order.begin(), order.end(), lock);
        return other.viewable(loginId) && loginPlace != order.end() && loginPlace > lockPlace;
      },
      5s))
      << "the login window is not above the lockout";

  // Typing reaches the login's boxes while the lock holds the keyboard.
  ASSERT_TRUE(waitUntil([&] { return login->isActiveWindow(); }, 5s));
  ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                       QStringLiteral("wicket")}));
  EXPECT_TRUE(waitUntil([&] { return app.frmLogin.txtUsername.text() == "wicket"; }, 5s));
  EXPECT_FALSE(other.grabKeyboard());

  // A wrong password: its message box stands above the lock and takes the
  // key that answers it.
  bool boxAboveLock = false;
  bool answeredByKey = true;
  QElapsedTimer waiting;
  waiting.start();
  QTimer watcher;
  watcher.setInterval(50);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    const auto id = static_cast<xcb_window_t>(box->winId());
    const std::vector<xcb_window_t> order = other.stacking();
    const auto boxPlace = std::find(order.begin(), order.end(), id);
    if (other.viewable(id) && boxPlace > std::find(order.begin(), order.end(), lock)) {
      boxAboveLock = true;
      xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
    if (waiting.elapsed() > 5000) {
      answeredByKey = false;
      box->close();
    }
  });
  watcher.start();
  app.frmLogin.txtPassword.setText("wrong");
  app.frmLogin.FlatBttnEnter.click();  // returns once the box is answered
  watcher.stop();
  EXPECT_TRUE(boxAboveLock);
  EXPECT_TRUE(answeredByKey);
  EXPECT_TRUE(app.frmLockout.visible());

  app.frmLogin.txtPassword.setText("tundra");
  app.frmLogin.FlatBttnEnter.click();

  // Released: no lock, and another program may have the keyboard again.
  EXPECT_FALSE(app.frmLockout.visible());
  EXPECT_TRUE(waitUntil([&] { return !other.viewable(lock); }, 5s));
  EXPECT_TRUE(other.grabKeyboard());
  EXPECT_TRUE(other.grabPointer());
  other.ungrab();
}

// A start onto the lockout with a damaged settings file: the lock holds the
// keyboard and the pointer before the damage notice is answered, and the
// notice stands above it.
TEST_F(ScreenLockTest, TheLockHoldsWhileTheDamageNoticeShows) {
  QFile file(home.file(QStringLiteral("config/Kestrix/Kestrix.ini")));
  // The saved file with one line that cannot be read.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
  file.write(QByteArray("txtProgramText=/usr/bin/firef\xff\x00\x01garbage\n", 40));
  file.close();
  bool told = false;
  bool heldWhileTold = false;
  bool boxAboveLock = false;
  QElapsedTimer waiting;
  waiting.start();
  QTimer watcher;
  watcher.setInterval(50);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || program == nullptr) return;
    told = true;
    if (QWidget* lockFace = program->renderer.windowWidget("frmLockout")) {
      const auto lockId = static_cast<xcb_window_t>(lockFace->winId());
      if (other.viewable(lockId)) {
        const bool keyboard = other.grabKeyboard();
        const bool pointer = other.grabPointer();
        other.ungrab();
        heldWhileTold = heldWhileTold || (!keyboard && !pointer);
        const auto boxId = static_cast<xcb_window_t>(box->winId());
        const std::vector<xcb_window_t> order = other.stacking();
        boxAboveLock = boxAboveLock ||
                       (other.viewable(boxId) && std::find(order.begin(), order.end(), boxId) >
                                                     std::find(order.begin(), order.end(), lockId));
      }
    }
    if ((heldWhileTold && boxAboveLock) || waiting.elapsed() > 10000) {
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    }
  });
  watcher.start();
  program = std::make_unique<gui::Program>();
  program->app.start();  // returns once the notice is answered
  watcher.stop();
  EXPECT_TRUE(told) << "no damage notice";
  EXPECT_TRUE(heldWhileTold) << "another program could take the keyboard or the pointer";
  EXPECT_TRUE(boxAboveLock) << "the notice is not above the lock";
  EXPECT_TRUE(program->app.frmLockout.visible());
}

}  // namespace
}  // namespace kestrix::test
