/*
 * Plays a patron's run on a whole program over the fake platform and checks what each second of
 * the countdown does to the clock, the windows, the sounds and the program that was launched. A
 * test stores its settings first, then calls start(), which builds the program, then startRun(),
 * which clears the event list just before it presses "start". Time stands still until a test moves
 * the fake timers, mostly with ticks(n), which advances n times 995 ms. The expiry and notice
 * tests are tables, with one row for each combination of settings; the rest each follow one
 * situation through the same steps.
 */
#include "countdown/countdown.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "fixture.h"

namespace kestrix::test {
namespace {

using Events = std::vector<std::string>;

class Countdown : public KestrixTest {
 protected:
  // Counts the sounds since the fixture was built, and start() does not reset it, so tests take
  // the count before a step and compare afterwards. It is an int so that it can be subtracted and
  // compared with the tables' plain numbers.
  int soundsPlayed() const { return static_cast<int>(fake.sound.played.size()); }
};

// One combination of the three boxes stored before the start, with the events its expiry must
// cause. Three boxes give eight rows.
struct ExpiryRow {
  bool policy, lockout, remainOpen;
  // "terminate" stands here without a process id, because the id is known only once the run has
  // started; the test appends it.
  Events expected;  // what leaves the program, in order
};

class ExpiryTable : public Countdown, public ::testing::WithParamInterface<ExpiryRow> {};

TEST_P(ExpiryTable, ActsInItsFixedOrder) {
  const ExpiryRow& row = GetParam();
  offerSlot(1, "", "", "1");
  storeControl("chkPolicyValue", row.policy ? "1" : "0");
  storeControl("chkLockoutValue", row.lockout ? "1" : "0");
  storeControl("chkRemainOpenValue", row.remainOpen ? "1" : "0");
  start();
  // The fixture records a show only when a window's visibility changes, so the policy window must
  // be hidden beforehand or "show frmPolicy" could never appear. startRun() then clears the record
  // of this hide.
  app->frmPolicy.hide();
  startRun(1);
  const std::int32_t pid = main().ProcessId;
  ticks(1);  // a run of one second expires on its first tick

  Events expected;
  // Each event is copied, since the row is const and shared with the test's parameter.
  for (std::string event : row.expected) {
    if (event == "terminate") event += ' ' + std::to_string(pid);
    expected.push_back(event);
  }
  // Only these prefixes are compared. Other events, such as the main window being hidden at the
  // start of the run, are left out and may change without breaking the table.
  EXPECT_EQ(eventsLike({"terminate", "hide frmClock", "show frmKestrix", "show frmPolicy", "switch",
                        "show frmLockout", "sound"}),
            expected);
  EXPECT_FALSE(main().tickRunning(1));
  EXPECT_FALSE(main().onTop());
  EXPECT_EQ(main().windowState(), WindowState::Normal);
  // With "remain open" the program outlives its time and is still watched; otherwise the fake
  // process ends on its termination and the watch ends with it.
  EXPECT_EQ(fake.processes.alive(pid), row.remainOpen);
  EXPECT_EQ(app->timedRun.watching(), row.remainOpen);
}

// Expected directly before frmLockout is shown, in each row with the lockout on.
const char* kTaskbarHidden = "switch Disable 1745027084 true";

// The rows follow four rules. "terminate" comes first and is missing when the program may remain
// open. The main window returns only when neither the policy nor the lockout is to be shown. With
// both, the policy window comes before the lockout. The sound is last in every row.
INSTANTIATE_TEST_SUITE_P(
    EightRows, ExpiryTable,
    ::testing::Values(
        ExpiryRow{false,
                  false,
                  false,
                  {"terminate", "hide frmClock", "show frmKestrix", "sound /sounds/I.wav"}},
        ExpiryRow{true,
                  false,
                  false,
                  {"terminate", "hide frmClock", "show frmPolicy", "sound /sounds/I.wav"}},
        ExpiryRow{false,
                  true,
                  false,
                  {"terminate", "hide frmClock", kTaskbarHidden, "show frmLockout",
                   "sound /sounds/I.wav"}},
        ExpiryRow{true,
                  true,
                  false,
                  {"terminate", "hide frmClock", "show frmPolicy", kTaskbarHidden,
                   "show frmLockout", "sound /sounds/I.wav"}},
        ExpiryRow{false, false, true, {"hide frmClock", "show frmKestrix", "sound /sounds/I.wav"}},
        ExpiryRow{true, false, true, {"hide frmClock", "show frmPolicy", "sound /sounds/I.wav"}},
        ExpiryRow{false,
                  true,
                  true,
                  {"hide frmClock", kTaskbarHidden, "show frmLockout", "sound /sounds/I.wav"}},
        ExpiryRow{true,
                  true,
                  true,
                  {"hide frmClock", "show frmPolicy", kTaskbarHidden, "show frmLockout",
                   "sound /sounds/I.wav"}}));

// The allowance is 60 s, so the run takes 60 ticks of 995 ms, which is 59.7 s of real time.
TEST_F(Countdown, CountsDownOnceAPer995MillisecondsAndShowsItOnTheClock) {
  offerSlot(3, "0", "1", "0");
  start();
  startRun(3);
  EXPECT_TRUE(app->frmClock.visible());
  EXPECT_FALSE(main().visible());
  // From the start the clock shows the run's time, not what it last showed.
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:01:00");
  // One millisecond short of the first period, so nothing may have moved yet; the next millisecond
  // completes 995.
  advanceSeconds(0.994);
  EXPECT_EQ(main().lblCounter[3].caption(), "00:01:00");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:01:00");
  advanceSeconds(0.001);
  EXPECT_EQ(main().lblCounter[3].caption(), "00:00:59");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:00:59");
  EXPECT_TRUE(main().onTop());
  // With the tick above this makes 59, which leaves one second and a run that still goes on. The
  // 60th tick ends it.
  ticks(58);
  EXPECT_EQ(main().lblCounter[3].caption(), "00:00:01");
  EXPECT_TRUE(main().tickRunning(3));
  ticks(1);
  EXPECT_FALSE(main().tickRunning(3));
  EXPECT_TRUE(main().visible());
}

// A mended fault: 24 hours could never start (its counter read "00:00:00")
// and 25 hours ran for one.
TEST_F(Countdown, AnAllowanceOfADayOrMoreRunsWhole) {
  const struct {
    const char* hours;
    const char* shown;
    const char* afterOneTick;
    int length;  // seconds
  } cases[] = {{"24", "24:00:00", "23:59:59", 24 * 3600},
               {"25", "25:00:00", "24:59:59", 25 * 3600}};
  for (const auto& c : cases) {
    // The fake platform lives through all the cases while start() replaces the program, so the
    // settings of the case before have to be removed here.
    fake.settings.values.clear();
    offerSlot(2, c.hours, "0", "0");
    start();
    EXPECT_EQ(main().lblCounter[2].caption(), c.shown) << c.hours;
    startRun(2);
    ASSERT_TRUE(main().tickRunning(2)) << c.hours;
    ticks(1);
    EXPECT_EQ(app->frmClock.lblClock.caption(), c.afterOneTick) << c.hours;
    // One tick has passed already: for 24 hours, 1 + 86398 = 86399 ticks leave one second of
    // 86400.
    ticks(c.length - 2);
    EXPECT_EQ(main().lblCounter[2].caption(), "00:00:01") << c.hours;
    EXPECT_TRUE(main().tickRunning(2)) << c.hours;
    ticks(1);
    EXPECT_FALSE(main().tickRunning(2)) << c.hours;
    fake.timers.processEvents();
  }
}

// A system timer may deliver an event a few milliseconds before its time:
// it still counts its second, and the run is as long as its allowance.
TEST_F(Countdown, ATimerEventAFewMillisecondsEarlyStillCounts) {
  // An event 4 ms early comes 991 ms after the start, which is no whole period of 995 ms. If it
  // were counted as none, the counter would still read 00:01:00 after the first tick.
  for (const int early : {0, 1, 3, 4}) {
    fake.settings.values.clear();
    fake.timers.early = std::chrono::milliseconds(early);
    offerSlot(1, "0", "1", "0");
    start();
    startRun(1);
    ticks(1);
    EXPECT_EQ(main().lblCounter[1].caption(), "00:00:59") << early << " ms early";
    // 1 + 58 + 1 ticks make the 60 of the allowance. Checking at 59 and at 60 catches a run that
    // is one tick too short as well as one too long.
    ticks(58);
    EXPECT_EQ(main().lblCounter[1].caption(), "00:00:01") << early << " ms early";
    EXPECT_TRUE(main().tickRunning(1)) << early << " ms early";
    ticks(1);
    EXPECT_FALSE(main().tickRunning(1)) << early << " ms early";
    fake.timers.processEvents();
  }
}

TEST_F(Countdown, ATickAtZeroDoesNothing) {
  offerSlot(1, "", "", "1");
  start();
  startRun(1);
  ticks(1);
  // Without restart the counter shows the allowance again but the time stays at zero.
  EXPECT_EQ(main().RemainingTime(1), 0);
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:01");
  const int sounds = soundsPlayed();
  // Drops the expiry's own events, so that the check at the end sees only what the ticks at zero
  // cause.
  fake.events.clear();
  // The expiry stopped the timer, so the test turns it on by hand to get ticks while the remaining
  // time is zero.
  main().tmrCounter[1].setEnabled(true);
  ticks(3);
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:01");
  EXPECT_EQ(soundsPlayed(), sounds);
  EXPECT_TRUE(eventsLike({"terminate", "show"}).empty());
}

TEST_F(Countdown, RemainOpenKeepsWatchingUntilTheUserClosesTheProgram) {
  offerSlot(1, "", "", "2");
  storeControl("chkRemainOpenValue", "1");
  start();
  startRun(1);
  const std::int32_t pid = main().ProcessId;
  // The allowance of two seconds runs out here: the clock goes and the counter shows the allowance
  // again, but the process lives on.
  ticks(2);
  EXPECT_TRUE(fake.processes.alive(pid));
  EXPECT_FALSE(app->frmClock.visible());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:02");
  // Another program's start is refused while this one is open, and the
  // patron is told why, in the program's words.
  offerSlot(2, "", "", "5", "second");
  // The second slot was stored after start(), so its entry is made visible and ticked by hand.
  main().chkProgram[2].setVisible(true);
  main().chkProgram[2].setValue(1);
  fake.desktop.messages.clear();
  main().FlatBttnStart.click();
  // Only the first program was ever launched; the refused one, "second", must not be in the list.
  EXPECT_EQ(fake.processes.launched, std::vector<std::string>{"browser"});
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text,
            "Program I is still open. Close it to start another program.");
  const int sounds = soundsPlayed();
  // The fake process ends here, and processEvents() lets the program notice it. The sound was
  // played at the expiry, so this later end must add none.
  fake.processes.exit(pid);
  fake.timers.processEvents();
  EXPECT_FALSE(app->timedRun.watching());
  EXPECT_EQ(soundsPlayed(), sounds);  // no second end of the run
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:02");
}

TEST_F(Countdown, ExpiryWithRestartReloadsTheAllowanceAndKeepsTheEntry) {
  offerSlot(2, "", "", "3");
  // The second slot's keys carry its number, while the first slot's have none, as in
  // "chkRestartValue".
  storeControl("chkRestart2Value", "1");
  start();
  startRun(2);
  ticks(3);
  // With restart the time itself is loaded again, not just the caption; without it the remaining
  // time stays at zero after an expiry.
  EXPECT_EQ(main().RemainingTime(2), 3);
  EXPECT_EQ(main().lblCounter[2].caption(), "00:00:03");
  EXPECT_TRUE(main().chkProgram[2].visible());
  EXPECT_FALSE(main().tickRunning(2));
}

// A slot that restarts, started again a while after its run ended, counts
// from its new start: the catch-up count of the run before does not carry
// over into a burst of steps.
TEST_F(Countdown, ARestartingSlotStartedAgainCountsFromItsNewStart) {
  // Both ways for a run to end must leave the slot ready with its full minute: the time running
  // out, and the program closing after 10 of 60 ticks.
  for (const bool expired : {true, false}) {
    SCOPED_TRACE(expired ? "the run before expired" : "the program of the run before ended early");
    fake.settings.values.clear();
    offerSlot(2, "0", "1", "0");
    storeControl("chkRestart2Value", "1");
    start();
    startRun(2);
    if (expired) {
      ticks(60);
    } else {
      ticks(10);
      fake.processes.exit(main().ProcessId);
    }
    fake.timers.processEvents();
    ASSERT_FALSE(main().tickRunning(2));
    ASSERT_EQ(main().lblCounter[2].caption(), "00:01:00");
    // 420.5 s hold 422 whole periods of 995 ms. If the new run still counted from the old start,
    // its first tick would make up far more than its 60 seconds and expire it at once.
    advanceSeconds(7 * 60 + 0.5);  // the workstation stands unused
    startRun(2);
    ASSERT_TRUE(main().tickRunning(2));
    EXPECT_EQ(main().lblCounter[2].caption(), "00:01:00");
    ticks(1);
    EXPECT_EQ(main().lblCounter[2].caption(), "00:00:59");
    // 1 + 30 ticks leave 29 of 60 seconds, so the steps stay single after the first one too.
    ticks(30);
    EXPECT_EQ(main().lblCounter[2].caption(), "00:00:29");
    // Ends this round's program, so that no run is left over when the next round starts a new one.
    fake.processes.exit(main().ProcessId);
    fake.timers.processEvents();
  }
}

// One row of the notice table: the settings to store, how far to count, and the state of the panel
// and the number of sounds after the last tick.
struct NoticeCase {
  const char* name;
  const char* allowance;   // hh:mm:ss in the three boxes, "h m s"
  const char* customTime;  // "h m s" or empty for none
  std::vector<int> fixed;  // notice boxes ticked
  int tickCount;
  // The state after the last tick only. A notice that is shown and withdrawn within that tick
  // counts as not shown, though its sound still counts.
  bool panelShown;
  const char* shownText;  // nullptr: the custom message
  int sounds;
  bool customActivated = true;  // the custom notice's "activate" box
};

class Notices : public Countdown, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Notices, ShowTheRightPanelAndSound) {
  const NoticeCase& c = GetParam();
  int h = 0, m = 0, s = 0;
  std::sscanf(c.allowance, "%d %d %d", &h, &m, &s);
  offerSlot(1, std::to_string(h), std::to_string(m), std::to_string(s));
  storeText("txtMessageText", "Please save your work.");
  // An empty custom time stores neither the time nor the "activate" box, so customActivated
  // matters only in rows that give a time.
  if (*c.customTime != '\0') {
    int ch = 0, cm = 0, cs = 0;
    std::sscanf(c.customTime, "%d %d %d", &ch, &cm, &cs);
    storeText("txtHourText", std::to_string(ch));
    storeText("txtMinuteText", std::to_string(cm));
    storeText("txtSecondText", std::to_string(cs));
    storeControl("chkActivateValue", c.customActivated ? "1" : "0");
  }
  for (int minutes : c.fixed) storeControl(noticeBoxName(minutes, 1) + "Value", "1");
  start();
  startRun(1);
  // Taken after the run has started, so that only sounds from the ticks themselves are counted.
  const int soundsBefore = soundsPlayed();
  ticks(c.tickCount);
  EXPECT_EQ(main().picMessage[1].visible(), c.panelShown);
  EXPECT_EQ(soundsPlayed() - soundsBefore, c.sounds);
  if (c.panelShown) {
    EXPECT_TRUE(main().visible());
    // The main window, on top during the run, comes to the foreground,
    // then shows the notice.
    EXPECT_TRUE(main().onTop());
    // The order matters, so the first two events are compared by position; the size is asserted
    // first because a shorter list could not be indexed.
    const std::vector<std::string> shown = eventsLike({"foreground ", "show frmKestrix"});
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "foreground frmKestrix");
    EXPECT_EQ(shown[1], "show frmKestrix");
    // The panel has one box for the custom message and one for the fixed notices, and exactly one
    // of them may be visible.
    if (c.shownText == nullptr) {
      EXPECT_TRUE(main().txtCustomMessage[1].visible());
      EXPECT_FALSE(main().txtTimeRemaining[1].visible());
      EXPECT_EQ(main().txtCustomMessage[1].text(), "Please save your work.");
    } else {
      EXPECT_FALSE(main().txtCustomMessage[1].visible());
      EXPECT_TRUE(main().txtTimeRemaining[1].visible());
      EXPECT_EQ(main().txtTimeRemaining[1].text(), c.shownText);
    }
  }
}

// A notice is due when the time left after a tick equals its own: 1:00:05 less 5 ticks is 3600 s,
// the sixty-minute notice. An allowance of exactly 30 minutes is at 1799 s after its first tick,
// so that notice is not due. When a custom and a fixed notice meet at 2700 s, both sound but the
// fixed text stays. At two seconds left the withdrawal follows in the same tick. 25:00:01 less one
// tick is 90000 s, which must not pass for 3600.
INSTANTIATE_TEST_SUITE_P(
    Table, Notices,
    ::testing::Values(
        NoticeCase{"Sixty", "1 0 5", "", {60}, 5, true, kNotice60, 1},
        NoticeCase{"FortyFive", "0 45 3", "", {45}, 3, true, kNotice45, 1},
        NoticeCase{"Thirty", "0 30 1", "", {30}, 1, true, kNotice30, 1},
        NoticeCase{"Fifteen", "0 15 2", "", {15}, 2, true, kNotice15, 1},
        NoticeCase{"BoxNotTicked", "0 15 2", "", {30, 45}, 2, false, nullptr, 0},
        NoticeCase{"NotBelowTheAllowance", "0 30 0", "", {30}, 1, false, nullptr, 0},
        NoticeCase{"Custom", "0 2 0", "0 1 30", {}, 30, true, nullptr, 1},
        NoticeCase{"CustomNotActivated", "0 2 0", "0 1 30", {}, 30, false, nullptr, 0, false},
        NoticeCase{
            "CustomAndFixedInOneTickFixedWins", "0 45 1", "0 45 0", {45}, 1, true, kNotice45, 2},
        NoticeCase{
            "CustomAtTwoSecondsIsWithdrawnAtOnce", "0 0 5", "0 0 2", {}, 3, false, nullptr, 1},
        // A day and an hour is not an hour.
        NoticeCase{"SixtyNotADayBeforeIt", "25 0 1", "", {60}, 1, false, nullptr, 0},
        NoticeCase{"CustomHourNotADayBeforeIt", "25 0 2", "1 0 0", {}, 2, false, nullptr, 0},
        NoticeCase{"CustomBeyondADay", "25 0 2", "25 0 0", {}, 2, true, nullptr, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The expiry loads 900 s again before the notices are looked at, so the fifteen-minute notice
// matches in the very tick that ends the run.
TEST_F(Countdown, RestartWithAnAllowanceEqualToANoticeShowsItInTheExpiryTick) {
  offerSlot(1, "0", "15", "0");
  storeControl("chkRestartValue", "1");
  storeControl("Check15Value", "1");
  start();
  // If the process ended as soon as it was terminated, its end would put the panel away before the
  // test could see it.
  fake.processes.terminateEnds = false;  // the program takes its time to go
  startRun(1);
  ticks(15 * 60);
  EXPECT_FALSE(main().tickRunning(1));
  EXPECT_TRUE(main().picMessage[1].visible());
  EXPECT_EQ(main().txtTimeRemaining[1].text(), kNotice15);
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();  // the program's end puts the panel away
  EXPECT_FALSE(main().picMessage[1].visible());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:15:00");
}

TEST_F(Countdown, OkWithNoRunTickingPutsThePanelAway) {
  offerSlot(1, "0", "15", "0");
  storeControl("chkRestartValue", "1");
  storeControl("Check15Value", "1");
  start();
  fake.processes.terminateEnds = false;
  startRun(1);
  ticks(15 * 60);  // the expiry tick shows the notice and stops the tick
  ASSERT_FALSE(main().tickRunning(1));
  ASSERT_TRUE(main().picMessage[1].visible());
  // With no tick running there is no program to give the screen back to, so only the panel goes
  // and the main window stays.
  main().FlatBttnOk[1].click();
  EXPECT_FALSE(main().picMessage[1].visible());
  EXPECT_TRUE(main().visible());
}

TEST_F(Countdown, TwoSecondsBeforeTheEndTheNoticeIsWithdrawn) {
  offerSlot(1, "0", "15", "3");
  storeControl("Check15Value", "1");
  start();
  startRun(1);
  ticks(3);
  EXPECT_TRUE(main().visible());
  // Of 903 s, 3 ticks reach the notice at 900, and 898 more leave two seconds.
  ticks(15 * 60 - 2);
  EXPECT_FALSE(main().picMessage[1].visible());
  EXPECT_FALSE(main().visible());
  EXPECT_EQ(main().windowState(), WindowState::Minimized);
}

TEST_F(Countdown, OkDuringARunSendsTheWindowAwayAndMutesAgain) {
  offerSlot(1, "0", "15", "1");
  storeControl("Check15Value", "1");
  storeControl("chkSoundValue", "1");
  start();
  startRun(1);
  ticks(1);
  ASSERT_TRUE(main().visible());
  // Unmutes by hand, so that the check below can tell that OK mutes again.
  app->frmMute.chkMute.setValue(0);
  main().FlatBttnOk[1].click();
  EXPECT_FALSE(main().visible());
  EXPECT_TRUE(main().picMessage[1].visible());  // hidden with the window
  EXPECT_TRUE(app->frmMute.chkMute.checked());
  EXPECT_TRUE(main().tickRunning(1));
}

TEST_F(Countdown, OkAfterAPreviewInAdminModeReturnsToTheList) {
  // The slot previewed and the slot offered beside it lie on different pages, and the two cases
  // preview different slots.
  const struct {
    int preview;
    int other;  // offered on the other page
  } cases[] = {{2, 5}, {1, 6}};
  for (const auto& c : cases) {
    offerSlot(c.preview, "0", "5", "0");
    offerSlot(c.other, "0", "5", "0");
    storeText("txtMessage" + slotSuffix(c.preview) + "Text", "Preview text");
    start();
    main().setMode(Mode::Admin);
    options().FlatBttnPreview[c.preview].click();
    EXPECT_TRUE(main().picMessage[c.preview].visible()) << c.preview;
    EXPECT_FALSE(main().txtTimeRemaining[c.preview].visible()) << c.preview;
    EXPECT_EQ(main().txtCustomMessage[c.preview].text(), "Preview text") << c.preview;
    EXPECT_FALSE(main().picPrograms.visible()) << c.preview;
    main().FlatBttnOk[c.preview].click();
    EXPECT_FALSE(main().picMessage[c.preview].visible()) << c.preview;
    EXPECT_TRUE(main().picPrograms.visible()) << c.preview;
    EXPECT_TRUE(main().FlatBttnDown.enabled()) << c.preview;
    EXPECT_TRUE(main().visible()) << c.preview;
    // The program goes first, then its settings. Otherwise slots 2 and 5 would still be offered in
    // the second case.
    app.reset();
    fake.settings.values.clear();
  }
}

// Only slot 5 is offered, so after the preview of slot 2 its own page would be empty; OK has to
// open the second page instead.
TEST_F(Countdown, OkAfterAPreviewGoesToTheOtherHalfWhenTheSlotsHalfOffersNothing) {
  offerSlot(5, "0", "5", "0");
  start();
  main().setMode(Mode::Admin);
  options().FlatBttnPreview[2].click();
  main().FlatBttnOk[2].click();
  EXPECT_TRUE(main().picPrograms2.visible());
  EXPECT_TRUE(main().chkProgram[5].visible());
}

// A stopped timer does not stop the clock: the first tick after the stop
// makes up every whole 995 ms that passed, each step a whole tick.
TEST_F(Countdown, AStallIsMadeUpByTheNextTick) {
  offerSlot(1, "0", "1", "0");
  start();
  startRun(1);
  ticks(10);
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:50");
  // Time passes without any timer event, so the counter stands still until the next line delivers
  // the overdue tick, which then makes 20 steps at once, from 50 to 30.
  fake.timers.stall(std::chrono::seconds(20));
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:50");
  fake.timers.advance(std::chrono::milliseconds(0));
  // 29.95 s since the start: 30 whole periods.
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:30");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:00:30");
  // The count goes on from the start, not from the stall: 31.94 s are 32 periods.
  ticks(2);
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:28");
}

TEST_F(Countdown, AStallPastTheEndExpiresOnceAndStopsStepping) {
  offerSlot(1, "0", "1", "0");
  storeControl("chkRestartValue", "1");  // a reload must not start a second count
  start();
  startRun(1);
  ticks(5);
  fake.events.clear();
  // With the 4.975 s before it, the stall covers 306 whole periods, while 55 seconds are left. The
  // 246 steps beyond the end would use up the reloaded minute four more times, so stepping must
  // stop at the first expiry.
  fake.timers.stall(std::chrono::minutes(5));
  fake.timers.advance(std::chrono::milliseconds(0));
  EXPECT_FALSE(main().tickRunning(1));
  EXPECT_EQ(eventsLike({"terminate", "sound"}),
            (std::vector<std::string>{"terminate " + std::to_string(main().ProcessId),
                                      "sound /sounds/I.wav"}));
  EXPECT_EQ(main().lblCounter[1].caption(), "00:01:00");
}

// 920 s less 30 whole periods is 890, already past the notice at 900. It appears only because each
// step made up is checked like an ordinary tick.
TEST_F(Countdown, AStallAcrossANoticeShowsIt) {
  offerSlot(1, "0", "15", "20");
  storeControl("Check15Value", "1");
  start();
  startRun(1);
  fake.timers.stall(std::chrono::seconds(30));
  fake.timers.advance(std::chrono::milliseconds(0));
  EXPECT_EQ(main().lblCounter[1].caption(), "00:14:50");
  EXPECT_TRUE(main().picMessage[1].visible());
  EXPECT_EQ(main().txtTimeRemaining[1].text(), kNotice15);
}

}  // namespace
}  // namespace kestrix::test
