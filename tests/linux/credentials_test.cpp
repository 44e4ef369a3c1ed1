// The credential files on the real file system, through libsodium.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <regex>

#include "platform/linux/credentials/sodium_credentials.h"
#include "platform/linux/files/xdg_folders.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::SodiumCredentials;

// Runs the credential store against a temporary home and judges it by the files it leaves and by
// what a second store reads back. A test arranges files, constructs SodiumCredentials, calls load,
// and then asks verify, areDefaults or replace. A new object on the same folders stands for the
// next start, so a value kept in memory alone would be noticed. The system fixture further down
// adds a third constructor argument, the folder of a root-owned file that outranks the user's own.
class Credentials : public ::testing::Test {
 protected:
  // Declared before folders because members are constructed in this order, and the first test
  // expects folders to resolve inside this temporary home.
  TempHome home;
  linux_platform::XdgFolders folders;

  // Spelled out here instead of asked from the store, so a store that moved its folder would fail
  // the tests.
  QString securityFolder() const { return home.file("data/Kestrix/security"); }
  QString file(const char* name) const { return securityFolder() + "/" + name; }
  // Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the
  // calling test. The content goes out as given, so callers write their own line ends, and the
  // QFile destructor closes the file before the store reads it.
  void writeFile(const char* name, const QByteArray& content) {
    QDir().mkpath(securityFolder());
    QFile out(file(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  // A file that cannot be opened reads the same as an empty one, so a result of no bytes does not
  // prove that the file exists.
  QByteArray readFile(const char* name) const {
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  // Gives 0 when stat fails, so a missing file cannot pass for 0600. The mask removes the file
  // type: a plain file's 0100600 becomes 0600.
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
  // Loading and verifying the defaults must leave the disk alone; the folder appears with the
  // first replace.
  EXPECT_FALSE(QDir(securityFolder()).exists());

  // The leading blank, comma and quotes are what trimming or list parsing would damage. The checks
  // on the next store prove they survive.
  ASSERT_TRUE(first.replace("warden", std::string(" pine, \"cone\"")));
  EXPECT_EQ(readFile("username.txt"), QByteArray("warden\r\n"));
  // Kept so that the save without a new password can be compared with it byte for byte.
  const QByteArray stored = readFile("password.txt");
  EXPECT_TRUE(stored.endsWith("\r\n"));
  EXPECT_FALSE(stored.contains("pine"));
  // Argon2id with at least libsodium's moderate limits.
  std::smatch limits;
  const std::string text = stored.toStdString();
  // Group 1 is the memory in KiB and group 2 the number of passes. This asserts, since both groups
  // are read below.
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
  // The name given is the default one, so the answer can only come from the stored password no
  // longer being the default.
  EXPECT_FALSE(next.areDefaults("wicket"));

  // Keeping the password changes only the user name; the hash stays.
  ASSERT_TRUE(next.replace("keeper", std::nullopt));
  // A fresh hash of the same password would get a new random salt and differ, so equal bytes show
  // the old hash was carried over.
  EXPECT_EQ(readFile("password.txt"), stored);
  SodiumCredentials third(folders);
  EXPECT_EQ(third.load(), "keeper");
  EXPECT_TRUE(third.verify(" pine, \"cone\""));
}

TEST_F(Credentials, APlainPasswordFromAnOlderInstallIsUpgradedAtTheNextSave) {
  writeFile("username.txt", "warden\r\n");
  // Only the first line is the password; the second is there to show that it neither counts nor
  // joins the first.
  writeFile("password.txt", "pine\r\nrest ignored\r\n");
  SodiumCredentials credentials(folders);
  EXPECT_EQ(credentials.load(), "warden");
  EXPECT_TRUE(credentials.verify("pine"));
  EXPECT_FALSE(credentials.verify("rest ignored"));
  EXPECT_FALSE(credentials.areDefaults("warden"));
  // Loading and verifying do not convert the file. The upgrade waits for replace.
  EXPECT_EQ(readFile("password.txt"), QByteArray("pine\r\nrest ignored\r\n"));

  // Nothing changes for the user here, yet the file must be rewritten: a kept password stays
  // untouched only when it is already a hash.
  ASSERT_TRUE(credentials.replace("warden", std::nullopt));
  const QByteArray stored = readFile("password.txt");
  EXPECT_TRUE(stored.startsWith("$argon2id$"));
  EXPECT_FALSE(stored.contains("pine"));
  // The test made this file with whatever mode the umask left, so 0600 has to come from the save.
  EXPECT_EQ(modeOf(file("password.txt")), 0600u);
  SodiumCredentials next(folders);
  next.load();
  EXPECT_TRUE(next.verify("pine"));
}

TEST_F(Credentials, APlainDefaultPasswordStillCountsAsTheDefault) {
  // There is no username.txt, so the name comes from the defaults while the password comes from
  // the file.
  writeFile("password.txt", "tundra\r\n");
  SodiumCredentials credentials(folders);
  EXPECT_EQ(credentials.load(), "wicket");
  EXPECT_TRUE(credentials.areDefaults("wicket"));
  // Name and password must both match; the default password under another name is not the default
  // pair.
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
  // The last case has a user file with a blank line but no password file, and load is still
  // expected to return the default name.
  const Case cases[] = {
      {"missing", [] {}},
      {"missing folder", [this] { QDir(securityFolder()).removeRecursively(); }},
      {"empty user name line, no password file", [this] { writeFile("username.txt", "\r\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one home, so each starts from no folder; a file left by an earlier case
    // would change the result.
    QDir(securityFolder()).removeRecursively();
    c.arrange();
    SodiumCredentials credentials(folders);
    EXPECT_EQ(credentials.load(), "wicket");
    // Missing files are not reported as damage, which would be a reason text here.
    EXPECT_EQ(credentials.unreadable(), std::nullopt);
    EXPECT_TRUE(credentials.areDefaults("wicket"));
    EXPECT_TRUE(credentials.verify("tundra"));
    EXPECT_FALSE(credentials.verify(""));
  }
}

TEST_F(Credentials, ASaveThatCannotBeWrittenFailsAndKeepsTheValues) {
  QDir().mkpath(home.file("data/Kestrix"));
  // A file in the folder's place stops even root, whom permission bits would not hold back.
  QFile blocker(securityFolder());  // a plain file where the folder belongs
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SodiumCredentials credentials(folders);
  credentials.load();
  EXPECT_FALSE(credentials.replace("warden", std::string("pine")));
  // The failed save reports false but the new password holds in memory: pine is accepted and
  // tundra is not.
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
  // No password was ever stored, so keeping it means hashing the default one, moss, into the file.
  ASSERT_TRUE(credentials.replace("keeper", std::nullopt));
  EXPECT_TRUE(readFile("password.txt").startsWith("$argon2id$"));
  SodiumCredentials next(folders, {"keeper", "moss"});
  next.load();
  // A salted hash cannot be compared as text with moss, yet it must still be recognised as the
  // default password. The store needs the same default pair for this.
  EXPECT_TRUE(next.areDefaults("keeper"));
}

// ---- the system's credentials -------------------------------------------------

// A system folder in the temporary home, with the file root would write; the
// tests run as root, so owner and mode are the real ones.
class SystemCredentials : public Credentials {
 protected:
  // One hash for every case: making one takes a while on purpose.
  static const std::string& keeperHash() {
    // A local static is made on the first call and then shared by the later tests of this process.
    static const std::string made = SodiumCredentials::hash("moss");
    return made;
  }
  std::string systemFolder() const { return home.stdFile("etc-kestrix"); }
  QString systemFile() const { return home.file("etc-kestrix/credentials"); }
  // The mode is set by chmod after writing, because the umask would trim a mode given at creation:
  // 0664 under 022 would become 0644 and lose the bit a case depends on.
  void writeSystemFile(const QByteArray& content, mode_t mode = 0644) {
    QDir().mkpath(home.file("etc-kestrix"));
    QFile out(systemFile());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    ASSERT_EQ(::chmod(systemFile().toLocal8Bit().constData(), mode), 0);
  }
  // The system file's form: the name line, then the hash line, both ended by CR LF.
  QByteArray goodContent() const {
    return QByteArray("keeper\r\n") + QByteArray::fromStdString(keeperHash()) + "\r\n";
  }
  SodiumCredentials credentials() {
    return SodiumCredentials(folders, {"wicket", "tundra"}, systemFolder());
  }
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running; without root, the chown and the switch
    // of ids would fail.
    if (::geteuid() != 0) GTEST_SKIP() << "the system's file must be owned by root";
  }
};

// Root's alone (0600, as --set-system-credentials writes it): the patron's
// program sees the file is there without reading it, admits nobody itself,
// and hands what is typed to the system's check, as it stands. Without a
// check to hand it to, nobody is admitted.
TEST_F(SystemCredentials, RootsAloneTheyAreSeenNotReadAndCheckedElsewhere) {
  writeSystemFile(goodContent(), 0600);
  const QString folder = home.file("etc-kestrix");
  // Once the ids are dropped, the file can be seen only if both folders on the way may be entered
  // by others.
  for (const QString& way : {folder, QFileInfo(folder).absolutePath()}) {
    ASSERT_EQ(::chmod(way.toLocal8Bit().constData(), 0755), 0);
  }
  struct Asked {
    std::string userName;
    std::string password;
  };
  std::vector<Asked> asked;
  std::vector<platform::CredentialCheck::Answer> answers;
  std::string userName;
  // The five flags start at the opposite of what is expected, so one that was not set would fail
  // its check.
  bool managed = false;
  bool elsewhere = false;
  bool verified = true;
  std::optional<std::string> unreadable;
  bool uncheckedElsewhere = true;
  bool uncheckedVerified = true;
  {
    // As the patron's account would (effective ids only; undone at once).
    ASSERT_EQ(::setegid(65534), 0);
    ASSERT_EQ(::seteuid(65534), 0);
    SodiumCredentials patron = credentials();
    patron.setSystemCheck([&asked](const std::string& user, const std::string& password,
                                   platform::Credentials::CheckDone done) {
      asked.push_back({user, password});
      // Answers at once, within the call, so answers is filled by the time the block ends.
      done({.answer = platform::CredentialCheck::Answer::Refused, .wait = {}, .why = {}});
    });
    userName = patron.load();
    managed = patron.systemManaged();
    unreadable = patron.unreadable();
    elsewhere = patron.checkedElsewhere();
    // The right password, refused because this object has not read the hash.
    verified = patron.verify("moss");
    patron.checkElsewhere("keeper", " moss ", [&answers](const platform::CredentialCheck& check) {
      answers.push_back(check.answer);
    });
    // The same store without setSystemCheck, to show that the file's presence alone does not make
    // a check available.
    SodiumCredentials unchecked = credentials();
    unchecked.load();
    uncheckedElsewhere = unchecked.checkedElsewhere();
    uncheckedVerified = unchecked.verify("moss");
    // The reverse order: root's user id must be back before the group can be restored.
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
  }
  EXPECT_EQ(userName, "");
  EXPECT_TRUE(managed);
  EXPECT_EQ(unreadable, std::nullopt);
  EXPECT_TRUE(elsewhere);
  EXPECT_FALSE(verified);
  // One request, from checkElsewhere; verify did not ask on its own. It also guards the indexing
  // below.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].userName, "keeper");
  EXPECT_EQ(asked[0].password, " moss ");
  EXPECT_EQ(answers, std::vector{platform::CredentialCheck::Answer::Refused});
  EXPECT_FALSE(uncheckedElsewhere);
  EXPECT_FALSE(uncheckedVerified);
}

TEST_F(SystemCredentials, WhenPresentTheyAloneCount) {
  // Whatever the user's own folder holds: other credentials, none, or damage.
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no user files: the defaults would count", [] {}},
      {"the user's own credentials",
       [this] {
         writeFile("username.txt", "warden\r\n");
         writeFile("password.txt", "pine\r\n");
       }},
      {"the user's files replaced by the defaults",
       [this] {
         writeFile("username.txt", "wicket\r\n");
         writeFile("password.txt", "tundra\r\n");
       }},
      {"an unreadable user folder", [this] { writeFile("password.txt", ""); }},
  };
  // Written once for all cases, so the comparison at the end of each round also shows that earlier
  // rounds left it alone.
  writeSystemFile(goodContent());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(securityFolder()).removeRecursively();
    c.arrange();
    const QByteArray userPassword = readFile("password.txt");
    SodiumCredentials system = credentials();
    EXPECT_EQ(system.load(), "keeper");
    EXPECT_TRUE(system.systemManaged());
    EXPECT_EQ(system.unreadable(), std::nullopt);
    EXPECT_EQ(system.folder(), systemFolder());
    EXPECT_TRUE(system.verify("moss"));
    EXPECT_FALSE(system.verify("tundra"));
    EXPECT_FALSE(system.verify("pine"));
    EXPECT_FALSE(system.areDefaults("wicket"));
    // Even the file's own name is not a default, since a managed account is not the default pair.
    EXPECT_FALSE(system.areDefaults("keeper"));
    // Nothing is stored in either place.
    EXPECT_FALSE(system.replace("warden", std::string("cone")));
    // Unlike a failed save to the user's folder, a refused change here is not kept in memory
    // either.
    EXPECT_FALSE(system.verify("cone"));
    EXPECT_EQ(readFile("password.txt"), userPassword);
    EXPECT_EQ(readText(systemFile()).toUtf8(), goodContent());
  }
}

TEST_F(SystemCredentials, AFileOthersMayChangeOrADamagedOneAdmitsNobody) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* why;
  };
  // The last text of each case must occur in the reported reason, so a file refused on other
  // grounds fails too.
  const Case cases[] = {
      {"owned by a user",
       [this] {
         writeSystemFile(goodContent());
         ASSERT_EQ(::chown(systemFile().toLocal8Bit().constData(), 1000, 1000), 0);
       },
       "it is not owned by root"},
      {"writable by its group", [this] { writeSystemFile(goodContent(), 0664); },
       "others than root may write it"},
      {"writable by everyone", [this] { writeSystemFile(goodContent(), 0646); },
       "others than root may write it"},
      {"a link to a good file",
       [this] {
         // The target keeps its good content, owner and mode, so the refusal can only come from
         // the link itself.
         writeSystemFile(goodContent());
         QFile::rename(systemFile(), home.file("etc-kestrix/elsewhere"));
         QFile::link(home.file("etc-kestrix/elsewhere"), systemFile());
       },
       "cannot be read"},
      {"a folder in its place", [this] { QDir().mkpath(systemFile()); }, "cannot be read"},
      {"empty", [this] { writeSystemFile(""); }, "holds no username"},
      {"no hash", [this] { writeSystemFile("keeper\r\n"); }, "holds no password hash"},
      {"the password itself", [this] { writeSystemFile("keeper\r\nmoss\r\n"); },
       "holds no password hash"},
      {"no user name",
       [this] { writeSystemFile("\r\n" + QByteArray::fromStdString(keeperHash()) + "\r\n"); },
       "holds no username"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the folder as a whole, since a case may have left a link or a folder at the file's
    // path.
    QDir(home.file("etc-kestrix")).removeRecursively();
    c.arrange();
    SodiumCredentials system = credentials();
    system.load();
    // A damaged file still counts as present, so neither the user's files nor the defaults step
    // in.
    EXPECT_TRUE(system.systemManaged());
    ASSERT_TRUE(system.unreadable().has_value());
    EXPECT_NE(system.unreadable()->find(c.why), std::string::npos) << *system.unreadable();
    EXPECT_NE(system.unreadable()->find(systemFile().toStdString()), std::string::npos);
    EXPECT_FALSE(system.verify("moss"));
    EXPECT_FALSE(system.verify("tundra"));
    EXPECT_FALSE(system.areDefaults("wicket"));
  }
}

TEST_F(SystemCredentials, WithoutTheFileTheUsersOwnCount) {
  QDir().mkpath(home.file("etc-kestrix"));  // the folder alone is not the file
  SodiumCredentials fresh = credentials();
  EXPECT_EQ(fresh.load(), "wicket");
  EXPECT_FALSE(fresh.systemManaged());
  EXPECT_TRUE(fresh.areDefaults("wicket"));
  ASSERT_TRUE(fresh.replace("warden", std::string("pine")));
  EXPECT_EQ(fresh.folder(), home.stdFile("data/Kestrix/security"));
  SodiumCredentials next = credentials();
  EXPECT_EQ(next.load(), "warden");
  EXPECT_TRUE(next.verify("pine"));
}

TEST_F(SystemCredentials, StoredByRootTheReaderAcceptsThem) {
  // Neither this folder nor its parent exists yet; storing must create both.
  const std::string folder = systemFolder() + "/deeper";
  ASSERT_EQ(SodiumCredentials::storeSystemCredentials(folder, "keeper", " moss, 7"), std::nullopt);
  const QString path = QString::fromStdString(folder) + "/credentials";
  EXPECT_EQ(modeOf(path), 0600u);
  // Others may enter the folder and see that the file is there, while the file's 0600 keeps its
  // content from them.
  EXPECT_EQ(modeOf(QString::fromStdString(folder)), 0755u);
  struct stat status {};
  ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &status), 0);
  EXPECT_EQ(status.st_uid, 0u);
  const QString text = readText(path);
  EXPECT_TRUE(text.startsWith("keeper\r\n$argon2id$")) << text.toStdString();
  EXPECT_FALSE(text.contains("moss"));
  // This reader still runs as root and can therefore open the 0600 file and verify it directly.
  SodiumCredentials system(folders, {"wicket", "tundra"}, folder);
  EXPECT_EQ(system.load(), "keeper");
  EXPECT_TRUE(system.verify(" moss, 7"));
  // A refusal returns its reason; nullopt means stored.
  EXPECT_EQ(SodiumCredentials::storeSystemCredentials(folder, "", "moss"), "the username is empty");
  EXPECT_EQ(SodiumCredentials::storeSystemCredentials(folder, "keeper", ""),
            "the password is empty");
  EXPECT_EQ(readText(path), text) << "a refused change leaves the file";
}

}  // namespace
}  // namespace kestrix::linux_test
