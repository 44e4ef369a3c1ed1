// More time for a patron: the slot's option, the last notice's and the
// clock's button, what an extension changes (the countdown, the guard's
// deadline, the slot's log, the run's usage record), and the refusals that
// change nothing; and the clock's size.

#include "countdown/more_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "usage/usage_file.h"
#include "usage/usage_journal.h"

namespace kestrix::test {
namespace {

constexpr const char* kLog = "/data/Kestrix/kestrixII.log";

class MoreTime : public KestrixTest {
 protected:
  // Slot II: twenty minutes, the 15-minute notice, and more time as given.
  void setUpSlot(const char* minutes, const char* times, const char* on) {
    offerSlot(2, "0", "20", "0");
    storeControl("Check152Value", "1");
    storeText("txtExtendMinutes2Text", minutes);
    storeText("txtExtendTimes2Text", times);
    storeControl("chkExtend2Value", on);
  }
  // Runs slot II until its 15-minute notice shows.
  void runToTheLastNotice() {
    start();
    startRun(2);
    ticks(5 * 60);
    ASSERT_EQ(main().lblCounter[2].caption(), "00:15:00");
    ASSERT_TRUE(main().picMessage[2].visible());
    fake.events.clear();
  }
  std::string log() { return fake.files.files[kLog]; }
  std::vector<std::string> guardReports() { return eventsLike({"guard"}); }
  std::string usageFile() {
    return fake.files.readAll(app->dataPath(usage::kUsageFileName)).value_or("");
  }
  // What an extension changes, to see that a refusal changes none of it.
  struct State {
    Seconds remaining;
    std::string log;
    int taken;
    bool operator==(const State&) const = default;
  };
  State state() { return {main().RemainingTime(2), log(), app->timedRun.extensionsTaken(2)}; }
};

TEST_F(MoreTime, IsOfferedOnTheLastNoticeAndTheClockOnlyWhenTheSlotAllowsIt) {
  const struct {
    const char* name;
    const char* minutes;
    const char* times;
    const char* on;
    bool offered;
    const char* offer = "";  // the notice's caption, the clock's name
  } cases[] = {
      {"off by default", "", "", "", false},
      {"ticked", "10", "2", "1", true, "10 more minutes"},
      {"one minute", "1", "2", "1", true, "1 more minute"},
      {"ticked without minutes: unticked again", "", "2", "1", false},
      {"ticked without times: unticked again", "10", "0", "1", false},
      {"minutes and times, not ticked", "10", "2", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.settings.values.clear();
    setUpSlot(c.minutes, c.times, c.on);
    runToTheLastNotice();
    EXPECT_EQ(options().chkExtend[2].checked(), c.offered);
    EXPECT_EQ(main().FlatBttnMoreTime[2].visible(), c.offered);
    EXPECT_EQ(app->frmClock.FlatBttnMoreTime.visible(), c.offered);
    EXPECT_EQ(app->frmClock.height(), 240 + (c.offered ? 300 : 0));
    if (c.offered) {
      EXPECT_EQ(main().FlatBttnMoreTime[2].caption(), c.offer);
      EXPECT_EQ(app->frmClock.FlatBttnMoreTime.caption(), std::string("+") + c.minutes + " min");
      EXPECT_EQ(app->frmClock.FlatBttnMoreTime.accessibleName(), c.offer);
    }
    app.reset();
  }
}

TEST_F(MoreTime, ANoticeWithALaterOneToComeHasNoButtonTheLastHas) {
  setUpSlot("10", "2", "1");
  storeText("txtMinute2Text", "5");
  storeControl("chkActivate2Value", "1");
  start();
  startRun(2);
  ticks(5 * 60);
  ASSERT_TRUE(main().picMessage[2].visible());
  EXPECT_FALSE(main().FlatBttnMoreTime[2].visible())
      << "the custom notice at 5 minutes comes later";
  EXPECT_TRUE(app->frmClock.FlatBttnMoreTime.visible()) << "the clock offers it all the run";
  main().FlatBttnOk[2].click();
  ticks(10 * 60);
  ASSERT_EQ(main().lblCounter[2].caption(), "00:05:00");
  EXPECT_TRUE(main().picMessage[2].visible());
  EXPECT_TRUE(main().FlatBttnMoreTime[2].visible());
  // The administrator's preview of a notice offers nothing.
  app.reset();
  fake.settings.values.clear();
  setUpSlot("10", "2", "1");
  start();
  EnterAdminMode(*app);
  options().FlatBttnPreview[2].click();
  EXPECT_TRUE(main().picMessage[2].visible());
  EXPECT_FALSE(main().FlatBttnMoreTime[2].visible());
}

// Each extension: the countdown and the clock move on, the guard is told
// the new deadline, a line goes to the slot's log; the notice goes away.
// The run's usage record counts them.
TEST_F(MoreTime, AnExtensionMovesTheDeadlineIsLoggedAndCountedInTheUsageRecord) {
  setUpSlot("10", "2", "1");
  runToTheLastNotice();
  const std::string logBefore = log();
  main().FlatBttnMoreTime[2].click();
  EXPECT_EQ(main().RemainingTime(2), 25 * 60);
  EXPECT_EQ(app->frmClock.lblClock.caption(), "00:25:00");
  EXPECT_EQ(guardReports(), (std::vector<std::string>{"guard deadline 2 1500"}));
  EXPECT_EQ(log(),
            logBefore + "15/12/2026          09:30:00          more time: 10 minutes, 1 of 2\r\n");
  EXPECT_FALSE(main().visible()) << "the notice went as \"ok\" sends it";
  EXPECT_TRUE(fake.desktop.messages.empty());
  EXPECT_EQ(app->timedRun.extensionsTaken(2), 1);
  EXPECT_TRUE(app->frmClock.FlatBttnMoreTime.visible());

  fake.events.clear();
  ticks(60);
  app->frmClock.FlatBttnMoreTime.click();
  EXPECT_EQ(main().RemainingTime(2), 34 * 60);
  EXPECT_EQ(guardReports(), (std::vector<std::string>{"guard deadline 2 2040"}));
  EXPECT_NE(log().find("more time: 10 minutes, 2 of 2\r\n"), std::string::npos);
  // Used up: the notices offer it no more; the clock says why when pressed.
  EXPECT_FALSE(moreTimeOnNotice(*app, 2));
  EXPECT_TRUE(app->frmClock.FlatBttnMoreTime.visible());

  ticks(34 * 60);
  ASSERT_FALSE(main().tickRunning(2));
  ASSERT_EQ(fake.usageLog.ends.size(), 1u);
  const platform::RunRecord& record = fake.usageLog.ends.front();
  EXPECT_EQ(record.extensions, 2);
  EXPECT_EQ(record.ended, platform::RunEnd::TimeRanOut);
  const std::string file = usageFile();
  EXPECT_EQ(file.substr(file.size() - 12), ",timeout,2\r\n");
  usage::ReadRuns read;
  usage::readUsageFile(file, read);
  ASSERT_EQ(read.runs.size(), 1u);
  EXPECT_EQ(read.runs.front().extensions, 2);
  EXPECT_TRUE(read.skipped.empty());
  EXPECT_FALSE(app->frmClock.FlatBttnMoreTime.visible());
}

// A refusal says why in a box and changes nothing.
TEST_F(MoreTime, IsRefusedWithItsReasonWhenUsedUpOffOrWithoutARun) {
  const struct {
    const char* name;
    std::function<void()> before;
    const char* refusal;
  } cases[] = {
      {"used up",
       [this] {
         app->frmClock.FlatBttnMoreTime.click();
         app->frmClock.FlatBttnMoreTime.click();
       },
       kMoreTimeUsedUp},
      {"switched off during the run", [this] { options().chkExtend[2].setValue(0); }, kMoreTimeOff},
      {"its minutes emptied during the run", [this] { options().txtExtendMinutes[2].setText(""); },
       kMoreTimeOff},
      {"the program closed",
       [this] {
         fake.processes.exit(main().ProcessId);
         fake.timers.processEvents();
       },
       kMoreTimeNoRun},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.settings.values.clear();
    fake.files.files.clear();
    setUpSlot("10", "2", "1");
    runToTheLastNotice();
    c.before();
    fake.events.clear();
    fake.desktop.messages.clear();
    const State before = state();
    MoreTimeFromNotice(*app, 2);
    MoreTimeFromClock(*app);
    ASSERT_EQ(fake.desktop.messages.size(), 2u);
    for (const auto& message : fake.desktop.messages) {
      EXPECT_EQ(message.text, c.refusal);
      EXPECT_EQ(message.title, "  Notice!");
    }
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(guardReports().empty());
    app.reset();
  }
}

TEST_F(MoreTime, AnExtendedRunsRecordReadsBackAndOldLinesStillRead) {
  platform::RunRecord run;
  run.slot = "II";
  run.title = "Web";
  run.commandLine = "firefox";
  run.start = {1797323400, 3600};
  run.end = {1797325200, 3600};
  run.seconds = 1800;
  run.ended = platform::RunEnd::TimeRanOut;
  const std::string plain = usage::usageFileLine(run, "ws");
  run.extensions = 3;
  const std::string extended = usage::usageFileLine(run, "ws");
  // A run that was not extended is written as it always was.
  EXPECT_EQ(plain,
            "1,ws,II,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,1800,"
            "timeout\r\n");
  EXPECT_EQ(extended, plain.substr(0, plain.size() - 2) + ",3\r\n");
  EXPECT_EQ(usage::usageFileHeader(),
            "format,machine,slot,title,command,start,end,seconds,ended,extensions\r\n");
  usage::ReadRuns read;
  usage::readUsageFile(usage::usageFileHeader() + plain + extended +
                           plain.substr(0, plain.size() - 2) + ",3,a later field\r\n" +
                           plain.substr(0, plain.size() - 2) + ",-1\r\n",
                       read);
  ASSERT_EQ(read.runs.size(), 3u);
  EXPECT_EQ(read.runs[0].extensions, 0);
  EXPECT_EQ(read.runs[1].extensions, 3);
  EXPECT_EQ(read.runs[2].extensions, 3);
  EXPECT_EQ(read.skipped, (std::map<std::string, std::int64_t>{{"a damaged line", 1}}));

  // The journal: the field only on an extended run's entry, read back.
  std::map<std::string, std::string> entry = {{"MESSAGE_ID", usage::kRunEndMessageId},
                                              {"SYSLOG_IDENTIFIER", "kestrix"}};
  for (const auto& [name, value] : usage::runEndFields(run)) entry[name] = value;
  EXPECT_EQ(entry["KESTRIX_EXTENSIONS"], "3");
  const usage::EntryReading reading = usage::runFromJournalEntry(entry);
  ASSERT_TRUE(reading.run.has_value());
  EXPECT_EQ(reading.run->extensions, 3);
  run.extensions = 0;
  for (const auto& field : usage::runEndFields(run)) EXPECT_NE(field.first, "KESTRIX_EXTENSIONS");
}

// The clock's size: the administrator's choice times the desktop's text
// scale, the text sized down and its room up so that it fits.
TEST_F(MoreTime, TheClockGrowsWithTheChosenSizeAndTheDesktopsTextScale) {
  const struct {
    const char* stored;
    double desktop;
    int points;
    int width;
    int height;
    const char* caption;
  } cases[] = {
      // The height: a line of the font (30 twips a point), never less than drawn.
      {"", 1.0, 8, 825, 240, "normal"},
      {"large", 1.0, 12, 1238, 360, "large"},
      {"extra-large", 1.0, 16, 1650, 480, "extra large"},
      {"", 1.25, 10, 1032, 300, "normal"},
      {"large", 1.25, 15, 1547, 450, "large"},
      {"", 0.8, 8, 825, 240, "normal"},  // never below the size it was drawn for
      {"huge", 1.0, 8, 825, 240, "normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " at " + std::to_string(c.desktop));
    fake.settings.values.clear();
    fake.desktop.desktopTextScale = c.desktop;
    offerSlot(1, "0", "5", "0");
    storeText("txtClockSizeText", c.stored);
    start();
    startRun(1);
    const FrmClock& clock = app->frmClock;
    EXPECT_EQ(clock.lblClock.font().pointSize, c.points);
    EXPECT_EQ(clock.lblClock.geometry().width, c.width);
    EXPECT_EQ(clock.lblClock.geometry().height, c.height);
    EXPECT_EQ(clock.width(), c.width);
    EXPECT_EQ(clock.height(), c.height);
    EXPECT_LE(clock.left() + clock.width(), fake.desktop.screen.width);
    EXPECT_EQ(options().FlatBttnClockSize.caption(), c.caption);
    app.reset();
  }
}

TEST_F(MoreTime, TheClockSizeStepsThroughTheSizesAndALockedOneStays) {
  start();
  FlatButton& button = options().FlatBttnClockSize;
  for (const char* expected : {"large", "extra-large", "", "large"}) {
    button.click();
    EXPECT_EQ(options().txtClockSize.text(), expected);
  }
  EXPECT_EQ(app->frmClock.lblClock.font().pointSize, 12);
  app.reset();
  fake.settings.values.clear();
  storeText("txtClockSizeText", "extra-large");
  fake.settings.lockedKeys.insert("TextSettings/txtClockSizeText");
  start();
  EXPECT_FALSE(options().FlatBttnClockSize.enabled());
  options().FlatBttnClockSize.click();
  EXPECT_EQ(options().txtClockSize.text(), "extra-large");
  EXPECT_EQ(app->frmClock.lblClock.font().pointSize, 16);
}

}  // namespace
}  // namespace kestrix::test
