/*
 * Runs the INI settings store against real files in a throwaway home folder and checks what
 * survives a save, a kill, damage, a full disk and a system-wide file lying underneath. The usual
 * path is write, flush, then a second store opened on the same file, so that the values compared
 * come from disk and not from the first store's memory. A store built without a path finds its
 * files through the XDG environment variables, so a TempHome must exist before the store does.
 * QSettings serves as the independent reader and writer for the file format. The later tests put a
 * fleet's file beneath the user's own and check defaults first, then locks.
 */
#include "model/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <functional>
#include <optional>
#include <random>

#include "platform/linux/settings/ini_settings.h"
#include "support.h"
#include "tests/common/ini_lines.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::IniSettingsStore;

// Texts that INI files and their readers tend to get wrong.
const std::vector<std::string>& awkwardValues() {
  // Built once and handed out by reference, so callers can keep the reference for a whole test. No
  // two texts are equal, and several tests rely on that: they give neighbouring keys neighbouring
  // entries, so a value that lands on the wrong key, or a stale one, does not pass as the right
  // one. Several entries look like INI syntax themselves, such as a section header, a comment or a
  // lone quote.
  static const std::vector<std::string> values = {
      "plain",
      "",
      "first line\r\nsecond line\r\n",
      "\r\n",
      "lone\nnewline and lone\rreturn",
      "key=value=more",
      "a;b ; c",
      "# not a comment",
      "[TextSettings]",
      "[",
      "\"quoted\"",
      "\"",
      "a,b,c",
      ", leading comma",
      "  leading and trailing blanks  ",
      " ",
      "\ttabs\t",
      "@Variant(\\0\\0\\0\\x7f)",
      "@at the start",
      "@",
      "back\\slash\\",
      "\\x41 is not A",
      "non-ASCII: åäö ß € 日本語 🙂",
      "no-break space at the end\u00a0",
      "\u3000ideographic spaces\u3000",
      "%PATH% $HOME ~",
      "true",
      "00",
  };
  return values;
}

// Spelled out here by hand and not asked of the store, so that the tests have a path to hold the
// store's own answer against. It matches the default path while XDG_CONFIG_HOME is the "config"
// folder of the temporary home.
QString iniPath(const TempHome& home) {
  return home.file("config/Kestrix/Kestrix.ini");
}

TEST(IniSettingsStore, LivesUnderTheUsersConfigFolder) {
  TempHome home;
  EXPECT_EQ(IniSettingsStore::defaultFilePath(), iniPath(home));
  // Without the variable the default falls back to .config under the home folder, as the XDG base
  // directory rules have it.
  home.setEnv("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(IniSettingsStore::defaultFilePath(), home.file("home/.config/Kestrix/Kestrix.ini"));

  // Set back before anything is written: the store below takes its path from the environment, and
  // QSettings then looks for the file at iniPath, which lies under "config".
  home.setEnv("XDG_CONFIG_HOME", home.file("config"));
  {
    IniSettingsStore store;
    store.write("TextSettings", "txtTitleText", "Browser");
    store.flush();
  }
  QSettings file(iniPath(home), QSettings::IniFormat);
  EXPECT_EQ(file.value("TextSettings/txtTitleText").toString(), QStringLiteral("Browser"));
}

TEST(IniSettingsStore, AbsentKeysReadAsNothingAndEmptyOnesAsEmpty) {
  TempHome home;
  IniSettingsStore store;
  // A key nobody has written gives no value at all, which callers must be able to tell from a text
  // the user has emptied. The rest of the test writes "" and expects it back as a present, empty
  // value.
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
  store.write("TextSettings", "txtTitleText", "");
  store.flush();
  IniSettingsStore again;
  EXPECT_EQ(again.read("TextSettings", "txtTitleText"), std::optional<std::string>(""));
  // The same key name in another section stays absent: a value belongs to section and key
  // together.
  EXPECT_EQ(again.read("ControlSettings", "txtTitleText"), std::nullopt);
}

// Every key of the program, every awkward value, through the file.
TEST(IniSettingsStore, EveryKeyRoundTripsEveryValueExactly) {
  TempHome home;
  const auto& keys = settingKeys();
  const auto& values = awkwardValues();
  // With an empty table the loops below would run through without checking anything, so this stops
  // the test first.
  ASSERT_FALSE(keys.empty());
  for (std::size_t round = 0; round < values.size(); ++round) {
    // Shifts the values by one key each round. Key 0 gets values[0] in round 0 and values[1] in
    // round 1, and the modulo wraps round at the end, so after values.size() rounds each key has
    // carried each value. Within a round, neighbouring keys hold different values, which shows up
    // a mix-up between them.
    const auto valueOf = [&](std::size_t index) { return values[(index + round) % values.size()]; };
    {
      // The writing store lives in a block of its own and is gone before the next one opens, so
      // the reads further down can be answered from the file alone.
      IniSettingsStore store;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        store.write(std::string(keys[i].section()), keys[i].key(), valueOf(i));
      }
      store.flush();
    }
    IniSettingsStore store;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(store.read(std::string(keys[i].section()), keys[i].key()),
                std::optional(valueOf(i)))
          << keys[i].section() << "/" << keys[i].key() << " in round " << round;
    }
  }
}

// The file is the one QSettings reads and writes: each reads the other's
// file, every awkward value exactly.
TEST(IniSettingsStore, ReadsAndWritesTheFileQSettingsDoes) {
  TempHome home;
  const auto& keys = settingKeys();
  const auto& values = awkwardValues();
  const auto valueOf = [&](std::size_t index) { return values[index % values.size()]; };
  {
    // QSettings writes its pending changes when it is destroyed, so the closing brace is what puts
    // the file on disk before our store opens it.
    QSettings theirs(iniPath(home), QSettings::IniFormat);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      theirs.setValue(QString::fromStdString(std::string(keys[i].section()) + "/" + keys[i].key()),
                      QString::fromStdString(valueOf(i)));
    }
  }
  {
    IniSettingsStore ours;
    // A file from QSettings carries no save's mark of ours. That alone must not count as damage,
    // or a file written by another tool would be reported at each start.
    EXPECT_EQ(ours.damage(), std::nullopt);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(ours.read(std::string(keys[i].section()), keys[i].key()), valueOf(i))
          << keys[i].key();
      // Writes the next key's value, not the one just read. Key 0 was read as values[0] and now
      // becomes values[1]. If the flush left the old file in place, QSettings would find the old
      // values below and the comparison would fail.
      ours.write(std::string(keys[i].section()), keys[i].key(), valueOf(i + 1));
    }
    ASSERT_TRUE(ours.flush());
  }
  QSettings theirs(iniPath(home), QSettings::IniFormat);
  EXPECT_EQ(theirs.status(), QSettings::NoError);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const QString key =
        QString::fromStdString(std::string(keys[i].section()) + "/" + keys[i].key());
    EXPECT_EQ(theirs.value(key).toString().toStdString(), valueOf(i + 1)) << keys[i].key();
  }
}

// Each line is the one QSettings writes for its key and value, and the
// store writes it and reads it back the same.
TEST(IniSettingsStore, WritesEachLineAsQSettingsDoesAndReadsItBack) {
  // Each table row goes through three steps. QSettings writes it first, which proves the row
  // itself is right; then our store writes it and the bytes are compared; last, a fresh store
  // reads it back. A failure in the first step points at the table and not at the store. The
  // temporary home is new for each row, so no earlier key is in the file.
  for (const test_tables::IniLine& line : test_tables::iniLines()) {
    SCOPED_TRACE(line.line);
    TempHome home;
    const QString theirsPath = home.file("theirs.ini");
    {
      QSettings theirs(theirsPath, QSettings::IniFormat);
      theirs.setValue(QString::fromStdString("TextSettings/" + line.key),
                      QString::fromStdString(line.value));
    }
    // One key in one section makes the whole file predictable to the byte. Our store's file has
    // the same text after a [General] section with SavedKeys=1, the number of keys this save
    // holds.
    const std::string expected = "[TextSettings]\n" + line.line + "\n";
    QFile theirsFile(theirsPath);
    ASSERT_TRUE(theirsFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirsFile.readAll().toStdString(), expected) << "the table is not QSettings' format";
    {
      IniSettingsStore ours;
      ours.write("TextSettings", line.key, line.value);
      ASSERT_TRUE(ours.flush()) << ours.flushError();
    }
    QFile oursFile(iniPath(home));
    ASSERT_TRUE(oursFile.open(QIODevice::ReadOnly));
    // The same, below the save's mark.
    EXPECT_EQ(oursFile.readAll().toStdString(), "[General]\nSavedKeys=1\n\n" + expected);
    IniSettingsStore again;
    EXPECT_EQ(again.damage(), std::nullopt);
    // A filled readBack names the value expected for a line that does not come back as it was
    // written. An empty one means the value must return unchanged.
    EXPECT_EQ(again.read("TextSettings", line.key),
              line.readBack.empty() ? line.value : line.readBack);
  }
}

TEST(IniSettingsStore, AFlushReplacesTheFileAsAWhole) {
  TempHome home;
  IniSettingsStore store;
  // Gives 0 when the file cannot be examined, so the check on the first result also proves that
  // the first flush made a file. The later comparison then sets two real inode numbers against
  // each other.
  const auto inode = [&] {
    struct stat status {};
    return ::stat(iniPath(home).toLocal8Bit().constData(), &status) == 0 ? status.st_ino : 0;
  };
  store.write("TextSettings", "txtTitleText", "one");
  store.flush();
  const auto first = inode();
  ASSERT_NE(first, 0u);
  store.write("TextSettings", "txtTitleText", "two");
  store.flush();
  // A new file renamed over the old one, not the old one rewritten in place.
  EXPECT_NE(inode(), first);
  EXPECT_EQ(IniSettingsStore().read("TextSettings", "txtTitleText"),
            std::optional<std::string>("two"));

  // The new file keeps the old one's mode: a file kept private stays private.
  const QByteArray file = iniPath(home).toLocal8Bit();
  // The mode is set on the file that the previous flush left, then a further flush has to carry it
  // over to the replacement. The value written is the mode in decimal, "384", "416" and "420", so
  // each flush has a change to save.
  for (const mode_t mode : {0600, 0640, 0644}) {
    ASSERT_EQ(::chmod(file.constData(), mode), 0);
    store.write("TextSettings", "txtTitleText", std::to_string(mode));
    ASSERT_TRUE(store.flush());
    struct stat status {};
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    // Masks off the file type bits that st_mode also holds, leaving the permission bits to
    // compare.
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
  }
}

// A writer killed at a random moment of its flushes leaves one whole
// version of the file: every key with the same, complete value.
TEST(IniSettingsStore, AKillMidWriteLeavesAWholeFile) {
  TempHome home;
  const QString path = iniPath(home);
  // A fixed seed repeats the same row of delays on each run with the same library, though the
  // exact point the writer has reached when it is killed still varies with the machine.
  std::mt19937 random(20261215);
  for (int round = 0; round < 6; ++round) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(selfPath(), {"--helper", "settings-writer", path});
    ASSERT_TRUE(writer.waitForStarted());
    // In the first round this waits for the writer's first file. In later rounds the file of the
    // round before is still there, so the wait ends at once and a short delay may kill the writer
    // before it has replaced anything. That is allowed: the file found must be whole, not new.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    runEventLoop(std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random)));
    writer.kill();
    writer.waitForFinished();

    IniSettingsStore store(path);
    // Checked before the values: a store that finds damage rewrites the file with what it could
    // read, so a torn file has to be noticed here.
    ASSERT_EQ(store.damage(), std::nullopt) << "round " << round;
    std::optional<std::string> first;
    for (const SettingKey& key : settingKeys()) {
      const auto value = store.read(std::string(key.section()), key.key());
      ASSERT_TRUE(value.has_value()) << key.key();
      // The first key's value becomes the measure for the rest. One differing value would mean the
      // file mixes two versions, while the " end" at the tail shows that a value was not cut
      // short.
      if (!first) first = value;
      EXPECT_EQ(value, first) << key.key();
      EXPECT_TRUE(value->ends_with(" end")) << key.key();
    }
  }
}

class DamagedSettingsFile : public ::testing::Test {
 protected:
  // Must stay above the path, since members are initialised in order of declaration and iniPath
  // reads the home.
  TempHome home;
  QString path = iniPath(home);

  // Replaces whatever is at the path, including a file a store has repaired. The content reaches
  // the disk when the QFile is destroyed on return, so a store may be opened right after. A failed
  // assertion in here leaves this helper and not the test that called it.
  void put(const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
};

// A whole file of every key, each with a value of its own.
QByteArray wholeFile(const TempHome& home) {
  {
    // Text keys get "text of" and their own name, the others get "1". keysRead expects exactly
    // these values, so the two must be changed together. The block closes the store before the
    // file is read as bytes, which then serve as the undamaged original for the cases.
    IniSettingsStore store;
    for (const SettingKey& key : settingKeys()) {
      store.write(std::string(key.section()), key.key(),
                  key.kind == SettingKind::Text ? "text of " + key.key() : "1");
    }
    EXPECT_TRUE(store.flush());
  }
  QFile file(iniPath(home));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// The keys of the table the store holds with their written value.
std::vector<std::string> keysRead(IniSettingsStore& store) {
  // A key counts only if it holds the very value wholeFile gave it. A key that is missing and a
  // key with a garbled value are both left out, so the size of the result is the number of keys
  // that came through intact.
  std::vector<std::string> found;
  for (const SettingKey& key : settingKeys()) {
    const auto expected = key.kind == SettingKind::Text ? "text of " + key.key() : "1";
    if (store.read(std::string(key.section()), key.key()) == expected) found.push_back(key.key());
  }
  return found;
}

// Changes the first place where the text occurs and leaves the rest alone. The content is taken by
// value, so the caller's original stays as it was for the next case. The text must occur in it.
QByteArray replaced(QByteArray content, const QByteArray& from, const QByteArray& to) {
  const qsizetype at = content.indexOf(from);
  EXPECT_GE(at, 0) << from.toStdString();
  return content.replace(at, from.size(), to);
}

// Keeps everything up to the end of the marker plus some bytes more. With "chkNTValue=1\n" and 0
// the cut falls on a line end; with 4 the first four bytes of the following line stay behind as a
// fragment.
QByteArray cutAfter(const QByteArray& content, const QByteArray& marker, qsizetype extra) {
  const qsizetype at = content.indexOf(marker);
  EXPECT_GE(at, 0) << marker.toStdString();
  return content.left(at + marker.size() + extra);
}

TEST_F(DamagedSettingsFile, KeepsEveryKeyThatCanBeReadAndACopyOfTheFile) {
  const QByteArray whole = wholeFile(home);
  const std::size_t all = settingKeys().size();
  // Keys after chkLockoutValue in the file, which a cut before it loses.
  const auto keysFrom = [&](const char* key) {
    // Counts the lines holding a '=' from the key's own line to the end of the file, so the key
    // itself is included. If three such lines are left, a cut just after the key's line loses two
    // of them, which is why the cases expect all - keysFrom(key) + 1.
    const QByteArray rest = whole.mid(whole.indexOf(QByteArray(key) + "="));
    std::size_t count = 0;
    for (const QByteArray& line : rest.split('\n')) count += line.contains('=') ? 1 : 0;
    return count;
  };
  // The count and the damage flag are independent. A flipped letter that still gives a well-formed
  // key costs one key without being damage, because the file still reads as good INI with as many
  // keys as its mark names. A broken header costs no key and yet is damage. The mustSurvive list
  // catches a right count made up of the wrong keys.
  const struct {
    const char* name;
    QByteArray content;
    std::size_t keysKept;
    std::vector<std::string> mustSurvive;  // besides the count
    bool damaged;
  } cases[] = {
      {"one byte flipped in a key",
       replaced(whole, "chkNTValue=", "chkNTValuE="),
       all - 1,
       {"chkLockoutValue", "txtProgramText"},
       false},
      {"a flipped byte making a key unreadable",
       replaced(whole, "chkNTValue=", "chkNT\x01Value="),
       all - 1,
       {"chkLockoutValue"},
       true},
      {"one byte flipped in a section header",
       replaced(whole, "[ControlSettings]", "[ControlSetting$]"),
       all,
       {"chkLockoutValue", "chkNTValue"},
       true},
      {"a header cut open",
       replaced(whole, "[TextSettings]", "[TextSettings"),
       all,
       {"txtProgramText", "txtTitle6Text"},
       true},
      {"an unbalanced quote",
       replaced(whole, "txtTitleText=text of txtTitleText", "txtTitleText=\"text of txtTitleText"),
       all - 1,
       {"txtTitle2Text", "chkLockoutValue"},
       true},
      {"a line that is not INI",
       replaced(whole, "chkNTValue=1\n", "chkNTValue=1\nwhat is this\n"),
       all,
       {"chkNTValue"},
       true},
      {"not UTF-8",
       replaced(whole, "text of txtWavText", "text of \xff\xfe"),
       all - 1,
       {"txtWav2Text"},
       true},
      // The save's mark stands first: a saved file cut at a line end is
      // told from a file written by hand.
      {"cut at a line end",
       cutAfter(whole, "chkLockoutValue=1\n", 0),
       all - keysFrom("chkLockoutValue") + 1,
       {"chkLockoutValue"},
       true},
      {"cut right after the save's mark", cutAfter(whole, "SavedKeys=", 4), 0, {}, true},
      {"cut mid-line",
       cutAfter(whole, "chkNTValue=1\n", 4),
       all - keysFrom("chkNTValue") + 1,
       {"chkNTValue"},
       true},
      {"no final line break", whole.chopped(1), all, {"txtTitle6Text"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows that the case really changed something. A replacement that left the content as it was
    // would otherwise test an undamaged file.
    ASSERT_NE(c.content, whole);
    put(c.content);
    {
      IniSettingsStore store;
      const std::vector<std::string> kept = keysRead(store);
      EXPECT_EQ(kept.size(), c.keysKept);
      for (const std::string& key : c.mustSurvive) {
        EXPECT_NE(std::find(kept.begin(), kept.end(), key), kept.end()) << key;
      }
      // Has to stop the test on a mismatch, since the lines below reach into the damage report,
      // which must exist for that.
      ASSERT_EQ(store.damage().has_value(), c.damaged);
      if (c.damaged) {
        // The damaged file is kept as it was; the keys read are the file now.
        QFile copy(QString::fromStdString(store.damage()->copyPath));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.content);
        EXPECT_EQ(copy.fileName(), path + ".damaged-1");
        // Opened without a flush in between, so finding no damage here means the first store had
        // already put a clean file in place by itself, holding the keys it could read.
        IniSettingsStore again;
        EXPECT_EQ(again.damage(), std::nullopt);
        EXPECT_EQ(keysRead(again).size(), c.keysKept);
      }
    }
    // Frees the number 1 for the next case. With the old copy still there the next one would be
    // numbered 2, and the name check above would fail.
    QFile::remove(path + ".damaged-1");
  }
}

TEST_F(DamagedSettingsFile, EachDamagedStartKeepsACopyOfItsOwn) {
  const QByteArray first = "[TextSettings]\ntxtTitleText=one\ngarbage one\n";
  const QByteArray second = "[TextSettings]\ntxtTitleText=two\ngarbage two\n";
  put(first);
  // The temporary store is gone at the end of this statement, leaving a repaired file and the
  // first copy. Putting the second content then stands for new damage before a later start; as
  // .damaged-1 exists, its copy must take the next free number and not overwrite the first.
  EXPECT_EQ(IniSettingsStore().damage()->copyPath, (path + ".damaged-1").toStdString());
  put(second);
  IniSettingsStore store;
  EXPECT_EQ(store.damage()->copyPath, (path + ".damaged-2").toStdString());
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::optional<std::string>("two"));
  EXPECT_EQ(readText(path + ".damaged-1").toUtf8(), first);
  EXPECT_EQ(readText(path + ".damaged-2").toUtf8(), second);
}

TEST_F(DamagedSettingsFile, WholeFilesAreTakenAsTheyAre) {
  // Together these fix what must not be called damage: no content, a comment, blanks around the
  // '=', Windows line ends, a byte order mark, a missing last line break. The last two fix the
  // meaning of SavedKeys as a least number: two keys satisfy a mark of 2 and a mark of 1 alike.
  const QByteArray cases[] = {
      "",
      "\n",
      "[TextSettings]\ntxtTitleText=Browser\n",
      "; a comment\r\n[TextSettings]\r\ntxtTitleText = Browser\r\n\r\n[ControlSettings]\r\n",
      "\xef\xbb\xbf[TextSettings]\ntxtTitleText=Browser\n",
      "[TextSettings]\ntxtTitleText=Browser",
      // Saved by the program, whole; and a hand-made file saying more than
      // the save's mark names.
      "[General]\nSavedKeys=2\n\n[TextSettings]\ntxtTitleText=Browser\ntxtWavText=a.wav\n",
      "[General]\nSavedKeys=1\n[TextSettings]\ntxtTitleText=Browser\ntxtWavText=a.wav\n",
  };
  for (const QByteArray& content : cases) {
    SCOPED_TRACE(content.toStdString());
    put(content);
    IniSettingsStore store;
    EXPECT_EQ(store.damage(), std::nullopt);
    // The empty file and the lone line break hold no title, so for them the absence of damage is
    // all there is to check.
    if (content.contains("Browser")) {
      EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::optional<std::string>("Browser"));
    }
  }
  EXPECT_FALSE(QFileInfo::exists(path + ".damaged-1"));
}

// A save onto a full disk: the old file stays whole and the failure is told.
TEST(IniSettingsStoreOnAFullDisk, LeavesTheOldFileWholeAndSaysSo) {
  SmallDisk disk(64);
  // Where the small disk cannot be mounted the test is skipped with the reason, not failed.
  if (!disk.mounted()) GTEST_SKIP() << qPrintable(disk.failure());
  const QString path = disk.file(QStringLiteral("Kestrix.ini"));
  // The forty extra letters make the file larger than 8192 bytes, the most space left free below.
  // "old " and "new " are equally long, so the second save needs as much room as the first, and it
  // cannot fit in any of the rounds.
  const auto fill = [&](IniSettingsStore& store, const std::string& version) {
    for (const SettingKey& key : settingKeys()) {
      store.write(std::string(key.section()), key.key(), version + std::string(40, 'v'));
    }
  };
  // With no space at all a save can fail at its first byte; with some left, part of the new file
  // may be written before the space runs out. The old file has to survive both.
  for (const long freeBytes : {0L, 4096L, 8192L}) {
    SCOPED_TRACE(freeBytes);
    // Gives back the space taken in the previous round. Without it the save of the old version
    // below would already fail.
    disk.removeFiller();
    {
      IniSettingsStore store(path);
      fill(store, "old ");
      ASSERT_TRUE(store.flush()) << store.flushError();
    }
    const QByteArray old = readText(path).toUtf8();
    ASSERT_GT(old.size(), 8192);
    // Opened while there is still room, so that opening is not affected and the flush is the step
    // that meets the full disk.
    IniSettingsStore store(path);
    disk.leaveFree(freeBytes);
    ASSERT_LE(disk.freeBytes(), freeBytes);
    fill(store, "new ");
    EXPECT_FALSE(store.flush());
    EXPECT_NE(store.flushError().find("could not be saved"), std::string::npos)
        << store.flushError();
    EXPECT_EQ(readText(path).toUtf8(), old);
    IniSettingsStore reread(path);
    EXPECT_EQ(reread.damage(), std::nullopt);
    // Counts the keys still holding the old version's value, as read by a fresh store. It must
    // reach the number of keys in the table: the byte comparison shows the file is unchanged, this
    // shows it is still readable.
    int oldKeys = 0;
    for (const SettingKey& key : settingKeys()) {
      oldKeys +=
          reread.read(std::string(key.section()), key.key()) == "old " + std::string(40, 'v');
    }
    EXPECT_EQ(oldKeys, settingKeys().size());
    // No temporary file is left to eat the space.
    EXPECT_EQ(QDir(disk.file(".")).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }
}

TEST_F(DamagedSettingsFile, AnUnreadableFileLeavesTheSettingsInMemory) {
  // A folder where the file should be: it cannot be read, nor replaced.
  ASSERT_TRUE(QDir().mkpath(path));
  // Opening must succeed even so. The store then works from memory: a written value can be read
  // back in this run, while the flush reports failure and gives a reason, and the folder stays
  // where it was.
  IniSettingsStore store;
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
  store.write("TextSettings", "txtTitleText", "Browser");
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.flushError().empty());
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::optional<std::string>("Browser"));
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DamagedSettingsFile, APipeInItsPlaceIsNeverWaitedOn) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Opening a named pipe for reading normally blocks until someone opens it for writing, and here
  // nobody does. A store that opened it like a plain file would hang, so reaching the read below
  // is the real result of this test.
  ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  IniSettingsStore store;
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
}

// A fleet's settings file in the system-wide configuration folder beneath
// the user's own file.
class SystemWideSettings : public ::testing::Test {
 protected:
  // Declared first because both paths are built from it.
  TempHome home;
  QString userPath = iniPath(home);
  QString systemPath = home.file("xdg/Kestrix/Kestrix.ini");

  // Takes the path as an argument, unlike the helper of the other fixture, because these tests
  // fill both the user's and the system-wide file.
  static void put(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  // A file that cannot be opened gives an empty array, the same as a file with nothing in it.
  static QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Every file in the system-wide folder, with its content and time.
  QStringList systemFolderState() const {
    // Two lists are equal only if no entry appeared, vanished or changed. The time shows a rewrite
    // with the same bytes, and the listing shows an extra file such as a damage copy. Base64 keeps
    // arbitrary bytes intact within a string. A folder that does not exist gives an empty list.
    QStringList state;
    QDir folder(QFileInfo(systemPath).absolutePath());
    for (const QFileInfo& info :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
      state << info.fileName() + u' ' + QString::number(info.size()) + u' ' +
                   info.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                   QString::fromLatin1(contentOf(info.filePath()).toBase64());
    }
    return state;
  }
};

TEST_F(SystemWideSettings, LieBeneathTheUsersOwnFile) {
  struct Case {
    const char* what;
    QByteArray system;  // nothing: no system-wide file
    QByteArray user;
    std::optional<std::string> expected;  // txtTitleText read at start
  };
  // The system-wide column tells two kinds of nothing apart: {} is a null array and means no file,
  // while "" would be an empty file. The last entry gives its length, 10, because it contains zero
  // bytes, at which a plain literal would end.
  const std::vector<Case> cases = {
      {"a key only in the system-wide file", "[TextSettings]\ntxtTitleText=Fleet browser\n", "",
       "Fleet browser"},
      {"a key in both: the user wins", "[TextSettings]\ntxtTitleText=Fleet browser\n",
       "[TextSettings]\ntxtTitleText=My browser\n", "My browser"},
      {"an empty value of the user's wins too", "[TextSettings]\ntxtTitleText=Fleet browser\n",
       "[TextSettings]\ntxtTitleText=\n", ""},
      {"a key only in the user's file", "[TextSettings]\ntxtProgramText=firefox\n",
       "[TextSettings]\ntxtTitleText=My browser\n", "My browser"},
      {"no system-wide file", {}, "[TextSettings]\ntxtTitleText=My browser\n", "My browser"},
      {"garbage around a readable key",
       "\x01\xff\xfe[Text\nrubbish\n[TextSettings]\n"
       "txtTitleText=Fleet browser\n\"open=\n",
       "", "Fleet browser"},
      {"pure garbage",
       QByteArray("\x7f"
                  "ELF\x02\x01\x01\0\0\0",
                  10),
       "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(systemPath);
    QFile::remove(userPath);
    if (!c.system.isNull()) put(systemPath, c.system);
    if (!c.user.isEmpty()) put(userPath, c.user);
    // Taken after the files are placed and before the store opens, so that any change found later
    // is the store's doing, be it on opening or on saving.
    const QStringList before = systemFolderState();
    {
      IniSettingsStore store;
      EXPECT_EQ(store.read("TextSettings", "txtTitleText"), c.expected);
      // The whole program's save at its end: every key written back.
      for (const SettingKey& key : settingKeys()) {
        const std::string section(key.section());
        // A key without a value is written as an empty text. That is why the check after the save
        // expects "" where the first read gave nothing, as for the pure garbage.
        store.write(section, key.key(), store.read(section, key.key()).value_or(""));
      }
      EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(systemFolderState(), before) << "the system-wide folder was changed";
    IniSettingsStore again;
    EXPECT_EQ(again.read("TextSettings", "txtTitleText"), c.expected.value_or(""));
  }
}

TEST_F(SystemWideSettings, AValueEqualToTheFleetsFollowsTheFleetAndAnOwnValueStays) {
  put(systemPath, "[TextSettings]\ntxtTitleText=Browser\ntxtProgramText=firefox\n");
  {
    IniSettingsStore store;
    store.write("TextSettings", "txtTitleText", "Browser");         // as the fleet's
    store.write("TextSettings", "txtProgramText", "chromium");      // changed on this machine
    store.write("TextSettings", "txtWavText", "/sounds/bell.wav");  // the fleet has none
    ASSERT_TRUE(store.flush());
  }
  const QByteArray userFile = contentOf(userPath);
  // The value equal to the fleet's is left out of the user's file. This absence is what lets a
  // later change of the fleet's value come through: had "Browser" been stored here, it would hide
  // "Web" below.
  EXPECT_FALSE(userFile.contains("txtTitleText")) << userFile.toStdString();
  // The fleet's file changes; this machine's own value still wins.
  put(systemPath, "[TextSettings]\ntxtTitleText=Web\ntxtProgramText=firefox-esr\n");
  IniSettingsStore store;
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::optional<std::string>("Web"));
  EXPECT_EQ(store.read("TextSettings", "txtProgramText"), std::optional<std::string>("chromium"));
  EXPECT_EQ(store.read("TextSettings", "txtWavText"),
            std::optional<std::string>("/sounds/bell.wav"));
  // Set back to the fleet's value, it follows the fleet again.
  store.write("TextSettings", "txtProgramText", "firefox-esr");
  // This save drops the earlier "chromium" from the user's file, since the new value is now the
  // fleet's own. The next system-wide file says "epiphany", and reading just that proves that no
  // private value was left behind.
  ASSERT_TRUE(store.flush());
  put(systemPath, "[TextSettings]\ntxtProgramText=epiphany\n");
  EXPECT_EQ(IniSettingsStore().read("TextSettings", "txtProgramText"),
            std::optional<std::string>("epiphany"));
}

TEST_F(SystemWideSettings, AFileThatCannotBeReadGivesNoDefaultsAndIsLeftAlone) {
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;
  };
  // Each entry builds something at the path that is there but cannot serve as a file. The link
  // points at a name that does not exist.
  const std::vector<Case> cases = {
      {"a folder in its place", [](const QString& path) { QDir().mkpath(path); }},
      {"a pipe in its place",
       [](const QString& path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
       }},
      {"a link to nowhere",
       [](const QString& path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         ASSERT_TRUE(QFile::link(path + ".gone", path));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away what the previous case built, since a folder, pipe or link still at the path
    // would get in the way of the next one.
    QDir(home.file("xdg")).removeRecursively();
    QFile::remove(userPath);
    c.make(systemPath);
    put(userPath, "[TextSettings]\ntxtProgramText=firefox\n");
    IniSettingsStore store;
    EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
    EXPECT_EQ(store.read("TextSettings", "txtProgramText"), std::optional<std::string>("firefox"));
    store.write("TextSettings", "txtTitleText", "Browser");
    // The trouble lies with the system-wide file alone, so the user's own settings are still read
    // and saved as usual.
    EXPECT_TRUE(store.flush());
    // Also covers a write through the dangling link: that would create the file it points to, and
    // the path would then count as a file.
    EXPECT_FALSE(QFileInfo(systemPath).isFile());
  }
}

// Keys the system-wide file locks with "[$i]": the system's value holds
// whatever the user's file says, nothing of them is written to the user's
// file, and only a file root alone can change may lock anything.
TEST_F(SystemWideSettings, LockedKeysHoldWhateverTheUsersFileSays) {
  // The cases need files that belong to root and hand some of them to another user, both of which
  // take root's rights.
  if (::geteuid() != 0) GTEST_SKIP() << "root-owned files need root";
  const QString folder = QFileInfo(systemPath).absolutePath();
  const QString elsewhere = home.file("elsewhere");
  // The file goes into a folder of mode `mode`; a link takes its place.
  const auto moveBehindLink = [&](mode_t mode) {
    // The folder is shared by the cases that use a link, so its mode is set each time and an old
    // target is removed first; QFile::rename does not overwrite an existing file.
    QDir().mkpath(elsewhere);
    ::chmod(QFile::encodeName(elsewhere).constData(), mode);
    const QString target = elsewhere + "/Kestrix.ini";
    QFile::remove(target);
    ASSERT_TRUE(QFile::rename(systemPath, target));
    ASSERT_TRUE(QFile::link(target, systemPath));
  };
  // The user's file says chkLockoutValue=0 and chkNTValue=1 in each case, which makes the expected
  // values telling. A lockout of "1" can only come from a lock, and "0" means the system's value
  // was a mere default. No value for chkNTValue means the lock covers it: the user's 1 is ignored
  // although the system gives nothing in its place.
  struct Case {
    const char* what;
    QByteArray system;
    std::function<void()> spoil;         // makes the file one others than root can change
    std::optional<std::string> lockout;  // chkLockoutValue read
    std::optional<std::string> nt;       // chkNTValue read
    bool lockoutLocked;
    bool ntLocked;
    bool all = false;  // every key, the texts too
  };
  const std::vector<Case> cases = {
      {"a locked key", "[ControlSettings]\nchkLockoutValue[$i]=1\n", {}, "1", "1", true, false},
      {"blanks around the marker",
       "[ControlSettings]\nchkLockoutValue [$i] = 1\n",
       {},
       "1",
       "1",
       true,
       false},
      {"a locked section: a key it gives no value reads as missing",
       "[ControlSettings][$i]\nchkLockoutValue=1\n",
       {},
       "1",
       std::nullopt,
       true,
       true},
      {"the whole file",
       "[$i]\n[ControlSettings]\nchkLockoutValue=1\n",
       {},
       "1",
       std::nullopt,
       true,
       true,
       true},
      {"a key without a marker is a default only",
       "[ControlSettings]\nchkLockoutValue=1\n",
       {},
       "0",
       "1",
       false,
       false},
      {"a file its group may write", "[ControlSettings]\nchkLockoutValue[$i]=1\n",
       [&] { ::chmod(QFile::encodeName(systemPath).constData(), 0664); }, "0", "1", false, false},
      {"a file root does not own", "[ControlSettings]\nchkLockoutValue[$i]=1\n",
       [&] { ASSERT_EQ(::chown(QFile::encodeName(systemPath).constData(), 65534, 65534), 0); }, "0",
       "1", false, false},
      {"a folder everyone may write", "[ControlSettings]\nchkLockoutValue[$i]=1\n",
       [&] { ::chmod(QFile::encodeName(folder).constData(), 0777); }, "0", "1", false, false},
      {"a lone marker after a header locks nothing",
       "[ControlSettings]\n[$i]\nchkLockoutValue=1\n",
       {},
       "0",
       "1",
       false,
       false},
      // The folder is checked where the file really is, and a link in the
      // path counts for nothing, even root's own to root's own file.
      {"a link in a root-only folder to a root-owned file in a folder everyone may write",
       "[ControlSettings]\nchkLockoutValue[$i]=1\n", [&] { moveBehindLink(0777); }, "0", "1", false,
       false},
      {"a link in a root-only folder to a root-only file in a root-only folder",
       "[ControlSettings]\nchkLockoutValue[$i]=1\n", [&] { moveBehindLink(0755); }, "0", "1", false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case: a file given to another user or a link goes away, and the folder
    // loses a mode open to everyone. Removing a link leaves its target alone.
    QFile::remove(systemPath);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    put(systemPath, c.system);
    ::chmod(QFile::encodeName(systemPath).constData(), 0644);
    // Runs after the file has been written and given mode 0644, as the change has to act on the
    // finished file and must not be reset by the setup.
    if (c.spoil) c.spoil();
    put(userPath, "[ControlSettings]\nchkLockoutValue=0\nchkNTValue=1\n");
    {
      IniSettingsStore store;
      EXPECT_EQ(store.read("ControlSettings", "chkLockoutValue"), c.lockout);
      EXPECT_EQ(store.read("ControlSettings", "chkNTValue"), c.nt);
      EXPECT_EQ(store.locked("ControlSettings", "chkLockoutValue"), c.lockoutLocked);
      EXPECT_EQ(store.locked("ControlSettings", "chkNTValue"), c.ntLocked);
      EXPECT_EQ(store.locked("TextSettings", "txtTitleText"), c.all);
      // Tries to override the lock through the store itself. Where the key is locked the attempt
      // must leave no trace in the user's file; where it is not, "0" differs from the system's "1"
      // and is stored as the user's own value.
      store.write("ControlSettings", "chkLockoutValue", "0");
      store.write("TextSettings", "txtTitleText", "Mine");
      ASSERT_TRUE(store.flush());
    }
    const QByteArray own = contentOf(userPath);
    EXPECT_EQ(own.contains("txtTitleText=Mine"), !c.all);
    EXPECT_EQ(own.contains("chkLockoutValue"), !c.lockoutLocked) << own.toStdString();
    // This key is never written here but stands in the user's file from the start. The flush
    // therefore has to drop a locked key already present there, and keep it when no lock covers
    // it.
    EXPECT_EQ(own.contains("chkNTValue"), !c.ntLocked) << own.toStdString();
  }
}

// The user's environment can add a system-wide file of its own in front,
// but the locks still come from the first file root alone can change, and
// /etc/xdg is always among the places looked at.
TEST_F(SystemWideSettings, TheUsersEnvironmentCannotTakeALockAway) {
  if (::geteuid() != 0) GTEST_SKIP() << "root-owned files need root";
  const QString own = home.file("patron-xdg");
  put(own + "/Kestrix/Kestrix.ini", "[ControlSettings]\nchkLockoutValue=0\nchkNTValue=0\n");
  // Giving the folder to another user means that root is no longer alone in being able to change
  // what is in it, so its file must not decide about locks.
  ASSERT_EQ(::chown(QFile::encodeName(own + "/Kestrix").constData(), 65534, 65534), 0);
  put(systemPath, "[ControlSettings]\nchkLockoutValue[$i]=1\nchkNTValue=1\n");
  home.setEnv("XDG_CONFIG_DIRS", own + u':' + home.file("xdg"));
  IniSettingsStore store;
  EXPECT_EQ(store.read("ControlSettings", "chkLockoutValue"), std::optional<std::string>("1"));
  // Defaults and locks come from different files here. The front file supplies chkNTValue=0 as the
  // default, although the fleet's says 1 without locking it, while the locked chkLockoutValue
  // keeps the fleet's 1 against the front file's 0.
  EXPECT_EQ(store.read("ControlSettings", "chkNTValue"), std::optional<std::string>("0"))
      << "the defaults are the first file's";
  EXPECT_TRUE(store.locked("ControlSettings", "chkLockoutValue"));

  home.setEnv("XDG_CONFIG_DIRS", own);
  EXPECT_EQ(IniSettingsStore::systemFilePaths(),
            QStringList({own + "/Kestrix/Kestrix.ini", "/etc/xdg/Kestrix/Kestrix.ini"}));
  // The trailing slash must not make a second place of it: /etc/xdg is recognised as already named
  // and is listed once.
  home.setEnv("XDG_CONFIG_DIRS", "/etc/xdg/");
  EXPECT_EQ(IniSettingsStore::systemFilePaths(), QStringList({"/etc/xdg/Kestrix/Kestrix.ini"}));
}

// A key the fleet held locked when the user's file was saved was never
// written to it: when the lock goes, it takes the fleet's value or the
// default, and nothing reads as lost.
TEST_F(SystemWideSettings, ALiftedLockLosesNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "root-owned files need root";
  home.setEnv("XDG_CONFIG_DIRS", home.file("xdg"));
  put(systemPath, "[ControlSettings]\nchkNTValue[$i]=1\nchkLockoutValue[$i]=1\n");
  {
    IniSettingsStore store;
    for (const SettingKey& key : settingKeys()) {
      // Writes the two locked keys along with the rest, as a whole save of the program would. The
      // assertion after the block confirms that chkNTValue did not get into the user's file.
      store.write(std::string(key.section()), key.key(), key.kind == SettingKind::Text ? "a" : "1");
    }
    ASSERT_TRUE(store.flush());
  }
  ASSERT_FALSE(contentOf(userPath).contains("chkNTValue"));
  // First the fleet keeps a value for one of the keys without a lock, then its file is empty.
  // Nothing is flushed within the loop, so both rounds look at the same user's file, saved while
  // the locks held.
  for (const QByteArray& lifted :
       {QByteArray("[ControlSettings]\nchkLockoutValue=1\n"), QByteArray()}) {
    SCOPED_TRACE(lifted.toStdString());
    put(systemPath, lifted);
    IniSettingsStore store;
    EXPECT_EQ(store.damage(), std::nullopt);
    // The user's file has a save's mark but lacks the two keys. As they were locked at the time of
    // the save, their absence must not be counted as loss.
    const LostSettings lost = lostSettingKeys(store);
    EXPECT_TRUE(lost.marked);
    EXPECT_EQ(lost.lostKeys, 0);
    EXPECT_EQ(store.read("ControlSettings", "chkNTValue"), std::nullopt);
    EXPECT_EQ(store.read("ControlSettings", "chkLockoutValue"),
              lifted.isEmpty() ? std::nullopt : std::optional<std::string>("1"));
  }
  EXPECT_FALSE(QFileInfo::exists(userPath + ".damaged-1"));
}

// What the user's environment may name in front of the fleet's folder: a
// file reached through a link, or one that locks nothing, never hides the
// fleet's locks, and a locked key the fleet gives no value never falls
// through to the user's own system-wide file.
TEST_F(SystemWideSettings, NothingInFrontOfTheFleetsFolderHidesItsLocks) {
  if (::geteuid() != 0) GTEST_SKIP() << "root-owned files need root";
  const QString own = home.file("patron-xdg");
  const QString rootOnly = home.file("root-only-xdg");
  const QString rootFile = home.file("root-only/hostname");
  put(rootFile, "workstation-7\n");
  // The lock covers the section, but a value is given for chkLockoutValue alone. chkNTValue is
  // thus locked without a value, which makes it the key that would show a fall-through to the
  // user's file or to a file in front.
  put(systemPath, "[ControlSettings][$i]\nchkLockoutValue=1\n");
  put(userPath, "[ControlSettings]\nchkLockoutValue=0\nchkNTValue=0\nchkDisableKeysValue=0\n");
  struct Case {
    const char* what;
    std::function<void()> make;  // what the user's environment puts in front
    QString front;               // the folder named first in $XDG_CONFIG_DIRS
  };
  // The order matters: the second case relies on the folder still belonging to the other user
  // since the first.
  const std::vector<Case> cases = {
      {"the user's folder: its file a link to a root-owned file (as /etc/hostname)",
       [&] {
         QDir().mkpath(own + "/Kestrix");
         QFile::remove(own + "/Kestrix/Kestrix.ini");
         ASSERT_TRUE(QFile::link(rootFile, own + "/Kestrix/Kestrix.ini"));
         ASSERT_EQ(::chown(QFile::encodeName(own + "/Kestrix").constData(), 65534, 65534), 0);
       },
       own},
      {"the user's folder: a file of its own giving the security keys as defaults",
       [&] {
         // Takes the link of the first case away before writing. Otherwise the write would follow
         // it and change the root-owned file it points to.
         QFile::remove(own + "/Kestrix/Kestrix.ini");
         put(own + "/Kestrix/Kestrix.ini", "[ControlSettings]\nchkNTValue=0\n");
       },
       own},
      {"a root-only folder whose file locks nothing",
       [&] { put(rootOnly + "/Kestrix/Kestrix.ini", "[ControlSettings]\nchkNTValue=0\n"); },
       rootOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Set after the case has built its folder. The fleet's folder always comes second, so its lock
    // is found only if the search goes on past the first entry.
    home.setEnv("XDG_CONFIG_DIRS", c.front + u':' + home.file("xdg"));
    IniSettingsStore store;
    EXPECT_TRUE(store.locked("ControlSettings", "chkLockoutValue"));
    EXPECT_EQ(store.read("ControlSettings", "chkLockoutValue"), std::optional<std::string>("1"));
    EXPECT_TRUE(store.locked("ControlSettings", "chkNTValue"));
    EXPECT_EQ(store.read("ControlSettings", "chkNTValue"), std::nullopt)
        << "a key the locked section lacks is missing, never the user's or a default";
  }
}

TEST_F(SystemWideSettings, TheFirstConfigurationFolderHoldingTheFileWins) {
  const QString first = home.file("xdg-first");
  const QString second = home.file("xdg-second");
  // Only the second folder has a file while the table runs; the first gets one after the loop,
  // which then turns the choice round.
  put(second + "/Kestrix/Kestrix.ini", "[TextSettings]\ntxtTitleText=Second\n");
  struct Case {
    const char* what;
    std::optional<QString> configDirs;
    QString expected;
  };
  // The path is a name to look at and need not exist, as the entry where no folder holds a file
  // shows. In the second entry the list splits into "relative", an empty part and the second
  // folder with a trailing slash; the first two are skipped, and the slash is not doubled in the
  // result.
  const std::vector<Case> cases = {
      {"the first holds none", first + u':' + second, second + "/Kestrix/Kestrix.ini"},
      {"relative and empty entries are ignored", "relative::" + second + u'/',
       second + "/Kestrix/Kestrix.ini"},
      {"none holds one: the first is named", first, first + "/Kestrix/Kestrix.ini"},
      {"unset", std::nullopt, "/etc/xdg/Kestrix/Kestrix.ini"},
      {"empty", QString(), "/etc/xdg/Kestrix/Kestrix.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home.setEnv("XDG_CONFIG_DIRS", c.configDirs);
    EXPECT_EQ(IniSettingsStore::systemFilePath(), c.expected);
  }
  put(first + "/Kestrix/Kestrix.ini", "[TextSettings]\ntxtTitleText=First\n");
  home.setEnv("XDG_CONFIG_DIRS", first + u':' + second);
  EXPECT_EQ(IniSettingsStore().read("TextSettings", "txtTitleText"),
            std::optional<std::string>("First"));
}

}  // namespace
}  // namespace kestrix::linux_test
