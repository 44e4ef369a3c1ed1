// The administrator's path through a slot's set-up on Qt's offscreen
// platform: the real widgets, driven by mouse and keyboard, and the model
// checked after each step. The desktop's dialogs, sounds and files are the
// fake platform's.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "countdown/more_time.h"
#include "gui/renderer.h"
#include "platform/fake/fake_platform.h"
#include "tests/common/saved_settings.h"
#include "tests/gui/gui_test_support.h"

namespace kestrix::test {
namespace {

class OptionsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Kestrix>(fake.platform);
    renderer = std::make_unique<gui::Renderer>(*app);
  }
  void TearDown() override {
    renderer.reset();
    app.reset();
  }

  void start() {
    app->start();
    QApplication::processEvents();
  }

  template <class W = QWidget>
  W* widget(const Control& control) {
    QWidget* w = renderer->widgetFor(control);
    EXPECT_NE(w, nullptr) << control.name();
    return qobject_cast<W*>(w);
  }
  // A mouse click on a control that is on show.
  void click(const Control& control) {
    QWidget* w = renderer->widgetFor(control);
    ASSERT_NE(w, nullptr) << control.name();
    QApplication::processEvents();
    ASSERT_TRUE(onShow(w)) << control.name() << " is not on show";
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }
  // Typing into an empty box.
  void type(TextBox& box, const char* text) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr) << box.name();
    ASSERT_TRUE(onShow(edit)) << box.name() << " is not on show";
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  bool windowShown(const Window& window) {
    QWidget* w = renderer->windowWidget(window.name());
    return w != nullptr && w->isVisible();
  }

  fake::FakePlatform fake;
  std::unique_ptr<Kestrix> app;
  std::unique_ptr<gui::Renderer> renderer;
};

TEST_F(OptionsWalk, AnAdministratorSetsUpSlotTwoThroughTheWidgets) {
  const std::string logFile = "/data/Kestrix/kestrixII.log";
  const std::string entry = "14/12/2026          18:02:11\r\n";
  fake.settings.values["TextSettings/txtLogs2Text"] = entry;
  test_tables::completeSavedWindows(fake.settings);
  fake.files.files[logFile] = entry + entry;
  start();
  FrmKestrix& main = app->frmKestrix;
  FrmOptions& options = app->frmOptions;
  FrmMessage& editor = app->frmMessage;
  FrmLogs& logs = app->frmLogs;
  EnterAdminMode(*app);

  // Slot II and its allowance.
  click(main.optTimer[2]);
  EXPECT_TRUE(main.optTimer[2].value());
  EXPECT_TRUE(widget<QRadioButton>(main.optTimer[2])->isChecked());
  type(main.txtHours[2], "1");
  type(main.txtMinutes[2], "30");
  type(main.txtSeconds[2], "0");
  EXPECT_EQ(main.lblCounter[2].caption(), "01:30:00");

  // Its options, a program picked from the desktop's applications.
  click(main.FlatBttnOptions[2]);
  EXPECT_TRUE(windowShown(options));
  EXPECT_EQ(renderer->windowWidget("frmOptions")->windowTitle(), "Options II");
  fake.desktop.nextProgramAnswer = platform::ProgramChoice{"firefox --private-window", "Firefox"};
  click(options.FlatBttnPBrowse[2]);
  EXPECT_EQ(options.txtProgram[2].text(), "firefox --private-window");
  EXPECT_EQ(widget<QLineEdit>(options.txtProgram[2])->text(), "firefox --private-window");
  EXPECT_EQ(options.txtTitle[2].text(), "Firefox");
  // Browsed again and cancelled: the path stays.
  click(options.FlatBttnPBrowse[2]);
  EXPECT_EQ(options.txtProgram[2].text(), "firefox --private-window");
  // Its own title, typed.
  type(options.txtTitle[2], "Web");
  EXPECT_EQ(main.lblTitle[2].caption(), "Web");
  EXPECT_EQ(widget<QLabel>(main.lblTitle[2])->text(), "Web");
  click(options.chkStartProgram[2]);
  EXPECT_TRUE(options.chkStartProgram[2].checked());
  EXPECT_TRUE(main.chkProgram[2].visible());

  // A custom notice at ten minutes with its message, previewed.
  type(options.txtMinute[2], "10");
  EXPECT_EQ(options.lblCounter[2].caption(), "00:10:00");
  click(options.chkActivate[2]);
  EXPECT_TRUE(options.chkActivate[2].checked());
  click(options.FlatBttnText[2]);
  EXPECT_TRUE(windowShown(editor));
  EXPECT_EQ(renderer->windowWidget("frmMessage")->windowTitle(), "Custom Message II");
  EXPECT_FALSE(options.FlatBttnPreview[2].enabled());
  EXPECT_FALSE(widget<QPushButton>(options.FlatBttnPreview[2])->isEnabled());
  auto* area = widget<QPlainTextEdit>(editor.txtMessage[2]);
  ASSERT_NE(area, nullptr);
  QTest::keyClicks(area, "Ten minutes left.");
  QTest::keyClick(area, Qt::Key_Return);
  QTest::keyClicks(area, "Save your work.");
  click(editor.FlatBttnClose[2]);
  EXPECT_FALSE(windowShown(editor));
  EXPECT_EQ(main.txtCustomMessage[2].text(), "Ten minutes left.\r\nSave your work.");
  EXPECT_TRUE(options.FlatBttnPreview[2].enabled());
  click(options.FlatBttnPreview[2]);
  EXPECT_TRUE(main.picMessage[2].visible());
  EXPECT_FALSE(main.picPrograms.visible());
  auto* shown = widget<QPlainTextEdit>(main.txtCustomMessage[2]);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(onShow(shown));
  EXPECT_EQ(shown->toPlainText(), "Ten minutes left.\nSave your work.");
  // The options window stood on top of the main window: while the notice
  // shows it steps back and the main window comes forward; after "ok" it
  // is on top and in front again.
  const auto lastForeground = [this] {
    for (auto e = fake.events.rbegin(); e != fake.events.rend(); ++e) {
      if (e->starts_with("foreground ")) return *e;
    }
    return std::string();
  };
  EXPECT_FALSE(options.onTop());
  QWidget* optionsWindow = renderer->windowWidget("frmOptions");
  EXPECT_FALSE(optionsWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_NE(optionsWindow->windowHandle(), nullptr);
  EXPECT_FALSE(optionsWindow->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint))
      << "the window manager is told";
  EXPECT_EQ(lastForeground(), "foreground frmKestrix");
  EXPECT_EQ(main.focus(), &main.FlatBttnOk[2]) << "the keyboard on the notice's \"ok\"";
  click(main.FlatBttnOk[2]);
  EXPECT_FALSE(main.picMessage[2].visible());
  EXPECT_TRUE(options.onTop());
  EXPECT_TRUE(optionsWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(optionsWindow->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(lastForeground(), "foreground frmOptions");

  // A sound, chosen and played.
  fake.desktop.nextSoundAnswer = "/usr/share/sounds/bell.oga";
  fake.sound.playable.insert("/usr/share/sounds/bell.oga");
  click(options.FlatBttnSBrowse[2]);
  EXPECT_EQ(options.txtWav[2].text(), "/usr/share/sounds/bell.oga");
  click(options.FlatBttnPlay[2]);
  ASSERT_FALSE(fake.sound.played.empty());
  EXPECT_EQ(fake.sound.played.back().path, "/usr/share/sounds/bell.oga");
  EXPECT_TRUE(fake.desktop.messages.empty());

  // Notices at 15 and 60 minutes; the program stays open at the end, no restart.
  click(options.Check15[2]);
  click(options.Check60[2]);
  click(options.chkRemainOpen[2]);
  click(options.chkRestart[2]);
  click(options.chkRestart[2]);
  EXPECT_TRUE(options.Check15[2].checked());
  EXPECT_FALSE(options.Check30[2].checked());
  EXPECT_TRUE(options.Check60[2].checked());
  EXPECT_TRUE(options.chkRemainOpen[2].checked());
  EXPECT_FALSE(options.chkRestart[2].checked());
  click(options.FlatBttnClose);
  EXPECT_FALSE(windowShown(options));
  EXPECT_TRUE(options.chkDeactivate[2].checked());
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkRemainOpen2Value"), "1");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtTitle2Text"), "Web");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtWav2Text"), "/usr/share/sounds/bell.oga");

  // The logs of slot II: count, update, clear.
  click(main.FlatBttnLogs);
  EXPECT_TRUE(windowShown(logs));
  click(logs.optLogs[2]);
  EXPECT_EQ(renderer->windowWidget("frmLogs")->windowTitle(), "Logs II");
  EXPECT_EQ(widget<QLabel>(logs.lblLineCount[2])->text(), "1");
  click(logs.FlatBttnUpdate[2]);
  EXPECT_EQ(logs.lblLineCount[2].caption(), "2");
  EXPECT_EQ(widget<QLabel>(logs.lblLineCount[2])->text(), "2");
  EXPECT_EQ(widget<QPlainTextEdit>(logs.txtLogs[2])->toPlainText(),
            QString::fromStdString("14/12/2026          18:02:11\n14/12/2026          18:02:11\n"));
  click(logs.FlatBttnClear[2]);
  EXPECT_FALSE(fake.files.exists(logFile));
  EXPECT_EQ(widget<QLabel>(logs.lblLineCount[2])->text(), "0");
  EXPECT_FALSE(widget<QPushButton>(logs.FlatBttnUpdate[2])->isEnabled());
  click(logs.FlatBttnClose[2]);
  EXPECT_FALSE(windowShown(logs));

  // Leaving the administrator area offers the new entry with its allowance.
  click(main.FlatBttnClose);
  EXPECT_TRUE(main.isUserMode());
  EXPECT_EQ(main.lblCounter[2].caption(), "01:30:00");
  auto* offered = widget<QCheckBox>(main.chkProgram[2]);
  EXPECT_TRUE(onShow(offered));
  EXPECT_EQ(offered->accessibleName(), "Web");
}

// More time, set up by the administrator and taken by a patron through the
// real widgets: the last notice's button and the clock's, then a refusal
// when it is used up; the clock at the size chosen, its text fitting.
TEST_F(OptionsWalk, APatronTakesMoreTimeFromTheLastNoticeAndTheClock) {
  test_tables::completeSavedWindows(fake.settings);
  start();
  FrmKestrix& main = app->frmKestrix;
  FrmOptions& options = app->frmOptions;
  FrmClock& clock = app->frmClock;
  EnterAdminMode(*app);
  type(main.txtMinutes[1], "20");
  click(main.FlatBttnOptions[1]);
  type(options.txtProgram[1], "browser");
  type(options.txtTitle[1], "Web");
  click(options.chkStartProgram[1]);
  click(options.Check15[1]);
  // Ticked before its minutes and times: it stays off.
  click(options.chkExtend[1]);
  EXPECT_FALSE(options.chkExtend[1].checked());
  EXPECT_FALSE(widget<QCheckBox>(options.chkExtend[1])->isChecked());
  type(options.txtExtendMinutes[1], "10");
  type(options.txtExtendTimes[1], "2");
  click(options.chkExtend[1]);
  EXPECT_TRUE(options.chkExtend[1].checked());
  // The clock extra large.
  EXPECT_EQ(widget<QPushButton>(options.FlatBttnClockSize)->text(), "normal");
  click(options.FlatBttnClockSize);
  click(options.FlatBttnClockSize);
  EXPECT_EQ(options.txtClockSize.text(), "extra-large");
  EXPECT_EQ(widget<QPushButton>(options.FlatBttnClockSize)->text(), "extra large");
  click(options.FlatBttnClose);
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkExtendValue"), "1");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtExtendMinutesText"), "10");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtExtendTimesText"), "2");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtClockSizeText"), "extra-large");
  click(main.FlatBttnClose);

  // The patron starts the program.
  click(main.chkProgram[1]);
  click(main.FlatBttnStart);
  ASSERT_TRUE(main.tickRunning(1));
  QApplication::processEvents();
  ASSERT_TRUE(windowShown(clock));
  auto* time = widget<QLabel>(clock.lblClock);
  auto* more = widget<QPushButton>(clock.FlatBttnMoreTime);
  ASSERT_NE(time, nullptr);
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(onShow(more));
  EXPECT_EQ(more->text(), "+10 min");
  // Twice the normal clock, and its texts fit.
  EXPECT_EQ(renderer->windowWidget("frmClock")->width(), 2 * FrmClock::kClockWidth / 15);
  for (QWidget* w : {static_cast<QWidget*>(time), static_cast<QWidget*>(more)}) {
    const QFontMetrics metrics(w->font());
    const QString text = w == time ? time->text() : more->text();
    EXPECT_LE(metrics.horizontalAdvance(text), w->width()) << text.toStdString();
    EXPECT_LE(metrics.height(), w->height() + 2) << text.toStdString();
  }

  // The last notice, at 15 minutes: its button gives ten more.
  fake.timers.advance(std::chrono::milliseconds(995 * 5 * 60));
  QApplication::processEvents();
  ASSERT_TRUE(windowShown(main));
  ASSERT_EQ(main.lblCounter[1].caption(), "00:15:00");
  auto* noticeButton = widget<QPushButton>(main.FlatBttnMoreTime[1]);
  ASSERT_NE(noticeButton, nullptr);
  EXPECT_TRUE(onShow(noticeButton));
  EXPECT_EQ(noticeButton->text(), "10 more minutes");
  EXPECT_LE(QFontMetrics(noticeButton->font()).horizontalAdvance(noticeButton->text()),
            noticeButton->width());
  fake.events.clear();
  click(main.FlatBttnMoreTime[1]);
  EXPECT_EQ(main.RemainingTime(1), 25 * 60);
  EXPECT_EQ(time->text(), "00:25:00");
  EXPECT_FALSE(windowShown(main));
  EXPECT_NE(std::find(fake.events.begin(), fake.events.end(), "guard deadline 1 1500"),
            fake.events.end());
  EXPECT_NE(fake.files.files["/data/Kestrix/kestrix.log"].find("more time: 10 minutes, 1 of 2"),
            std::string::npos);

  // The clock's button gives the second; a third press is refused and says why.
  click(clock.FlatBttnMoreTime);
  EXPECT_EQ(main.RemainingTime(1), 35 * 60);
  EXPECT_TRUE(fake.desktop.messages.empty());
  click(clock.FlatBttnMoreTime);
  EXPECT_EQ(main.RemainingTime(1), 35 * 60);
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages.front().text, kMoreTimeUsedUp);
  EXPECT_EQ(app->timedRun.extensionsTaken(1), 2);
}

}  // namespace
}  // namespace kestrix::test
