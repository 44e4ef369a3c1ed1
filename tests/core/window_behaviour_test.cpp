// What a window does when the desktop asks it to close, and the flat
// buttons' click sound.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/core/fixture.h"

namespace kestrix::test {
namespace {

class WindowBehaviour : public KestrixTest {};

const std::string kClick = std::string(fake::FakeFolders::kAssetDir) + Kestrix::kClickSound;

TEST_F(WindowBehaviour, AFlatButtonClicksBeforeItsReactionAndADisabledOneIsSilent) {
  fake.folders.installedAssets.insert(Kestrix::kClickSound);
  start();
  main().setMode(Mode::Admin);
  fake.events.clear();

  main().FlatBttnHelp.click();
  EXPECT_EQ(fake.events, (std::vector<std::string>{"sound " + kClick, "help"}));
  ASSERT_EQ(fake.sound.played.size(), 1u);
  EXPECT_TRUE(fake.sound.played[0].noDefault) << "a missing click never sounds the default";

  // A button of a secondary window clicks as well.
  app->frmAbout.showBox();
  fake.events.clear();
  app->frmAbout.FlatBttnClose.click();
  EXPECT_EQ(eventsLike({"sound"}), (std::vector<std::string>{"sound " + kClick}));

  // Disabled buttons: a decorative one, and "start" switched off.
  fake.events.clear();
  for (FlatButton* button : {&main().FlatBttnName1, &main().FlatBttnStart}) {
    button->setEnabled(false);
    button->click();
  }
  EXPECT_TRUE(fake.events.empty());
}

TEST_F(WindowBehaviour, WithoutTheClickFileAButtonStillWorksAndPlaysNothing) {
  start();
  main().setMode(Mode::Admin);
  fake.events.clear();
  main().FlatBttnHelp.click();
  EXPECT_EQ(fake.events, (std::vector<std::string>{"help"}));
  EXPECT_TRUE(fake.sound.played.empty());
}

// Some window managers draw a close box whatever a window asks: it does
// what the window's own way out does, with the same effects.
TEST_F(WindowBehaviour, ASecondaryWindowsCloseBoxDoesWhatItsOwnButtonDoes) {
  start();
  main().setMode(Mode::Admin);
  struct Case {
    Window* window;
    std::function<void()> open;
    FlatButton* button;
  };
  auto showing = [](Window& w) { return [&w] { w.show(); }; };
  const std::vector<Case> cases = {
      {&app->frmMute, showing(app->frmMute), &app->frmMute.FlatBttnClose},
      {&app->frmOptions, showing(app->frmOptions), &app->frmOptions.FlatBttnClose},
      {&app->frmLogin, showing(app->frmLogin), &app->frmLogin.FlatBttnClose},
      {&app->frmPassword, showing(app->frmPassword), &app->frmPassword.FlatBttnClose},
      {&app->frmSecurity, showing(app->frmSecurity), &app->frmSecurity.FlatBttnClose},
      {&app->frmAbout, [this] { app->frmAbout.showBox(); }, &app->frmAbout.FlatBttnClose},
      {&app->frmPolicy, [this] { app->frmPolicy.showEditor(); }, &app->frmPolicy.FlatBttnClose},
      // The slot shown decides which panel's "close" counts.
      {&app->frmMessage, [this] { app->frmMessage.open(3); }, &app->frmMessage.FlatBttnClose[3]},
      {&app->frmLogs,
       [this] {
         app->frmLogs.show();
         app->frmLogs.optLogs[4].setValue(true);
       },
       &app->frmLogs.FlatBttnClose[4]},
  };
  for (const Case& c : cases) {
    const std::string name = c.window->name();
    c.open();
    ASSERT_TRUE(c.window->visible()) << name;
    fake.events.clear();
    fake.settings.values.clear();
    c.button->click();
    const auto eventsByButton = fake.events;
    const auto savedByButton = fake.settings.values;
    ASSERT_FALSE(c.window->visible()) << name;

    c.open();
    fake.events.clear();
    fake.settings.values.clear();
    EXPECT_TRUE(c.window->closeCommand()) << name;
    EXPECT_FALSE(c.window->visible()) << name;
    EXPECT_EQ(fake.events, eventsByButton) << name;
    EXPECT_EQ(fake.settings.values, savedByButton) << name;
    EXPECT_TRUE(app->running()) << name;
  }
  EXPECT_FALSE(app->frmOptions.visible());
}

TEST_F(WindowBehaviour, ThePolicyViewersCloseBoxIsItsOk) {
  start();
  // The patron's viewer: "ok" is its way out and brings the main window back.
  main().hide();
  app->frmPolicy.showViewer();
  EXPECT_TRUE(app->frmPolicy.closeCommand());
  EXPECT_FALSE(app->frmPolicy.visible());
  EXPECT_TRUE(main().visible());

  // The administrator's preview: "ok" goes back to the editor, which stays.
  main().setMode(Mode::Admin);
  app->frmPolicy.showEditor();
  app->frmPolicy.FlatBttnPreview.click();
  ASSERT_TRUE(app->frmPolicy.picPolicy2.visible());
  EXPECT_FALSE(app->frmPolicy.closeCommand());
  EXPECT_TRUE(app->frmPolicy.visible());
  EXPECT_TRUE(app->frmPolicy.picPolicy.visible());
}

TEST_F(WindowBehaviour, WindowsWithoutAFrameRefuseTheDesktopsClose) {
  start();
  for (Window* w : std::initializer_list<Window*>{&app->frmLockout, &app->frmClock}) {
    EXPECT_FALSE(w->style.titleBar) << w->name();
    w->show();
    fake.events.clear();
    EXPECT_FALSE(w->closeCommand()) << w->name();
    EXPECT_TRUE(w->visible()) << w->name();
    EXPECT_TRUE(fake.events.empty()) << w->name();
    w->hide();
  }
  for (Window* w : app->windows()) EXPECT_FALSE(w->style.controlBox) << w->name();
}

TEST_F(WindowBehaviour, TheMainWindowsCloseCommandIsItsCloseRequest) {
  start();
  EXPECT_FALSE(main().closeCommand()) << "the close guard refuses it";
  EXPECT_TRUE(app->running());
  main().chkAlt.setValue(0);
  EXPECT_TRUE(main().closeCommand());
  EXPECT_FALSE(app->running());
  EXPECT_FALSE(fake.settings.values.empty()) << "the unload steps saved the keys";
}

}  // namespace
}  // namespace kestrix::test
