// The system credentials as kestrix-guard checks them: which files count,
// what is accepted, and the worker that keeps the slow comparison off the
// guard's main loop.

#include "guard/credential_check.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace kestrix::guard {
namespace {

// A hash made quickly (the limits are part of it; the check reads them).
std::string quickHash(const std::string& password) {
  char out[crypto_pwhash_STRBYTES];
  EXPECT_EQ(crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                              crypto_pwhash_MEMLIMIT_MIN),
            0);
  return out;
}

class CredentialFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(sodium_init(), 0);
    ASSERT_TRUE(folder.isValid());
    ::chmod(folder.path().toLocal8Bit().constData(), 0755);
  }
  std::string path() const { return folder.filePath(QStringLiteral("credentials")).toStdString(); }
  void write(const std::string& content, mode_t mode = 0600) {
    std::ofstream(path(), std::ios::trunc) << content;
    ASSERT_EQ(::chmod(path().c_str(), mode), 0);
  }
  CredentialResult check(const std::string& user, const std::string& password) {
    const Secret secret(password.data(), password.size());
    return checkSystemCredentials(path(), user, secret);
  }
  QTemporaryDir folder;
};

// What is typed against a good file: both must be exact.
TEST_F(CredentialFile, NameAndPasswordMustBothBeExact) {
  write("warden\r\n" + quickHash("moss") + "\r\n");
  struct Row {
    const char* user;
    const char* password;
    CredentialAnswer answer;
  };
  const Row rows[] = {
      {"warden", "moss", CredentialAnswer::Accepted}, {"warden", "Moss", CredentialAnswer::Refused},
      {"warden", "moss ", CredentialAnswer::Refused}, {"warden", "", CredentialAnswer::Refused},
      {"Warden", "moss", CredentialAnswer::Refused},  {"", "moss", CredentialAnswer::Refused},
      {"keeper", "moss", CredentialAnswer::Refused},
  };
  for (const Row& row : rows) {
    const CredentialResult result = check(row.user, row.password);
    EXPECT_EQ(result.answer, row.answer) << row.user << " / " << row.password;
    EXPECT_FALSE(result.readableByOthers);
  }
}

// A file that is not fit to count checks nothing: no usable credentials,
// said why; an older install's 0644 file still counts, and is told.
TEST_F(CredentialFile, OnlyRootsOwnFileCounts) {
  if (::geteuid() != 0) GTEST_SKIP() << "the file must be owned by root";
  const std::string good = "warden\r\n" + quickHash("moss") + "\r\n";
  struct Row {
    const char* name;
    std::function<void()> make;
    std::optional<std::string> why;  // nothing: accepted
  };
  const std::vector<Row> rows{
      {"missing", [] {}, "there are no system credentials"},
      {"writable by others", [&] { write(good, 0666); }, "is refused"},
      {"another owner's",
       [&] {
         write(good);
         ASSERT_EQ(::chown(path().c_str(), 65534, 65534), 0);
       },
       "is refused"},
      {"a link",
       [&] {
         write(good);
         ::rename(path().c_str(), (path() + ".real").c_str());
         ASSERT_EQ(::symlink((path() + ".real").c_str(), path().c_str()), 0);
       },
       "is refused"},
      {"no user name", [&] { write("\r\n" + quickHash("moss") + "\r\n"); }, "holds no username"},
      {"the password itself", [&] { write("warden\r\nmoss\r\n"); }, "holds no password hash"},
      {"readable by others", [&] { write(good, 0644); }, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ::unlink(path().c_str());
    ::unlink((path() + ".real").c_str());
    row.make();
    const CredentialResult result = check("warden", "moss");
    if (row.why) {
      EXPECT_EQ(result.answer, CredentialAnswer::Unusable);
      EXPECT_NE(result.why.find(*row.why), std::string::npos) << result.why;
    } else {
      EXPECT_EQ(result.answer, CredentialAnswer::Accepted);
      EXPECT_TRUE(result.readableByOthers);
    }
  }
}

// The worker: the answer never comes within check(), it comes on the
// asking thread, and the loop keeps turning while the comparison runs (a
// hash with the interactive limits: tens of milliseconds at the least).
TEST_F(CredentialFile, TheCheckRunsOffTheAskingLoop) {
  char slow[crypto_pwhash_STRBYTES];
  ASSERT_EQ(crypto_pwhash_str(slow, "moss", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  write("warden\r\n" + std::string(slow) + "\r\n");
  CredentialChecker checker(path());
  QEventLoop loop;
  std::vector<CredentialResult> answers;
  bool onAskingThread = false;
  bool loopTurned = false;
  checker.check("warden", std::make_shared<Secret>("moss", 4), 0,
                [&](const CredentialResult& result) {
                  answers.push_back(result);
                  onAskingThread = QThread::currentThread() == loop.thread();
                  loop.quit();
                });
  EXPECT_TRUE(answers.empty());
  QTimer::singleShot(0, [&] { loopTurned = answers.empty(); });
  loop.exec();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].answer, CredentialAnswer::Accepted);
  EXPECT_TRUE(onAskingThread);
  EXPECT_TRUE(loopTurned);
  EXPECT_NE(answers[0].account.find("uid 0"), std::string::npos) << answers[0].account;
}

}  // namespace
}  // namespace kestrix::guard

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
