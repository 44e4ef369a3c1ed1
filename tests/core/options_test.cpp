// The administrator's slot selection, the options window and the custom
// message editor on the fake platform.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture.h"
#include "runs/slot_selection.h"

namespace kestrix::test {
namespace {

// Adds to KestrixTest the editor shortcut and two readers of the option panels. Both readers only
// look at the windows through panelsOf(), so a test may call them between any two steps without
// changing what it checks next.
class Options : public KestrixTest {
 protected:
  FrmMessage& editor() { return app->frmMessage; }

  // Where the five option panels of the slot on show stand: program, custom
  // notify, sound, notify, restart.
  static std::vector<std::pair<int, int>> placesOf(FrmOptions& window, int slot) {
    // The order of the pairs is the order in which panelsOf() returns the panels, and the expected
    // lists below rely on it. Reordering panelsOf() would make the place checks fail even with
    // every panel standing where it should.
    std::vector<std::pair<int, int>> places;
    for (Panel* panel : window.panelsOf(slot)) {
      places.emplace_back(panel->geometry().left, panel->geometry().top);
    }
    return places;
  }

  // The slots whose five option panels are all visible, and those with any.
  std::vector<int> slotsShowingOptions() {
    // Counts the visible panels of each slot and accepts only none or all five. A count of 3, say,
    // reports the slot as half shown and leaves it out of the result, so the comparison with the
    // expected list tends to fail as well.
    std::vector<int> shown;
    for (int slot : kSlots) {
      int visible = 0;
      for (Panel* panel : options().panelsOf(slot)) visible += panel->visible() ? 1 : 0;
      EXPECT_TRUE(visible == 0 || visible == 5) << "slot " << slot << " half shown";
      if (visible == 5) shown.push_back(slot);
    }
    return shown;
  }
};

// Left and top of each panel as the window has them for slot I. They differ from kShownPlaces in
// one number: the fifth panel, restart, stands at 1810 here and at 1820 for the other slots. The
// two lists must therefore stay separate.
const std::vector<std::pair<int, int>> kSlotOnePlaces = {
    {160, 150}, {1660, 150}, {3160, 150}, {160, 1820}, {3160, 1810}};
const std::vector<std::pair<int, int>> kShownPlaces = {
    {160, 150}, {1660, 150}, {3160, 150}, {160, 1820}, {3160, 1820}};

TEST_F(Options, SelectingASlotShowsItsTimePanelAndSetsUpTheOptionsWindowOpenOrNot) {
  start();
  EXPECT_EQ(slotsShowingOptions(), std::vector<int>{1});
  EXPECT_EQ(placesOf(options(), 1), kSlotOnePlaces);
  for (int slot : {3, 6, 2, 1, 4}) {
    for (const bool open : {false, true}) {
      if (open) options().show();
      // Cleared after show(), so that a foreground event from opening the window cannot be taken
      // for one caused by the selection.
      fake.events.clear();
      main().optTimer[slot].setValue(true);
      if (!main().optTimer[slot].value()) continue;  // already selected: no click
      EXPECT_EQ(options().caption(), "Options " + slotLabel(slot));
      EXPECT_EQ(slotsShowingOptions(), std::vector<int>{slot});
      EXPECT_EQ(placesOf(options(), slot), slot == 1 ? kSlotOnePlaces : kShownPlaces);
      for (int other : kSlots) {
        EXPECT_EQ(main().picTimer[other].visible(), other == slot) << other;
      }
      EXPECT_EQ(main().picTimer[slot].geometry().left, 160);
      EXPECT_EQ(main().picTimer[slot].geometry().top, 2400);
      // Selecting neither opens nor closes the window; an open one gets the focus.
      EXPECT_EQ(options().visible(), open);
      EXPECT_EQ(sawEvent("foreground frmOptions"), open);
      options().hide();
      main().optTimer[slot == 1 ? 2 : 1].setValue(true);
    }
  }
}

// All six flags are stored as set, so the check can tell a button that clears only its own slot's
// flag from one that clears them all. After the click on slot V, only that box may be unticked.
TEST_F(Options, ASlotsOptionsButtonClearsItsDeactivateFlagAndPlacesItsPanelsWhereSlotIsStand) {
  for (int slot : kSlots) storeControl("chkDeactivate" + slotSuffix(slot) + "Value", "1");
  start();
  main().setMode(Mode::Admin);
  main().optTimer[5].setValue(true);
  main().FlatBttnOptions[5].click();
  EXPECT_TRUE(options().visible());
  EXPECT_EQ(options().caption(), "Options V");
  EXPECT_EQ(slotsShowingOptions(), std::vector<int>{5});
  EXPECT_EQ(placesOf(options(), 5), kShownPlaces);
  for (int slot : kSlots) EXPECT_EQ(options().chkDeactivate[slot].checked(), slot != 5) << slot;
  // The flag stays cleared in the store once the window is closed with restart on.
  options().chkRestart[5].setValue(1);
  options().FlatBttnClose.click();
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkDeactivate5Value"), "0");
}

// Slots III and IV start out alike, both offered and both with the deactivate flag set. Only the
// entry of slot IV is hidden, so the result shows that the flag alone does not switch a program
// off; its entry must be gone from the list too. The button pressed belongs to slot II, a third
// slot, as the sweep covers slots other than its own.
TEST_F(Options, OpeningAnySlotsOptionsSwitchesOffTheProgramsThatHadTheirOneRun) {
  offerSlot(4, "0", "10", "0");
  offerSlot(3, "0", "10", "0");
  storeControl("chkDeactivate4Value", "1");
  storeControl("chkDeactivate3Value", "1");
  start();
  // Slot IV has had its run: its entry is hidden. Slot III's is still offered.
  main().lblTitle[4].setVisible(false);
  main().chkProgram[4].setVisible(false);
  main().setMode(Mode::Admin);
  main().optTimer[2].setValue(true);
  main().FlatBttnOptions[2].click();
  EXPECT_FALSE(options().chkStartProgram[4].checked());
  EXPECT_TRUE(options().chkDeactivate[4].checked());
  EXPECT_TRUE(options().chkStartProgram[3].checked());
  // The button's own slot is treated as in the test above: its flag is clear afterwards, while the
  // flag of slot IV stays set.
  EXPECT_FALSE(options().chkDeactivate[2].checked());
}

TEST_F(Options, CloseSetsEachSlotsDeactivateFlagFromItsRestartBoxAndSaves) {
  start();
  const bool restart[] = {true, false, false, true, true, false};
  for (int slot : kSlots) options().chkRestart[slot].setValue(restart[slot - 1] ? 1 : 0);
  // Contradicts the restart box of slot I, which is ticked. The close must overwrite this 1 with
  // 0, so the flag is derived from the box and not merely left as it was.
  options().chkDeactivate[1].setValue(1);
  options().show();
  // The count is taken before the close and must have grown after it: the values have to be
  // flushed, not just set. More than one flush is accepted.
  const int flushes = fake.settings.flushes;
  options().FlatBttnClose.click();
  EXPECT_FALSE(options().visible());
  EXPECT_GT(fake.settings.flushes, flushes);
  for (int slot : kSlots) {
    const bool deactivate = !restart[slot - 1];
    EXPECT_EQ(options().chkDeactivate[slot].checked(), deactivate) << slot;
    EXPECT_EQ(fake.settings.get("ControlSettings", "chkDeactivate" + slotSuffix(slot) + "Value"),
              deactivate ? "1" : "0")
        << slot;
    EXPECT_EQ(fake.settings.get("ControlSettings", "chkRestart" + slotSuffix(slot) + "Value"),
              restart[slot - 1] ? "1" : "0")
        << slot;
  }
}

TEST_F(Options, RemainOpenOfEverySlotIsKeptAcrossARestart) {
  start();
  options().chkRemainOpen[4].setValue(1);
  options().chkRemainOpen[2].setValue(1);
  options().FlatBttnClose.click();
  // Slot II therefore stays ticked after the restart, as it was at the save. Resetting the app
  // does not write the boxes, and the next start() reads the settings of the fake, which outlive
  // the app.
  options().chkRemainOpen[2].setValue(0);  // after the save: not kept
  app.reset();
  start();
  for (int slot : kSlots) {
    EXPECT_EQ(options().chkRemainOpen[slot].checked(), slot == 4 || slot == 2) << slot;
  }
}

// The preview buttons through a sequence of the administrator's steps.
TEST_F(Options, PreviewButtonsAreOffWhileTheirSlotsMessageIsEdited) {
  start();
  main().setMode(Mode::Admin);
  FrmOptions& o = options();
  const auto enabled = [&] {
    std::string states;
    for (int slot : kSlots) states += o.FlatBttnPreview[slot].enabled() ? '1' : '0';
    return states;
  };
  // The steps run in order on one app, so each row starts from the state the row above left;
  // moving or removing a row changes the expected strings after it. Opening a message disables
  // that slot's preview. Closing the editor on a slot, or selecting the slot, enables that slot's
  // preview and no other. Preview IV therefore stays off from the second row to the last: the
  // editor moves on from IV to III without being closed on IV, and slot IV is never selected in
  // between.
  const struct {
    const char* step;
    std::function<void()> act;
    const char* previews;  // slot I to VI, 1 enabled
  } steps[] = {
      {"loaded", [] {}, "111111"},
      {"message IV", [&] { o.FlatBttnText[4].click(); }, "111011"},
      {"message III", [&] { o.FlatBttnText[3].click(); }, "110011"},
      {"close editor on III", [&] { editor().FlatBttnClose[3].click(); }, "111011"},
      {"message I", [&] { o.FlatBttnText[1].click(); }, "011011"},
      {"select slot II", [&] { main().optTimer[2].setValue(true); }, "011011"},
      {"options of slot II", [&] { main().FlatBttnOptions[2].click(); }, "011011"},
      {"select slot I", [&] { main().optTimer[1].setValue(true); }, "111011"},
      {"message II", [&] { o.FlatBttnText[2].click(); }, "101011"},
      {"options of slot I", [&] { main().FlatBttnOptions[1].click(); }, "101011"},
      {"close editor on II", [&] { editor().FlatBttnClose[2].click(); }, "111011"},
      {"message IV again, close on IV",
       [&] {
         o.FlatBttnText[4].click();
         editor().FlatBttnClose[4].click();
       },
       "111111"},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(enabled(), step.previews) << step.step;
  }
  // A disabled preview shows nothing.
  o.FlatBttnText[6].click();
  o.FlatBttnPreview[6].click();
  EXPECT_FALSE(main().picMessage[6].visible());
  // The editor's unload enables all six.
  o.FlatBttnText[5].click();
  // Previews V and VI are both off at this point, because the editor went from VI to V without a
  // close. The unload has to enable them together, not just the one for the message on show.
  editor().unload();
  EXPECT_EQ(enabled(), "111111");
}

TEST_F(Options, PreviewShowsTheSlotsNoticeInPlaceOfTheProgramList) {
  offerSlot(1, "1", "0", "0");
  start();
  main().setMode(Mode::Admin);
  // The notice of another slot is already up. The preview of slot II must put it away, since only
  // one message panel may show at a time.
  main().picMessage[3].setVisible(true);
  editor().txtMessage[2].setText("Please save your work.\r\n");
  // The text is never handed over by closing the editor here, so the preview itself must fetch it
  // from the editor's box. It then shows the custom text and leaves the remaining time hidden.
  options().FlatBttnPreview[2].click();
  EXPECT_FALSE(main().picPrograms.visible());
  EXPECT_FALSE(main().picPrograms2.visible());
  for (int slot : kSlots) EXPECT_EQ(main().picMessage[slot].visible(), slot == 2) << slot;
  EXPECT_EQ(main().txtCustomMessage[2].text(), "Please save your work.\r\n");
  EXPECT_TRUE(main().txtCustomMessage[2].visible());
  EXPECT_FALSE(main().txtTimeRemaining[2].visible());
  // Its "ok" puts it away again and brings the list back.
  main().FlatBttnOk[2].click();
  EXPECT_FALSE(main().picMessage[2].visible());
  EXPECT_TRUE(main().picPrograms.visible());
}

TEST_F(Options, TheEditorShowsOneSlotsTextAndHandsItToTheMessagePanel) {
  start();
  FrmMessage& e = editor();
  options().FlatBttnText[2].click();
  e.txtMessage[2].setText("Slot two's text");
  // Goes from slot II to slot IV without closing the editor. The text typed for II must still be
  // in its box afterwards, although its panel is hidden.
  options().FlatBttnText[4].click();
  EXPECT_TRUE(e.visible());
  EXPECT_EQ(e.caption(), "Custom Message IV");
  for (int slot : kSlots) EXPECT_EQ(e.picCustomMessage[slot].visible(), slot == 4) << slot;
  EXPECT_EQ(e.picCustomMessage[4].geometry().left, 180);
  EXPECT_EQ(e.picCustomMessage[4].geometry().top, 150);
  EXPECT_EQ(e.focus(), &e.txtMessage[4]);
  EXPECT_EQ(e.txtMessage[2].text(), "Slot two's text");

  e.txtMessage[4].setText("Two lines\r\nof text");
  e.FlatBttnClose[4].click();
  EXPECT_FALSE(e.visible());
  EXPECT_EQ(main().txtCustomMessage[4].text(), "Two lines\r\nof text");

  options().FlatBttnText[2].click();
  // Clearing empties only the editor's box for certain; the check comes after the close, which is
  // the step that hands the text, here an empty one, to the message panel.
  e.FlatBttnClear[2].click();
  e.FlatBttnClose[2].click();
  EXPECT_EQ(main().txtCustomMessage[2].text(), "");
  // Texts are kept by the editor's unload at the end of the program.
  ExitTimer(*app);
  app.reset();
  start();
  EXPECT_EQ(editor().txtMessage[4].text(), "Two lines\r\nof text");
  EXPECT_EQ(editor().txtMessage[2].text(), "");
}

// A mended fault: the texts were kept only by the editor's unload, so any
// end but "exit timer" (a logout, a shutdown) lost them.
TEST_F(Options, AMessageIsKeptByTheEditorsCloseAndByTheOptionsWindowsClose) {
  const struct {
    const char* name;
    bool editorClose;
    bool optionsClose;
    bool kept;
  } cases[] = {
      {"the editor's close", true, false, true},
      {"the options window's close, the editor still open", false, true, true},
      {"neither", false, false, false},
  };
  for (const auto& c : cases) {
    // The settings outlive each app, so the text kept by one case would be found by the next.
    // Without this the "neither" case would read the text stored by the case before it and fail.
    fake.settings.values.clear();
    start();
    options().show();
    options().FlatBttnText[3].click();
    editor().txtMessage[3].setText("Time is nearly up.\r\n");
    if (c.editorClose) editor().FlatBttnClose[3].click();
    if (c.optionsClose) options().FlatBttnClose.click();
    app.reset();  // ended without the windows' unload
    start();
    EXPECT_EQ(editor().txtMessage[3].text(), c.kept ? "Time is nearly up.\r\n" : "") << c.name;
  }
}

// One press of a browse button: what the boxes hold before, what the dialog answers and what the
// boxes hold after. An empty optional as the answer means that the dialog was cancelled, which
// differs from an answer with empty text. The field answerTitle counts only for programs, as the
// sound dialog returns a path alone.
struct BrowseCase {
  const char* name;
  bool program;
  const char* before;       // the box's text before "browse"
  const char* titleBefore;  // the program title before
  std::optional<std::string> answer;
  const char* answerTitle;  // the desktop's name of a chosen application
  bool answerIsAFile;       // a file chosen by browsing
  const char* after;        // the box's text after
  const char* titleAfter;
};

class Browse : public Options, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(Browse, FillsTheBoxOrKeepsItWhenCancelled) {
  const BrowseCase& c = GetParam();
  start();
  const int slot = 3;
  TextBox& box = c.program ? options().txtProgram[slot] : options().txtWav[slot];
  box.setText(c.before);
  options().txtTitle[slot].setText(c.titleBefore);
  // Makes a browsed file exist on the fake disk. In the cases below such a path is quoted when it
  // has blanks, whereas "firefox --private-window", which is no file there, keeps its blank
  // unquoted as the break between command and argument.
  if (c.answer && c.answerIsAFile) fake.files.files[*c.answer] = "";
  if (c.program) {
    if (c.answer)
      fake.desktop.nextProgramAnswer = platform::ProgramChoice{*c.answer, c.answerTitle};
    options().FlatBttnPBrowse[slot].click();
  } else {
    fake.desktop.nextSoundAnswer = c.answer;
    options().FlatBttnSBrowse[slot].click();
  }
  EXPECT_TRUE(sawEvent(c.program ? "program dialog Select Program" : "sound dialog Select Sound"));
  EXPECT_EQ(box.text(), c.after);
  EXPECT_EQ(options().txtTitle[slot].text(), c.titleAfter);
  // The list entry must show the same title as the options box, whether the title was typed before
  // or filled in by the dialog.
  EXPECT_EQ(main().lblTitle[slot].caption(), c.titleAfter);
  EXPECT_TRUE(fake.desktop.messages.empty());
}

// A cancel keeps both boxes. A chosen sound loses the blanks around it but is not quoted, even
// with a blank inside. An application's name goes into the title only if the title was empty: ""
// becomes "Firefox", while "Web" stays. The lambda at the end turns each case's name into the
// test's name, so the names may hold only letters and digits and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Cases, Browse,
    ::testing::Values(BrowseCase{"ProgramCancelled", true, "/usr/bin/old", "Old", std::nullopt, "",
                                 false, "/usr/bin/old", "Old"},
                      BrowseCase{"SoundCancelled", false, "/sounds/bell.wav", "", std::nullopt, "",
                                 false, "/sounds/bell.wav", ""},
                      BrowseCase{"SoundChosen", false, "", "", " /sounds/My Bell.ogg ", "", false,
                                 "/sounds/My Bell.ogg", ""},
                      BrowseCase{"FileWithoutBlanks", true, "", "", "/usr/bin/game", "", true,
                                 "/usr/bin/game", ""},
                      BrowseCase{"FileWithBlanksIsQuoted", true, "x", "Games",
                                 "/opt/My Games/run game", "", true, "\"/opt/My Games/run game\"",
                                 "Games"},
                      BrowseCase{"ApplicationFillsAnEmptyTitle", true, "", "",
                                 "firefox --private-window", "Firefox", false,
                                 "firefox --private-window", "Firefox"},
                      BrowseCase{"ApplicationKeepsAGivenTitle", true, "", "Web", "firefox",
                                 "Firefox", false, "firefox", "Web"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks and tabs both call for quotes around the word. A quote inside the word is written as
// three: /opt/say "hi" gets one quote in front, three before hi, three after it and one more to
// close, hence the four at the end.
TEST(CommandWords, AreQuotedOnlyWhenTheyWouldSplit) {
  const struct {
    const char* word;
    const char* quoted;
  } cases[] = {
      {"/usr/bin/game", "/usr/bin/game"},
      {"/opt/My Games/run", "\"/opt/My Games/run\""},
      {"/opt/tab\there", "\"/opt/tab\there\""},
      {"/opt/say \"hi\"", "\"/opt/say \"\"\"hi\"\"\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(quotedCommandWord(c.word), c.quoted) << c.word;
}

TEST_F(Options, PlayReportsASoundThatCannotBePlayed) {
  start();
  // The reasons are chosen from the path, the file and the number of outputs. With no path and no
  // output both reasons are given, while a file that exists on a machine without an output gets
  // only the second. The last case uses bell2.wav because the playable sounds pile up over the
  // loop, and bell.wav would play by then.
  const struct {
    const char* path;
    bool playable;
    bool exists;
    const char* message;  // nothing when it plays
    int devices = 1;      // sound outputs
  } cases[] = {
      {"/sounds/bell.wav", true, true, nullptr},
      {"/sounds/missing.wav", false, false, "Unable to play the sound! File not found!"},
      {"/sounds/broken.wav", false, true, "Unable to play the sound!"},
      {"", false, false, "Unable to play the sound! No sound file is chosen."},
      {"", false, false,
       "Unable to play the sound! No sound file is chosen. There is no sound output (no sound "
       "server is running).",
       0},
      {"/sounds/bell2.wav", false, true,
       "Unable to play the sound! There is no sound output (no sound server is running).", 0},
  };
  for (const auto& c : cases) {
    fake.sound.devices = c.devices;
    fake.desktop.messages.clear();
    fake.sound.played.clear();
    if (c.playable) fake.sound.playable.insert(c.path);
    if (c.exists) fake.files.files[c.path] = "RIFF";
    options().txtWav[2].setText(c.path);
    options().FlatBttnPlay[2].click();
    // The player is asked once in every case, even for an empty path, so the message follows from
    // a failed attempt and not from a check made beforehand. The noDefault flag must be set with
    // it.
    ASSERT_EQ(fake.sound.played.size(), 1u) << c.path;
    EXPECT_EQ(fake.sound.played[0].path, c.path);
    EXPECT_TRUE(fake.sound.played[0].noDefault);
    if (c.message == nullptr) {
      EXPECT_TRUE(fake.desktop.messages.empty()) << c.path;
    } else {
      ASSERT_EQ(fake.desktop.messages.size(), 1u) << c.path;
      EXPECT_EQ(fake.desktop.messages[0].text, c.message);
      EXPECT_EQ(fake.desktop.messages[0].title, "Kestrix");
      EXPECT_EQ(fake.desktop.messages[0].icon, platform::MessageIcon::None);
      EXPECT_EQ(options().txtWav[2].text(), c.path);
    }
  }
}

TEST_F(Options, CustomNoticeNeedsACustomTimeAndTitlesReachTheList) {
  start();
  FrmOptions& o = options();
  o.txtMinute[2].setText("1");
  o.txtHour[2].setText("0");
  o.txtSecond[2].setText("0");
  EXPECT_EQ(o.lblCounter[2].caption(), "00:01:00");
  o.chkActivate[2].setValue(1);
  EXPECT_TRUE(o.chkActivate[2].checked());
  // With no time other than 0 the tick is taken back, in contrast to slot II, whose single minute
  // is enough to keep it.
  o.txtMinute[3].setText("0");
  o.chkActivate[3].setValue(1);
  EXPECT_FALSE(o.chkActivate[3].checked());

  // A title follows every keystroke, also for an entry that is not offered.
  EXPECT_FALSE(main().lblTitle[5].visible());
  for (const char* typed : {"E", "En", "Enc"}) {
    o.txtTitle[5].setText(typed);
    EXPECT_EQ(main().lblTitle[5].caption(), typed);
  }

  // A restart box rebuilds the counter from the main window's boxes.
  main().txtHours[4].setText("2");
  // Disabled by hand so that the check after the tick shows the restart box enabling it again.
  main().FlatBttnStart.setEnabled(false);
  o.chkRestart[4].setValue(1);
  EXPECT_TRUE(main().FlatBttnStart.enabled());
  EXPECT_EQ(main().lblCounter[4].caption(), "02:00:00");
  EXPECT_EQ(app->frmClock.lblClock.caption(), "02:00:00");
}

}  // namespace
}  // namespace kestrix::test
