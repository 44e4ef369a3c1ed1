// The credential files on the real file system, through libsodium.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <regex>

#include "platform/linux/sodium_credentials.h"
#include "platform/linux/xdg_folders.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::SodiumCredentials;

class Credentials : public ::testing::Test {
 protected:
  TempHome home;
  linux_platform::XdgFolders folders;

  QString securityFolder() const { return home.file("data/Kestrix/security"); }
  QString file(const char* name) const { return securityFolder() + "/" + name; }
  void writeFile(const char* name, const QByteArray& content) {
    QDir().mkpath(securityFolder());
    QFile out(file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  QByteArray readFile(const char* name) const {
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  static mode_t modeOf(const QString& path) {
    struct stat status {};
    if (::stat(path.toLocal8Bit().constData(), &status) != 0) return 0;
    return status.st_mode & 0777;
  }
};

TEST_F(Credentials, RoundTripKeepsOnlyAHashOwnerReadable) {
  ASSERT_EQ(folders.dataDir(), home.stdFile("data/Kestrix"));
  SodiumCredentials first(folders);
  EXPECT_EQ(first.folder(), home.stdFile("data/Kestrix/security"));
  EXPECT_EQ(first.load(), "wicket");  // a fresh machine: the defaults
  EXPECT_TRUE(first.areDefaults("wicket"));
  EXPECT_TRUE(first.verify("tundra"));
  EXPECT_FALSE(QDir(securityFolder()).exists());

  ASSERT_TRUE(first.replace("warden", std::string(" pine, \"cone\"")));
  EXPECT_EQ(readFile("username.txt"), QByteArray("warden\r\n"));
  const QByteArray stored = readFile("password.txt");
  EXPECT_TRUE(stored.endsWith("\r\n"));
  EXPECT_FALSE(stored.contains("pine"));
  // Argon2id with at least libsodium's moderate limits.
  std::smatch limits;
  const std::string text = stored.toStdString();
  ASSERT_TRUE(std::regex_search(text, limits, std::regex(R"(^\$argon2id\$v=19\$m=(\d+),t=(\d+),)")))
      << text;
  EXPECT_GE(std::stoul(limits[1]), 262144u);  // KiB: 256 MiB
  EXPECT_GE(std::stoul(limits[2]), 3u);
  EXPECT_EQ(modeOf(securityFolder()), 0700u);
  EXPECT_EQ(modeOf(file("username.txt")), 0600u);
  EXPECT_EQ(modeOf(file("password.txt")), 0600u);

  SodiumCredentials next(folders);
  EXPECT_EQ(next.load(), "warden");
  EXPECT_TRUE(next.verify(" pine, \"cone\""));
  EXPECT_FALSE(next.verify("pine, \"cone\""));
  EXPECT_FALSE(next.verify(" Pine, \"cone\""));
  EXPECT_FALSE(next.areDefaults("wicket"));

  // Keeping the password changes only the user name; the hash stays.
  ASSERT_TRUE(next.replace("keeper", std::nullopt));
  EXPECT_EQ(readFile("password.txt"), stored);
  SodiumCredentials third(folders);
  EXPECT_EQ(third.load(), "keeper");
  EXPECT_TRUE(third.verify(" pine, \"cone\""));
}

TEST_F(Credentials, APlainPasswordFromAnOlderInstallIsUpgradedAtTheNextSave) {
  writeFile("username.txt", "warden\r\n");
  writeFile("password.txt", "pine\r\nrest ignored\r\n");
  SodiumCredentials credentials(folders);
  EXPECT_EQ(credentials.load(), "warden");
  EXPECT_TRUE(credentials.verify("pine"));
  EXPECT_FALSE(credentials.verify("rest ignored"));
  EXPECT_FALSE(credentials.areDefaults("warden"));
  EXPECT_EQ(readFile("password.txt"), QByteArray("pine\r\nrest ignored\r\n"));

  ASSERT_TRUE(credentials.replace("warden", std::nullopt));
  const QByteArray stored = readFile("password.txt");
  EXPECT_TRUE(stored.startsWith("$argon2id$"));
  EXPECT_FALSE(stored.contains("pine"));
  EXPECT_EQ(modeOf(file("password.txt")), 0600u);
  SodiumCredentials next(folders);
  next.load();
  EXPECT_TRUE(next.verify("pine"));
}

TEST_F(Credentials, APlainDefaultPasswordStillCountsAsTheDefault) {
  writeFile("password.txt", "tundra\r\n");
  SodiumCredentials credentials(folders);
  EXPECT_EQ(credentials.load(), "wicket");
  EXPECT_TRUE(credentials.areDefaults("wicket"));
  EXPECT_FALSE(credentials.areDefaults("warden"));
}

// Only files that are not there mean the defaults (a first start); an
// empty user name line is a user name saved empty. Files that are there but
// cannot be read are in the table of odd files (odd_files_test.cpp).
TEST_F(Credentials, MissingFilesMeanTheDefaults) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"missing", [] {}},
      {"missing folder", [this] { QDir(securityFolder()).removeRecursively(); }},
      {"empty user name line, no password file", [this] { writeFile("username.txt", "\r\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(securityFolder()).removeRecursively();
    c.arrange();
    SodiumCredentials credentials(folders);
    EXPECT_EQ(credentials.load(), "wicket");
    EXPECT_EQ(credentials.unreadable(), std::nullopt);
    EXPECT_TRUE(credentials.areDefaults("wicket"));
    EXPECT_TRUE(credentials.verify("tundra"));
    EXPECT_FALSE(credentials.verify(""));
  }
}

TEST_F(Credentials, ASaveThatCannotBeWrittenFailsAndKeepsTheValues) {
  QDir().mkpath(home.file("data/Kestrix"));
  QFile blocker(securityFolder());  // a plain file where the folder belongs
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SodiumCredentials credentials(folders);
  credentials.load();
  EXPECT_FALSE(credentials.replace("warden", std::string("pine")));
  EXPECT_TRUE(credentials.verify("pine"));
  EXPECT_FALSE(credentials.verify("tundra"));
  EXPECT_FALSE(credentials.areDefaults("wicket"));
}

TEST_F(Credentials, TheDefaultsAreASetting) {
  SodiumCredentials credentials(folders, {"keeper", "moss"});
  EXPECT_EQ(credentials.load(), "keeper");
  EXPECT_TRUE(credentials.areDefaults("keeper"));
  EXPECT_TRUE(credentials.verify("moss"));
  EXPECT_FALSE(credentials.verify("tundra"));
  ASSERT_TRUE(credentials.replace("keeper", std::nullopt));
  EXPECT_TRUE(readFile("password.txt").startsWith("$argon2id$"));
  SodiumCredentials next(folders, {"keeper", "moss"});
  next.load();
  EXPECT_TRUE(next.areDefaults("keeper"));
}

}  // namespace
}  // namespace kestrix::linux_test
