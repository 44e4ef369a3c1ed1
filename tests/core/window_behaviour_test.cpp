// What a window does when the desktop asks it to close, and the flat
// buttons' click sound.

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

TEST_F(WindowBehaviour, SecondaryWindowsHaveNoCloseCommand) {
  start();
  for (Window* w : app->windows()) {
    if (w == &main()) continue;
    EXPECT_FALSE(w->style.controlBox) << w->name();
    if (w->style.hiddenForever) continue;
    w->show();
    fake.events.clear();
    fake.settings.values.clear();
    EXPECT_FALSE(w->closeCommand()) << w->name();
    EXPECT_TRUE(w->visible()) << w->name();
    EXPECT_TRUE(w->loaded()) << w->name();
    EXPECT_TRUE(fake.events.empty()) << w->name();
    EXPECT_TRUE(fake.settings.values.empty()) << w->name();
    EXPECT_TRUE(app->running());
    w->hide();
  }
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
