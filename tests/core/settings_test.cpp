/*
 * Checks how settings are named, decoded, applied at start, saved at exit and reported when
 * damaged or not writable. The first two tests call the key table and the decoders directly; the
 * others run the program on the fixture's fake store, session and desktop. They put values in the
 * store before start(), because the windows take their values while starting, and then look at the
 * controls or at what the fake recorded. The fake outlives app, so app.reset() followed by start()
 * plays another run on the same store.
 */
#include "model/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"

namespace kestrix::test {
namespace {

// Every stored key by name, section by section.
const char* kTextKeys =
    "txtHoursText txtMinutesText txtSecondsText txtHours2Text txtMinutes2Text txtSeconds2Text "
    "txtHours3Text txtMinutes3Text txtSeconds3Text txtHours4Text txtMinutes4Text txtSeconds4Text "
    "txtHours5Text txtMinutes5Text txtSeconds5Text txtHours6Text txtMinutes6Text txtSeconds6Text "
    "txtSiteLanguageText txtTitleText txtTitle2Text txtTitle3Text txtTitle4Text txtTitle5Text "
    "txtTitle6Text "
    "txtWavText txtWav2Text txtWav3Text txtWav4Text txtWav5Text txtWav6Text txtProgramText "
    "txtProgram2Text txtProgram3Text txtProgram4Text txtProgram5Text txtProgram6Text "
    "txtHourText txtMinuteText txtSecondText txtHour2Text txtMinute2Text txtSecond2Text "
    "txtHour3Text txtMinute3Text txtSecond3Text txtHour4Text txtMinute4Text txtSecond4Text "
    "txtHour5Text txtMinute5Text txtSecond5Text txtHour6Text txtMinute6Text txtSecond6Text "
    "txtExtendMinutesText txtExtendTimesText txtExtendMinutes2Text txtExtendTimes2Text "
    "txtExtendMinutes3Text txtExtendTimes3Text txtExtendMinutes4Text txtExtendTimes4Text "
    "txtExtendMinutes5Text txtExtendTimes5Text txtExtendMinutes6Text txtExtendTimes6Text "
    "txtClockSizeText "
    "txtLogsText txtLogs2Text txtLogs3Text txtLogs4Text txtLogs5Text txtLogs6Text "
    "txtMessageText txtMessage2Text txtMessage3Text txtMessage4Text txtMessage5Text "
    "txtMessage6Text txtPolicyText txtPolicy2Text txtPolicyTitleText txtVolumeText";
// A box's number and its slot are simply put side by side: Check152Value is the 15 box of slot 2,
// and Check15Value that of slot 1, which has no suffix. The list is compared as a sequence, so
// sorting it would fail the test.
const char* kControlKeys =
    "chkAutoValue chkLockoutValue chkSecurityValue chkDisableKeysValue chkNTValue "
    "picProgramsVisible picPrograms2Visible chkProgramValue chkProgram2Value chkProgram3Value "
    "chkProgram4Value chkProgram5Value chkProgram6Value chkProgramVisible chkProgram2Visible "
    "chkProgram3Visible chkProgram4Visible chkProgram5Visible chkProgram6Visible "
    "lblTitleVisible lblTitle2Visible lblTitle3Visible lblTitle4Visible lblTitle5Visible "
    "lblTitle6Visible FlatBttnDownEnabled FlatBttnUpEnabled picDownArrowVisible "
    "picDownArrow2Visible picUpArrowVisible picUpArrow2Visible optTimerIValue optTimerIIValue "
    "optTimerIIIValue optTimerIVValue optTimerVValue optTimerVIValue chkActivateValue "
    "chkActivate2Value chkActivate3Value chkActivate4Value chkActivate5Value chkActivate6Value "
    "chkDeactivateValue chkDeactivate2Value chkDeactivate3Value chkDeactivate4Value "
    "chkDeactivate5Value chkDeactivate6Value Check15Value Check30Value Check45Value "
    "Check60Value Check152Value Check302Value Check452Value Check602Value Check153Value "
    "Check303Value Check453Value Check603Value Check154Value Check304Value Check454Value "
    "Check604Value Check155Value Check305Value Check455Value Check605Value Check156Value "
    "Check306Value Check456Value Check606Value chkRestartValue chkRestart2Value "
    "chkRestart3Value chkRestart4Value chkRestart5Value chkRestart6Value chkRemainOpenValue "
    "chkRemainOpen2Value chkRemainOpen3Value chkRemainOpen4Value chkRemainOpen5Value "
    "chkRemainOpen6Value chkStartProgramValue chkStartProgram2Value chkStartProgram3Value "
    "chkStartProgram4Value "
    "chkStartProgram5Value chkStartProgram6Value chkExtendValue chkExtend2Value "
    "chkExtend3Value chkExtend4Value chkExtend5Value chkExtend6Value chkPolicyValue chkMuteValue "
    "chkMuteClearValue chkMuteMessageValue chkSoundValue chkDisBootKeysValue "
    "chkDisDocumentsValue chkDisFavoritesValue chkDisFindValue chkDisMSDOSModeValue "
    "chkDisMSDOSPromptValue chkDisProgramsValue chkDisRegistryToolsValue chkDisRunValue "
    "chkDisSetTaskbarValue chkDisSettingsValue chkHideDesktopValue chkHideTaskbarValue "
    "chkRightClickExploreValue chkRightClickFindValue chkRightClickOpenValue "
    "chkClearOnExitValue";

// Splits at whitespace, so the space that ends a line of a key list matters: adjacent string
// literals are joined as they stand, and without it the last name of one line and the first of the
// next would become one word.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Keeps the table's order and any duplicates, so comparing the result with words() checks position
// and repetition as well as membership.
std::vector<std::string> keysIn(std::string_view section) {
  std::vector<std::string> keys;
  for (const SettingKey& key : settingKeys()) {
    if (key.section() == section) keys.push_back(key.key());
  }
  return keys;
}

TEST(SettingsTable, HoldsEveryKeyInItsSectionAndLoadOrder) {
  EXPECT_EQ(settingKeys().size(), 203u);
  EXPECT_EQ(keysIn(kTextSettings), words(kTextKeys));
  EXPECT_EQ(keysIn(kControlSettings), words(kControlKeys));
  // The seven counts add up to 203, the size checked above. They catch a key that sits in the
  // right section and place but is credited to another window, which the two list comparisons
  // can't see.
  const std::map<std::string, std::size_t> perWindow = {
      {"frmKestrix", 56}, {"frmOptions", 109}, {"frmLogs", 6},     {"frmMessage", 6},
      {"frmPolicy", 4},   {"frmMute", 5},      {"frmSecurity", 17}};
  for (const auto& [window, count] : perWindow) {
    EXPECT_EQ(settingKeysOf(window).size(), count) << window;
  }
}

TEST(SettingsEncoding, ConvertsOrFallsBackToTheDefault) {
  // A check value is 1 for text that reads as the number 1 and 0 for the rest, so "2", "-1" and
  // "True" give 0. A boolean takes the words true and false or a number, where anything but zero
  // is true: "2" and "-1" are true, and so is 99999999999, although it does not fit in 32 bits.
  // Blanks around the text are ignored, while "1x" is no number and gives the default in both.
  const struct {
    const char* text;
    int checkValue;
    bool boolean;
  } cases[] = {
      {"0", 0, false},   {"1", 1, true},   {"True", 0, true}, {"False", 0, false},
      {"true", 0, true}, {" 1 ", 1, true}, {"", 0, false},    {"abc", 0, false},
      {"2", 0, true},    {"-1", 0, true},  {"1x", 0, false},  {"99999999999", 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeCheckValue(c.text), c.checkValue) << '"' << c.text << '"';
    EXPECT_EQ(decodeBoolean(c.text), c.boolean) << '"' << c.text << '"';
  }
  EXPECT_EQ(encodeCheckValue(1), "1");
  EXPECT_EQ(encodeBoolean(true), "True");
  EXPECT_EQ(encodeBoolean(false), "False");
}

TEST_F(KestrixTest, FirstStartOnAnEmptyStoreOffersNothing) {
  start();
  FrmKestrix& m = main();
  for (int slot : kSlots) {
    EXPECT_EQ(m.txtHours[slot].text(), "") << slot;
    EXPECT_EQ(m.txtSeconds[slot].text(), "") << slot;
    EXPECT_EQ(options().txtProgram[slot].text(), "");
    EXPECT_EQ(options().txtWav[slot].text(), "");
    EXPECT_EQ(app->frmMessage.txtMessage[slot].text(), "");
    EXPECT_FALSE(m.chkProgram[slot].visible());
    EXPECT_FALSE(m.chkProgram[slot].checked());
    // Timer I is chosen, as its time panel (headed "timer I") stands in place.
    EXPECT_EQ(m.optTimer[slot].value(), slot == 1) << slot;
    EXPECT_EQ(m.lblCounter[slot].caption(), "00:00:00");
  }
  EXPECT_FALSE(m.picPrograms.visible());
  EXPECT_FALSE(m.picPrograms2.visible());
  for (Control* arrow : {&m.picDownArrow, &m.picDownArrow2, &m.picUpArrow, &m.picUpArrow2}) {
    EXPECT_FALSE(arrow->visible()) << arrow->name();
  }
  EXPECT_FALSE(m.FlatBttnDown.enabled());
  EXPECT_FALSE(m.FlatBttnUp.enabled());
  EXPECT_EQ(app->frmPolicy.txtPolicyTitle.text(), "");
  EXPECT_FALSE(app->frmPolicy.visible());
  EXPECT_FALSE(app->frmLockout.visible());
  // The main window still opens, in user mode and without the lockout screen: an empty store
  // counts as a first start, not as lost settings.
  EXPECT_TRUE(m.visible());
  EXPECT_TRUE(m.isUserMode());
}

TEST_F(KestrixTest, WindowsReadTheirKeysInLoadOrder) {
  start();
  // Policy first, then whether NT security is stored on (the lock comes
  // before any other window applies its keys), then the loader's windows,
  // then the main window itself.
  std::vector<std::string>& reads = fake.settings.reads;
  // find() stops at the first chkNTValue, which is the early look at that one key; the main window
  // reads it again with the rest of its keys. The read right after the early one must be the first
  // key of frmLogs.
  const auto peek = std::find(reads.begin(), reads.end(), "chkNTValue");
  ASSERT_NE(peek, reads.end());
  ASSERT_NE(peek + 1, reads.end());
  EXPECT_EQ(*(peek + 1), "txtLogsText");
  // reads refers to the fake's own log, so the loop and the count below no longer see the early
  // look. Left in, it would put frmKestrix between frmPolicy and frmLogs and make 204 reads.
  reads.erase(peek);
  std::vector<std::string> windowsInReadOrder;
  for (const std::string& key : fake.settings.reads) {
    for (const SettingKey& entry : settingKeys()) {
      if (entry.key() != key) continue;
      if (windowsInReadOrder.empty() || windowsInReadOrder.back() != entry.window) {
        windowsInReadOrder.push_back(entry.window);
      }
    }
  }
  EXPECT_EQ(windowsInReadOrder,
            (std::vector<std::string>{"frmPolicy", "frmLogs", "frmMessage", "frmMute", "frmOptions",
                                      "frmSecurity", "frmKestrix"}));
  EXPECT_EQ(fake.settings.reads.size(), 203u);
}

TEST_F(KestrixTest, StoredValuesFireTheReactionsAPersonsChangeWould) {
  storeControl("optTimerIIValue", "True");
  storeControl("optTimerIVValue", "False");
  storeText("txtMinutes3Text", "7");
  // "1a" reads as 1, so with the 7 minutes slot 3 gets 3600 + 420 = 4020 seconds, shown as
  // 01:07:00.
  storeText("txtHours3Text", "1a");
  storeText("txtTitle5Text", "Encyclopaedia");
  // txtMinute2Text is not txtMinutes2Text: the singular name feeds the counter in the options
  // window, the plural one the counter in the main window. This 1 shows as 00:01:00 in
  // options().lblCounter[2] and lets chkActivate[2] stay on.
  storeText("txtMinute2Text", "1");
  storeControl("chkActivate2Value", "1");
  storeControl("chkActivate3Value", "1");  // no custom time: switched off again
  start();
  EXPECT_TRUE(main().optTimer[2].value());
  EXPECT_EQ(options().caption(), "Options II");
  EXPECT_TRUE(main().picTimer[2].visible());
  EXPECT_FALSE(main().picTimer[1].visible());
  EXPECT_EQ(main().lblCounter[3].caption(), "01:07:00");
  EXPECT_EQ(main().RemainingTime(3), 3600 + 7 * 60);
  EXPECT_EQ(main().lblTitle[5].caption(), "Encyclopaedia");
  EXPECT_EQ(options().lblCounter[2].caption(), "00:01:00");
  EXPECT_TRUE(options().chkActivate[2].checked());
  EXPECT_FALSE(options().chkActivate[3].checked());
}

// Keys the system sets for every user: the boxes show the system's value,
// are disabled with a tip saying why, and keep the value whatever a person
// or a reaction sets; the program's own state keys just take their value.
TEST_F(KestrixTest, KeysTheSystemSetsHoldAndTheirBoxesAreDisabled) {
  // The locks are set before start(), each as section/key. Three of the four keys also get a
  // value; chkNTValue gets none, to cover a key that is locked but has no value.
  for (const char* key : {"ControlSettings/chkLockoutValue", "ControlSettings/chkNTValue",
                          "TextSettings/txtTitle2Text", "ControlSettings/optTimerIIValue"}) {
    fake.settings.lockedKeys.insert(key);
  }
  storeControl("chkLockoutValue", "1");
  storeText("txtTitle2Text", "Catalogue");
  storeControl("optTimerIIValue", "True");
  start();

  for (const Control* box : std::initializer_list<const Control*>{&main().chkLockout, &main().chkNT,
                                                                  &options().txtTitle[2]}) {
    SCOPED_TRACE(box->name());
    EXPECT_TRUE(box->setBySystem());
    EXPECT_FALSE(box->enabled());
    EXPECT_NE(box->toolTip().find("system administrator"), std::string::npos);
  }
  EXPECT_TRUE(main().chkLockout.checked());
  EXPECT_FALSE(main().chkNT.checked()) << "no value from the system reads as unticked";
  EXPECT_EQ(options().txtTitle[2].text(), "Catalogue");
  EXPECT_TRUE(main().optTimer[2].value());
  EXPECT_FALSE(main().optTimer[2].setBySystem());

  // Neither a change from code nor enabling the box may get past the lock, and type() answers
  // false when it refuses a person's input. Title 3 is not locked and takes its text, so the
  // refusal belongs to the key, not to the window.
  main().chkLockout.setValue(0);
  main().chkLockout.setEnabled(true);
  EXPECT_FALSE(options().txtTitle[2].type("Other"));
  EXPECT_TRUE(main().chkLockout.checked());
  EXPECT_FALSE(main().chkLockout.enabled());
  EXPECT_EQ(options().txtTitle[2].text(), "Catalogue");
  EXPECT_TRUE(options().txtTitle[3].type("Encyclopaedia"));

  ExitTimer(*app);
  EXPECT_EQ(fake.settings.get("TextSettings", "txtTitle3Text"), "Encyclopaedia");
  EXPECT_FALSE(fake.settings.get("ControlSettings", "chkNTValue")) << "never written";
  // A locked key the system gives no value is not a loss of the user's file.
  EXPECT_TRUE(lostSettingKeys(fake.settings).lost.empty());
}

TEST_F(KestrixTest, GarbageValuesReadAsTheirDefaults) {
  storeControl("chkLockoutValue", "maybe");
  storeControl("picProgramsVisible", "sometimes");
  storeControl("optTimerIIIValue", "##");
  // 7 is a number but not 1, so it leaves the box unticked, just as the word "maybe" does.
  storeControl("chkPolicyValue", "7");
  start();
  EXPECT_FALSE(main().chkLockout.checked());
  EXPECT_FALSE(main().picPrograms.visible());
  EXPECT_FALSE(main().optTimer[3].value());
  EXPECT_FALSE(app->frmPolicy.chkPolicy.checked());
}

TEST_F(KestrixTest, EveryKeySurvivesASaveAndTheNextStart) {
  offerSlot(2, "0", "30", "0");
  // The text holds line breaks, an equals sign, a semicolon, brackets and quotes, which can have a
  // meaning in an ini file, and it ends in a line break that trimming would remove.
  storeText("txtMessage4Text", "Line one\r\nLine two = ; [x] \"q\"\r\n");
  storeControl("Check454Value", "1");
  storeControl("chkRemainOpenValue", "1");
  start();
  // Slot 1 is ticked from the store, slots 3 and 4 in the running program, so after the next start
  // 1, 3 and 4 must be on and the other slots off.
  options().chkRemainOpen[3].setValue(1);
  options().chkRemainOpen[4].setValue(1);
  const auto before = fake.settings.values;
  ExitTimer(*app);
  EXPECT_EQ(fake.session.quits, 1);
  // Every save ends with a flush: nothing written waits in a buffer.
  EXPECT_GT(fake.settings.flushes, 0);
  EXPECT_EQ(fake.settings.writesSinceFlush, 0);
  for (const SettingKey& key : settingKeys()) {
    EXPECT_TRUE(fake.settings.get(std::string(key.section()), key.key())) << key.key();
  }
  EXPECT_EQ(*fake.settings.get("TextSettings", "txtMessage4Text"),
            "Line one\r\nLine two = ; [x] \"q\"\r\n");

  app.reset();
  start();
  EXPECT_EQ(app->frmMessage.txtMessage[4].text(), "Line one\r\nLine two = ; [x] \"q\"\r\n");
  EXPECT_TRUE(options().Check45[4].checked());
  // Remain open is kept for every slot.
  for (int slot : kSlots) {
    EXPECT_EQ(options().chkRemainOpen[slot].checked(), slot == 1 || slot == 3 || slot == 4) << slot;
  }
  EXPECT_TRUE(main().chkProgram[2].visible());
  EXPECT_EQ(main().lblCounter[2].caption(), "00:30:00");
}

// A save that cannot be written is told where a person sees it: in a box
// for an administrator's "close", on standard error at the end.
TEST_F(KestrixTest, AFailedSaveIsToldAndKeepsTheOldSettings) {
  offerSlot(1, "0", "30", "0");
  start();
  // This flush has to work, so it comes before failFlushes is set: the copy of durable taken here
  // is what the state after the failed saves is compared with.
  fake.settings.flush();
  const auto saved = fake.settings.durable;
  fake.settings.failFlushes = true;
  app->frmKestrix.setMode(Mode::Admin);
  // 45 differs from the 30 minutes stored at first, so a save that got through despite the failure
  // would show up as a difference in durable.
  main().txtMinutes[1].setText("45");

  const struct {
    const char* window;
    std::function<void()> save;
  } closes[] = {
      {"frmKestrix", [&] { CloseAdmin(*app); }},
      {"frmOptions", [&] { app->frmOptions.close(); }},
      {"frmPolicy", [&] { app->frmPolicy.FlatBttnClose.click(); }},
      {"frmMute", [&] { app->frmMute.FlatBttnClose.click(); }},
      {"frmSecurity", [&] { app->frmSecurity.FlatBttnClose.click(); }},
  };
  for (const auto& close : closes) {
    SCOPED_TRACE(close.window);
    fake.desktop.messages.clear();
    close.save();
    ASSERT_EQ(fake.desktop.messages.size(), 1u);
    EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
    EXPECT_NE(fake.desktop.messages[0].text.find("could not be saved"), std::string::npos);
    EXPECT_NE(fake.desktop.messages[0].text.find("the disk is full"), std::string::npos);
  }
  EXPECT_EQ(fake.settings.durable, saved);

  // At the exit the same failure must go to standard error and raise no box, and the program must
  // still quit. The capture begins before ExitTimer(), as text written earlier would be missed.
  fake.desktop.messages.clear();
  ::testing::internal::CaptureStderr();
  ExitTimer(*app);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fake.desktop.messages.empty());
  EXPECT_NE(errors.find("the settings of frmKestrix were not saved. the disk is full"),
            std::string::npos)
      << errors;
  EXPECT_EQ(fake.session.quits, 1);
  EXPECT_EQ(fake.settings.durable, saved);
}

// What the store found damaged or lost is told once, at the start, counted
// right; where the security settings are not known the workstation starts on
// the lockout screen, and the notice stands above it.
TEST_F(KestrixTest, DamagedIncompleteOrUnreadableSettingsAreToldOnceAtTheStart) {
  const auto damaged = [](int lines) {
    return platform::SettingsDamage{.copyPath = "/config/Kestrix.ini.damaged-2",
                                    .damagedLines = lines,
                                    .unreadable = {},
                                    .filePath = "/config/Kestrix.ini"};
  };
  // A row says what the store looks like and what a person is told. The parts in told are searched
  // for one by one, and {saved} stands for the number of keys at the save, which the loop works
  // out.
  const struct Case {
    const char* name;
    std::optional<platform::SettingsDamage> damage;
    // When false, the main window's keys are removed before the save's mark is set, so they count
    // as never saved and not as lost: without other damage such a store gives no notice.
    bool mainWindowSaved;
    std::vector<std::string> cutKeys;  // ControlSettings keys lost after the save
    std::vector<std::string> told;     // what the notice says; none: no notice
    // The lockout follows from not knowing the security settings, not from damage as such: a lost
    // picProgramsVisible gives a notice and no lock, a lost chkNTValue gives both.
    bool lockout;
    // How the file came to lack `cutKeys`: lost after the program saved it,
    // never in it because the fleet held them locked at the save (and has
    // lifted the lock since), or written by hand (no save's mark).
    enum { LostAfterSave, LockedAtSave, ByHand } how = LostAfterSave;
  } cases[] = {
      {"one damaged line that held no key",
       damaged(1),
       true,
       {},
       {"The settings file was damaged. 1 line of it could not be read. No saved setting was "
        "lost",
        "\"/config/Kestrix.ini.damaged-2\""},
       false},
      {"one damaged line that held a key",
       damaged(1),
       true,
       {"picProgramsVisible"},
       {"1 line of it could not be read. 1 of the {saved} settings saved in it is lost"},
       false},
      {"cut at a line end, NT security lost",
       std::nullopt,
       true,
       {"chkNTValue", "optTimerVIValue", "optTimerVValue"},
       {"The settings file is incomplete. 3 of the {saved} settings saved in it are lost",
        "starts on the lockout screen"},
       true},
      {"damaged, nothing of the main window read",
       damaged(4),
       false,
       {},
       {"4 lines of it could not be read", "starts on the lockout screen"},
       true},
      {"unreadable",
       platform::SettingsDamage{.copyPath = {},
                                .damagedLines = 0,
                                .unreadable = "it is a pipe, not a file",
                                .filePath = "/config/Kestrix.ini"},
       false,
       {},
       {"\"/config/Kestrix.ini\" could not be read: it is a pipe, not a file", "is not overwritten",
        "starts on the lockout screen"},
       true},
      {"whole, a window never saved", std::nullopt, false, {}, {}, false},
      {"written by hand: slot I's program and time, nothing about security",
       std::nullopt,
       true,
       {"chkNTValue", "chkLockoutValue", "chkAutoValue", "optTimerIValue"},
       {},
       false,
       Case::ByHand},
      {"NT security locked by the fleet at the save, the lock lifted since",
       std::nullopt,
       true,
       {"chkNTValue", "chkLockoutValue"},
       {},
       false,
       Case::LockedAtSave},
      {"damaged, written by hand: the lines are told, no count of a save",
       damaged(2),
       true,
       {},
       {"2 lines of it could not be read.\r\nThe damaged file is kept as"},
       false,
       Case::ByHand},
      {"damaged, written by hand, NT security not in it: the damaged line may have held it",
       damaged(1),
       true,
       {"chkNTValue"},
       {"1 line of it could not be read.", "starts on the lockout screen"},
       true,
       Case::ByHand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.reset();
    fake.settings.values.clear();
    fake.desktop.messages.clear();
    fake.session.guards.clear();
    fake.settings.damageFound = c.damage;
    offerSlot(1, "0", "30", "0");
    // The 30 minutes from offerSlot() are among the keys erased here, so the counter expected
    // further down is 00:00:00 for these rows.
    if (!c.mainWindowSaved) {
      for (const SettingKey& key : settingKeysOf("frmKestrix")) {
        fake.settings.values.erase(std::string(key.section()) + "/" + key.key());
      }
    }
    completeStoredWindows();
    // Takes effect at one of two moments. Cut before the mark, the keys are not in the saved count
    // and nothing seems lost; cut after it, the store holds fewer keys than the mark says. With
    // three keys cut from N saved, N - 3 remain and the notice says 3 of N are lost.
    const auto cut = [&] {
      for (const std::string& key : c.cutKeys) fake.settings.values.erase("ControlSettings/" + key);
    };
    if (c.how == Case::LockedAtSave) cut();
    fake.settings.savedMark.reset();
    // The mark is the number of keys at the save, and a file written by hand has none. savedKeys
    // is also taken before the second cut, since the notice counts out of what was saved, not out
    // of what is left.
    if (c.how != Case::ByHand) fake.settings.savedMark = int(fake.settings.values.size());
    const std::string savedKeys = std::to_string(fake.settings.values.size());
    cut();
    completeSavedWindows = false;
    bool lockedWhenTold = false;
    // Looks at the lockout screen at the moment the message is raised, since a check after start()
    // could not tell which came first. The lambda refers to a variable of this pass of the loop,
    // so it is taken out again right after the start.
    fake.desktop.onMessage = [&](const auto&) { lockedWhenTold = app->frmLockout.visible(); };
    start();
    fake.desktop.onMessage = nullptr;
    EXPECT_EQ(app->frmLockout.visible(), c.lockout);
    if (c.told.empty()) {
      EXPECT_TRUE(fake.desktop.messages.empty());
      continue;
    }
    ASSERT_EQ(fake.desktop.messages.size(), 1u);
    EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
    // part is a copy, because the placeholder is replaced in it and the table is const; 7 is the
    // length of {saved}.
    for (std::string part : c.told) {
      if (const auto at = part.find("{saved}"); at != std::string::npos) {
        part.replace(at, 7, savedKeys);
      }
      EXPECT_NE(fake.desktop.messages[0].text.find(part), std::string::npos)
          << fake.desktop.messages[0].text;
    }
    EXPECT_EQ(lockedWhenTold, c.lockout);
    if (c.lockout) {
      EXPECT_EQ(fake.session.guards, std::vector<bool>{true});
    }
    // The keys that were read still apply.
    EXPECT_EQ(main().lblCounter[1].caption(), c.mainWindowSaved ? "00:30:00" : "00:00:00");
    CloseAdmin(*app);
    EXPECT_EQ(fake.desktop.messages.size(), 1u);
  }
}

// The mute level is written alone, at once, when muting begins, and files
// saved before it was kept lack it: neither is damage.
TEST_F(KestrixTest, TheMuteLevelKeptAloneIsNeitherASaveNorALoss) {
  for (const bool alone : {true, false}) {
    SCOPED_TRACE(alone ? "only the level kept" : "a file from before the level was kept");
    app.reset();
    fake.settings.values.clear();
    fake.desktop.messages.clear();
    offerSlot(1, "0", "30", "0");
    if (alone) {
      fake.settings.values["TextSettings/txtVolumeText"] = "30000 30000";
    } else {
      storeControl("chkMuteValue", "0");
    }
    completeStoredWindows();
    // The level is erased after completeStoredWindows(), so that this call can't leave it in the
    // store. The chkMuteValue stored above makes this a file with mute settings but no level.
    if (!alone) fake.settings.values.erase("TextSettings/txtVolumeText");
    completeSavedWindows = false;
    start();
    EXPECT_TRUE(fake.desktop.messages.empty());
    EXPECT_FALSE(app->frmLockout.visible());
  }
}

// With NT security stored on, the lock and the guard come before the other
// windows apply their keys, so a box any of them raises stands above it.
TEST_F(KestrixTest, AStartWithNTSecurityLocksBeforeAnyWindowAppliesItsKeys) {
  storeControl("chkNTValue", "1");
  storeControl("chkAutoValue", "0");
  storeControl("chkSecurityValue", "1");  // refused without auto start: a notice at the start
  bool lockedWhenTold = false;
  // The notice about the refused security option is the box that shows the order: it is raised
  // during the start, and the lock must already stand at that moment.
  fake.desktop.onMessage = [&](const auto&) { lockedWhenTold = app->frmLockout.visible(); };
  start();
  fake.desktop.onMessage = nullptr;
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_TRUE(lockedWhenTold);
  EXPECT_TRUE(app->frmLockout.visible());
  EXPECT_EQ(fake.session.guards, std::vector<bool>{true});
}

TEST_F(KestrixTest, ExitTimerSavesTheMainWindowsKeysBeforeTheOtherWindowsUnload) {
  // "95/98 security" on, its restrictions set and cleared on exit: the main
  // window's keys are saved first, so the stored "95/98 security" stays on.
  storeControl("chkAutoValue", "1");  // the security options need auto start
  storeControl("chkSecurityValue", "1");
  storeControl("chkDisFindValue", "1");
  storeControl("chkClearOnExitValue", "1");
  start();
  // Has to hold before the exit is worth testing: had the option been refused at the start, the
  // two stored values below would say nothing about the order of saving.
  ASSERT_TRUE(main().chkSecurity.checked());
  ExitTimer(*app);
  // The two values go opposite ways. The main window's key was saved while its box was still on
  // and stays 1; chkDisFindValue is saved after the restrictions were cleared and becomes 0.
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkSecurityValue"), "1");
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkDisFindValue"), "0");
  EXPECT_FALSE(app->frmSecurity.chkDisFind.checked());
}

}  // namespace
}  // namespace kestrix::test
