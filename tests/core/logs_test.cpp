// The log viewer on the fake platform: one slot's log at a time, its entry
// count, "update" and "clear".

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace kestrix::test {
namespace {

// Tests of the log viewer, run from stored view text and log files held in the fakes through to
// the button clicks. Stored text goes in before start(), because the view is restored there; after
// that the file changes underneath and a click must bring view, count and buttons into line with
// it.
class Logs : public KestrixTest {
 protected:
  FrmLogs& logs() { return app->frmLogs; }
  // Asks the running app's window for the path, so it is usable only after start().
  std::string path(int slot) { return logs().logPath(slot); }
};

// Adds no break of its own: the line passed in must end with one, or the whole text counts as a
// single entry.
std::string lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

TEST_F(Logs, UpdateCountsEntriesByLineBreaks) {
  const std::string entry = "15/12/2026          09:30:00\r\n";
  // The view holds the last whole entries that fit in its bound (30 bytes each).
  const int shown = static_cast<int>(FrmLogs::kLogViewBytes) / 30;
  // The large case is 40000 entries of 30 bytes, 1200000 in all. Its view opens with a notice of
  // how many entries were left out, while the count still covers the whole file.
  const struct {
    const char* name;
    std::string file;
    std::string count;
    std::string view;  // empty: the whole file
  } cases[] = {
      {"empty file", "", "0", ""},
      {"one entry", entry, "1", ""},
      {"three entries", lines(3, entry), "3", ""},
      {"a line far wider than the view", std::string(5000, 'x') + "\r\n", "1", ""},
      {"line feeds alone", "a\nb\n", "2", ""},
      {"more than 16 bits hold", lines(40000, entry), "40000",
       "(" + std::to_string(40000 - shown) + " earlier entries are not shown)\r\n" +
           lines(shown, entry)},
      {"just within the bound", lines(shown, entry), std::to_string(shown), ""},
  };
  // One start serves all the cases, so each click must replace the text of the case before. The
  // last case follows the shortened view and would fail if the notice line stayed behind.
  start();
  // The buttons come on with the slot's first run.
  logs().FlatBttnUpdate[3].setEnabled(true);
  for (const auto& c : cases) {
    fake.files.files[path(3)] = c.file;
    logs().FlatBttnUpdate[3].click();
    // Compared inside EXPECT_TRUE, so a failure prints the case's name and not two very long
    // texts.
    EXPECT_TRUE(logs().txtLogs[3].text() == (c.view.empty() ? c.file : c.view)) << c.name;
    EXPECT_EQ(logs().lblLineCount[3].caption(), c.count) << c.name;
  }
  EXPECT_TRUE(fake.desktop.messages.empty());
}

// A view saved whole by an earlier version is bounded at the start and
// saved bounded, its count still the whole log's.
TEST_F(Logs, ASavedViewIsBoundedWithItsCountKept) {
  const std::string entry = "15/12/2026          09:30:00\r\n";
  // 50000 entries of 30 bytes are 1500000 bytes, stored as the view alone; this test puts no log
  // file on disk, so the count has to come from what was saved.
  storeText("txtLogs5Text", lines(50000, entry));
  start();
  const std::string& view = logs().txtLogs[5].text();
  // The 64 spare bytes are for the notice line, which takes 39 with a five-digit number.
  EXPECT_LE(view.size(), FrmLogs::kLogViewBytes + 64);
  EXPECT_TRUE(view.starts_with("(")) << view.substr(0, 80);
  EXPECT_EQ(logs().lblLineCount[5].caption(), "50000");
  ExitTimer(*app);
  const std::optional<std::string> saved = fake.settings.get("TextSettings", "txtLogs5Text");
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, view);
  // At the next start the count is the whole log's again.
  start();
  EXPECT_EQ(logs().lblLineCount[5].caption(), "50000");
}

TEST_F(Logs, ARunAddsToTheFileAndUpdateBringsItIntoTheView) {
  offerSlot(2, "0", "10", "0");
  start();
  EXPECT_FALSE(logs().FlatBttnUpdate[2].enabled());
  EXPECT_EQ(logs().lblLineCount[2].caption(), "0");
  startRun(2);
  EXPECT_TRUE(logs().FlatBttnUpdate[2].enabled());
  EXPECT_TRUE(logs().FlatBttnClear[2].enabled());
  // The run writes to the file only; the view stays empty until "update" is clicked.
  EXPECT_EQ(logs().txtLogs[2].text(), "");
  logs().FlatBttnUpdate[2].click();
  EXPECT_EQ(logs().txtLogs[2].text(), "15/12/2026          09:30:00\r\n");
  EXPECT_EQ(logs().lblLineCount[2].caption(), "1");
}

// A mended fault: with the saved view empty (any end but "exit timer"), a
// log on disk could not be brought into the view until its slot ran again.
TEST_F(Logs, UpdateIsOfferedAtTheStartWheneverTheSlotsLogExists) {
  const struct {
    const char* name;
    bool savedView;
    bool file;
    bool offered;
  } cases[] = {
      {"no saved view, no file", false, false, false},
      {"no saved view, a file", false, true, true},
      {"a saved view, no file", true, false, true},
      {"a saved view and a file", true, true, true},
  };
  for (const auto& c : cases) {
    fake.files.files.clear();
    fake.settings.values.clear();
    if (c.savedView) storeText("txtLogs3Text", "saved\r\n");
    // The path is spelled out because no app exists before the first start; the check against
    // path(3) below proves that both name the same file.
    if (c.file) fake.files.files["/data/Kestrix/" + logFileName(3)] = "one\r\ntwo\r\n";
    start();
    EXPECT_EQ(logs().FlatBttnUpdate[3].enabled(), c.offered) << c.name;
    EXPECT_EQ(logs().FlatBttnClear[3].enabled(), c.offered) << c.name;
    // The count at the start is that of the saved view, not of the file: a two-entry file without
    // a saved view still shows 0, and becomes 2 only after "update".
    EXPECT_EQ(logs().lblLineCount[3].caption(), c.savedView ? "1" : "0") << c.name;
    if (!c.file) continue;
    ASSERT_TRUE(fake.files.exists(path(3))) << c.name;
    logs().FlatBttnUpdate[3].click();
    EXPECT_EQ(logs().txtLogs[3].text(), "one\r\ntwo\r\n") << c.name;
    EXPECT_EQ(logs().lblLineCount[3].caption(), "2") << c.name;
  }
}

TEST_F(Logs, ClearEmptiesTheViewAndRemovesTheFile) {
  storeText("txtLogs4Text", "old\r\nlines\r\n");
  start();
  // The file gets a third entry after the start, yet the count stays 2, since nothing has been
  // read from it.
  fake.files.files[path(4)] = "old\r\nlines\r\nnew\r\n";
  EXPECT_EQ(logs().lblLineCount[4].caption(), "2");
  EXPECT_TRUE(logs().FlatBttnClear[4].enabled());
  logs().FlatBttnClear[4].click();
  EXPECT_FALSE(fake.files.exists(path(4)));
  EXPECT_EQ(logs().txtLogs[4].text(), "");
  EXPECT_EQ(logs().lblLineCount[4].caption(), "0");
  // With view and file both gone there is nothing left to update or clear, so both buttons go off.
  EXPECT_FALSE(logs().FlatBttnUpdate[4].enabled());
  EXPECT_FALSE(logs().FlatBttnClear[4].enabled());
  EXPECT_TRUE(fake.desktop.messages.empty());
}

// A missing file counts as an empty log, for "update" in slot 5 and for "clear" in slot 6. The
// saved views are what turn the buttons on here.
TEST_F(Logs, AMissingFileShowsNoEntriesWithoutAnError) {
  storeText("txtLogs5Text", "saved\r\nview\r\n");
  storeText("txtLogs6Text", "saved\r\n");
  start();
  EXPECT_EQ(logs().lblLineCount[5].caption(), "2");
  logs().FlatBttnUpdate[5].click();
  EXPECT_EQ(logs().txtLogs[5].text(), "");
  EXPECT_EQ(logs().lblLineCount[5].caption(), "0");
  logs().FlatBttnClear[6].click();
  EXPECT_EQ(logs().txtLogs[6].text(), "");
  EXPECT_EQ(logs().lblLineCount[6].caption(), "0");
  EXPECT_TRUE(fake.desktop.messages.empty());
}

TEST_F(Logs, AFileThatCannotBeReadOrRemovedIsReportedAndTheViewKept) {
  storeText("txtLogs2Text", "one\r\n");
  start();
  // The file holds one entry more than the view, so a view changed in spite of the failed read
  // would show.
  fake.files.files[path(2)] = "one\r\ntwo\r\n";
  fake.files.unreadable.insert(path(2));
  fake.files.unremovable.insert(path(2));

  logs().FlatBttnUpdate[2].click();
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "The log file \"" + path(2) + "\" could not be read.");
  EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
  EXPECT_EQ(logs().txtLogs[2].text(), "one\r\n");

  logs().FlatBttnClear[2].click();
  ASSERT_EQ(fake.desktop.messages.size(), 2u);
  EXPECT_EQ(fake.desktop.messages[1].text,
            "The log file \"" + path(2) + "\" could not be removed.");
  EXPECT_TRUE(fake.files.exists(path(2)));
  // A failed removal must leave view, count and button as they were, so that "clear" can be tried
  // again.
  EXPECT_EQ(logs().txtLogs[2].text(), "one\r\n");
  EXPECT_EQ(logs().lblLineCount[2].caption(), "1");
  EXPECT_TRUE(logs().FlatBttnClear[2].enabled());
}

TEST_F(Logs, OneSlotsPanelIsShownAtATimeAndTheViewerKeepsItsSlot) {
  start();
  EXPECT_EQ(logs().caption(), "Logs I");
  main().setMode(Mode::Admin);
  main().FlatBttnLogs.click();
  EXPECT_TRUE(logs().visible());
  logs().optLogs[3].setValue(true);
  EXPECT_EQ(logs().caption(), "Logs III");
  // Checks every slot, since a panel left visible from the earlier choice would otherwise go
  // unnoticed.
  for (int slot : kSlots) EXPECT_EQ(logs().picLogs[slot].visible(), slot == 3) << slot;
  EXPECT_EQ(logs().picLogs[3].geometry().left, 160);
  EXPECT_EQ(logs().picLogs[3].geometry().top, 150);
  logs().FlatBttnClose[3].click();
  EXPECT_FALSE(logs().visible());
  // Closing only hides the window, so opening it again must come back to slot 3 and not to the
  // first slot.
  main().FlatBttnLogs.click();
  EXPECT_EQ(logs().caption(), "Logs III");
  EXPECT_TRUE(logs().picLogs[3].visible());
}

}  // namespace
}  // namespace kestrix::test
