/*
 * Checks the settings store and the file operations on real files in temporary folders. Most store
 * tests write keys, flush, and then compare the file's bytes or open a second store on the same
 * path, so that values come from the disk and not from memory. The expected bytes are those the
 * Linux program writes, which ties the two formats together. Other tests start from a damaged file
 * or a folder in the file's place. The last two cover appending, removing and moving without a
 * store.
 */
#include <gtest/gtest.h>

#include "model/settings.h"
#include "platform/win32/files.h"
#include "platform/win32/ini_store.h"
#include "tests/common/ini_lines.h"
#include "tests/win32/support.h"

namespace kestrix::win32 {
namespace {

using testing::TemporaryFolder;

// Values that test every rule of the format: quoting, escapes, a leading
// "@", blanks at the ends, list commas, backslashes, text beyond ASCII.
const std::vector<std::string> kValues = {
    "",
    "1",
    "True",
    "C:\\Program Files\\Browser\\browser.exe --kiosk",
    "a, b; c = d",
    "@home",
    " leading and trailing ",
    "line one\r\nline two",
    "tab\there",
    "\"quoted\" and \\slash\\",
    "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
    "\x01"
    "7 control before a digit",
};

TEST(IniStore, EveryKeyOfTheProgramSurvivesARoundTrip) {
  TemporaryFolder folder;
  const std::wstring path = folder.file(L"Kestrix\\Kestrix.ini");
  // The values are handed out in turn: there are 12, so the thirteenth key gets the first one
  // again. Reading has to restart at 0 and walk the keys in the same order to expect the right
  // value.
  std::size_t index = 0;
  {
    IniStore store(path);
    for (const SettingKey& key : settingKeys()) {
      store.write(std::string(key.section()), key.key(), kValues[index++ % kValues.size()]);
    }
    ASSERT_TRUE(store.flush()) << store.flushError();
  }
  IniStore again(path);
  EXPECT_FALSE(again.damage().has_value());
  index = 0;
  for (const SettingKey& key : settingKeys()) {
    EXPECT_EQ(again.read(std::string(key.section()), key.key()), kValues[index++ % kValues.size()])
        << key.key();
  }
  // A key saved with an empty text counts as present, since some of the keys were written that
  // way.
  EXPECT_EQ(missingSettingKeys(again), 0);
}

struct FormatCase {
  std::string value;
  std::string line;  // as the Linux program's file holds it
};

// Each case saves one value under one fixed key, so the whole file can be compared and not just
// the line.
class IniFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(IniFormat, IsTheLinuxProgramsFormat) {
  TemporaryFolder folder;
  const std::wstring path = folder.file(L"Kestrix.ini");
  IniStore store(path);
  store.write("TextSettings", "txtTitleText", GetParam().value);
  ASSERT_TRUE(store.flush());
  WinFiles files;
  // Each save begins with its mark: the number of keys it wrote.
  EXPECT_EQ(files.readAll(folder.utf8File(L"Kestrix.ini")),
            "[General]\nSavedKeys=1\n\n[TextSettings]\ntxtTitleText=" + GetParam().line + "\n");
}

// In the QSettings format a bare comma separates list items and a blank at the start would be
// dropped, so such values are quoted. A leading "@" marks a typed value and is doubled to mean
// itself. A backslash begins an escape and is doubled too, while text beyond ASCII stays as UTF-8.
INSTANTIATE_TEST_SUITE_P(IniStore, IniFormat,
                         ::testing::Values(FormatCase{"plain text", "plain text"},
                                           FormatCase{"a,b", "\"a,b\""}, FormatCase{"@x", "@@x"},
                                           FormatCase{" x", "\" x\""},
                                           FormatCase{"a\r\nb", "a\\r\\nb"},
                                           FormatCase{"C:\\dir", "C:\\\\dir"},
                                           FormatCase{"caf\xc3\xa9", "caf\xc3\xa9"}));

// The lines the Linux program (QSettings' format) writes for awkward keys and
// values: this store writes the same bytes and reads each back.
TEST(IniStore, WritesEachLineAsTheLinuxProgramDoesAndReadsItBack) {
  for (const test_tables::IniLine& line : test_tables::iniLines()) {
    SCOPED_TRACE(line.line);
    TemporaryFolder folder;
    const std::wstring path = folder.file(L"Kestrix.ini");
    {
      IniStore store(path);
      store.write("TextSettings", line.key, line.value);
      ASSERT_TRUE(store.flush()) << store.flushError();
    }
    WinFiles files;
    EXPECT_EQ(files.readAll(folder.utf8File(L"Kestrix.ini")),
              "[General]\nSavedKeys=1\n\n[TextSettings]\n" + line.line + "\n");
    // A new store has only the file to read from, so this tests the parser and not the values kept
    // in memory.
    IniStore again(path);
    EXPECT_FALSE(again.damage().has_value());
    // An empty readBack in the table means that the value comes back unchanged.
    EXPECT_EQ(again.read("TextSettings", line.key),
              line.readBack.empty() ? line.value : line.readBack);
  }
}

TEST(IniStore, ADamagedFileLosesOnlyItsDamagedLinesAndIsKept) {
  TemporaryFolder folder;
  const std::wstring path = folder.file(L"Kestrix.ini");
  WinFiles files;
  // Two kinds of damage: bytes that are not UTF-8, and a quote that is never closed. The open
  // quote must not swallow the section header after it, or the title below would be lost.
  ASSERT_TRUE(files.writeAll(utf8(path),
                             "[ControlSettings]\nchkSoundValue=1\n\xff\xfe broken\n"
                             "txtOpen=\"never closed\n[TextSettings]\ntxtTitleText=kept\n"));
  IniStore store(path);
  ASSERT_TRUE(store.damage().has_value());
  EXPECT_EQ(store.damage()->copyPath, utf8(path) + ".damaged-1");
  EXPECT_EQ(store.read("ControlSettings", "chkSoundValue"), "1");
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), "kept");
  // A damaged key reads as missing and not as an empty text.
  EXPECT_EQ(store.read("ControlSettings", "txtOpen"), std::nullopt);
  // The keys read became the file; the damaged one is kept as it was.
  IniStore again(path);
  // No flush was called, so opening the damaged file was enough to write the good keys back.
  EXPECT_FALSE(again.damage().has_value());
  EXPECT_EQ(again.read("TextSettings", "txtTitleText"), "kept");
  EXPECT_TRUE(files.readAll(utf8(path) + ".damaged-1")->find("broken") != std::string::npos);
}

TEST(IniStore, AFolderInTheFilesPlaceIsNeverReplaced) {
  TemporaryFolder folder;
  const std::wstring path = folder.file(L"Kestrix.ini");
  // Makes a folder with the very name the store wants for its file.
  ASSERT_TRUE(makeFolders(path));
  IniStore store(path);
  store.write("TextSettings", "txtTitleText", "x");
  EXPECT_FALSE(store.flush());
  EXPECT_NE(store.flushError().find("not replaced"), std::string::npos) << store.flushError();
}

TEST(WinFiles, AppendCreatesTheFolderAndKeepsWhatWasThere) {
  TemporaryFolder folder;
  WinFiles files;
  const std::string log = folder.utf8File(L"logs\\kestrixII.log");
  ASSERT_TRUE(files.append(log, "15/12/2026          09:30:00\r\n"));
  ASSERT_TRUE(files.append(log, "16/12/2026          10:00:00\r\n"));
  // Both lines stand in order with their CR LF unchanged, so nothing is translated on the way to
  // the disk or back.
  EXPECT_EQ(files.readAll(log), "15/12/2026          09:30:00\r\n16/12/2026          10:00:00\r\n");
  EXPECT_TRUE(files.exists(log));
  EXPECT_TRUE(files.remove(log));
  EXPECT_FALSE(files.exists(log));
  // A missing file gives no value, which a caller can tell from an empty file.
  EXPECT_FALSE(files.readAll(log).has_value());
}

TEST(WinFiles, MoveFailsWhenTheSourceIsMissingOrTheTargetExists) {
  TemporaryFolder folder;
  WinFiles files;
  const std::string programs = folder.utf8File(L"Start Menu\\Programs");
  const std::string aside = folder.utf8File(L"Kestrix\\Programs");
  ASSERT_TRUE(files.writeAll(programs + "\\Browser.lnk", "link"));
  // The folder that is to hold the target is made beforehand, while the target itself must not
  // exist yet.
  ASSERT_TRUE(makeFolders(wide(folder.utf8File(L"Kestrix"))));
  EXPECT_TRUE(files.move(programs, aside));
  // The folder was moved as a whole, with the file inside it.
  EXPECT_EQ(files.readAll(aside + "\\Browser.lnk"), "link");
  EXPECT_FALSE(files.move(programs, aside)) << "the source is gone";
  // Writing here creates the source folder again, so the move back now meets an existing target.
  ASSERT_TRUE(files.writeAll(programs + "\\Other.lnk", "other"));
  EXPECT_FALSE(files.move(aside, programs)) << "the target exists";
  // The refused move left its source as it was.
  EXPECT_EQ(files.readAll(aside + "\\Browser.lnk"), "link");
}

}  // namespace
}  // namespace kestrix::win32
