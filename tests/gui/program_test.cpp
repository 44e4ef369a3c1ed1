// The whole program on Qt's offscreen platform: the real Linux platform in a
// temporary home, the core and the renderer, driven through the widgets a
// person sees.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/kestrix.h"
#include "gui/renderer.h"
#include "platform/linux/linux_platform.h"
#include "tests/gui/gui_test_support.h"
#include "tests/linux/support.h"

namespace kestrix::test {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<linux_platform::LinuxPlatform>();
    app = std::make_unique<Kestrix>(platform->platform());
    renderer = std::make_unique<gui::Renderer>(*app);
    platform->setWindowResolver(
        [this](const std::string& name) { return renderer->windowWidget(name); });
    app->start();
    top = renderer->windowWidget("frmKestrix");
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(waitUntil([&] { return top->isVisible(); }));
  }

  void TearDown() override {
    if (app && app->frmKestrix.ProcessId != 0)
      app->platform.processes.terminate(app->frmKestrix.ProcessId);
    renderer.reset();
    app.reset();
    platform.reset();
  }

  FrmKestrix& main() { return app->frmKestrix; }

  // The administrator's set-up of a slot: its program, title and time.
  void offer(int slot, const std::string& program, const std::string& title,
             const std::string& hours, const std::string& minutes, const std::string& seconds) {
    app->frmOptions.txtProgram[slot].setText(program);
    app->frmOptions.txtTitle[slot].setText(title);
    main().txtHours[slot].setText(hours);
    main().txtMinutes[slot].setText(minutes);
    main().txtSeconds[slot].setText(seconds);
    app->frmOptions.chkStartProgram[slot].setValue(1);
  }

  template <class W = QWidget>
  W* named(const char* objectName) {
    return top->findChild<W*>(QString::fromLatin1(objectName));
  }

  // Pictures of the main window for a person to look at, in the build folder.
  void saveScreenshot(const char* file) {
    QApplication::processEvents();
    top->grab().save(
        QDir(QStringLiteral(KESTRIX_SCREENSHOT_DIR)).filePath(QString::fromLatin1(file)));
  }

  linux_test::TempHome home;  // first: the platform reads its folders when made
  std::unique_ptr<linux_platform::LinuxPlatform> platform;
  std::unique_ptr<Kestrix> app;
  std::unique_ptr<gui::Renderer> renderer;
  QWidget* top = nullptr;
};

TEST_F(ProgramTest, TheMainWindowShowsEachModesControlsFoundByNameAndAccessibleName) {
  offer(1, "/bin/true", "Web browser", "1", "0", "0");
  offer(2, "/bin/true", "Word processor", "0", "30", "0");
  const std::vector<const char*> userArea = {"imgLogo",    "Label2",        "picPrograms",
                                             "chkProgram", "lblTitle",      "chkProgram2",
                                             "lblTitle2",  "FlatBttnStart", "FlatBttnAdmin"};
  const std::vector<const char*> adminArea = {
      "optTimerI",     "optTimerII",     "optTimerIII",      "optTimerIV",     "optTimerV",
      "optTimerVI",    "txtHours",       "txtMinutes",       "txtSeconds",     "FlatBttnOptions",
      "chkAuto",       "chkDisableKeys", "chkLockout",       "chkNT",          "FlatBttnAbout",
      "FlatBttnHelp",  "FlatBttnLogs",   "FlatBttnPassword", "FlatBttnPolicy", "FlatBttnSound",
      "FlatBttnClose", "FlatBttnExit"};
  const struct {
    const char* accessibleName;
    const char* objectName;
    bool adminOnly;
  } byAccessibleName[] = {
      {"start", "FlatBttnStart", false},
      {"admin", "FlatBttnAdmin", false},
      {"Web browser", "chkProgram", false},
      {"exit timer", "FlatBttnExit", true},
      {"close admin", "FlatBttnClose", true},
      {"auto start", "chkAuto", true},
      {"lockout screen", "chkLockout", true},
      {"NT security", "chkNT", true},
      {"VI", "optTimerVI", true},
      {"options", "FlatBttnOptions", true},
      {"programs IV, V and VI", "FlatBttnDown", false},
  };
  // Parked panels of other slots hold controls of the same name: the one
  // meant must be among them, and no other control of that name on show with
  // it (a label may carry the name of the box it stands for).
  const auto findByAccessibleName = [&](const char* accessibleName,
                                        const char* objectName) -> QWidget* {
    QWidget* meant = nullptr;
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (w->accessibleName() != QLatin1String(accessibleName)) continue;
      if (w->objectName() == QLatin1String(objectName)) {
        meant = w;
      } else if (qobject_cast<QLabel*>(w) == nullptr) {
        EXPECT_FALSE(onShow(w)) << w->objectName().toStdString() << " is also called "
                                << accessibleName;
      }
    }
    return meant;
  };

  for (const Mode mode : {Mode::User, Mode::Admin, Mode::User}) {
    main().setMode(mode);
    const bool admin = mode == Mode::Admin;
    const std::string where = admin ? "admin mode" : "user mode";
    EXPECT_EQ(top->size(), admin ? QSize(320, 318) : QSize(320, 158)) << where;
    for (const char* name : userArea) EXPECT_TRUE(onShow(named(name))) << name << ", " << where;
    // Out of view a control may not have a widget yet.
    for (const char* name : adminArea)
      EXPECT_EQ(onShow(named(name)), admin) << name << ", " << where;
    for (const auto& entry : byAccessibleName) {
      QWidget* w = findByAccessibleName(entry.accessibleName, entry.objectName);
      if (entry.adminOnly && !admin && w == nullptr) continue;
      ASSERT_NE(w, nullptr) << entry.accessibleName << ", " << where;
      EXPECT_EQ(onShow(w), admin || !entry.adminOnly) << entry.accessibleName << ", " << where;
    }
    saveScreenshot(admin ? "main-admin.png" : "main-user.png");
  }
}

TEST_F(ProgramTest, TickingAnEntryAndPressingStartRunsTheProgramUnderTheClock) {
  offer(1, "/bin/sleep 30", "Sleep", "0", "0", "5");
  auto* entry = named<QCheckBox>("chkProgram");
  auto* start = named<QPushButton>("FlatBttnStart");
  ASSERT_TRUE(onShow(entry));
  ASSERT_TRUE(onShow(start));

  QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
  ASSERT_TRUE(main().chkProgram[1].checked());
  QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());

  const std::int32_t pid = main().ProcessId;
  ASSERT_NE(pid, 0) << "the program was started";
  EXPECT_EQ(kill(pid, 0), 0) << "the program runs";
  QWidget* clock = renderer->windowWidget("frmClock");
  auto* clockFace = clock->findChild<QLabel*>(QStringLiteral("lblClock"));
  ASSERT_NE(clockFace, nullptr);
  EXPECT_TRUE(waitUntil([&] { return !top->isVisible(); })) << "the main window makes way";
  EXPECT_TRUE(waitUntil([&] { return clock->isVisible(); }));
  EXPECT_TRUE(clock->windowFlags().testFlag(Qt::FramelessWindowHint));
  // The designed width at the normal size, and at least one line of its
  // font high, so that the time shows whole.
  EXPECT_EQ(clock->width(), 55);
  EXPECT_GE(clockFace->height(), clockFace->fontMetrics().height());
  // The clock counts down, one second a tick.
  EXPECT_TRUE(waitUntil([&] { return clockFace->text() == "00:00:04"; }));
  EXPECT_TRUE(waitUntil([&] { return clockFace->text() == "00:00:03"; }));

  // At the end of the allowance the program is ended and the timer is back.
  EXPECT_TRUE(waitUntil([&] { return !clock->isVisible(); }, std::chrono::seconds(20)));
  EXPECT_TRUE(waitUntil([&] { return top->isVisible(); }));
  EXPECT_TRUE(
      waitUntil([&] { return kill(pid, 0) != 0 && errno == ESRCH; }, std::chrono::seconds(20)))
      << "the program was ended";
}

TEST_F(ProgramTest, AnEntryWithoutTimeIsRefusedWithAMessageAndUntickedAgain) {
  offer(1, "/bin/sleep 30", "Sleep", "", "", "");
  auto* entry = named<QCheckBox>("chkProgram");
  ASSERT_TRUE(onShow(entry));

  QString text;
  QString title;
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    title = box->windowTitle();
    closer.stop();
    box->accept();
  });
  closer.start();
  QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
  closer.stop();

  EXPECT_EQ(text, "You must enter a time in timer I.");
  EXPECT_EQ(title, "  Error!");
  EXPECT_FALSE(main().chkProgram[1].checked());
  EXPECT_FALSE(entry->isChecked());
  EXPECT_EQ(main().ProcessId, 0);
}

// A run that remains open after its time stays the one watched: a press on
// "start" for another program starts nothing and says why.
TEST_F(ProgramTest, AStartWhileARunRemainsOpenSaysWhyNothingStarts) {
  offer(1, "/bin/sleep 60", "Catalogue", "0", "0", "2");
  app->frmOptions.chkRemainOpen[1].setValue(1);
  offer(2, "/bin/sleep 61", "Other", "0", "5", "0");
  auto* entry = named<QCheckBox>("chkProgram");
  auto* start = named<QPushButton>("FlatBttnStart");
  ASSERT_TRUE(onShow(entry));
  QTest::mouseClick(entry, Qt::LeftButton, Qt::NoModifier, entry->rect().center());
  QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
  const std::int32_t pid = main().ProcessId;
  ASSERT_NE(pid, 0);
  // The time runs out; the program stays open and the main window is back.
  ASSERT_TRUE(waitUntil([&] { return !main().tickRunning(1) && top->isVisible(); }));
  EXPECT_EQ(kill(pid, 0), 0) << "the program remains open";

  main().chkProgram[2].setVisible(true);
  main().chkProgram[2].setValue(1);
  QString text;
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    box->accept();
  });
  closer.start();
  ASSERT_TRUE(waitUntil([&] { return onShow(start) && start->isEnabled(); }));
  QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
  EXPECT_TRUE(waitUntil([&] { return !text.isEmpty(); }));
  closer.stop();
  EXPECT_EQ(text, "Catalogue is still open. Close it to start another program.");
  EXPECT_EQ(main().ProcessId, pid) << "no other program was started";
  EXPECT_TRUE(app->timedRun.watching());
}

}  // namespace
}  // namespace kestrix::test
