/*
 * Exercises the Windows platform layer against the real system: stored credentials, program
 * folders and embedded assets, the tray icon, timers, cross-thread posts, clock texts and the end
 * of a session. The credential tests share a fixture whose data folder is temporary, and they
 * build a new BcryptCredentials over the same folder to imitate a restart. The window tests either
 * send messages straight to the loop's handle, which needs no pumping, or wait through
 * testing::waitFor, which runs the message loop until a condition holds.
 */
#include "platform/win32/services.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/bcrypt_credentials.h"
#include "platform/win32/desktop.h"
#include "platform/win32/files.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/support.h"

namespace kestrix::win32 {
namespace {

using testing::TemporaryFolder;

// The real folders, with the data folder moved to a temporary one.
class TestFolders : public WinFolders {
 public:
  explicit TestFolders(std::string dataDir) : dataDir_(std::move(dataDir)) {}
  std::string dataDir() override { return dataDir_; }

 private:
  std::string dataDir_;
};

// GoogleTest builds a new fixture for each test, so each one starts without stored files, and what
// it writes goes when the fixture is destroyed.
class Credentials : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  // Must stay declared after folder, whose path it reads while being initialised. utf8File only
  // composes the path; it does not create the Kestrix folder.
  TestFolders folders{folder.utf8File(L"Kestrix")};
  // Few iterations keep the tests quick; the program uses kIterations.
  BcryptCredentials make() { return BcryptCredentials(folders, {"wicket", "tundra"}, 1000); }
};

TEST_F(Credentials, NoFilesMeansTheDefaults) {
  BcryptCredentials credentials = make();
  EXPECT_EQ(credentials.load(), "wicket");
  EXPECT_TRUE(credentials.verify("tundra"));
  // Passwords are compared case-sensitively, the default one included.
  EXPECT_FALSE(credentials.verify("Tundra"));
  EXPECT_TRUE(credentials.areDefaults("wicket"));
  EXPECT_EQ(credentials.folder(), folder.utf8File(L"Kestrix\\security"));
}

TEST_F(Credentials, ANewPasswordIsStoredAsASaltedHashAndCountsAfterARestart) {
  {
    BcryptCredentials credentials = make();
    credentials.load();
    ASSERT_TRUE(credentials.replace("keeper", std::string("s3cret pass")));
    EXPECT_FALSE(credentials.areDefaults("keeper"));
  }
  WinFiles files;
  const auto stored = files.readAll(folder.utf8File(L"Kestrix\\security\\password.txt"));
  ASSERT_TRUE(stored.has_value());
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
  // 1000 in the prefix is the iteration count that make() passes.
  EXPECT_EQ(stored->rfind("$pbkdf2-sha256$1000$", 0), 0u) << *stored;
  EXPECT_EQ(stored->find("s3cret"), std::string::npos) << "the password is never stored";
  EXPECT_EQ(files.readAll(folder.utf8File(L"Kestrix\\security\\username.txt")), "keeper\r\n");

  // A new object has nothing in memory from the first, so what it accepts must come from the two
  // files.
  BcryptCredentials again = make();
  EXPECT_EQ(again.load(), "keeper");
  EXPECT_TRUE(again.verify("s3cret pass"));
  // The trailing space counts: a typed password is not trimmed before the comparison.
  EXPECT_FALSE(again.verify("s3cret pass "));
  EXPECT_FALSE(again.verify("tundra"));
  // Without a new password the stored one stays.
  ASSERT_TRUE(again.replace("other", std::nullopt));
  // Read back once more from disk: the user name has changed while the password hash survived the
  // replace with nullopt.
  BcryptCredentials third = make();
  EXPECT_EQ(third.load(), "other");
  EXPECT_TRUE(third.verify("s3cret pass"));
}

TEST_F(Credentials, TwoHashesOfOnePasswordDifferByTheirSalt) {
  BcryptCredentials credentials = make();
  const std::string first = credentials.hash("same");
  const std::string second = credentials.hash("same");
  EXPECT_NE(first, second);
  EXPECT_TRUE(BcryptCredentials::matches(first, "same"));
  EXPECT_TRUE(BcryptCredentials::matches(second, "same"));
  EXPECT_FALSE(BcryptCredentials::matches(first, "Same"));
  // A malformed iteration count, salt and digest must give a plain false.
  EXPECT_FALSE(BcryptCredentials::matches("$pbkdf2-sha256$x$zz$00", "same"));
  // matches() accepts hashes only, so even identical plain texts do not match; the plain password
  // file of the next test is handled through load() and verify().
  EXPECT_FALSE(BcryptCredentials::matches("same", "same"));
}

TEST_F(Credentials, AnOlderPasswordFileWithThePasswordItselfIsAccepted) {
  WinFiles files;
  // Nothing in this test has made Kestrix\security before, so the write succeeds only if writeAll
  // creates the missing folders.
  ASSERT_TRUE(files.writeAll(folder.utf8File(L"Kestrix\\security\\password.txt"), "old one\r\n"));
  BcryptCredentials credentials = make();
  credentials.load();
  // The line end in the file is not part of the password: "old one\r\n" is accepted as "old one".
  EXPECT_TRUE(credentials.verify("old one"));
  // Even with no new password given, replace() rewrites the file, turning the plain text into a
  // hash.
  ASSERT_TRUE(credentials.replace("wicket", std::nullopt));
  EXPECT_EQ(files.readAll(folder.utf8File(L"Kestrix\\security\\password.txt"))->rfind("$pbkdf2", 0),
            0u);
}

TEST(WinFolders, JoinsWithBackslashesAndFindsTheShippedFiles) {
  WinFolders folders;
  EXPECT_EQ(folders.join("C:\\Kestrix", "security"), "C:\\Kestrix\\security");
  // Forward slashes inside the joined name become backslashes too.
  EXPECT_EQ(folders.join("C:\\Kestrix", "logs/kestrix.log"), "C:\\Kestrix\\logs\\kestrix.log");
  const std::string sound = folders.assetPath("sounds/notice.wav");
  EXPECT_FALSE(sound.empty());
  EXPECT_TRUE(testing::fileExists(wide(sound)));
  EXPECT_EQ(folders.defaultNoticeSound(), sound);
  EXPECT_EQ(folders.assetPath("sounds/missing.wav"), "");
  EXPECT_NE(folders.executablePath().find("win32_platform_tests.exe"), std::string::npos);
  EXPECT_FALSE(folders.startMenuPrograms().empty());
  EXPECT_FALSE(folders.dataDir().empty());
}

TEST(WinFolders, TheExecutablesOwnCopyOfAShippedFileIsWrittenOutWhole) {
  // Letters become upper case, and the slash, hyphen and dot each become an underscore.
  EXPECT_EQ(resourceName("help/kestrix-help.html"), L"HELP_KESTRIX_HELP_HTML");
  const std::string click = WinFolders::embeddedAsset("sounds/click.wav");
  ASSERT_FALSE(click.empty());
  WinFiles files;
  const auto written = files.readAll(click);
  // The file in the source tree, through wine's drive Z:.
  const auto source = files.readAll(KESTRIX_SOURCE_ASSET_DIR "\\sounds\\click.wav");
  ASSERT_TRUE(written.has_value());
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(*written, *source);
  EXPECT_EQ(written->substr(0, 4), "RIFF");
  EXPECT_EQ(WinFolders::embeddedAsset("sounds/missing.wav"), "");
}

TEST(WinDesktop, FileDialogFiltersArePairsOfNameAndPatterns) {
  static constexpr wchar_t kExpected[] = L"Programs (*.exe)\0*.exe\0All files (*.*)\0*.*\0";
  // The size of the array counts the literal's implicit terminator, so the expected string ends in
  // two nulls, the mark that ends a filter list.
  EXPECT_EQ(dialogFilter({{"Programs (*.exe)", "*.exe"}, {"All files (*.*)", "*.*"}}),
            std::wstring(kExpected, std::size(kExpected)));
}

TEST(WinDesktop, TheTrayIconCallsBackWithTheMouseMessage) {
  MessageWindow loop;
  TestFolders folders("C:\\unused");
  WinDesktop desktop(loop, folders);
  std::vector<int> messages;
  desktop.addTrayIcon("Kestrix", [&](int mouse) { messages.push_back(mouse); });
  // What the shell sends for the icon: the mouse message in the low word.
  ::SendMessageW(loop.handle(), WinDesktop::kTrayMessage, 1, WM_RBUTTONUP);
  ::SendMessageW(loop.handle(), WinDesktop::kTrayMessage, 1, WM_MOUSEMOVE);
  ::SendMessageW(loop.handle(), WinDesktop::kTrayMessage, 1, WM_LBUTTONUP);
  // The mouse move is dropped, so three messages leave two entries, in the order sent.
  EXPECT_EQ(messages,
            (std::vector<int>{platform::kMouseRightButtonUp, platform::kMouseLeftButtonUp}));
  desktop.removeTrayIcon();
  EXPECT_FALSE(desktop.trayIconShown());
}

TEST(MessageWindowTimers, RepeatOnTheMessageLoopUntilStopped) {
  MessageWindow loop;
  int fired = 0;
  const auto before = loop.monotonicNow();
  const platform::Timers::Id id = loop.start(std::chrono::milliseconds(20), [&] { ++fired; });
  ASSERT_TRUE(testing::waitFor([&] { return fired >= 3; }));
  loop.stop(id);
  // Three periods of 20 ms come to about 60 ms, so a bound of 40 ms leaves a whole period of
  // slack.
  EXPECT_GE(loop.monotonicNow() - before, std::chrono::milliseconds(40));
  const int count = fired;
  // Pumps once more after stop(), so that a tick still waiting in the queue would raise the count
  // and fail the test.
  loop.processEvents();
  EXPECT_EQ(fired, count);
}

TEST(MessageWindowPosts, RunOnTheUserInterfaceThreadInOrder) {
  MessageWindow loop;
  std::vector<int> order;
  const DWORD thread = ::GetCurrentThreadId();
  std::thread other([&] {
    loop.post([&] {
      EXPECT_EQ(::GetCurrentThreadId(), thread);
      order.push_back(1);
    });
    loop.post([&] { order.push_back(2); });
  });
  // Joining first means both posts are made before the loop runs. The callbacks then run on this
  // thread, so order needs no lock.
  other.join();
  ASSERT_TRUE(testing::waitFor([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(WinClock, GivesTheDateAndTimeAsTexts) {
  WinClock clock;
  // Checked only for being filled, as the wording depends on the user's regional settings.
  EXPECT_FALSE(clock.shortDate().empty());
  EXPECT_FALSE(clock.longTime().empty());
}

// Windows asks every program first (WM_QUERYENDSESSION) and may still keep
// the session when one refuses; the program ends only at WM_ENDSESSION with
// TRUE, so that a refused end leaves the workstation guarded.
TEST(SessionEnd, ActsOnlyWhenTheSessionReallyEnds) {
  Win32Platform platform;
  int ends = 0;
  platform.onSessionEnd([&] { ++ends; });
  HWND window = platform.loop().handle();
  // A nonzero answer lets the session end. SendMessageW returns after the window procedure has
  // run, so ends can be read straight afterwards.
  EXPECT_NE(::SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0)
      << "the program agrees to the end";
  EXPECT_EQ(ends, 0) << "asked only";
  ::SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_EQ(ends, 0) << "another program refused the end";
  ::SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace kestrix::win32
