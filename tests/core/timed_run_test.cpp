/*
 * Follows a timed run from the Start button to its end, on fake processes, files, timers and
 * sound. A start writes the slot's log line, reports to the usage log, launches the program, hides
 * the main window and shows the clock; the run then ends when its time is up, its program exits or
 * Kestrix closes. The tests move time with ticks() and deliver a program's exit with
 * processEvents(), since an exit takes effect once events are processed. The mute tests read the
 * list of volume changes, which they clear to look at one step alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace kestrix::test {
namespace {

class TimedRunTest : public KestrixTest {
 protected:
  // A log that does not exist reads as an empty text, so a comparison fails plainly instead of
  // reading an empty optional.
  std::string logOf(int slot) { return fake.files.readAll(logFilePath(*app, slot)).value_or(""); }
};

TEST_F(TimedRunTest, StartLogsOnceThenLaunchesHidesAndShowsTheClock) {
  offerSlot(2, "0", "30", "0", "firefox --private-window");
  storeText("txtMessage2Text", "Custom text");
  start();
  startRun(2);
  // Comparing the whole file, not searching in it, proves that the start wrote exactly one line.
  EXPECT_EQ(logOf(2), "15/12/2026          09:30:00\r\n");
  EXPECT_EQ(fake.processes.launched, (std::vector<std::string>{"firefox --private-window"}));
  // eventsLike() keeps the order of events, so this also fixes that the window is hidden after the
  // launch.
  EXPECT_EQ(eventsLike({"launch", "hide frmKestrix", "show frmClock"}),
            (std::vector<std::string>{"launch firefox --private-window", "hide frmKestrix",
                                      "show frmClock"}));
  EXPECT_NE(main().ProcessId, 0);
  EXPECT_TRUE(main().tickRunning(2));
  EXPECT_TRUE(options().chkRunOnce[2].checked());
  EXPECT_TRUE(app->frmLogs.FlatBttnUpdate[2].enabled());
  EXPECT_TRUE(app->frmLogs.FlatBttnClear[2].enabled());
  EXPECT_EQ(main().txtCustomMessage[2].text(), "Custom text");
  EXPECT_TRUE(app->timedRun.watching());
}

TEST_F(TimedRunTest, EachStartIsToldToTheSystemLogAsItsSlotsLogLineIsWritten) {
  offerSlot(2, "0", "30", "0", "firefox --private-window");
  offerSlot(3, "0", "30", "0", "no-such-program");
  fake.processes.unstartable.insert("no-such-program");
  start();
  startRun(2);
  EXPECT_EQ(eventsLike({"usage", "launch"}),
            (std::vector<std::string>{"usage II Program II: firefox --private-window",
                                      "launch firefox --private-window"}));
  // The first run has to be over before slot 3 starts, because a start during a watched run is
  // refused.
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  // A start whose program fails leaves its record, as its log line stays.
  startRun(3);
  EXPECT_FALSE(app->timedRun.watching());
  EXPECT_EQ(logOf(3), "15/12/2026          09:30:00\r\n");
  using Start = fake::FakeUsageLog::Start;
  EXPECT_EQ(fake.usageLog.starts,
            (std::vector<Start>{{"II", "Program II", "firefox --private-window"},
                                {"III", "Program III", "no-such-program"}}));
}

// Without restart a start ticks the slot's run-once box, as the first test shows. With restart the
// box must stay clear so that the slot can run again.
TEST_F(TimedRunTest, ASlotThatRestartsKeepsItsRunOnceFlag) {
  offerSlot(1, "0", "30", "0");
  storeControl("chkRestartValue", "1");
  start();
  startRun(1);
  EXPECT_FALSE(options().chkRunOnce[1].checked());
}

// One way to make Start do nothing. The change is made after start(), on the live main window,
// just before the click.
struct Refusal {
  const char* name;
  std::function<void(FrmKestrix&)> arrange;
};

class StartRefusals : public KestrixTest, public ::testing::WithParamInterface<Refusal> {};

// Pressing Start mutes before it is known whether a run can begin, so the mute boxes end up ticked
// although nothing was launched, logged or counted down.
TEST_P(StartRefusals, StartNothingButStillDoTheMuteSteps) {
  offerSlot(1, "0", "30", "0");
  // Slot 2 has no time at all, for the case that ticks an entry whose counter stands at zero.
  offerSlot(2, "0", "0", "0");
  storeControl("chkSoundValue", "1");
  start();
  GetParam().arrange(main());
  fake.events.clear();
  main().FlatBttnStart.click();
  EXPECT_TRUE(fake.processes.launched.empty());
  EXPECT_TRUE(fake.files.files.empty());
  EXPECT_FALSE(main().anyTickRunning());
  EXPECT_TRUE(app->frmMute.chkSound2.checked());
  EXPECT_TRUE(app->frmMute.chkSound3.checked());
  EXPECT_TRUE(app->frmMute.chkMute.checked());
}

// An entry must be ticked, visible and have time left, and the window must be in user mode. Each
// row breaks one of these conditions and leaves the others alone.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, StartRefusals,
    ::testing::Values(Refusal{"NothingTicked", [](FrmKestrix&) {}},
                      Refusal{"EntryHidden",
                              [](FrmKestrix& m) {
                                m.chkProgram[1].setValue(1);
                                m.chkProgram[1].setVisible(false);
                              }},
                      Refusal{"CounterAtZero", [](FrmKestrix& m) { m.chkProgram[2].setValue(1); }},
                      Refusal{"AdminMode",
                              [](FrmKestrix& m) {
                                m.chkProgram[1].setValue(1);
                                m.setMode(Mode::Admin);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedRunTest, ProgramThatEndsEarlyEndsTheRunThroughTheEarlyEndRow) {
  offerSlot(1, "0", "30", "0");
  storeControl("chkLockoutValue", "1");
  start();
  startRun(1);
  ticks(10);
  fake.events.clear();
  fake.processes.exit(main().ProcessId, 3);
  fake.timers.processEvents();
  // The filter asks for terminate events too, and none is expected: the program has already ended
  // by itself, so nothing may try to end it again. The clock goes before the lockout appears, and
  // the sound comes last.
  EXPECT_EQ(eventsLike({"terminate", "hide frmClock", "switch", "show", "sound"}),
            (std::vector<std::string>{"hide frmClock", "switch Disable 1745027084 true",
                                      "show frmLockout", "sound /sounds/I.wav"}));
  EXPECT_FALSE(main().tickRunning(1));
  // The program's own exit code, 3, is kept on the main window after the run.
  EXPECT_EQ(main().ExitCode, 3u);
  EXPECT_FALSE(app->timedRun.watching());
  EXPECT_FALSE(main().onTop());
}

TEST_F(TimedRunTest, AnEarlyEndWithRestartShowsTheFullAllowanceAndKeepsTheEntry) {
  offerSlot(1, "0", "30", "0");
  storeControl("chkRestartValue", "1");
  start();
  startRun(1);
  ticks(10);
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  // The counter returns to the full 30 minutes, 1800 s, and not to what was left after ten ticks,
  // because the restarted slot offers its whole allowance again.
  EXPECT_EQ(main().lblCounter[1].caption(), "00:30:00");
  EXPECT_EQ(main().RemainingTime(1), 30 * 60);
  EXPECT_TRUE(main().chkProgram[1].visible());
  EXPECT_TRUE(main().visible());
}

TEST_F(TimedRunTest, ASlotPickedDuringAnothersRunStartsWhenTheFirstEnds) {
  offerSlot(1, "0", "0", "3", "first");
  offerSlot(2, "0", "30", "0", "second");
  start();
  startRun(1);
  main().chkProgram[2].setValue(1);  // picked while slot I runs
  ticks(3);                          // slot I's time is up; its program ends
  // The end of the first program is delivered here, and the same pass starts slot 2 without
  // another press of Start.
  fake.timers.processEvents();
  EXPECT_EQ(fake.processes.launched, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(main().tickRunning(1));
  EXPECT_TRUE(main().tickRunning(2));
  EXPECT_TRUE(app->timedRun.watching());
}

// The refused click must leave no trace: no second launch and no second log line.
TEST_F(TimedRunTest, ASecondStartDuringAWatchedRunIsRefused) {
  offerSlot(1, "0", "30", "0");
  start();
  startRun(1);
  main().FlatBttnStart.click();
  EXPECT_EQ(fake.processes.launched.size(), 1u);
  EXPECT_EQ(logOf(1), "15/12/2026          09:30:00\r\n");
}

TEST_F(TimedRunTest, AProgramThatCannotStartIsReportedAndTheStartUndone) {
  offerSlot(1, "0", "30", "0", "/no/such/program");
  fake.processes.unstartable.insert("/no/such/program");
  start();
  startRun(1);
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
  EXPECT_NE(fake.desktop.messages[0].text.find("/no/such/program"), std::string::npos);
  EXPECT_FALSE(main().anyTickRunning());
  // A countdown left running would go on for a program that never started, so the failed start has
  // to stop its timers as well.
  EXPECT_EQ(fake.timers.runningCount(), 0u);
  // The run-once box is cleared again, since otherwise a failed attempt would use up the slot's
  // one run.
  EXPECT_FALSE(options().chkRunOnce[1].checked());
  EXPECT_TRUE(main().visible());
  EXPECT_FALSE(app->frmClock.visible());
  EXPECT_FALSE(app->timedRun.watching());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:30:00");
  // The attempt stays in the log.
  EXPECT_EQ(logOf(1), "15/12/2026          09:30:00\r\n");

  // The slot is ready for the next try.
  fake.processes.unstartable.clear();
  // Start is pressed without picking the slot anew, so the entry's tick must have survived the
  // failure; with nothing ticked the click would be refused.
  main().FlatBttnStart.click();
  EXPECT_TRUE(app->timedRun.watching());
}

// Logging is secondary to the run: a failed write gives one message naming the file, and the
// program and its countdown carry on.
TEST_F(TimedRunTest, ALogLineThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  offerSlot(1, "0", "30", "0");
  fake.files.unwritable.insert("/data/Kestrix/kestrix.log");
  start();
  startRun(1);
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_NE(fake.desktop.messages[0].text.find("kestrix.log"), std::string::npos);
  EXPECT_TRUE(app->timedRun.watching());
  EXPECT_TRUE(main().tickRunning(1));
}

TEST_F(TimedRunTest, ExitingDuringARunEndsTheProgram) {
  offerSlot(1, "0", "30", "0");
  start();
  startRun(1);
  // Read before exiting, so that the process can still be looked up once the windows are unloaded.
  const std::int32_t pid = main().ProcessId;
  ExitTimer(*app);
  EXPECT_FALSE(fake.processes.alive(pid));
  EXPECT_EQ(fake.session.quits, 1);
  EXPECT_FALSE(app->running());
}

// ---- Mute rules --------------------------------------------------------------

class MuteRules : public KestrixTest {
 protected:
  // Has to be called before start(), which reads both values: one is the mute as it was left, the
  // other the wish to have sound muted during runs.
  void muted() {
    storeControl("chkMuteValue", "1");
    storeControl("chkSoundValue", "1");
  }
  // The volume changes in the order they were made, as pairs. Both halves 0 is silence, and 0x3FFF
  // is the level the fake had before muting.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> volumes() const {
    return fake.sound.volumes;
  }
  using Volumes = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
};

TEST_F(MuteRules, ASavedMuteIsAppliedAgainAtStart) {
  muted();
  start();
  EXPECT_EQ(volumes(), (Volumes{{0, 0}}));
}

TEST_F(MuteRules, ARunMutesANoticeGivesSoundBackAndTheEndOfTheRunRestoresIt) {
  muted();
  // 15 minutes and 1 second, so that a single tick brings the counter to the 15-minute mark and
  // raises the notice.
  offerSlot(1, "0", "15", "1");
  storeControl("Check15Value", "1");
  start();
  // Start must find the sound on; otherwise its own muting could not be seen as a new volume
  // change.
  app->frmMute.chkMute.setValue(0);  // given back between runs
  fake.sound.volumes.clear();
  startRun(1);
  EXPECT_EQ(volumes(), (Volumes{{0, 0}}));  // start mutes
  ticks(1);                                 // the notice is heard
  EXPECT_EQ(volumes(), (Volumes{{0, 0}, {0x3FFF, 0x3FFF}}));
  main().FlatBttnOk[1].click();  // "ok" mutes again
  ASSERT_FALSE(volumes().empty());
  EXPECT_EQ(volumes().back(), (std::pair<std::uint16_t, std::uint16_t>{0, 0}));
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();  // the window comes back: sound returns
  ASSERT_FALSE(volumes().empty());
  EXPECT_EQ(volumes().back(), (std::pair<std::uint16_t, std::uint16_t>{0x3FFF, 0x3FFF}));
  // The end of the run clears its own mark but leaves the user's wish in chkSound, so the next run
  // mutes again.
  EXPECT_FALSE(app->frmMute.chkSound2.checked());
  EXPECT_TRUE(app->frmMute.chkSound.checked());
}

TEST_F(MuteRules, MuteMessageKeepsTheNoticeSilent) {
  muted();
  storeControl("chkMuteMessageValue", "1");
  offerSlot(1, "0", "15", "1");
  storeControl("Check15Value", "1");
  start();
  startRun(1);
  // Cleared after the start, so that an empty list below means the notice itself changed no
  // volume.
  fake.sound.volumes.clear();
  ticks(1);
  EXPECT_TRUE(main().visible());
  EXPECT_TRUE(app->frmMute.chkMute.checked());
  EXPECT_TRUE(volumes().empty());
}

// With no sound device the wish to mute is dropped as well, so neither the mute box nor the admin
// button tries to set a volume.
TEST_F(MuteRules, NoDeviceChangesNoVolumeAndWantsNoMuting) {
  fake.sound.devices = 0;
  start();
  app->frmMute.chkMute.setValue(1);
  EXPECT_TRUE(volumes().empty());
  EXPECT_FALSE(app->frmMute.chkSound.checked());
  main().FlatBttnAdmin.click();
  EXPECT_TRUE(volumes().empty());
}

TEST_F(MuteRules, AdminPressMutesWhenMutingIsWanted) {
  muted();
  start();
  // The saved mute was applied at start and is lifted here, so the one change recorded below comes
  // from the admin button.
  app->frmMute.chkMute.setValue(0);
  fake.sound.volumes.clear();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(volumes(), (Volumes{{0, 0}}));
  EXPECT_TRUE(app->frmLogin.visible());
}

TEST_F(MuteRules, MuteMessageNeedsMuteSound) {
  start();
  app->frmMute.chkMuteMessage.setValue(1);
  // The box springs back by itself, because silencing the notices means nothing unless runs are
  // muted in the first place.
  EXPECT_FALSE(app->frmMute.chkMuteMessage.checked());
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "  The *mute sound* checkbox must be checked.");
  EXPECT_TRUE(app->frmMute.onTop());
}

TEST_F(MuteRules, ClearOnExitGivesTheVolumeBackAndClearsEveryOption) {
  muted();
  storeControl("chkMuteClearValue", "1");
  start();
  fake.sound.volumes.clear();
  ExitTimer(*app);
  EXPECT_EQ(volumes(), (Volumes{{0x3FFF, 0x3FFF}}));
  for (const char* key : {"chkMuteValue", "chkSoundValue", "chkMuteClearValue"}) {
    // The options are stored as 0 rather than removed, and the clear option clears itself too, so
    // the next start begins unmuted.
    EXPECT_EQ(fake.settings.get("ControlSettings", key), "0") << key;
  }
}

}  // namespace
}  // namespace kestrix::test
