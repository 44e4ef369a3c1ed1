// The security group, the shell restrictions window, the Programs folder
// move, the lockout screen at start and the end through a task manager.

#include <string>
#include <vector>

#include "fixture.h"

namespace kestrix::test {
namespace {

constexpr const char* kNotice =
    "message   Notice!:   The *auto start* checkbox must be checked in\r\n"
    "order to use this feature.  Please refer to the Help\r\n"
    " section on *95/98 Security* for more information.";

// Each restriction's switch write as the fake records it, in the order
// "95/98 security" gives them back, the Programs folder coming home in its place.
const std::vector<std::string> kReleaseOrder = {
    "switch DisableStartMenu 1745027077 false",                          // documents
    "switch DisableStartMenu 1745027076 false",                          // favorites
    "switch DisableStartMenu 1745027080 false",                          // find
    "move /data/Kestrix/Programs /home/user/.local/share/applications",  // programs
    "switch DisableStartMenu 1745027082 false",                          // run
    "switch DisableStartMenu 1745027078 false",                          // set taskbar
    "switch DisableStartMenu 1745027079 false",                          // settings
    "switch DisableStartMenu 1745027084 false",                          // right click explore
    "switch DisableStartMenu 1745027073 false",                          // right click find
    "switch DisableStartMenu 1745027085 false",                          // right click open
    "switch Disable 1745027081 false",                                   // hide desktop icons
    "switch Disable 1745027084 false",                                   // hide taskbar
    "switch Disable 1745027072 false",                                   // boot keys
    "switch DisableMisc 1745027081 false",                               // MS DOS prompt
    "switch DisableMisc 1745027080 false",                               // MS DOS mode
    "switch DisableMisc 1745027082 false",                               // registry tools
};

const char* const kLoadOrder[] = {
    "chkDisBootKeys",  "chkDisDocuments",      "chkDisFavorites",   "chkDisFind",
    "chkDisMSDOSMode", "chkDisMSDOSPrompt",    "chkDisPrograms",    "chkDisRegistryTools",
    "chkDisRun",       "chkDisSetTaskbar",     "chkDisSettings",    "chkHideDesktop",
    "chkHideTaskbar",  "chkRightClickExplore", "chkRightClickFind", "chkRightClickOpen"};

class LockdownTest : public KestrixTest {
 protected:
  static constexpr const char* kShellFolder = "/home/user/.local/share/applications";
  static constexpr const char* kAsideFolder = "/data/Kestrix/Programs";

  FrmSecurity& security() { return app->frmSecurity; }

  // Switch writes and folder moves, in order.
  std::vector<std::string> restrictionEvents() {
    std::vector<std::string> found;
    for (const auto& event : fake.events) {
      if (event.rfind("switch ", 0) == 0 || event.rfind("move ", 0) == 0) found.push_back(event);
    }
    return found;
  }

  // The Programs folder with one entry in it, in the shell's place.
  void installMenu() { fake.files.files[std::string(kShellFolder) + "/editor.desktop"] = "entry"; }
  bool menuHome() { return fake.files.exists(std::string(kShellFolder) + "/editor.desktop"); }
  bool menuAside() { return fake.files.exists(std::string(kAsideFolder) + "/editor.desktop"); }

  void enterAdmin() { main().setMode(Mode::Admin); }

  void checkAllRestrictions() {
    for (CheckBox* box : security().restrictionsInReleaseOrder()) box->setValue(1);
  }
};

TEST_F(LockdownTest, NinetyFiveSecurityNeedsAutoStartAndSaysSo) {
  installMenu();
  start();
  enterAdmin();
  // A restriction in force from before, while auto start is off.
  security().chkDisRun.setValue(1);
  fake.events.clear();

  main().chkSecurity.setValue(1);

  EXPECT_EQ(main().chkSecurity.value(), 0);
  // The nested unchecked Click released the restrictions before the notice.
  EXPECT_EQ(eventsLike({"switch", "message", "show"}),
            (std::vector<std::string>{"switch DisableStartMenu 1745027082 false", kNotice}));
  EXPECT_FALSE(security().visible());
  EXPECT_FALSE(main().lblSecurity.handCursor());
}

TEST_F(LockdownTest, NinetyFiveSecurityWithAutoStartOpensTheRestrictions) {
  start();
  enterAdmin();
  main().chkAuto.setValue(1);
  fake.events.clear();

  main().chkSecurity.setValue(1);

  EXPECT_EQ(main().chkSecurity.value(), 1);
  EXPECT_TRUE(security().visible());
  EXPECT_EQ(security().focus(), &security().FlatBttnDefault);
  EXPECT_TRUE(main().lblSecurity.handCursor());
  EXPECT_EQ(main().lblSecurity.textColor(), rgb(95, 95, 95));
  EXPECT_TRUE(fake.desktop.messages.empty());

  // The active label opens the window again; the inactive one does nothing.
  security().hide();
  main().lblSecurity.click();
  EXPECT_TRUE(security().visible());
  security().hide();
  main().chkSecurity.setValue(0);
  main().lblSecurity.click();
  EXPECT_FALSE(security().visible());
}

TEST_F(LockdownTest, AutoStartShowsItsHelpOnlyForTheAdministrator) {
  storeControl("chkAutoValue", "1");
  start();
  // Restored at start: the run value written again, no help popup.
  EXPECT_EQ(fake.autoStart.values, std::vector<std::string>{"/usr/bin/kestrix"});
  EXPECT_FALSE(sawEvent("help popup"));

  enterAdmin();
  main().chkAuto.setValue(0);
  main().chkAuto.setValue(1);
  EXPECT_EQ(eventsLike({"help popup"}), std::vector<std::string>{"help popup 800"});
  EXPECT_EQ(fake.autoStart.values,
            (std::vector<std::string>{"/usr/bin/kestrix", "", "/usr/bin/kestrix"}));
}

// The stored security group is applied again at a start in user mode, and
// none of the administrator's windows comes up for the user.
TEST_F(LockdownTest, AStartAppliesTheStoredSecurityGroupWithoutItsWindows) {
  struct Case {
    const char* name;
    bool security;  // "95/98 security" stored with auto start
    bool nt;
  };
  for (const Case& c :
       {Case{"auto start", false, false}, Case{"auto start and 95/98 security", true, false},
        Case{"auto start, 95/98 and NT security", true, true}}) {
    SCOPED_TRACE(c.name);
    fake.settings.values.clear();
    storeControl("chkAutoValue", "1");
    storeControl("chkSecurityValue", c.security ? "1" : "0");
    storeControl("chkDisRunValue", c.security ? "1" : "0");
    storeControl("chkNTValue", c.nt ? "1" : "0");
    completeStoredWindows();
    // Started by hand: what the start itself shows is in the events.
    app = std::make_unique<Kestrix>(fake.platform);
    fake.events.clear();
    app->start();
    ASSERT_TRUE(main().isUserMode());
    EXPECT_EQ(main().chkSecurity.checked(), c.security);
    EXPECT_EQ(security().chkDisRun.checked(), c.security);
    EXPECT_EQ(main().lblSecurity.handCursor(), c.security);
    EXPECT_FALSE(security().visible());
    EXPECT_FALSE(sawEvent("help popup"));
    EXPECT_FALSE(sawEvent("message"));
    EXPECT_EQ(app->frmLockout.visible(), c.nt);
  }
}

TEST_F(LockdownTest, UncheckingAutoStartEmptiesTheValueAndReleasesEveryRestriction) {
  installMenu();
  start();
  enterAdmin();
  main().chkAuto.setValue(1);
  main().chkSecurity.setValue(1);
  checkAllRestrictions();
  ASSERT_TRUE(menuAside());
  fake.events.clear();
  fake.autoStart.values.clear();

  main().chkAuto.setValue(0);

  EXPECT_EQ(fake.autoStart.values, std::vector<std::string>{""});
  EXPECT_EQ(main().chkSecurity.value(), 0);
  EXPECT_EQ(restrictionEvents(), kReleaseOrder);
  EXPECT_TRUE(menuHome());
  for (CheckBox* box : security().restrictionsInReleaseOrder()) EXPECT_EQ(box->value(), 0);
  EXPECT_FALSE(main().lblSecurity.handCursor());
}

TEST_F(LockdownTest, DefaultSetsTheRecommendedRestrictionsAtOnce) {
  installMenu();
  start();
  security().chkDisBootKeys.setValue(1);
  security().chkDisRegistryTools.setValue(1);
  security().chkClearOnExit.setValue(1);
  fake.events.clear();

  security().FlatBttnDefault.click();

  EXPECT_EQ(restrictionEvents(), (std::vector<std::string>{
                                     "switch DisableStartMenu 1745027077 true",
                                     "switch DisableStartMenu 1745027076 true",
                                     "switch DisableStartMenu 1745027080 true",
                                     "move /home/user/.local/share/applications "
                                     "/data/Kestrix/Programs",
                                     "switch DisableStartMenu 1745027082 true",
                                     "switch DisableStartMenu 1745027078 true",
                                     "switch DisableStartMenu 1745027079 true",
                                     "switch DisableStartMenu 1745027084 true",
                                     "switch DisableStartMenu 1745027073 true",
                                     "switch DisableStartMenu 1745027085 true",
                                     "switch Disable 1745027081 true",
                                     "switch Disable 1745027084 true",
                                     "switch Disable 1745027072 false",
                                     "switch DisableMisc 1745027082 false",
                                 }));
  EXPECT_TRUE(menuAside());
  EXPECT_EQ(security().chkClearOnExit.value(), 1);
  // Nothing is saved before "close".
  EXPECT_FALSE(fake.settings.get("ControlSettings", "chkDisRunValue").has_value());
  security().FlatBttnClose.click();
  EXPECT_FALSE(security().visible());
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkDisRunValue"), "1");
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkDisBootKeysValue"), "0");
}

TEST_F(LockdownTest, SavedRestrictionsAreAppliedAgainAtStartInTheirOrder) {
  for (const char* box : kLoadOrder) storeControl(std::string(box) + "Value", "1");
  installMenu();
  app = std::make_unique<Kestrix>(fake.platform);
  app->start();

  std::vector<std::string> writes;
  for (const auto& write : fake.shell.writes) {
    writes.push_back(std::string(platform::shellObjectName(write.object)) + " " +
                     std::to_string(write.dispatchId) + (write.value ? " true" : " false"));
  }
  EXPECT_EQ(writes, (std::vector<std::string>{
                        "Disable 1745027072 true", "DisableStartMenu 1745027077 true",
                        "DisableStartMenu 1745027076 true", "DisableStartMenu 1745027080 true",
                        "DisableMisc 1745027080 true", "DisableMisc 1745027081 true",
                        "DisableMisc 1745027082 true", "DisableStartMenu 1745027082 true",
                        "DisableStartMenu 1745027078 true", "DisableStartMenu 1745027079 true",
                        "Disable 1745027081 true", "Disable 1745027084 true",
                        "DisableStartMenu 1745027084 true", "DisableStartMenu 1745027073 true",
                        "DisableStartMenu 1745027085 true"}));
  EXPECT_TRUE(menuAside());
  // The lockout screen is not shown, so the taskbar is as the boxes set it.
  EXPECT_FALSE(app->frmLockout.visible());
}

TEST_F(LockdownTest, ExitLeavesRestrictionsInPlaceUnlessClearOnExit) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "clear on exit" : "kept");
    fake.settings.values.clear();
    fake.files.files.clear();
    fake.session = fake::FakeSession();
    storeControl("chkAutoValue", "1");
    storeControl("chkSecurityValue", "1");
    storeControl("chkDisRunValue", "1");
    storeControl("chkDisProgramsValue", "1");
    storeControl("chkClearOnExitValue", clear ? "1" : "0");
    installMenu();
    start();
    ASSERT_TRUE(menuAside());

    main().setMode(Mode::Admin);
    main().FlatBttnExit.click();

    // "exit timer" brings the Programs folder home in both cases.
    EXPECT_TRUE(menuHome());
    EXPECT_EQ(sawEvent("switch DisableStartMenu 1745027082 false"), clear);
    EXPECT_EQ(fake.settings.get("ControlSettings", "chkDisRunValue"), clear ? "0" : "1");
    EXPECT_EQ(fake.settings.get("ControlSettings", "chkDisProgramsValue"), clear ? "0" : "1");
    EXPECT_EQ(main().chkSecurity.value(), clear ? 0 : 1);
    EXPECT_EQ(fake.settings.get("ControlSettings", "chkClearOnExitValue"), clear ? "1" : "0");
    EXPECT_EQ(fake.session.quits, 1);
  }
}

TEST_F(LockdownTest, ProgramsFolderNeverReplacesAFolder) {
  installMenu();
  // A folder of the same name already lies aside: nothing moves.
  fake.files.files[std::string(kAsideFolder) + "/old.desktop"] = "old";
  start();
  security().chkDisPrograms.setValue(1);
  EXPECT_TRUE(menuHome());
  EXPECT_EQ(fake.files.files[std::string(kAsideFolder) + "/old.desktop"], "old");

  // Unchecking brings the folder aside home only where no folder is.
  security().chkDisPrograms.setValue(0);
  EXPECT_TRUE(menuHome());
  EXPECT_EQ(fake.files.files[std::string(kAsideFolder) + "/old.desktop"], "old");
  EXPECT_FALSE(fake.files.exists(std::string(kShellFolder) + "/old.desktop"));
}

// The fake file service moves as the real one: a folder whole, never onto
// something that is there, nothing changed when it fails.
TEST(FakeFiles, MoveLikeTheRealService) {
  std::vector<std::string> events;
  const struct {
    const char* name;
    bool sourceThere;
    bool targetThere;
    bool moved;
  } cases[] = {
      {"plain move", true, false, true},
      {"missing source", false, false, false},
      {"existing target", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeFiles files(events);
    if (c.sourceThere) {
      files.files["/a/from/file"] = "source";
      files.files["/a/from/sub/deeper"] = "deeper";
      files.folders.insert("/a/from/empty");
    }
    files.files["/a/from-sibling"] = "not inside";
    if (c.targetThere) files.folders.insert("/b/to");
    EXPECT_EQ(files.move("/a/from", "/b/to"), c.moved);
    EXPECT_EQ(files.exists("/a/from"), c.sourceThere && !c.moved);
    EXPECT_EQ(files.exists("/b/to/file"), c.moved);
    EXPECT_EQ(files.exists("/b/to/sub/deeper"), c.moved);
    EXPECT_EQ(files.exists("/b/to/empty"), c.moved);
    EXPECT_EQ(files.exists("/a/from/file"), c.sourceThere && !c.moved);
    EXPECT_EQ(files.files["/a/from-sibling"], "not inside");
  }
}

TEST_F(LockdownTest, AFolderLeftAsideByACrashComesHome) {
  struct Case {
    const char* name;
    const char* boxSaved;
    bool uncheck;  // the administrator unchecks "programs" before "exit timer"
  };
  for (const Case& c :
       {Case{"still checked, exit timer", "1", false}, Case{"still checked, unchecked", "1", true},
        Case{"unchecked since, exit timer", "0", false}}) {
    SCOPED_TRACE(c.name);
    fake.settings.values.clear();
    fake.files.files.clear();
    // The last run ended without "exit timer": the folder still lies aside.
    fake.files.files[std::string(kAsideFolder) + "/editor.desktop"] = "entry";
    storeControl("chkDisProgramsValue", c.boxSaved);
    start();
    EXPECT_TRUE(menuAside());
    if (c.uncheck) {
      security().chkDisPrograms.setValue(0);
      EXPECT_TRUE(menuHome());
    }
    main().setMode(Mode::Admin);
    main().FlatBttnExit.click();
    EXPECT_TRUE(menuHome());
    EXPECT_FALSE(menuAside());
  }
}

TEST_F(LockdownTest, TheLockoutScreenAtStartAndTheGuard) {
  struct Case {
    const char* name;
    bool nt;
    bool restarted;
    bool lockout;
  };
  for (const Case& c :
       {Case{"plain start", false, false, false}, Case{"NT security", true, false, true},
        Case{"restarted after an irregular end", false, true, true},
        Case{"both", true, true, true}}) {
    SCOPED_TRACE(c.name);
    fake.settings.values.clear();
    fake.session.guards.clear();
    storeControl("chkNTValue", c.nt ? "1" : "0");
    start({.lockoutScreen = c.restarted});
    EXPECT_EQ(app->frmLockout.visible(), c.lockout);
    EXPECT_EQ(app->startOptions().lockoutScreen, c.restarted);
    EXPECT_EQ(fake.session.guards, c.lockout ? std::vector<bool>{true} : std::vector<bool>{});
    // A lockout at start leaves the taskbar alone.
    EXPECT_FALSE(sawEvent("switch Disable 1745027084"));
  }
}

TEST_F(LockdownTest, TheGuardFollowsNTSecurityAndTheLockoutScreen) {
  start();
  EXPECT_TRUE(fake.session.guards.empty());
  main().chkNT.setValue(1);
  app->frmLockout.show();  // still guarded: no change to tell
  main().chkNT.setValue(0);
  app->frmLockout.releaseByLogin();
  main().chkLockout.setValue(1);  // another box: nothing to tell
  app->frmLockout.lockAfterRun();
  EXPECT_EQ(fake.session.guards, (std::vector<bool>{true, false, true}));
}

TEST_F(LockdownTest, TaskManagerEnd) {
  for (const bool nt : {false, true}) {
    SCOPED_TRACE(nt ? "NT security" : "without NT security");
    fake.settings.values.clear();
    fake.session = fake::FakeSession();
    fake.processes.terminated.clear();
    offerSlot(1, "0", "5", "0");
    storeControl("chkNTValue", nt ? "1" : "0");
    start();
    if (nt) app->frmLockout.releaseByLogin();
    startRun(1);
    const std::int32_t pid = main().ProcessId;
    ASSERT_NE(pid, 0);
    ASSERT_TRUE(main().tickRunning(1));
    fake.events.clear();

    EXPECT_TRUE(main().queryUnload(CloseReason::TaskManager));

    if (nt) {
      EXPECT_FALSE(main().tickRunning(1));
      EXPECT_FALSE(app->frmClock.visible());
      EXPECT_EQ(fake.processes.terminated, std::vector<std::int32_t>{pid});
      EXPECT_EQ(fake.session.newInstances, 1);
    } else {
      EXPECT_TRUE(fake.processes.terminated.empty());
      EXPECT_EQ(fake.session.newInstances, 0);
    }
    EXPECT_EQ(fake.session.exits, 1);
    // No unload steps: nothing saved, no window unloaded.
    EXPECT_EQ(fake.session.quits, 0);
    EXPECT_TRUE(main().loaded());
    EXPECT_FALSE(sawEvent("tray remove"));
  }
}

// A lockout screen shown after a run guards as NT security does: an end from
// outside asks for a new instance (which the supervisor opens on the lockout
// screen) instead of leaving the desktop unlocked.
TEST_F(LockdownTest, AnEndFromOutsideDuringTheLockoutComesBack) {
  offerSlot(1, "0", "5", "0");
  storeControl("chkNTValue", "0");
  start();
  app->frmLockout.lockAfterRun();
  ASSERT_TRUE(app->frmLockout.visible());

  EXPECT_TRUE(main().queryUnload(CloseReason::TaskManager));
  EXPECT_EQ(fake.session.newInstances, 1);
  EXPECT_EQ(fake.session.exits, 1);
  EXPECT_EQ(fake.session.quits, 0);
}

}  // namespace
}  // namespace kestrix::test
