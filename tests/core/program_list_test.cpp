#include "runs/program_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "countdown/countdown.h"
#include "fixture.h"

namespace kestrix::test {
namespace {

// What a person sees of the pages and the pager.
struct Pager {
  int pageOnShow;  // 1, 2, or 0 when both pages are hidden
  // Each arrow is drawn by two pictures of which exactly one is visible; "active" means that the
  // first of the pair is on show. The button's enabled state is kept apart from it, so a picture
  // that disagrees with its button is noticed.
  bool downActive, downEnabled;
  bool upActive, upEnabled;
  std::string downTip, upTip;
  bool operator==(const Pager&) const = default;
};

// Lets GoogleTest print both values in words when a comparison fails, in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const Pager& p) {
  return out << "page " << p.pageOnShow << " down " << p.downActive << p.downEnabled << " \""
             << p.downTip << "\" up " << p.upActive << p.upEnabled << " \"" << p.upTip << '"';
}

// The members are public, and main is made public by the using line, because the lambdas in the
// case table call them from outside the class on a reference to the fixture.
class ProgramList : public KestrixTest {
 public:
  using KestrixTest::main;
  Pager pager() {
    FrmKestrix& m = main();
    EXPECT_NE(m.picDownArrow.visible(), m.picDownArrow2.visible()) << "one look per arrow";
    EXPECT_NE(m.picUpArrow.visible(), m.picUpArrow2.visible()) << "one look per arrow";
    // Both pages visible at once gives 3, which no expected value uses, so that state fails each
    // comparison with a fixed page.
    const int page = m.picPrograms.visible() ? (m.picPrograms2.visible() ? 3 : 1)
                                             : (m.picPrograms2.visible() ? 2 : 0);
    return {page,
            m.picDownArrow.visible(),
            m.FlatBttnDown.enabled(),
            m.picUpArrow.visible(),
            m.FlatBttnUp.enabled(),
            m.FlatBttnDown.toolTip(),
            m.FlatBttnUp.toolTip()};
  }
  void offer(int slot, bool on) { options().chkStartProgram[slot].setValue(on ? 1 : 0); }
  // A whole run of `slot` for one second, ended by its time.
  void runOneSecond(int slot) {
    options().txtProgram[slot].setText("browser");
    main().txtSeconds[slot].setText("1");
    startRun(slot);
    ticks(1);
    fake.timers.processEvents();
  }
};

// Tips name the page a button leads to: the down button carries the second text and the up button
// the first.
const char* kFirst = "Programs I, II, & III.";
const char* kSecond = "Programs IV, V, & VI.";

struct PagerCase {
  const char* name;
  std::function<void(ProgramList&)> act;
  Pager expected;
};

// Joins the fixture with the parameter, so that GetParam().act(*this) can hand the running fixture
// to the case.
class PagerCases : public ProgramList, public ::testing::WithParamInterface<PagerCase> {};

TEST_P(PagerCases, FollowTheOffers) {
  start();
  GetParam().act(*this);
  EXPECT_EQ(pager(), GetParam().expected);
}

// Expected values read: page, down active and enabled, up active and enabled, down tip, up tip.
// The slot offered last brings its page to the front, and an arrow is active only if the other
// page has an entry: 2 then 5 shows page 2 with "up" on, 4 then 1 shows page 1 with "down" on. A
// tip, once set by such a change, stays after its button is clicked and disabled, which is why the
// two button cases expect both tips.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PagerCases,
    ::testing::Values(PagerCase{"TwoThenFive",
                                [](ProgramList& t) {
                                  t.offer(2, true);
                                  t.offer(5, true);
                                },
                                {2, false, false, true, true, "", kFirst}},
                      PagerCase{"FourThenOne",
                                [](ProgramList& t) {
                                  t.offer(4, true);
                                  t.offer(1, true);
                                },
                                {1, true, true, false, false, kSecond, ""}},
                      PagerCase{"OneAlone",
                                [](ProgramList& t) { t.offer(1, true); },
                                {1, false, false, false, false, "", ""}},
                      PagerCase{"ThreeAndFourThenThreeOff",
                                [](ProgramList& t) {
                                  t.offer(3, true);
                                  t.offer(4, true);
                                  t.offer(3, false);
                                },
                                {2, false, false, false, false, "", ""}},
                      PagerCase{"OneAndTwoThenTwoOffChangesNothing",
                                [](ProgramList& t) {
                                  t.offer(4, true);
                                  t.offer(1, true);
                                  t.offer(2, true);
                                  t.offer(2, false);
                                },
                                {1, true, true, false, false, kSecond, ""}},
                      PagerCase{"DownButtonKeepsItsTip",
                                [](ProgramList& t) {
                                  t.offer(4, true);
                                  t.offer(1, true);
                                  t.main().FlatBttnDown.click();
                                },
                                {2, false, false, true, true, kSecond, kFirst}},
                      PagerCase{"UpButtonMirrorsIt",
                                [](ProgramList& t) {
                                  t.offer(1, true);
                                  t.offer(4, true);
                                  t.main().FlatBttnUp.click();
                                },
                                {1, true, true, false, false, kSecond, kFirst}},
                      PagerCase{"ARunOfFiveLeavingPageTwoEmptyShowsPageOne",
                                [](ProgramList& t) {
                                  t.offer(1, true);
                                  t.offer(5, true);
                                  t.runOneSecond(5);  // used once: page two is empty
                                },
                                {1, false, false, false, false, "", ""}},
                      PagerCase{"DisabledButtonsIgnoreClicks",
                                [](ProgramList& t) {
                                  t.offer(1, true);
                                  t.main().FlatBttnDown.click();
                                },
                                {1, false, false, false, false, "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramList, EntriesStandInRowsAndTheSecondPageMirrorsTheFirst) {
  start();
  const auto top = [&](int slot) { return main().chkProgram[slot].geometry().top; };
  const auto titleTop = [&](int slot) { return main().lblTitle[slot].geometry().top; };
  EXPECT_LT(top(1), top(2));
  EXPECT_LT(top(2), top(3));
  // Slots IV to VI are compared with the slot three lower, so 4 stands where 1 does, 5 where 2
  // does and 6 where 3 does. Turning the page then leaves the rows in place.
  for (int slot = 4; slot <= 6; ++slot) {
    EXPECT_EQ(top(slot), top(slot - 3)) << slot;
    EXPECT_EQ(titleTop(slot), titleTop(slot - 3)) << slot;
  }
  for (int slot : kSlots) EXPECT_LT(titleTop(slot) - top(slot), 320) << "title beside its box";
}

TEST_F(ProgramList, WithdrawingSlotOneLeavesAnEmptyPageOne) {
  start();
  offer(1, true);
  offer(2, true);
  main().chkProgram[2].setVisible(false);  // hidden after its run
  main().lblTitle[2].setVisible(false);
  offer(1, false);
  EXPECT_EQ(pager(), (Pager{2, false, false, false, false, "", ""}));
}

TEST_F(ProgramList, WithdrawingSlotTwoWithSlotOneHiddenChangesNothing) {
  start();
  offer(4, true);
  offer(1, true);
  offer(2, true);
  // Together with the test above this shows that the slots are not handled alike: withdrawing slot
  // II also leaves page one without an entry here, yet the page and arrows stay as they were.
  main().chkProgram[1].setVisible(false);
  main().lblTitle[1].setVisible(false);
  const Pager before = pager();
  offer(2, false);
  EXPECT_EQ(pager(), before);
}

TEST_F(ProgramList, PickingAnEntryUnticksTheOthersOnBothPages) {
  offerSlot(2, "0", "5", "0");
  offerSlot(5, "0", "5", "0");
  start();
  main().chkProgram[2].setValue(1);
  main().FlatBttnStart.setEnabled(false);
  main().chkProgram[5].setValue(1);
  EXPECT_FALSE(main().chkProgram[2].checked());
  EXPECT_TRUE(main().chkProgram[5].checked());
  EXPECT_TRUE(main().FlatBttnStart.enabled());
}

TEST_F(ProgramList, PickingASlotWithoutATimeIsRefused) {
  storeText("txtProgram3Text", "browser");
  storeControl("chkStartProgram3Value", "1");
  storeText("txtHoursText", "00");
  storeText("txtMinutesText", "00");
  storeText("txtSecondsText", "00");
  storeControl("chkStartProgramValue", "1");
  start();
  main().chkProgram[3].setValue(1);
  EXPECT_FALSE(main().chkProgram[3].checked());
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "You must enter a time in timer III.");
  EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
  EXPECT_EQ(fake.desktop.messages[0].icon, platform::MessageIcon::Information);

  // "00" in every box is a time: the pick passes, the start refuses later.
  main().chkProgram[1].setValue(1);
  EXPECT_TRUE(main().chkProgram[1].checked());
  EXPECT_EQ(fake.desktop.messages.size(), 1u);
}

TEST_F(ProgramList, ASavedPickWithoutATimeIsRefusedAtStart) {
  storeControl("chkStartProgram2Value", "1");
  // The pick is restored while start() loads the settings, and it has to pass the same check as a
  // pick made by hand: the tick is taken back and the message shown.
  storeControl("chkProgram2Value", "1");
  start();
  EXPECT_FALSE(main().chkProgram[2].checked());
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "You must enter a time in timer II.");
}

TEST_F(ProgramList, AfterARunThePickedPageIsShownAndOffersFollowTheOptions) {
  offerSlot(5, "", "", "1");
  storeControl("chkRestart5Value", "1");
  offerSlot(1, "", "", "1");
  start();
  // Makes sure that page one is in front, so the switch to page two must come from the call below,
  // which follows the picked slot V.
  main().FlatBttnUp.click();
  main().chkProgram[5].setValue(1);
  main().chkProgram[1].setVisible(false);  // not offered right now, though its option is set
  ShowProgramPageAfterRun(*app);
  EXPECT_TRUE(main().picPrograms2.visible());
  EXPECT_FALSE(main().picPrograms.visible());
  EXPECT_TRUE(main().chkProgram[1].visible());
  EXPECT_FALSE(main().chkProgram[3].visible());
}

// ---- Reset after a run -----------------------------------------------------

class SlotReset : public KestrixTest {};

TEST_F(SlotReset, ASlotWithoutRestartIsUsedOnceAndStaysOutAfterOtherRuns) {
  offerSlot(1, "", "", "2");
  offerSlot(2, "", "", "2");
  storeControl("chkDeactivateValue", "1");
  storeControl("chkDeactivate2Value", "1");
  start();
  startRun(1);
  ticks(2);
  EXPECT_FALSE(main().chkProgram[1].visible());
  EXPECT_TRUE(options().chkRunOnce[1].checked());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:00:02");
  EXPECT_TRUE(main().chkProgram[2].visible());

  startRun(2);
  ticks(2);
  EXPECT_FALSE(main().chkProgram[1].visible()) << "offered again, then taken out";
  EXPECT_FALSE(main().chkProgram[2].visible());
}

TEST_F(SlotReset, ASlotWhoseDeactivateFlagIsClearComesBackAfterAnotherRun) {
  offerSlot(1, "", "", "2");
  offerSlot(2, "", "", "2");
  start();  // deactivate flags clear: as after opening the options
  startRun(1);
  ticks(2);
  EXPECT_FALSE(main().chkProgram[1].visible());
  startRun(2);
  ticks(2);
  EXPECT_TRUE(main().chkProgram[1].visible());
  EXPECT_FALSE(main().chkProgram[2].visible());
}

TEST_F(SlotReset, EarlyEndShowsTheFullAllowanceButKeepsTheTimeLeft) {
  offerSlot(1, "0", "10", "0");
  start();
  startRun(1);
  ticks(5);
  // The program ends after 5 of 600 seconds. The caption goes back to the full "00:10:00", but
  // RemainingTime stays at 595 until CloseAdmin reads the time boxes again and makes it 600.
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  EXPECT_FALSE(main().chkProgram[1].visible());
  EXPECT_EQ(main().lblCounter[1].caption(), "00:10:00");
  EXPECT_EQ(main().RemainingTime(1), 600 - 5);
  // Leaving the administrator area reads the boxes again.
  CloseAdmin(*app);
  EXPECT_EQ(main().RemainingTime(1), 600);
}

TEST_F(SlotReset, ReofferingTheProgramClearsItsRunOnceFlag) {
  offerSlot(1, "", "", "1");
  start();
  startRun(1);
  ticks(1);
  ASSERT_TRUE(options().chkRunOnce[1].checked());
  // Off and then on, so that the tick is a real change of the box. That change clears the run-once
  // flag left by the run and shows the entry again.
  options().chkStartProgram[1].setValue(0);
  options().chkStartProgram[1].setValue(1);
  EXPECT_FALSE(options().chkRunOnce[1].checked());
  EXPECT_TRUE(main().chkProgram[1].visible());
}

}  // namespace
}  // namespace kestrix::test
