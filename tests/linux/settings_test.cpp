#include "model/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <random>

#include "platform/linux/ini_settings.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::IniSettingsStore;
using linux_platform::looksLikeWholeIniFile;

// Texts that INI files and their readers tend to get wrong.
const std::vector<std::string>& awkwardValues() {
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
      "%PATH% $HOME ~",
      "true",
      "00",
  };
  return values;
}

QString iniPath(const TempHome& home) {
  return home.file("config/Kestrix/Kestrix.ini");
}

TEST(IniSettingsStore, LivesUnderTheUsersConfigFolder) {
  TempHome home;
  EXPECT_EQ(IniSettingsStore::defaultFilePath(), iniPath(home));
  home.setEnv("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(IniSettingsStore::defaultFilePath(), home.file("home/.config/Kestrix/Kestrix.ini"));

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
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
  store.write("TextSettings", "txtTitleText", "");
  store.flush();
  IniSettingsStore again;
  EXPECT_EQ(again.read("TextSettings", "txtTitleText"), std::optional<std::string>(""));
  EXPECT_EQ(again.read("ControlSettings", "txtTitleText"), std::nullopt);
}

// Every key of the program, every awkward value, through the file.
TEST(IniSettingsStore, EveryKeyRoundTripsEveryValueExactly) {
  TempHome home;
  const auto& keys = settingKeys();
  const auto& values = awkwardValues();
  ASSERT_FALSE(keys.empty());
  for (std::size_t round = 0; round < values.size(); ++round) {
    const auto valueOf = [&](std::size_t index) { return values[(index + round) % values.size()]; };
    {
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
  EXPECT_TRUE(looksLikeWholeIniFile([&] {
    QFile file(iniPath(home));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }()));
}

TEST(IniSettingsStore, AFlushReplacesTheFileAsAWhole) {
  TempHome home;
  IniSettingsStore store;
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
}

// A writer killed at a random moment of its flushes leaves one whole
// version of the file: every key with the same, complete value.
TEST(IniSettingsStore, AKillMidWriteLeavesAWholeFile) {
  TempHome home;
  const QString path = iniPath(home);
  std::mt19937 random(20261215);
  for (int round = 0; round < 6; ++round) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(selfPath(), {"--helper", "settings-writer", path});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    runEventLoop(std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random)));
    writer.kill();
    writer.waitForFinished();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(looksLikeWholeIniFile(file.readAll())) << "round " << round;
    IniSettingsStore store(path);
    std::optional<std::string> first;
    for (const SettingKey& key : settingKeys()) {
      const auto value = store.read(std::string(key.section()), key.key());
      ASSERT_TRUE(value.has_value()) << key.key();
      if (!first) first = value;
      EXPECT_EQ(value, first) << key.key();
      EXPECT_TRUE(value->ends_with(" end")) << key.key();
    }
  }
}

class DamagedSettingsFile : public ::testing::Test {
 protected:
  TempHome home;
  QString path = iniPath(home);

  void put(const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
};

TEST_F(DamagedSettingsFile, MeansDefaultsAndIsMovedAsideForAFreshFile) {
  QByteArray noise(4096, '\0');
  std::mt19937 random(7);
  for (char& byte : noise) byte = static_cast<char>(random());
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"random bytes", noise},
      {"cut off mid-line", "[TextSettings]\ntxtTitleText=Brow"},
      {"cut off inside a quote", "[TextSettings]\ntxtTitleText=\"Brow"},
      {"a line without a value", "[TextSettings]\ntxtTitleText=Browser\nwhat is this\n"},
      {"an unclosed section", "[TextSettings\ntxtTitleText=Browser\n"},
      {"a zero byte",
       QByteArray("[TextSettings]\ntxtTitleText=Bro") + QByteArray(1, '\0') + "wser\n"},
      {"not UTF-8", "[TextSettings]\ntxtTitleText=Br\xff\xfewser\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path + ".damaged");
    put(c.content);
    EXPECT_FALSE(looksLikeWholeIniFile(c.content));

    IniSettingsStore store;
    EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), c.content);

    store.write("TextSettings", "txtTitleText", "Browser");
    store.flush();
    EXPECT_EQ(IniSettingsStore().read("TextSettings", "txtTitleText"),
              std::optional<std::string>("Browser"));
  }
}

TEST_F(DamagedSettingsFile, WholeFilesAreTakenAsTheyAre) {
  const QByteArray cases[] = {
      "",
      "\n",
      "[TextSettings]\ntxtTitleText=Browser\n",
      "; a comment\r\n[TextSettings]\r\ntxtTitleText = Browser\r\n\r\n[ControlSettings]\r\n",
      "\xef\xbb\xbf[TextSettings]\ntxtTitleText=Browser\n",
  };
  for (const QByteArray& content : cases) {
    EXPECT_TRUE(looksLikeWholeIniFile(content)) << content.toStdString();
  }
  put("[TextSettings]\ntxtTitleText=Browser\n");
  EXPECT_EQ(IniSettingsStore().read("TextSettings", "txtTitleText"),
            std::optional<std::string>("Browser"));
  EXPECT_FALSE(QFileInfo::exists(path + ".damaged"));
}

TEST_F(DamagedSettingsFile, AnUnreadableFileLeavesTheSettingsInMemory) {
  // A folder where the file should be: it cannot be read, nor replaced.
  ASSERT_TRUE(QDir().mkpath(path));
  IniSettingsStore store;
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
  store.write("TextSettings", "txtTitleText", "Browser");
  store.flush();
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::optional<std::string>("Browser"));
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DamagedSettingsFile, APipeInItsPlaceIsNeverWaitedOn) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  IniSettingsStore store;
  EXPECT_EQ(store.read("TextSettings", "txtTitleText"), std::nullopt);
}

}  // namespace
}  // namespace kestrix::linux_test
