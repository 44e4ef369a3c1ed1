/*
 * Checks local file operations against a real file system: appending, whole-file writing and
 * reading, existence, removal and moving. Tests built on the fixture turn relative names into
 * paths under its temporary home, act through the file object, then read back the result, so both
 * the returned flag and the bytes left behind count. The full-disk case uses a small mounted disk
 * instead, because it has to run out of space on demand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/linux/files/local_files.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

class LocalFilesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so names such as "a-file" cannot collide
  // between tests.
  TempHome home;
  linux_platform::LocalFiles files;
  std::string at(const char* relative) { return home.stdFile(QString::fromUtf8(relative)); }
};

TEST_F(LocalFilesTest, AppendCreatesFolderAndFileAndAddsBytesAsTheyAre) {
  const std::string log = at("data/Kestrix/deep/kestrix.log");
  EXPECT_FALSE(files.exists(log));
  EXPECT_TRUE(files.append(log, "15/12/2026          09:30:00\r\n"));
  // The explicit length 9 keeps the embedded zero byte and what follows; a plain C string would
  // stop after "bin". With the 30 bytes of the first line this makes the 39 expected below.
  EXPECT_TRUE(files.append(log, std::string("bin\0ary\r\n", 9)));
  EXPECT_TRUE(files.append(log, ""));
  EXPECT_EQ(files.readAll(log),
            std::optional(std::string("15/12/2026          09:30:00\r\nbin\0ary\r\n", 39)));
}

TEST_F(LocalFilesTest, AppendAndWriteFailWhereNothingCanBeWritten) {
  // A regular file in the position of a parent folder makes it impossible to create the path below
  // it.
  files.writeAll(at("a-file"), "x");
  const std::string underAFile = at("a-file/below.log");
  const std::string aFolder = at("data");
  EXPECT_FALSE(files.append(underAFile, "text"));
  EXPECT_FALSE(files.writeAll(underAFile, "text"));
  EXPECT_FALSE(files.append(aFolder, "text"));
  EXPECT_FALSE(files.writeAll(aFolder, "text"));
}

// A line that does not fit is not written at all: no fragment for the next
// line to be glued to.
TEST(LocalFilesOnAFullDisk, AnAppendIsAWholeLineOrNothing) {
  SmallDisk disk(64);
  if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.failure());
  linux_platform::LocalFiles files;
  const std::string log = disk.file(QStringLiteral("kestrix.log")).toStdString();
  // 4096 - 4086 leaves 10 bytes, while the line appended later has 30. A partial write could
  // therefore place 10 bytes before failing, which the comparison with the earlier content would
  // reveal.
  const std::string earlier(4086, 'e');  // 10 bytes left in its last page
  ASSERT_TRUE(files.append(log, earlier));
  disk.leaveFree(0);
  const std::string line = "15/12/2026          09:30:00\r\n";
  EXPECT_FALSE(files.append(log, line));
  EXPECT_EQ(files.readAll(log), earlier);
  disk.removeFiller();
  // The same line succeeds once space is back, so the earlier refusal leaves the log usable.
  EXPECT_TRUE(files.append(log, line));
  EXPECT_EQ(files.readAll(log), earlier + line);
}

TEST_F(LocalFilesTest, ReadAllOfSomethingMissingOrNotAFileIsNothing) {
  EXPECT_EQ(files.readAll(at("missing.log")), std::nullopt);
  EXPECT_EQ(files.readAll(at("data")), std::nullopt);
  files.writeAll(at("empty.log"), "");
  // An empty file yields an empty string, distinct from the nullopt of a missing one.
  EXPECT_EQ(files.readAll(at("empty.log")), std::optional<std::string>(""));
}

TEST_F(LocalFilesTest, WriteAllReplacesTheWholeContent) {
  const std::string file = at("new folder/text.txt");
  EXPECT_TRUE(files.writeAll(file, "a longer first content\r\n"));
  // The second text is shorter on purpose: without truncation the file would read "shortger first
  // content".
  EXPECT_TRUE(files.writeAll(file, "short"));
  EXPECT_EQ(files.readAll(file), std::optional<std::string>("short"));
}

TEST_F(LocalFilesTest, RemoveTakesFilesAndFolders) {
  files.writeAll(at("gone.log"), "x");
  files.writeAll(at("folder/inside/file"), "x");
  EXPECT_TRUE(files.remove(at("gone.log")));
  EXPECT_TRUE(files.remove(at("folder")));
  EXPECT_FALSE(files.exists(at("gone.log")));
  EXPECT_FALSE(files.exists(at("folder")));
  EXPECT_FALSE(files.remove(at("never-there")));
}

TEST_F(LocalFilesTest, MoveRenamesButNeverReplaces) {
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
    const std::string from = at("from");
    const std::string to = at("to");
    // The cases share both names, so leftovers must go first; the target left by "plain move"
    // would otherwise block the next case. The results are ignored because either may be absent.
    files.remove(from);
    files.remove(to);
    if (c.sourceThere) files.writeAll(from + "/file", "source");
    if (c.targetThere) files.writeAll(to + "/file", "target");
    EXPECT_EQ(files.move(from, to), c.moved);
    // A refused move must leave its source: "existing target" gives true && !false, so the source
    // is still expected.
    EXPECT_EQ(files.exists(from), c.sourceThere && !c.moved);
    EXPECT_EQ(files.readAll(to + "/file"), c.moved         ? std::optional<std::string>("source")
                                           : c.targetThere ? std::optional<std::string>("target")
                                                           : std::nullopt);
  }
  // Into a folder not made yet (the install folder before its first file).
  files.writeAll(at("menu/entry.desktop"), "entry");
  EXPECT_TRUE(files.move(at("menu"), at("data/Kestrix/Programs")));
  EXPECT_EQ(files.readAll(at("data/Kestrix/Programs/entry.desktop")),
            std::optional<std::string>("entry"));
  // A plain file, too.
  files.writeAll(at("one.txt"), "1");
  EXPECT_TRUE(files.move(at("one.txt"), at("two.txt")));
  EXPECT_EQ(files.readAll(at("two.txt")), std::optional<std::string>("1"));
}

}  // namespace
}  // namespace kestrix::linux_test
