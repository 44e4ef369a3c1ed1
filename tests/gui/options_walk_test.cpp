// The administrator's path through a slot's set-up on Qt's offscreen
// platform: the real widgets, driven by mouse and keyboard, and the model
// checked after each step. The desktop's dialogs, sounds and files are the
// fake platform's.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "app/admin_mode.h"
#include "app/kestrix.h"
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

}  // namespace
}  // namespace kestrix::test
