/*
 * Starts the program on fake platform services and checks which windows open, how the modes and
 * tray icon behave, and what a request to close does. Tests store settings and slots before
 * start(), because the program takes them up while it starts. They then drive the controls as a
 * user would and read the outcome from the windows and from the fakes' records. The close cases
 * run as a table through one test body.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace kestrix::test {
namespace {

class Startup : public KestrixTest {};

TEST_F(Startup, MainWindowOpensCentredInUserModeWithItsTrayIcon) {
  start();
  EXPECT_TRUE(main().visible());
  EXPECT_EQ(main().height(), 2370);
  EXPECT_EQ(main().width(), 4800);
  // Centring uses the user mode size on a 15360 by 11520 screen: left is 10560 / 2 = 5280 and top
  // is 9150 / 2 = 4575.
  EXPECT_EQ(main().left(), (15360 - 4800) / 2);
  EXPECT_EQ(main().top(), (11520 - 2370) / 2);
  EXPECT_TRUE(main().chkAlt.checked());
  EXPECT_EQ(fake.desktop.trayTip, " Click Right Mouse Button ");
  // The about box loads when it is first shown.
  for (Window* window : app->windows()) {
    EXPECT_EQ(window->loaded(), window != &app->frmAbout) << window->name();
  }
  for (Window* window : app->windows()) {
    if (window != &main()) {
      EXPECT_FALSE(window->visible()) << window->name();
    }
  }
}

TEST_F(Startup, ModesChangeTheHeightOnly) {
  start();
  // The window is not centred again when it grows: in admin mode it reaches from 4575 to 4575 +
  // 4780 = 9355, still inside the screen.
  const int left = main().left(), top = main().top();
  main().setMode(Mode::Admin);
  EXPECT_TRUE(main().isAdminMode());
  EXPECT_EQ(main().height(), 4780);
  EXPECT_EQ(main().left(), left);
  EXPECT_EQ(main().top(), top);
  main().setMode(Mode::User);
  EXPECT_TRUE(main().isUserMode());
}

TEST_F(Startup, AnActivatedPolicyIsShownToUsersAndNTSecurityLocksTheScreen) {
  storeText("txtPolicyTitleText", "House Rules");
  storeText("txtPolicy2Text", "Be kind.");
  storeControl("chkPolicyValue", "1");
  storeControl("chkNTValue", "1");
  start();
  EXPECT_TRUE(app->frmPolicy.visible());
  EXPECT_TRUE(app->frmPolicy.picPolicy2.visible());
  EXPECT_FALSE(app->frmPolicy.picPolicy.visible());
  EXPECT_EQ(app->frmPolicy.caption(), "House Rules");
  EXPECT_TRUE(app->frmLockout.visible());
  EXPECT_EQ(app->frmLockout.width(), 15360);
  EXPECT_TRUE(fake.shell.writes.empty()) << "a lockout at start leaves the taskbar alone";
}

TEST_F(Startup, PolicyOkClosesItForUsersAndReturnsToTheEditorForTheAdministrator) {
  storeControl("chkPolicyValue", "1");
  start();
  // Hidden first, so that the check below proves Ok brings the main window back rather than merely
  // leaving it open.
  main().hide();
  app->frmPolicy.FlatBttnOk.click();
  EXPECT_FALSE(app->frmPolicy.visible());
  EXPECT_TRUE(main().visible());

  main().setMode(Mode::Admin);
  // In admin mode the same button keeps the form open and swaps the viewer for the editor, so the
  // mode at the moment of the click decides.
  app->frmPolicy.showViewer();
  app->frmPolicy.FlatBttnOk.click();
  EXPECT_TRUE(app->frmPolicy.visible());
  EXPECT_TRUE(app->frmPolicy.picPolicy.visible());
  EXPECT_EQ(app->frmPolicy.caption(), "Policy Editor");
}

TEST_F(Startup, MinimisingHidesTheMainWindow) {
  start();
  main().setWindowState(WindowState::Minimized);
  EXPECT_FALSE(main().visible());
  EXPECT_TRUE(fake.desktop.trayTip.has_value());
}

TEST_F(Startup, AboutBoxHidesItself15SecondsAfterItsFirstActivation) {
  start();
  main().Label2.click();
  EXPECT_TRUE(app->frmAbout.visible());
  // 10 + 4.9 s stops just short of the limit and the last 0.1 s reaches it. Had the second
  // activation restarted the countdown, the box would stay until 25 s.
  advanceSeconds(10);
  app->frmAbout.activate();  // clicking into it does not extend the time
  advanceSeconds(4.9);
  EXPECT_TRUE(app->frmAbout.visible());
  advanceSeconds(0.1);
  EXPECT_FALSE(app->frmAbout.visible());

  main().FlatBttnAbout.click();
  app->frmAbout.FlatBttnClose.click();
  EXPECT_FALSE(app->frmAbout.visible());
  EXPECT_FALSE(app->frmAbout.Timer1.enabled());
}

TEST_F(Startup, TrayIconAnswersOnlyTheRightButton) {
  start();
  fake.desktop.trayCallback(platform::kMouseLeftButtonUp);
  EXPECT_TRUE(fake.desktop.menus.empty());
  // Answer 0 picks the first menu entry, About, which is why the about box is open at the end. It
  // has to be set before the callback that opens the menu.
  fake.desktop.nextMenuAnswer = 0;
  fake.desktop.trayCallback(platform::kMouseRightButtonUp);
  EXPECT_EQ(eventsLike({"foreground", "menu"}),
            (std::vector<std::string>{"foreground frmKestrix", "menu"}));
  EXPECT_EQ(fake.desktop.menus.back(), (std::vector<std::string>{"About"}));
  EXPECT_TRUE(app->frmAbout.visible());
}

// ---- The close request ------------------------------------------------------

struct CloseCase {
  // Becomes part of the test's name, so it must be unique in the table and hold no blanks or
  // punctuation.
  const char* name;
  CloseReason reason;
  bool guard;
  bool ntSecurity;
  bool allowed;
  bool unloaded;  // the unload steps ran (keys written, icon removed)
  int exitsNow;
  int newInstances;
};

class CloseRequest : public KestrixTest, public ::testing::WithParamInterface<CloseCase> {};

// The saved settings are emptied once the run is under way, so a key found afterwards was written
// by the close request itself.
TEST_P(CloseRequest, FollowsTheReason) {
  const CloseCase& c = GetParam();
  offerSlot(1, "0", "30", "0");
  if (c.ntSecurity) storeControl("chkNTValue", "1");
  start();
  startRun(1);
  const std::int32_t pid = main().ProcessId;
  main().chkAlt.setValue(c.guard ? 1 : 0);
  fake.settings.values.clear();
  EXPECT_EQ(main().queryUnload(c.reason), c.allowed);
  EXPECT_EQ(!main().loaded(), c.unloaded);
  EXPECT_EQ(fake.settings.values.empty(), !c.unloaded) << "keys written only by the unload";
  EXPECT_EQ(fake.desktop.trayTip.has_value(), !c.unloaded);
  EXPECT_EQ(fake.session.exits, c.exitsNow);
  EXPECT_EQ(fake.session.newInstances, c.newInstances);
  // A request can let Kestrix go without the unload steps. The timed program then ends too if a
  // new instance takes over, but is left alive if the session just exits.
  const bool programEnded = c.unloaded || c.newInstances > 0;
  EXPECT_EQ(fake.processes.alive(pid), !programEnded);
}

// The guard refuses a window command and an unnamed reason, and the other reasons pass in spite of
// it. Shutdown and the task manager are allowed without unloading and exit at once, which is why
// their rows pair unloaded false with one exit.
INSTANTIATE_TEST_SUITE_P(
    Reasons, CloseRequest,
    ::testing::Values(
        CloseCase{"WindowCommandGuarded", CloseReason::WindowCommand, true, false, false, false, 0,
                  0},
        CloseCase{"WindowCommandAfterExit", CloseReason::WindowCommand, false, false, true, true, 0,
                  0},
        CloseCase{"Code", CloseReason::Code, true, false, true, true, 0, 0},
        CloseCase{"SessionEnds", CloseReason::SystemShutdown, true, false, true, false, 1, 0},
        CloseCase{"TaskManager", CloseReason::TaskManager, true, false, true, false, 1, 0},
        CloseCase{"TaskManagerUnderNTSecurity", CloseReason::TaskManager, true, true, true, false,
                  1, 1},
        CloseCase{"ParentCloses", CloseReason::ParentClosing, true, false, true, true, 0, 0},
        CloseCase{"OtherGuarded", CloseReason::Other, true, false, false, false, 0, 0},
        CloseCase{"OtherUnguarded", CloseReason::Other, false, false, true, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, UnloadingAnyWindowEndsTheWholeProgram) {
  start();
  app->frmClock.unload();
  EXPECT_FALSE(app->running());
  EXPECT_EQ(fake.session.quits, 1);
  for (Window* window : app->windows()) EXPECT_FALSE(window->loaded()) << window->name();
  EXPECT_FALSE(fake.desktop.trayTip.has_value());
  EXPECT_TRUE(fake.settings.get("ControlSettings", "chkAutoValue").has_value());
}

TEST_F(Startup, CloseAdminRebuildsEveryTimeAndTheClockShowsTheLastSlot) {
  // Two slots are offered so that the last one can be told from the first: the clock must show
  // slot 6's six minutes, not slot 1's.
  offerSlot(6, "0", "6", "0");
  offerSlot(1, "0", "1", "0");
  start();
  main().setMode(Mode::Admin);
  // An emptied box counts as zero in the remaining time, yet is stored as an empty text and not as
  // 0.
  main().txtMinutes[1].setText("");
  CloseAdmin(*app);
  EXPECT_TRUE(main().isUserMode());
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:06:00");
  EXPECT_EQ(main().RemainingTime(1), 0);
  EXPECT_EQ(fake.settings.get("TextSettings", "txtMinutesText"), "");
}

TEST_F(Startup, TimeBoxReadsOnlyTheChangedBox) {
  start();
  FrmKestrix& m = main();
  m.txtHours[2].setText("1");
  m.txtMinutes[2].setText("5");
  m.txtSeconds[2].setText("7");
  // Clearing the minutes turns 01:05:07 into 01:00:07, and typing 7 gives 01:07:07. Hours and
  // seconds keep what their own boxes last said.
  m.txtMinutes[2].setText("");
  EXPECT_EQ(m.lblCounter[2].caption(), "01:00:07");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "01:00:07");
  m.txtMinutes[2].setText("7");
  EXPECT_EQ(m.SlotDuration(2).minutes, 7);
  EXPECT_EQ(m.lblCounter[2].caption(), "01:07:07");
}

}  // namespace
}  // namespace kestrix::test
