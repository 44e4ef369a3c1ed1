// The administrator's path through the real widgets on Qt's offscreen
// platform, with the real Linux platform in a temporary home: "admin", the
// first-entry notice, the login, the policy, the mute options, new
// credentials, "close admin" and "exit timer"; then the program starts again
// on the same folders and every value is back. The same path once more in
// one go with slot II's set-up in it (a program from the desktop's picker, a
// message, a sound, notices, restart rules, the logs). And a lockout screen
// released by a correct login.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kestrix.h"
#include "gui/program.h"
#include "model/slots.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/settings/ini_settings.h"
#include "tests/common/saved_settings.h"
#include "tests/gui/gui_test_support.h"

namespace kestrix::test {
namespace {

struct SeenBox {
  QString title;
  QString text;
};

// Answers every message box with OK while it lives and keeps what it saw;
// any other modal dialog goes to `otherDialog`, when one is given.
class MessageBoxes {
 public:
  MessageBoxes() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr) {
        if (otherDialog) otherDialog(modal);
        return;
      }
      seen.push_back({box->windowTitle(), box->text()});
      box->accept();
    });
    timer_.start();
  }
  std::vector<SeenBox> seen;
  std::function<void(QWidget*)> otherDialog;

 private:
  QTimer timer_;
};

class AdminWalk : public ::testing::Test {
 protected:
  void TearDown() override { stop(); }

  // A fresh program object on the folders of this home.
  void launch() {
    program = std::make_unique<gui::Program>();
    app = &program->app;
    app->start();
    ASSERT_TRUE(waitUntil([&] { return window("frmKestrix")->isVisible(); }));
  }

  // With NT security saved on, the program starts on the lockout screen.
  void launchOnTheLockout() {
    {
      linux_platform::LinuxPlatform first;
      first.platform().settings.write("ControlSettings", "chkNTValue", "1");
      test_tables::completeSavedWindows(first.platform().settings);
      first.platform().settings.flush();
    }
    launch();
  }

  void stop() {
    app = nullptr;
    program.reset();
  }

  QWidget* window(const char* name) { return program->renderer.windowWidget(name); }
  QWidget* widget(const char* windowName, const char* control) {
    QWidget* owner = window(windowName);
    return owner == nullptr ? nullptr : owner->findChild<QWidget*>(QString::fromLatin1(control));
  }

  // A person's click on a control that is on show.
  // The login's "enter" is pressed once the login takes the next attempt:
  // after a failure its back-off runs first.
  void click(const char* windowName, const char* control) {
    if (std::string(windowName) == "frmLogin" && std::string(control) == "FlatBttnEnter") {
      ASSERT_TRUE(waitUntil([&] {
        return app->loginBackOff.remaining(app->platform.timers.monotonicNow()).count() == 0;
      }));
    }
    clickOn(widget(windowName, control), std::string(windowName) + "." + control);
  }
  void click(const Control& control) {
    clickOn(program->renderer.widgetFor(control), control.name());
  }
  void clickOn(QWidget* target, const std::string& what) {
    ASSERT_TRUE(target != nullptr) << what;
    ASSERT_TRUE(waitUntil([&] { return onShow(target); })) << what;
    // A check box takes the click on its box, as a person aims it.
    const QPoint point =
        target->inherits("QCheckBox") ? QPoint(6, target->height() / 2) : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    QApplication::processEvents();
  }

  // Replaces a box's text by typing, as a person does.
  void type(const char* windowName, const char* control, const QString& text) {
    typeInto(widget(windowName, control), std::string(windowName) + "." + control, text);
  }
  void type(const Control& control, const QString& text) {
    typeInto(program->renderer.widgetFor(control), control.name(), text);
  }
  void typeInto(QWidget* box, const std::string& what, const QString& text) {
    ASSERT_TRUE(box != nullptr) << what;
    ASSERT_TRUE(waitUntil([&] { return onShow(box); })) << what;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QApplication::processEvents();
  }

  bool shown(const char* windowName) {
    QWidget* w = window(windowName);
    return w != nullptr && w->isVisible();
  }

  void logIn(const QString& user, const QString& password) {
    click("frmKestrix", "FlatBttnAdmin");
    ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
    type("frmLogin", "txtUsername", user);
    type("frmLogin", "txtPassword", password);
    click("frmLogin", "FlatBttnEnter");
  }

  QString securityFolder() const { return home.file("data/Kestrix/security"); }

  // In the administrator area: a use policy written, previewed and
  // activated, then "mute sound" and "mute message" set.
  void writePolicyAndMute() {
    click("frmKestrix", "FlatBttnPolicy");
    ASSERT_TRUE(waitUntil([&] { return shown("frmPolicy"); }));
    type("frmPolicy", "txtPolicyTitle", "House Rules");
    type("frmPolicy", "txtPolicy", "Be kind to the keyboard.");
    click("frmPolicy", "chkPolicy");
    EXPECT_TRUE(app->frmPolicy.chkPolicy.checked());
    click("frmPolicy", "FlatBttnPreview");
    click("frmPolicy", "FlatBttnOk");
    click("frmPolicy", "FlatBttnClose");
    ASSERT_TRUE(waitUntil([&] { return !shown("frmPolicy"); }));

    click("frmKestrix", "FlatBttnSound");
    ASSERT_TRUE(waitUntil([&] { return shown("frmMute"); }));
    click("frmMute", "chkMute");
    click("frmMute", "chkMuteMessage");
    EXPECT_TRUE(app->frmMute.chkMute.checked());
    EXPECT_TRUE(app->frmMute.chkMuteMessage.checked());
    click("frmMute", "FlatBttnClose");
    ASSERT_TRUE(waitUntil([&] { return !shown("frmMute"); }));
  }

  linux_test::TempHome home;
  std::unique_ptr<gui::Program> program;
  Kestrix* app = nullptr;
};

TEST_F(AdminWalk, FromFirstEntryToExitAndEveryValueBackAfterARestart) {
  launch();
  MessageBoxes boxes;

  // "admin" on a fresh machine: the notice announces the defaults.
  click("frmKestrix", "FlatBttnAdmin");
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].title, "  Entry!");
  EXPECT_TRUE(boxes.seen[0].text.contains("Username:  wicket"));
  EXPECT_TRUE(boxes.seen[0].text.contains("Password:  tundra"));

  // A wrong password first, then the defaults.
  type("frmLogin", "txtUsername", "wicket");
  type("frmLogin", "txtPassword", "Tundra");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_EQ(boxes.seen.size(), 2u);
  EXPECT_EQ(boxes.seen[1].text, "Either Username or Password is Invalid!");
  EXPECT_TRUE(app->frmKestrix.isUserMode());
  type("frmLogin", "txtPassword", "tundra");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));
  EXPECT_FALSE(shown("frmLogin"));

  writePolicyAndMute();
  EXPECT_EQ(app->frmPolicy.txtPolicy2.text(), "Be kind to the keyboard.") << "previewed";

  // New credentials; the box never shows the stored password.
  click("frmKestrix", "FlatBttnPassword");
  ASSERT_TRUE(waitUntil([&] { return shown("frmPassword"); }));
  auto* passwordBox = widget("frmPassword", "txtPassword");
  EXPECT_EQ(app->frmPassword.txtUsername.text(), "wicket");
  EXPECT_EQ(app->frmPassword.txtPassword.text(), "");
  EXPECT_EQ(passwordBox->property("echoMode").toInt(), 2);  // QLineEdit::Password
  type("frmPassword", "txtUsername", "warden");
  type("frmPassword", "txtPassword", "pine cone, 7");
  const std::size_t before = boxes.seen.size();
  click("frmPassword", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() > before; }));
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_TRUE(boxes.seen.back().text.contains(securityFolder()))
      << boxes.seen.back().text.toStdString();
  EXPECT_FALSE(shown("frmPassword"));
  EXPECT_EQ(app->frmPassword.txtPassword.text(), "");

  // The name box emptied at "close" keeps the stored name, as the empty
  // password box keeps the password (the next start checks both).
  click("frmKestrix", "FlatBttnPassword");
  ASSERT_TRUE(waitUntil([&] { return shown("frmPassword"); }));
  type("frmPassword", "txtUsername", "");
  EXPECT_EQ(app->frmPassword.txtUsername.text(), "");
  const std::size_t beforeEmptyName = boxes.seen.size();
  click("frmPassword", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() > beforeEmptyName; }));
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_EQ(app->frmPassword.txtUsername.text(), "warden");

  // "close admin", then back in with the new credentials to "exit timer".
  click("frmKestrix", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isUserMode(); }));
  const std::size_t beforeLogin = boxes.seen.size();
  logIn("warden", "pine cone, 7");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));
  EXPECT_EQ(boxes.seen.size(), beforeLogin) << "no notice and no error";
  click("frmKestrix", "FlatBttnExit");
  ASSERT_TRUE(waitUntil([&] { return !app->running(); }));

  // At rest: a hash, readable by the owner only.
  QFile stored(securityFolder() + "/password.txt");
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  const QByteArray hash = stored.readAll();
  EXPECT_TRUE(hash.startsWith("$argon2id$"));
  EXPECT_FALSE(hash.contains("pine"));
  EXPECT_EQ(stored.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

  // The next start brings every value back.
  stop();
  launch();
  EXPECT_EQ(app->frmPolicy.txtPolicyTitle.text(), "House Rules");
  EXPECT_EQ(app->frmPolicy.txtPolicy.text(), "Be kind to the keyboard.");
  EXPECT_EQ(app->frmPolicy.txtPolicy2.text(), "Be kind to the keyboard.");
  EXPECT_TRUE(app->frmPolicy.chkPolicy.checked());
  EXPECT_TRUE(shown("frmPolicy")) << "an active policy greets the next user";
  EXPECT_EQ(app->frmPolicy.caption(), "House Rules");
  EXPECT_TRUE(app->frmMute.chkMute.checked());
  EXPECT_TRUE(app->frmMute.chkMuteMessage.checked());
  EXPECT_EQ(app->frmPassword.txtUsername.text(), "warden");
  click("frmPolicy", "FlatBttnOk");

  const std::size_t beforeRestartLogin = boxes.seen.size();
  logIn("wicket", "tundra");
  ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() > beforeRestartLogin; }));
  EXPECT_EQ(boxes.seen.back().title, "  Error!") << "the defaults no longer count";
  type("frmLogin", "txtUsername", "warden");
  type("frmLogin", "txtPassword", "pine cone, 7");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));
  for (std::size_t i = beforeRestartLogin; i < boxes.seen.size(); ++i) {
    EXPECT_NE(boxes.seen[i].title, "  Entry!");
  }
}

// The whole path in one go, as a person takes it on a fresh machine: the
// notice, the login, slot II set up with a program from the desktop's
// applications, its message, sound, notices and restart rules, the policy, the
// mute options, new credentials, the logs, "close admin" and "exit timer";
// then the next start on the same home finds every value back.
TEST_F(AdminWalk, TheWholePathThroughTheWidgetsAndEveryValueBackAfterARestart) {
  // An application installed on the desktop, and a sound of the home's own.
  ASSERT_TRUE(QDir().mkpath(home.file("data/applications")));
  {
    QFile entry(home.file("data/applications/walk-notes.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Walk Notes\n"
        "Exec=walk-notes --fresh %U\nIcon=accessories-text-editor\n");
  }
  const QString sound = home.file("sounds/my notice.wav");
  ASSERT_TRUE(QDir().mkpath(home.file("sounds")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRIX_SOURCE_DIR "/assets/sounds/notice.wav"), sound));
  // Slot II has run before: its log holds one entry, and the viewer's
  // stored text shows it.
  const QString logFile = home.file(QString::fromStdString("data/Kestrix/" + logFileName(2)));
  const QByteArray firstEntry = "14/12/2026          18:02:11\r\n";
  ASSERT_TRUE(QDir().mkpath(QFileInfo(logFile).path()));
  {
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(firstEntry);
  }
  {
    linux_platform::LinuxPlatform first;
    first.platform().settings.write("TextSettings", "txtLogs2Text", firstEntry.toStdString());
    test_tables::completeSavedWindows(first.platform().settings);
    first.platform().settings.flush();
  }

  launch();
  MessageBoxes boxes;
  FrmKestrix& main = app->frmKestrix;
  FrmOptions& options = app->frmOptions;
  FrmLogs& logs = app->frmLogs;

  // "admin", the first-entry notice, the defaults.
  click("frmKestrix", "FlatBttnAdmin");
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].title, "  Entry!");
  type("frmLogin", "txtUsername", "wicket");
  type("frmLogin", "txtPassword", "tundra");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return main.isAdminMode(); }));
  ASSERT_EQ(boxes.seen.size(), 1u);

  // Slot II and its allowance.
  click(main.optTimer[2]);
  EXPECT_TRUE(main.optTimer[2].value());
  type(main.txtHours[2], "1");
  type(main.txtMinutes[2], "30");
  type(main.txtSeconds[2], "0");
  EXPECT_EQ(main.lblCounter[2].caption(), "01:30:00");

  // Its options: a program picked from the desktop's applications in the
  // picker dialog, then a title of its own and "activate".
  click(main.FlatBttnOptions[2]);
  ASSERT_TRUE(waitUntil([&] { return shown("frmOptions"); }));
  EXPECT_EQ(window("frmOptions")->windowTitle(), "Options II");
  QString pickerTitle;
  boxes.otherDialog = [&](QWidget* dialog) {
    if (dialog->objectName() != "kestrixProgramPicker") return;
    pickerTitle = dialog->windowTitle();
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("applications"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
    if (list == nullptr || buttons == nullptr) {
      dialog->close();
      return;
    }
    const auto found = list->findItems(QStringLiteral("Walk Notes"), Qt::MatchExactly);
    if (found.size() != 1) {
      dialog->close();
      return;
    }
    list->setCurrentItem(found.front());
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  };
  click(options.FlatBttnPBrowse[2]);
  boxes.otherDialog = nullptr;
  EXPECT_EQ(pickerTitle, "Select Program");
  EXPECT_EQ(options.txtProgram[2].text(), "walk-notes --fresh");
  EXPECT_EQ(options.txtTitle[2].text(), "Walk Notes");
  type(options.txtTitle[2], "Notes");
  EXPECT_EQ(main.lblTitle[2].caption(), "Notes");
  click(options.chkStartProgram[2]);
  EXPECT_TRUE(options.chkStartProgram[2].checked());

  // A custom notice at ten minutes, its message written and previewed.
  type(options.txtMinute[2], "10");
  click(options.chkActivate[2]);
  EXPECT_TRUE(options.chkActivate[2].checked());
  click(options.FlatBttnText[2]);
  ASSERT_TRUE(waitUntil([&] { return shown("frmMessage"); }));
  auto* area =
      qobject_cast<QPlainTextEdit*>(program->renderer.widgetFor(app->frmMessage.txtMessage[2]));
  ASSERT_NE(area, nullptr);
  area->setFocus();
  QTest::keyClicks(area, "Ten minutes left.");
  QTest::keyClick(area, Qt::Key_Return);
  QTest::keyClicks(area, "Save your work.");
  click(app->frmMessage.FlatBttnClose[2]);
  ASSERT_TRUE(waitUntil([&] { return !shown("frmMessage"); }));
  const std::string message = "Ten minutes left.\r\nSave your work.";
  EXPECT_EQ(app->frmMessage.txtMessage[2].text(), message);
  click(options.FlatBttnPreview[2]);
  EXPECT_TRUE(main.picMessage[2].visible());
  auto* preview =
      qobject_cast<QPlainTextEdit*>(program->renderer.widgetFor(main.txtCustomMessage[2]));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->toPlainText(), "Ten minutes left.\nSave your work.");
  click(main.FlatBttnOk[2]);
  EXPECT_FALSE(main.picMessage[2].visible());

  // A sound typed in and played: with no sound server the program goes on.
  type(options.txtWav[2], sound);
  EXPECT_EQ(options.txtWav[2].text(), sound.toStdString());
  const std::size_t beforePlay = boxes.seen.size();
  click(options.FlatBttnPlay[2]);
  for (std::size_t i = beforePlay; i < boxes.seen.size(); ++i) {
    EXPECT_FALSE(boxes.seen[i].text.contains("File not found")) << "the file is there";
  }

  // Notices at 15 and 60 minutes; the program stays open, the timer restarts.
  click(options.Check15[2]);
  click(options.Check60[2]);
  click(options.chkRemainOpen[2]);
  const bool restart = !options.chkRestart[2].checked();
  click(options.chkRestart[2]);
  EXPECT_EQ(options.chkRestart[2].checked(), restart);
  EXPECT_TRUE(options.Check15[2].checked());
  EXPECT_FALSE(options.Check30[2].checked());
  EXPECT_FALSE(options.Check45[2].checked());
  EXPECT_TRUE(options.Check60[2].checked());
  EXPECT_TRUE(options.chkRemainOpen[2].checked());
  click(options.FlatBttnClose);
  ASSERT_TRUE(waitUntil([&] { return !shown("frmOptions"); }));

  writePolicyAndMute();

  // New credentials.
  click("frmKestrix", "FlatBttnPassword");
  ASSERT_TRUE(waitUntil([&] { return shown("frmPassword"); }));
  type("frmPassword", "txtUsername", "warden");
  type("frmPassword", "txtPassword", "pine cone, 7");
  const std::size_t beforeSave = boxes.seen.size();
  click("frmPassword", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() > beforeSave; }));
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_FALSE(shown("frmPassword"));

  // The logs of slot II on the real file, with a new entry since the
  // start: count, update, clear.
  {
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("14/12/2026          19:40:05\r\n");
  }
  click(main.FlatBttnLogs);
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogs"); }));
  click(logs.optLogs[2]);
  EXPECT_EQ(window("frmLogs")->windowTitle(), "Logs II");
  EXPECT_EQ(logs.lblLineCount[2].caption(), "1") << "the stored view";
  click(logs.FlatBttnUpdate[2]);
  EXPECT_EQ(logs.lblLineCount[2].caption(), "2");
  EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(program->renderer.widgetFor(logs.txtLogs[2]))
                  ->toPlainText()
                  .contains("19:40:05"));
  click(logs.FlatBttnClear[2]);
  EXPECT_FALSE(QFile::exists(logFile));
  EXPECT_EQ(logs.lblLineCount[2].caption(), "0");
  click(logs.FlatBttnClose[2]);
  ASSERT_TRUE(waitUntil([&] { return !shown("frmLogs"); }));

  // "close admin": the new entry is offered to users under its title.
  click("frmKestrix", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return main.isUserMode(); }));
  auto* offered = qobject_cast<QCheckBox*>(program->renderer.widgetFor(main.chkProgram[2]));
  ASSERT_NE(offered, nullptr);
  EXPECT_TRUE(waitUntil([&] { return onShow(offered); }));
  EXPECT_EQ(offered->accessibleName(), "Notes");
  EXPECT_EQ(main.lblCounter[2].caption(), "01:30:00");

  // "exit timer", from the administrator area.
  logIn("warden", "pine cone, 7");
  ASSERT_TRUE(waitUntil([&] { return main.isAdminMode(); }));
  click("frmKestrix", "FlatBttnExit");
  ASSERT_TRUE(waitUntil([&] { return !app->running(); }));

  // The next start on the same home.
  boxes.seen.clear();
  stop();
  launch();
  FrmKestrix& main2 = app->frmKestrix;
  FrmOptions& options2 = app->frmOptions;
  EXPECT_EQ(main2.lblCounter[2].caption(), "01:30:00");
  EXPECT_EQ(options2.txtProgram[2].text(), "walk-notes --fresh");
  EXPECT_EQ(options2.txtTitle[2].text(), "Notes");
  EXPECT_EQ(main2.lblTitle[2].caption(), "Notes");
  EXPECT_TRUE(options2.chkStartProgram[2].checked());
  EXPECT_TRUE(options2.chkActivate[2].checked());
  EXPECT_EQ(app->frmMessage.txtMessage[2].text(), message);
  EXPECT_EQ(options2.txtWav[2].text(), sound.toStdString());
  EXPECT_TRUE(options2.Check15[2].checked());
  EXPECT_FALSE(options2.Check30[2].checked());
  EXPECT_FALSE(options2.Check45[2].checked());
  EXPECT_TRUE(options2.Check60[2].checked());
  EXPECT_TRUE(options2.chkRemainOpen[2].checked());
  EXPECT_EQ(options2.chkRestart[2].checked(), restart);
  EXPECT_EQ(app->frmPolicy.txtPolicyTitle.text(), "House Rules");
  EXPECT_EQ(app->frmPolicy.txtPolicy.text(), "Be kind to the keyboard.");
  EXPECT_TRUE(app->frmPolicy.chkPolicy.checked());
  EXPECT_TRUE(app->frmMute.chkMute.checked());
  EXPECT_TRUE(app->frmMute.chkMuteMessage.checked());
  EXPECT_EQ(app->frmPassword.txtUsername.text(), "warden");
  EXPECT_FALSE(QFile::exists(logFile));

  // The active policy greets the next user; then the defaults are refused
  // and the new credentials let the administrator in, with the entry offered.
  ASSERT_TRUE(waitUntil([&] { return shown("frmPolicy"); }));
  click("frmPolicy", "FlatBttnOk");
  auto* offeredAgain = qobject_cast<QCheckBox*>(program->renderer.widgetFor(main2.chkProgram[2]));
  ASSERT_NE(offeredAgain, nullptr);
  EXPECT_TRUE(waitUntil([&] { return onShow(offeredAgain); }));
  logIn("wicket", "tundra");
  ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen.back().title, "  Error!");
  EXPECT_TRUE(main2.isUserMode());
  type("frmLogin", "txtUsername", "warden");
  type("frmLogin", "txtPassword", "pine cone, 7");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return main2.isAdminMode(); }));
  for (const SeenBox& seen : boxes.seen) EXPECT_NE(seen.title, "  Entry!");
}

TEST_F(AdminWalk, ALockoutScreenIsReleasedByACorrectLogin) {
  launchOnTheLockout();
  MessageBoxes boxes;
  ASSERT_TRUE(waitUntil([&] { return shown("frmLockout"); }));
  click("frmLockout", "FlatBttnAdmin2");
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
  type("frmLogin", "txtUsername", "wicket");
  type("frmLogin", "txtPassword", "tundra ");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].title, "  Error!");
  EXPECT_TRUE(shown("frmLockout"));

  type("frmLogin", "txtPassword", "tundra");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return !shown("frmLockout"); }));
  EXPECT_FALSE(shown("frmLogin"));
  EXPECT_TRUE(shown("frmKestrix"));
  EXPECT_TRUE(app->frmKestrix.isUserMode()) << "unlocked only";
  EXPECT_EQ(app->frmLogin.txtUsername.text(), "");
  EXPECT_EQ(app->frmLogin.txtPassword.text(), "");
}

// "next patron" through the widgets: on this test's system bus no guard
// answers, so the model says so in a box and the program stays.
TEST_F(AdminWalk, NextPatronWithoutAGuardSaysSo) {
  // A system bus of no one's (taken when this process first asks for one).
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kestrix-test-bus");
  launch();
  MessageBoxes boxes;
  logIn("wicket", "tundra");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));
  const std::size_t before = boxes.seen.size();  // the first login's own notice
  click("frmKestrix", "FlatBttnNextPatron");
  ASSERT_EQ(boxes.seen.size(), before + 1);
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_TRUE(boxes.seen.back().text.contains(QStringLiteral("kestrix-guard")));
  EXPECT_TRUE(app->running());
  EXPECT_TRUE(app->frmKestrix.isAdminMode());
}

// "next patron" from the lockout's login, through the widgets: the button is
// on show there only; a correct login hides the login and asks the guard,
// which on this test's system bus is not there, so the model says so and the
// lockout stays.
TEST_F(AdminWalk, TheLockoutsLoginAsksForTheNextPatron) {
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kestrix-test-bus");
  launchOnTheLockout();
  MessageBoxes boxes;
  ASSERT_TRUE(waitUntil([&] { return shown("frmLockout"); }));
  click("frmLockout", "FlatBttnAdmin2");
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
  QWidget* nextPatron = widget("frmLogin", "FlatBttnNextPatron");
  ASSERT_NE(nextPatron, nullptr);
  EXPECT_TRUE(waitUntil([&] { return onShow(nextPatron); }));
  type("frmLogin", "txtUsername", "wicket");
  type("frmLogin", "txtPassword", "tundra");
  const std::size_t before = boxes.seen.size();
  click("frmLogin", "FlatBttnNextPatron");
  ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() == before + 1; }));
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_TRUE(boxes.seen.back().text.contains(QStringLiteral("kestrix-guard")));
  EXPECT_FALSE(shown("frmLogin"));
  EXPECT_TRUE(shown("frmLockout"));
  EXPECT_EQ(app->frmLogin.txtPassword.text(), "");
  EXPECT_TRUE(app->running());

  // "enter" releases the lockout; the main window's login has no such button.
  click("frmLockout", "FlatBttnAdmin2");
  type("frmLogin", "txtUsername", "wicket");
  type("frmLogin", "txtPassword", "tundra");
  click("frmLogin", "FlatBttnEnter");
  ASSERT_TRUE(waitUntil([&] { return !shown("frmLockout"); }));
  click("frmKestrix", "FlatBttnAdmin");
  ASSERT_TRUE(waitUntil([&] { return shown("frmLogin"); }));
  EXPECT_FALSE(nextPatron->isVisible());
}

TEST_F(AdminWalk, TheSecurityGroupAndTheRestrictionsThroughTheWidgets) {
  // The user's applications menu, with one entry.
  const QString menuEntry = home.file("data/applications/editor.desktop");
  const QString asideEntry = home.file("data/Kestrix/Programs/editor.desktop");
  ASSERT_TRUE(QDir().mkpath(home.file("data/applications")));
  {
    QFile entry(menuEntry);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\n");
  }
  launch();
  MessageBoxes boxes;
  logIn("wicket", "tundra");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));
  FrmKestrix& main = app->frmKestrix;

  // "95/98 security" needs "auto start": refused with the notice.
  click(main.chkSecurity);
  ASSERT_FALSE(boxes.seen.empty());
  EXPECT_EQ(boxes.seen.back().title, "  Notice!");
  EXPECT_FALSE(main.chkSecurity.checked());
  EXPECT_FALSE(shown("frmSecurity"));

  // "auto start" writes the autostart entry and shows its help popup.
  click(main.chkAuto);
  EXPECT_TRUE(main.chkAuto.checked());
  EXPECT_TRUE(QFileInfo::exists(home.file("config/autostart/kestrix.desktop")));
  ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  QApplication::activePopupWidget()->close();

  // Now the restrictions window opens, on its "default" button.
  click(main.chkSecurity);
  EXPECT_TRUE(main.chkSecurity.checked());
  ASSERT_TRUE(waitUntil([&] { return shown("frmSecurity"); }));
  EXPECT_EQ(app->frmSecurity.focus(), &app->frmSecurity.FlatBttnDefault);
  click("frmSecurity", "FlatBttnDefault");
  EXPECT_TRUE(app->frmSecurity.chkDisRun.checked());
  EXPECT_TRUE(app->frmSecurity.chkDisPrograms.checked());
  EXPECT_FALSE(app->frmSecurity.chkDisBootKeys.checked());
  EXPECT_TRUE(QFileInfo::exists(asideEntry)) << "the menu moved aside at once";
  EXPECT_FALSE(QFileInfo::exists(menuEntry));
  click("frmSecurity", "chkDisBootKeys");
  EXPECT_TRUE(app->frmSecurity.chkDisBootKeys.checked());
  click("frmSecurity", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return !shown("frmSecurity"); }));

  // The label opens the window again.
  click(main.lblSecurity);
  ASSERT_TRUE(waitUntil([&] { return shown("frmSecurity"); }));
  click("frmSecurity", "FlatBttnClose");

  // NT security, then "exit timer": the menu comes home, the restrictions stay saved.
  click(main.chkNT);
  EXPECT_TRUE(main.chkNT.checked());
  click(main.FlatBttnExit);
  EXPECT_FALSE(app->running());
  EXPECT_TRUE(QFileInfo::exists(menuEntry));
  EXPECT_FALSE(QFileInfo::exists(asideEntry));
  stop();

  // The next start applies them again and begins on the lockout screen.
  launch();
  EXPECT_TRUE(app->frmSecurity.chkDisRun.checked());
  EXPECT_TRUE(app->frmSecurity.chkDisBootKeys.checked());
  EXPECT_TRUE(app->frmKestrix.chkSecurity.checked());
  EXPECT_TRUE(QFileInfo::exists(asideEntry));
  EXPECT_TRUE(waitUntil([&] { return shown("frmLockout"); }));
}

// A box the fleet's system-wide file locks, in the real administrator area:
// the user's own file says otherwise, and a click, the space bar, a screen
// reader's toggle and a change of the widget itself all leave the system's
// value; "exit timer" writes nothing of it to the user's file.
TEST_F(AdminWalk, ABoxTheSystemSetsStaysAsTheSystemSetsIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "a root-owned system-wide file needs root";
  const auto put = [](const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  };
  const QString userFile = home.file("config/Kestrix/Kestrix.ini");
  put(home.file("xdg/Kestrix/Kestrix.ini"), "[ControlSettings]\nchkLockoutValue[$i]=1\n");
  put(userFile, "[ControlSettings]\nchkLockoutValue=0\n");
  launch();
  MessageBoxes boxes;
  logIn("wicket", "tundra");
  ASSERT_TRUE(waitUntil([&] { return app->frmKestrix.isAdminMode(); }));

  auto* locked = qobject_cast<QCheckBox*>(widget("frmKestrix", "chkLockout"));
  ASSERT_TRUE(locked != nullptr);
  ASSERT_TRUE(waitUntil([&] { return onShow(locked); }));
  EXPECT_TRUE(locked->isChecked());
  EXPECT_FALSE(locked->isEnabled());
  if (const QByteArray folder = qgetenv("KESTRIX_SCREENSHOT_DIR"); !folder.isEmpty()) {
    window("frmKestrix")->grab().save(QFile::decodeName(folder) + "/locked-box.png");
  }
  // The tip shows where a person rests the mouse, though the box is disabled.
  const QPoint onBox(6, locked->height() / 2);
  QHelpEvent hover(QEvent::ToolTip, onBox, locked->mapToGlobal(onBox));
  QApplication::sendEvent(locked, &hover);
  EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
  EXPECT_TRUE(QToolTip::text().contains("system administrator")) << QToolTip::text().toStdString();
  EXPECT_TRUE(locked->toolTip().contains("system administrator"))
      << locked->toolTip().toStdString();

  click("frmKestrix", "chkLockout");
  locked->setFocus();
  QTest::keyClick(locked, Qt::Key_Space);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(locked);
  ASSERT_TRUE(reader != nullptr && reader->actionInterface() != nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QApplication::processEvents();
  locked->setChecked(false);  // whatever else changes the widget
  QApplication::processEvents();
  EXPECT_TRUE(app->frmKestrix.chkLockout.checked());
  EXPECT_TRUE(locked->isChecked()) << "the widget shows the model's value";

  // A box beside it that the system leaves alone takes the click.
  click("frmKestrix", "chkAuto");
  EXPECT_TRUE(app->frmKestrix.chkAuto.checked());

  click("frmKestrix", "FlatBttnExit");
  ASSERT_TRUE(waitUntil([&] { return !app->running(); }));
  QFile own(userFile);
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  const QByteArray content = own.readAll();
  EXPECT_TRUE(content.contains("chkAutoValue=1"));
  EXPECT_FALSE(content.contains("chkLockoutValue")) << content.toStdString();
}

}  // namespace
}  // namespace kestrix::test
