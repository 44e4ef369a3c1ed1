// The administrator's path through the real widgets on Qt's offscreen
// platform, with the real Linux platform in a temporary home: "admin", the
// first-entry notice, the login, the policy, the mute options, new
// credentials, "close admin" and "exit timer"; then the program starts again
// on the same folders and every value is back. And a lockout screen released
// by a correct login.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kestrix.h"
#include "gui/program.h"
#include "platform/linux/ini_settings.h"
#include "platform/linux/linux_platform.h"
#include "tests/gui/gui_test_support.h"

namespace kestrix::test {
namespace {

struct SeenBox {
  QString title;
  QString text;
};

// Answers every message box with OK while it lives and keeps what it saw.
class MessageBoxes {
 public:
  MessageBoxes() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen.push_back({box->windowTitle(), box->text()});
      box->accept();
    });
    timer_.start();
  }
  std::vector<SeenBox> seen;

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
  void click(const char* windowName, const char* control) {
    QWidget* target = widget(windowName, control);
    ASSERT_TRUE(target != nullptr) << windowName << "." << control;
    ASSERT_TRUE(waitUntil([&] { return onShow(target); })) << windowName << "." << control;
    // A check box takes the click on its box, as a person aims it.
    const QPoint point =
        target->inherits("QCheckBox") ? QPoint(6, target->height() / 2) : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    QApplication::processEvents();
  }

  // Replaces a box's text by typing, as a person does.
  void type(const char* windowName, const char* control, const QString& text) {
    QWidget* box = widget(windowName, control);
    ASSERT_TRUE(box != nullptr) << windowName << "." << control;
    ASSERT_TRUE(waitUntil([&] { return onShow(box); })) << windowName << "." << control;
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

  // A use policy, written and activated.
  click("frmKestrix", "FlatBttnPolicy");
  ASSERT_TRUE(waitUntil([&] { return shown("frmPolicy"); }));
  type("frmPolicy", "txtPolicyTitle", "House Rules");
  type("frmPolicy", "txtPolicy", "Be kind to the keyboard.");
  click("frmPolicy", "chkPolicy");
  EXPECT_TRUE(app->frmPolicy.chkPolicy.checked());
  click("frmPolicy", "FlatBttnPreview");
  EXPECT_EQ(app->frmPolicy.txtPolicy2.text(), "Be kind to the keyboard.");
  click("frmPolicy", "FlatBttnOk");
  click("frmPolicy", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return !shown("frmPolicy"); }));

  // The mute options.
  click("frmKestrix", "FlatBttnSound");
  ASSERT_TRUE(waitUntil([&] { return shown("frmMute"); }));
  click("frmMute", "chkMute");
  click("frmMute", "chkMuteMessage");
  EXPECT_TRUE(app->frmMute.chkMute.checked());
  EXPECT_TRUE(app->frmMute.chkMuteMessage.checked());
  click("frmMute", "FlatBttnClose");
  ASSERT_TRUE(waitUntil([&] { return !shown("frmMute"); }));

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

TEST_F(AdminWalk, ALockoutScreenIsReleasedByACorrectLogin) {
  {
    // NT security on: the program starts on the lockout screen.
    linux_platform::LinuxPlatform first;
    first.platform().settings.write("ControlSettings", "chkNTValue", "1");
    first.platform().settings.flush();
  }
  launch();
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

}  // namespace
}  // namespace kestrix::test
