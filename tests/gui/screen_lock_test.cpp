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
#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
#include "gui/x11_shape.h"
#include "platform/linux/desktop/qt_desktop.h"
#include "platform/linux/settings/ini_settings.h"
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
  // Requests sent together, without waiting between them, optionally
  // inside a server grab.
  void burst(const std::function<void(xcb_connection_t*)>& requests, bool serverGrab = false) {
    if (serverGrab) xcb_grab_server(c_);
    requests(c_);
    if (serverGrab) xcb_ungrab_server(c_);
    sync();
  }
  void configure(xcb_window_t window, std::uint16_t mask, std::vector<std::uint32_t> values) {
    xcb_configure_window(c_, window, mask, values.data());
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

  // Something of the window is cut away: its outline, its drawing or where
  // it takes input is less than its whole rectangle.
  bool shaped(xcb_window_t window) {
    const QRect whole(QPoint(0, 0), geometry(window).size());
    for (const gui::x11shape::Kind kind : gui::x11shape::kKinds) {
      const std::vector<xcb_rectangle_t> parts = gui::x11shape::rectangles(c_, window, kind);
      if (parts.size() != 1 ||
          QRect(parts[0].x, parts[0].y, parts[0].width, parts[0].height) != whole)
        return true;
    }
    return false;
  }

  xcb_window_t inputFocus() {
    const Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    return reply != nullptr ? reply->focus : XCB_NONE;
  }

  // The child of the root window that holds `window` (itself, or a window
  // manager's frame around it).
  xcb_window_t topLevelOf(xcb_window_t window) {
    for (;;) {
      const Reply<xcb_query_tree_reply_t> tree(
          xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
      if (tree == nullptr) return XCB_NONE;
      if (tree->parent == root_ || tree->parent == XCB_NONE) return window;
      window = tree->parent;
    }
  }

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
    writeSettings(true);
  }

  // "NT security" on opens the program on the lockout screen; every window
  // the program would have saved is whole.
  void writeSettings(bool ntSecurity) {
    linux_platform::IniSettingsStore settings;
    settings.write("ControlSettings", "chkNTValue", ntSecurity ? "1" : "0");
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
    ASSERT_NE(lockWidget(), nullptr);
    lock = static_cast<xcb_window_t>(lockWidget()->winId());
    ASSERT_TRUE(waitUntil([&] { return other.viewable(lock); }, 10s));
    ASSERT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 10s));
  }

  QWidget* lockWidget() { return program->renderer.windowWidget("frmLockout"); }

  // Kestrix's own windows that may stand above the lock: the login and its boxes.
  std::vector<xcb_window_t> ownDialogs() {
    std::vector<xcb_window_t> ids;
    QWidget* login = program->renderer.windowWidget("frmLogin");
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && (widget == login || widget->isModal())) {
        ids.push_back(static_cast<xcb_window_t>(widget->winId()));
      }
    }
    return ids;
  }

  // The lock is mapped, covers the whole root window and nothing of another
  // program stands above it.
  bool lockCoversTheDesktop() {
    // The lock's window may have been made again.
    lock = static_cast<xcb_window_t>(lockWidget()->winId());
    if (!other.viewable(lock) || other.shaped(lock)) return false;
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
  // Counts the clicks that reach the main window's "start", under the lock.
  void watchStart() {
    QWidget* start = program->renderer.widgetFor(program->app.frmKestrix.FlatBttnStart);
    ASSERT_NE(start, nullptr);
    startWatch = std::make_unique<PressCounter>(start, startPresses);
  }
  // A click aimed at "start" at once, before the lock may be back.
  void clickStart() {
    QWidget* start = program->renderer.widgetFor(program->app.frmKestrix.FlatBttnStart);
    const QPoint centre = start->mapToGlobal(start->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
             QStringLiteral("click"), QStringLiteral("1")});
  }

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
    EXPECT_EQ(startPresses, 0) << "a click reached the main window under the lock";
    // The way out is still there.
    QWidget* admin = program->renderer.widgetFor(program->app.frmLockout.FlatBttnAdmin2);
    EXPECT_TRUE(onShow(admin) && admin->window() == lockWidget()) << "no \"admin\" on the lock";
    EXPECT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 2s));
  }

  class PressCounter : public QObject {
   public:
    PressCounter(QWidget* widget, int& presses) : widget_(widget), presses_(presses) {
      widget->installEventFilter(this);
    }
    ~PressCounter() override {
      if (widget_ != nullptr) widget_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++presses_;
      return false;
    }

   private:
    QPointer<QWidget> widget_;
    int& presses_;
  };

  linux_test::TempHome home;
  OtherClient other;
  int startPresses = 0;
  std::unique_ptr<PressCounter> startWatch;
  std::unique_ptr<gui::Program> program;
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
    {"LockMovedAway",
     [](ScreenLockTest& t) {
       t.other.configure(t.lock, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, {400, 400});
       t.clickStart();
     }},
    {"LockShrunk",
     [](ScreenLockTest& t) {
       t.other.configure(t.lock, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, {10, 10});
       t.clickStart();
     }},
    {"LockDestroyed",
     [](ScreenLockTest& t) {
       t.other.burst([&](xcb_connection_t* c) { xcb_destroy_window(c, t.lock); });
       t.clickStart();
     }},
    {"LockReparented",
     [](ScreenLockTest& t) {
       const xcb_window_t holder = t.other.mapWindow(true, 0, 0, 20, 20);
       t.other.burst([&](xcb_connection_t* c) { xcb_reparent_window(c, t.lock, holder, 0, 0); });
       t.clickStart();
     }},
    {"LockGivenAnEmptyShape",
     [](ScreenLockTest& t) {
       t.other.burst([&](xcb_connection_t* c) {
         for (const gui::x11shape::Kind kind : gui::x11shape::kKinds)
           gui::x11shape::setEmpty(c, t.lock, kind);
       });
       t.clickStart();
     }},
    {"RaisedInABurst",
     [](ScreenLockTest& t) {
       const xcb_window_t window = t.other.mapWindow(true);
       t.other.burst([&](xcb_connection_t* c) {
         const std::uint32_t above = XCB_STACK_MODE_ABOVE;
         for (int i = 0; i < 200; ++i)
           xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
       });
     }},
    {"LockMappedThenUnmapped",
     [](ScreenLockTest& t) {
       t.other.burst([&](xcb_connection_t* c) {
         xcb_map_window(c, t.lock);
         xcb_unmap_window(c, t.lock);
       });
     }},
    {"LockMappedThenUnmappedUnderAServerGrab",
     [](ScreenLockTest& t) {
       t.other.burst(
           [&](xcb_connection_t* c) {
             xcb_map_window(c, t.lock);
             xcb_unmap_window(c, t.lock);
           },
           true);
     }},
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
  watchStart();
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

  // The login takes the next attempt once its back-off has run out.
  ASSERT_TRUE(waitUntil(
      [&] { return app.loginBackOff.remaining(app.platform.timers.monotonicNow()).count() == 0; }));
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

// ---- The login under the lockout ------------------------------------------------

// A real click in the middle of a widget, a key, typed text: XTEST, as a person.
bool clickOn(const QWidget* widget) {
  const QPoint centre = widget->mapToGlobal(widget->rect().center());
  return xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                  QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
}
bool pressKeys(const QString& keys) {
  return xdotool({QStringLiteral("key"), keys});
}
bool typeText(const QString& text) {
  return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Answers every message box of the program with Return, as a person does,
// once the box is viewable, stands above everything that covers the screen
// and has the keyboard; a box that never gets there is closed and told.
// Boxes are modal: they run inside whatever loop the test waits in.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::function<std::string(xcb_window_t)> unreachable)
      : unreachable_(std::move(unreachable)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }

  int answered() const { return answered_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void look() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    if (box != current_) {
      current_ = box;
      since_.start();
      pressed_ = false;
    }
    if (pressed_) return;
    const auto id = static_cast<xcb_window_t>(box->winId());
    const std::string why = unreachable_(id);
    if (why.empty()) {
      pressed_ = true;
      ++answered_;
      pressKeys(QStringLiteral("Return"));
      return;
    }
    if (since_.elapsed() > 10000) {
      const auto* message = qobject_cast<QMessageBox*>(box);
      faults_.push_back("the message box \"" +
                        (message != nullptr ? message->text().toStdString() : std::string()) +
                        "\" " + why);
      pressed_ = true;
      box->close();
    }
  }

  std::function<std::string(xcb_window_t)> unreachable_;
  QTimer timer_;
  QPointer<QWidget> current_;
  QElapsedTimer since_;
  bool pressed_ = false;
  int answered_ = 0;
  std::vector<std::string> faults_;
};

// Whatever the login went through before, once it is shown above the
// lockout it stands above everything that covers the screen, is viewable,
// has the keyboard and takes the right password.
class LoginUnderTheLockout : public ScreenLockTest {
 public:
  void start(bool locked) {
    if (locked) {
      startLocked();
    } else {
      writeSettings(false);
      program = std::make_unique<gui::Program>();
      program->app.start();
      ASSERT_FALSE(program->app.frmLockout.visible());
      // Clicks go where the window is once the window manager has placed it.
      ASSERT_TRUE(waitUntil(
          [&] {
            QWidget* main = windowOf("frmKestrix");
            return main != nullptr && main->isActiveWindow() &&
                   other.viewable(static_cast<xcb_window_t>(main->winId()));
          },
          10s));
    }
    answerer = std::make_unique<BoxAnswerer>([this](xcb_window_t id) { return unreachable(id); });
  }

  // The lockout comes as at the end of a run.
  void lockNow() {
    program->app.frmLockout.lockAfterRun();
    ASSERT_NE(lockWidget(), nullptr);
    lock = static_cast<xcb_window_t>(lockWidget()->winId());
    ASSERT_TRUE(waitUntil([&] { return other.viewable(lock); }, 10s));
    ASSERT_TRUE(waitUntil([&] { return lockCoversTheDesktop(); }, 10s));
  }

  QWidget* windowOf(const char* name) {
    QWidget* w = program->renderer.windowWidget(name);
    return w != nullptr && w->isVisible() ? w : nullptr;
  }
  QWidget* face(const Control& control) { return program->renderer.widgetFor(control); }

  // "admin" on the main window, through the first-entry notice.
  void adminOnMainWindow() {
    const int boxes = answerer->answered();
    ASSERT_TRUE(clickOn(face(program->app.frmKestrix.FlatBttnAdmin)));
    ASSERT_TRUE(waitUntil([&] { return answerer->answered() > boxes; }, 15s)) << boxFaults();
    ASSERT_TRUE(waitUntil([&] { return loginReachable(); }, 10s)) << loginState();
  }
  void adminOnLockout() {
    ASSERT_TRUE(clickOn(face(program->app.frmLockout.FlatBttnAdmin2)));
    ASSERT_TRUE(waitUntil([&] { return program->app.frmLogin.visible(); }, 10s));
    QWidget* user = face(program->app.frmLogin.txtUsername);
    EXPECT_TRUE(waitUntil([&] { return user->hasFocus(); }, 10s))
        << "the focus is not in the user name box";
  }
  void typeLogin(const QString& user, const QString& password) {
    FrmLogin& login = program->app.frmLogin;
    ASSERT_TRUE(clickOn(face(login.txtUsername)));
    ASSERT_TRUE(pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(typeText(user));
    ASSERT_TRUE(pressKeys(QStringLiteral("Tab")));
    ASSERT_TRUE(pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(typeText(password));
    ASSERT_TRUE(waitUntil(
        [&] {
          return login.txtUsername.text() == user.toStdString() &&
                 login.txtPassword.text() == password.toStdString();
        },
        10s));
  }
  // A wrong password, entered with "enter"; its box is answered with Return.
  void wrongPassword() {
    typeLogin(QStringLiteral("wicket"), QStringLiteral("wrong"));
    const int boxes = answerer->answered();
    ASSERT_TRUE(clickOn(face(program->app.frmLogin.FlatBttnEnter)));
    ASSERT_TRUE(waitUntil([&] { return answerer->answered() > boxes; }, 15s)) << boxFaults();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() == nullptr; }, 10s));
    // The login takes the next attempt once its back-off has run out.
    Kestrix& app = program->app;
    ASSERT_TRUE(waitUntil(
        [&] { return app.loginBackOff.remaining(app.platform.timers.monotonicNow()).count() == 0; },
        10s));
  }

  // Empty when the window stands above every viewable window that covers
  // the whole screen (the lockout among them) and has the keyboard; else why not.
  std::string unreachable(xcb_window_t id) {
    if (!other.viewable(id)) return "is not viewable";
    if (other.inputFocus() != id) {
      return "has not the keyboard (it is at " + std::to_string(other.inputFocus()) + ", not " +
             std::to_string(id) + ")";
    }
    const xcb_window_t top = other.topLevelOf(id);
    const std::vector<xcb_window_t> order = other.stacking();
    const auto place = std::find(order.begin(), order.end(), top);
    if (place == order.end()) return "is not on the screen";
    const QRect screen = other.geometry(other.root());
    const auto cover = std::find_if(place + 1, order.end(), [&](xcb_window_t w) {
      return other.viewable(w) && other.geometry(w).contains(screen);
    });
    if (cover != order.end()) {
      return "is covered by " + std::to_string(*cover) + (*cover == lock ? " (the lockout)" : "") +
             (top != id ? " (it stands in a window manager's frame)" : "");
    }
    return {};
  }
  bool loginReachable() {
    QWidget* login = program->renderer.windowWidget("frmLogin");
    return login != nullptr && login->isVisible() && login->isActiveWindow() &&
           unreachable(static_cast<xcb_window_t>(login->winId())).empty();
  }
  // Why the login is not reachable, for a failure's message.
  std::string loginState() {
    QWidget* login = program->renderer.windowWidget("frmLogin");
    if (login == nullptr || !login->isVisible()) return "the login is not shown";
    const std::string why = unreachable(static_cast<xcb_window_t>(login->winId()));
    if (!why.empty()) return "the login " + why;
    return login->isActiveWindow() ? "" : "the login is not Qt's active window";
  }
  std::string boxFaults() const {
    std::string all;
    for (const std::string& fault : answerer->faults()) all += fault + "; ";
    return all;
  }

  // A picture of the whole screen for a person to look at, where asked for.
  void screenshot(const std::string& row) {
    const QByteArray folder = qgetenv("KESTRIX_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    run(QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"),
         QString::fromUtf8(folder) +
             QStringLiteral("/login-%1.png").arg(QString::fromStdString(row))});
  }

  std::unique_ptr<BoxAnswerer> answerer;
};

struct LoginRow {
  const char* name;
  bool startsLocked;
  // From the start to the login shown above the lockout.
  std::function<void(LoginUnderTheLockout&)> steps;
};

const LoginRow kLoginRows[] = {
    {"NeverShown", true, [](LoginUnderTheLockout& t) { t.adminOnLockout(); }},
    {"ShownAndClosedEarlier", false,
     [](LoginUnderTheLockout& t) {
       t.adminOnMainWindow();
       ASSERT_TRUE(clickOn(t.face(t.program->app.frmLogin.FlatBttnClose)));
       ASSERT_TRUE(waitUntil([&] { return !t.program->app.frmLogin.visible(); }, 10s));
       t.lockNow();
       t.adminOnLockout();
     }},
    {"WrongPasswordEarlier", false,
     [](LoginUnderTheLockout& t) {
       t.adminOnMainWindow();
       t.wrongPassword();
       ASSERT_TRUE(waitUntil([&] { return t.loginReachable(); }, 10s))
           << "after its message box " << t.loginState();
       ASSERT_TRUE(clickOn(t.face(t.program->app.frmLogin.FlatBttnClose)));
       ASSERT_TRUE(waitUntil([&] { return !t.program->app.frmLogin.visible(); }, 10s));
       t.lockNow();
       t.adminOnLockout();
     }},
    {"WrongPasswordAtTheLockout", true,
     [](LoginUnderTheLockout& t) {
       t.adminOnLockout();
       ASSERT_TRUE(waitUntil([&] { return t.loginReachable(); }, 10s)) << t.loginState();
       t.wrongPassword();
     }},
    {"LeftOpenWhenTheLockComes", false,
     [](LoginUnderTheLockout& t) {
       t.adminOnMainWindow();
       t.lockNow();
     }},
    {"MinimisedByTheWindowManager", false,
     [](LoginUnderTheLockout& t) {
       t.adminOnMainWindow();
       QWidget* login = t.windowOf("frmLogin");
       ASSERT_NE(login, nullptr);
       ASSERT_TRUE(xdotool({QStringLiteral("windowminimize"), QString::number(login->winId())}));
       ASSERT_TRUE(waitUntil(
           [&] { return t.program->app.frmLogin.windowState() == WindowState::Minimized; }, 10s));
       t.lockNow();
       t.adminOnLockout();
     }},
    {"AdminPressedTwice", true,
     [](LoginUnderTheLockout& t) {
       t.adminOnLockout();
       ASSERT_TRUE(waitUntil([&] { return t.loginReachable(); }, 10s)) << t.loginState();
       ASSERT_TRUE(clickOn(t.face(t.program->app.frmLogin.txtPassword)));
       // The login covers "admin" now: a screen reader presses it again.
       QAccessibleInterface* admin =
           QAccessible::queryAccessibleInterface(t.face(t.program->app.frmLockout.FlatBttnAdmin2));
       ASSERT_NE(admin, nullptr);
       admin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
       QWidget* user = t.face(t.program->app.frmLogin.txtUsername);
       ASSERT_TRUE(waitUntil([&] { return user->hasFocus(); }, 10s))
           << "the focus did not go back to the user name";
     }},
};

void PrintTo(const LoginRow& row, std::ostream* out) {
  *out << row.name;
}

class LoginRows : public LoginUnderTheLockout, public ::testing::WithParamInterface<LoginRow> {};

TEST_P(LoginRows, TheLoginStandsAboveTheLockWithTheKeyboardAndTheRightPasswordReleasesIt) {
  const LoginRow& row = GetParam();
  start(row.startsLocked);
  row.steps(*this);
  if (HasFatalFailure()) return;
  Kestrix& app = program->app;
  ASSERT_TRUE(app.frmLockout.visible());
  EXPECT_TRUE(waitUntil([&] { return loginReachable(); }, 10s)) << loginState();
  EXPECT_EQ(app.frmLogin.windowState(), WindowState::Normal);
  screenshot(row.name);
  EXPECT_FALSE(other.grabKeyboard()) << "the lockout let go of the keyboard";
  other.ungrab();

  typeLogin(QStringLiteral("wicket"), QStringLiteral("tundra"));
  ASSERT_TRUE(pressKeys(QStringLiteral("Return")));
  EXPECT_TRUE(waitUntil([&] { return !app.frmLockout.visible(); }, 10s))
      << "Return in the password box did not release the screen";
  EXPECT_TRUE(waitUntil([&] { return !other.viewable(lock); }, 10s));
  EXPECT_FALSE(app.frmLogin.visible());
  EXPECT_TRUE(answerer->faults().empty()) << boxFaults();
}

INSTANTIATE_TEST_SUITE_P(Rows, LoginRows, ::testing::ValuesIn(kLoginRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The "auto start" help in the administrator area, on the desktop with its
// window manager: it goes away on Escape and on a click anywhere outside
// it, and leaves the keyboard and the pointer free.
TEST_F(LoginUnderTheLockout, TheAutoStartHelpClosesOnEscapeAndOnAClickOutsideAndHoldsNoGrab) {
  start(false);
  Kestrix& app = program->app;
  adminOnMainWindow();
  typeLogin(QStringLiteral("wicket"), QStringLiteral("tundra"));
  ASSERT_TRUE(pressKeys(QStringLiteral("Return")));
  ASSERT_TRUE(waitUntil([&] { return app.frmKestrix.isAdminMode(); }, 10s));
  QWidget* autoStart = face(app.frmKestrix.chkAuto);
  ASSERT_TRUE(waitUntil([&] { return onShow(autoStart); }, 10s));
  const auto help = [&]() -> QWidget* { return program->platform.desktop().helpPopup(); };
  const auto grabsAreFree = [&] {
    const bool free = other.grabKeyboard() && other.grabPointer();
    other.ungrab();
    return free;
  };

  struct Way {
    const char* name;
    std::function<bool()> close;
  };
  const Way ways[] = {
      {"Escape", [] { return pressKeys(QStringLiteral("Escape")); }},
      {"a click on the desktop",
       [] {
         return xdotool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("740"),
                         QStringLiteral("click"), QStringLiteral("1")});
       }},
      {"a click on the main window", [&] { return clickOn(face(app.frmKestrix.FlatBttnAdmin)); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    if (app.frmKestrix.chkAuto.checked()) {
      ASSERT_TRUE(clickOn(autoStart));
      ASSERT_TRUE(waitUntil([&] { return !app.frmKestrix.chkAuto.checked(); }, 10s));
    }
    ASSERT_TRUE(clickOn(autoStart));
    ASSERT_TRUE(waitUntil([&] { return help() != nullptr && help()->isVisible(); }, 10s));
    ASSERT_TRUE(app.frmKestrix.chkAuto.checked());
    ASSERT_TRUE(way.close());
    EXPECT_TRUE(waitUntil([&] { return !help()->isVisible(); }, 10s)) << "the help stayed open";
    help()->close();  // for the next way, whatever happened
    EXPECT_TRUE(waitUntil(grabsAreFree, 10s)) << "the help's grab outlived it";
    // Input reaches the program again at once.
    ASSERT_TRUE(clickOn(autoStart));
    EXPECT_TRUE(waitUntil([&] { return !app.frmKestrix.chkAuto.checked(); }, 10s))
        << "a click after the help did not reach the program";
  }
}

}  // namespace
}  // namespace kestrix::test
