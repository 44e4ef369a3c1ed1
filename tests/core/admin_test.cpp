// The administrator's way in and out: the "admin" button with its
// first-entry notice, the login rule, the password window, the lockout
// screen's release, "close admin", "exit timer", the policy editor and the
// mute window.

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "admin/login.h"
#include "countdown/countdown.h"
#include "fixture.h"
#include "model/settings.h"

namespace kestrix::test {
namespace {

// One text for a wrong name, a wrong password and credentials that cannot be read, so the tests
// below tell a checked refusal from a back-off refusal by comparing with it.
const std::string kNotFound = "Either Username or Password is Invalid!";

class Admin : public KestrixTest {
 protected:
  FrmLogin& login() { return app->frmLogin; }
  FrmPassword& password() { return app->frmPassword; }

  void typeLogin(const std::string& user, const std::string& pw) {
    login().txtUsername.setText(user);
    login().txtPassword.setText(pw);
  }
  // Waits until the login's back-off after a failure has run out.
  void waitForLoginTurn() {
    const std::chrono::milliseconds left = app->loginBackOff.remaining(fake.timers.monotonicNow());
    // The fake clock moves by exactly what is left, and not at all when no wait is running, so a
    // first login takes no time from a countdown under test.
    if (left.count() > 0) fake.timers.advance(left);
  }
  // Logs in as a person does: "admin", then the login window's "enter"
  // (after waiting for its turn).
  void logIn(const std::string& user, const std::string& pw) {
    main().FlatBttnAdmin.click();
    typeLogin(user, pw);
    // Without the wait, a login after a failed one would be refused unchecked, and a test of the
    // credentials would see the back-off's answer instead.
    waitForLoginTurn();
    login().FlatBttnEnter.click();
  }
  int messagesTitled(const std::string& title) const {
    int count = 0;
    // Titles are compared whole, with their two leading blanks. The list grows until a test clears
    // it, so the count covers everything since then, also boxes raised by logIn.
    for (const auto& message : fake.desktop.messages) count += message.title == title ? 1 : 0;
    return count;
  }
  // Sets new credentials through the password window.
  void changeCredentials(const std::string& user, const std::string& pw) {
    // Callers log in first. Closing the window is what saves, and it raises a box of its own,
    // which tests that count messages have to allow for. An empty argument keeps the stored value.
    main().FlatBttnPassword.click();
    password().txtUsername.setText(user);
    password().txtPassword.setText(pw);
    password().FlatBttnClose.click();
  }
};

// ---- the login rule ---------------------------------------------------------

struct LoginCase {
  // Used as the end of the gtest case name, so it may hold letters, digits and underscores and
  // must be unique in its table.
  const char* name;
  std::optional<std::string> storedUser;  // nothing: the file is missing
  std::optional<std::string> storedPassword;
  std::string typedUser;
  std::string typedPassword;
  bool accepted;
};

class LoginTable : public Admin, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTable, AcceptsOnlyTheExactCurrentCredentials) {
  const LoginCase& c = GetParam();
  // Set before start(), so that the program comes up with these credentials in place, as it would
  // with files from an earlier session.
  fake.credentials.storedUserName = c.storedUser;
  fake.credentials.storedPassword = c.storedPassword;
  start();
  logIn(c.typedUser, c.typedPassword);
  if (c.accepted) {
    EXPECT_TRUE(main().isAdminMode());
    EXPECT_FALSE(login().visible());
    EXPECT_EQ(login().txtUsername.text(), "");
    EXPECT_EQ(login().txtPassword.text(), "");
    // Counting by title leaves out the first-entry notice, which the default credentials bring up
    // on the way in under the title "  Entry!".
    EXPECT_EQ(messagesTitled("  Error!"), 0);
  } else {
    EXPECT_TRUE(main().isUserMode());
    EXPECT_TRUE(login().visible());
    ASSERT_EQ(messagesTitled("  Error!"), 1);
    // The last message is the one to read: when the defaults hold, the first-entry notice precedes
    // the refusal, so the first message would be the wrong one.
    EXPECT_EQ(fake.desktop.messages.back().text, kNotFound);
    // The typed texts stay, and the window is on top again after the message.
    EXPECT_EQ(login().txtUsername.text(), c.typedUser);
    EXPECT_EQ(login().txtPassword.text(), c.typedPassword);
    EXPECT_TRUE(login().onTop());
  }
}

// Missing files and empty files both mean the defaults. The other rows change one thing at a time:
// letter case or a blank at either end is enough to refuse, nothing is trimmed, and the defaults
// stop working once other values are stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginTable,
    ::testing::Values(LoginCase{"DefaultsWithNoFiles", {}, {}, "wicket", "tundra", true},
                      LoginCase{"DefaultsWithEmptyFiles", "", "", "wicket", "tundra", true},
                      LoginCase{"Stored", "admin", "s3cret, \"x\"", "admin", "s3cret, \"x\"", true},
                      LoginCase{"UserCaseDiffers", "admin", "s3cret", "Admin", "s3cret", false},
                      LoginCase{"PasswordCaseDiffers", "admin", "s3cret", "admin", "S3cret", false},
                      LoginCase{"LeadingBlank", "admin", "s3cret", " admin", "s3cret", false},
                      LoginCase{"TrailingBlank", "admin", "s3cret", "admin", "s3cret ", false},
                      LoginCase{"EmptyEntries", "admin", "s3cret", "", "", false},
                      LoginCase{"EmptyEntriesAgainstDefaults", {}, {}, "", "", false},
                      LoginCase{"DefaultsAfterChange", "admin", "s3cret", "wicket", "tundra",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admin, NoLimitOnLoginAttemptsThatWaitTheirTurn) {
  start();
  main().FlatBttnAdmin.click();
  for (int attempt = 1; attempt <= 20; ++attempt) {
    typeLogin("wicket", "wrong");
    login().FlatBttnEnter.click();
    // Waits exactly what this number of failures costs: 1 s after the first, 32 s after the sixth,
    // 60 s from the seventh on, 903 s on the fake clock in all. A shorter step would turn the next
    // attempt into an unchecked refusal.
    advanceSeconds(std::chrono::duration<double>(LoginBackOff::delayAfter(attempt)).count());
  }
  typeLogin("wicket", "tundra");
  login().FlatBttnEnter.click();
  // Twenty boxes for twenty-one attempts: the accepted one adds none. The check of the last text
  // shows that the final failure was refused for its password and not for coming too early.
  EXPECT_EQ(messagesTitled("  Error!"), 20);
  EXPECT_EQ(fake.desktop.messages.back().text, kNotFound);
  EXPECT_TRUE(main().isAdminMode());
}

// The schedule of the back-off: 1 s, 2 s, 4 s ... at most 60 s.
TEST(LoginBackOffSchedule, DoublesUpToAMinute) {
  // The wait is 2 to the power of failures minus one, up to the limit: six failures give 32 s, and
  // seven would give 64 s but are held to 60. The row with 1000 failures covers a count at which
  // plain doubling would overflow.
  const std::vector<std::pair<int, int>> table{{0, 0},  {1, 1},  {2, 2},  {3, 4},  {4, 8},
                                               {5, 16}, {6, 32}, {7, 60}, {8, 60}, {1000, 60}};
  for (const auto& [failures, seconds] : table) {
    EXPECT_EQ(LoginBackOff::delayAfter(failures), std::chrono::seconds(seconds)) << failures;
  }
}

// While the back-off runs an attempt is refused unchecked, even with the
// right password; the wait grows with each failure and an accepted login
// starts the count again.
TEST_F(Admin, RepeatedFailedLoginsAreSlowed) {
  start();
  main().FlatBttnAdmin.click();
  auto enter = [&](const std::string& pw) {
    typeLogin("wicket", pw);
    login().FlatBttnEnter.click();
    // Gives the newest message, which is not necessarily from this attempt, since an accepted
    // login adds no box. That is why the last login of this test compares the number of messages
    // instead.
    return fake.desktop.messages.empty() ? std::string() : fake.desktop.messages.back().text;
  };
  EXPECT_EQ(enter("wrong"), kNotFound);
  // The correct password, but within the first second. The text shows that the back-off is looked
  // at before the credentials.
  EXPECT_EQ(enter("tundra"), "Too many failed logins. Try again in 1 second.");
  EXPECT_FALSE(main().isAdminMode());
  advanceSeconds(1);
  EXPECT_EQ(enter("wrong"), kNotFound);  // the second failure: 2 s
  advanceSeconds(1.5);
  // Of the 2 s wait 1.5 s have passed. The half second left is told as 1 second, so the wait is
  // rounded up and a person is not told zero.
  EXPECT_EQ(enter("wrong"), "Too many failed logins. Try again in 1 second.");
  advanceSeconds(0.5);
  EXPECT_EQ(enter("wrong"), kNotFound);  // the third: 4 s
  // Entered at once after the third failure, so the full 4 s are left, and the text uses the
  // plural.
  EXPECT_EQ(enter("wrong"), "Too many failed logins. Try again in 4 seconds.");
  EXPECT_EQ(app->loginBackOff.failures(), 3);  // refused attempts do not count
  advanceSeconds(4);
  const std::size_t told = fake.desktop.messages.size();
  enter("tundra");
  EXPECT_EQ(fake.desktop.messages.size(), told);
  EXPECT_TRUE(main().isAdminMode());
  // The accepted login clears the count, so the next mistake costs 1 s again and not 8.
  EXPECT_EQ(app->loginBackOff.failures(), 0);
}

TEST_F(Admin, LoginCloseHidesAndKeepsTheTypedTexts) {
  start();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(login().focus(), &login().txtUsername);
  typeLogin("wick", "tun");
  login().FlatBttnClose.click();
  EXPECT_FALSE(login().visible());
  main().FlatBttnAdmin.click();
  EXPECT_TRUE(login().visible());
  // Hiding the login is not a reset: both boxes keep what was typed. An accepted login empties
  // them, as the table of login cases checks.
  EXPECT_EQ(login().txtUsername.text(), "wick");
  EXPECT_EQ(login().txtPassword.text(), "tun");
  EXPECT_TRUE(login().txtPassword.masked());
}

TEST_F(Admin, ReturnInThePasswordBoxIsEnter) {
  start();
  main().FlatBttnAdmin.click();
  typeLogin("wicket", "wrong");
  login().txtPassword.pressReturn();
  // One box for one press shows that Return takes the same path as the "enter" button.
  EXPECT_EQ(messagesTitled("  Error!"), 1);
  login().txtUsername.pressReturn();  // only the password box enters
  EXPECT_EQ(messagesTitled("  Error!"), 1);
  typeLogin("wicket", "tundra");
  // The failed attempt above started a 1 s back-off; without this wait the correct password would
  // be refused and the test would fail for another reason.
  waitForLoginTurn();
  login().txtPassword.pressReturn();
  EXPECT_TRUE(main().isAdminMode());
}

// "admin", on the main window or the lockout, brings the login up whatever
// became of it: shown, restored, in front, the focus in the user name box.
TEST_F(Admin, AdminBringsTheLoginUpWhateverBecameOfIt) {
  start();
  // Each button is pressed twice. The first press opens the login, which is then minimized as the
  // desktop would do it, and the second press has to bring it back.
  for (FlatButton* admin : {&main().FlatBttnAdmin, &app->frmLockout.FlatBttnAdmin2}) {
    admin->click();
    login().desktopSetState(WindowState::Minimized);
    // The focus is already in the user name box, so checking focus() alone would pass even if the
    // second press did nothing. The count of requests shows that the focus was asked for again.
    const unsigned focusRequests = login().focusRequests();
    // Drops the foreground event of the first press, so the list below can hold the second press's
    // event alone.
    fake.events.clear();
    admin->click();
    EXPECT_TRUE(login().visible());
    EXPECT_EQ(login().windowState(), WindowState::Normal);
    EXPECT_EQ(login().focus(), &login().txtUsername);
    EXPECT_EQ(login().focusRequests(), focusRequests + 1) << "the focus goes back to the box";
    EXPECT_EQ(eventsLike({"foreground "}), (std::vector<std::string>{"foreground frmLogin"}));
    login().FlatBttnClose.click();
  }
}

// ---- the first-entry notice ---------------------------------------------------

TEST_F(Admin, FirstEntryNoticeAnnouncesTheDefaultsOnEveryPress) {
  start();
  main().FlatBttnAdmin.click();
  // Nothing is stored, so the defaults count and the press raises the notice by itself, before
  // anything has been typed.
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Entry!");
  EXPECT_EQ(fake.desktop.messages[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(fake.desktop.messages[0].text,
            "Enter with the following username and password:\r\n\r\n"
            "          Username:  wicket\r\n"
            "          Password:  tundra\r\n\r\n"
            "Upon entry to the Admin area, please change\r\n"
            "these values by clicking the *password* button.");
  // The notice comes before the login window.
  EXPECT_LT(
      std::find(fake.events.begin(), fake.events.end(),
                "message   Entry!: " + fake.desktop.messages[0].text) -
          fake.events.begin(),
      std::find(fake.events.begin(), fake.events.end(), "show frmLogin") - fake.events.begin());
  typeLogin("wicket", "tundra");
  login().FlatBttnEnter.click();
  // Also in the administrator area, where the login window does not open.
  fake.events.clear();
  main().FlatBttnAdmin.click();
  // The list was not cleared, so 2 is one notice for each press: one in user mode and one in the
  // administrator area.
  EXPECT_EQ(messagesTitled("  Entry!"), 2);
  EXPECT_FALSE(login().visible());
  EXPECT_TRUE(main().isAdminMode());
}

TEST_F(Admin, FirstEntryNoticeFollowsTheInstallationsDefaults) {
  // Defaults other than the usual pair. The notice, the password window's user name and the login
  // must take them from the store; a text with fixed values would fail here.
  fake.credentials.defaultValues = {"keeper", "moss"};
  start();
  EXPECT_EQ(password().txtUsername.text(), "keeper");
  main().FlatBttnAdmin.click();
  ASSERT_EQ(messagesTitled("  Entry!"), 1);
  EXPECT_NE(fake.desktop.messages[0].text.find("Username:  keeper\r\n"), std::string::npos);
  EXPECT_NE(fake.desktop.messages[0].text.find("Password:  moss\r\n"), std::string::npos);
  typeLogin("keeper", "moss");
  login().FlatBttnEnter.click();
  EXPECT_TRUE(main().isAdminMode());
}

struct NoticeCase {
  // As in the login table, this ends up in the name of the gtest case.
  const char* name;
  std::string newUser;
  std::string newPassword;  // empty keeps the stored password
  // Whether the "admin" press after the change still announces the defaults.
  bool noticeAfter;
  bool closed = true;  // the password window closed (saved) before "admin"
};

class NoticeTable : public Admin, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTable, HoldsWhileBothValuesAreTheDefaults) {
  const NoticeCase& c = GetParam();
  start();
  logIn("wicket", "tundra");
  if (c.closed) {
    changeCredentials(c.newUser, c.newPassword);
  } else {
    // The window stays open and nothing is saved. The typed values have to decide about the notice
    // all the same.
    main().FlatBttnPassword.click();
    password().txtUsername.setText(c.newUser);
    password().txtPassword.setText(c.newPassword);
  }
  // Removes the notice of the first login and the box raised by closing the password window, so
  // the count below belongs to the last press alone.
  fake.desktop.messages.clear();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(messagesTitled("  Entry!"), c.noticeAfter ? 1 : 0);
}

// The notice needs both values at their defaults. An empty password keeps the stored one, so
// "OnlyTheUserName" still has the default password, yet the new name alone ends the notice; a
// capital letter in the name does the same. Two rows repeat the question with the window left
// open.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeTable,
    ::testing::Values(NoticeCase{"NothingChanged", "wicket", "", true},
                      NoticeCase{"DefaultsRetyped", "wicket", "tundra", true},
                      NoticeCase{"OnlyThePassword", "wicket", "pine", false},
                      NoticeCase{"OnlyTheUserName", "warden", "", false},
                      NoticeCase{"UserNameCase", "Wicket", "", false},
                      NoticeCase{"DefaultPasswordUnderAnotherName", "warden", "tundra", false},
                      NoticeCase{"DefaultsRetypedWindowOpen", "wicket", "tundra", true, false},
                      NoticeCase{"DefaultPasswordUnderAnotherNameWindowOpen", "warden", "tundra",
                                 false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admin, NoNoticeWhenStoredCredentialsDiffer) {
  fake.credentials.storedUserName = "warden";
  // The default password under another name: one matching value is not enough for the notice, and
  // the login window opens without it.
  fake.credentials.storedPassword = "tundra";
  start();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(messagesTitled("  Entry!"), 0);
  EXPECT_TRUE(login().visible());
}

// Stored credentials that cannot be read admit nobody, not even by the
// published defaults, and "admin" says how to reset them.
TEST_F(Admin, UnreadableCredentialsAdmitNobodyAndSayHowToReset) {
  fake.credentials.unreadableReason = "\"/data/Kestrix/security/password.txt\" holds no password";
  start();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(messagesTitled("  Entry!"), 0);
  // This box comes from the "admin" press itself, before any attempt. The attempt further down
  // adds the second one, with the ordinary refusal text.
  ASSERT_EQ(messagesTitled("  Error!"), 1);
  const std::string& told = fake.desktop.messages[0].text;
  EXPECT_NE(told.find("password.txt\" holds no password"), std::string::npos) << told;
  EXPECT_NE(told.find("Nobody can log in"), std::string::npos) << told;
  EXPECT_NE(told.find("remove the folder\r\n          /data/Kestrix/security\r\n"),
            std::string::npos)
      << told;
  // The defaults would be accepted if nothing were stored. Here something is stored that cannot be
  // read, and falling back to the defaults would let in whoever damaged the file.
  typeLogin("wicket", "tundra");
  login().FlatBttnEnter.click();
  EXPECT_EQ(messagesTitled("  Error!"), 2);
  EXPECT_EQ(fake.desktop.messages.back().text, kNotFound);
  EXPECT_TRUE(main().isUserMode());
}

// ---- the password window ------------------------------------------------------

// The system's credentials: the only ones, never announced as the defaults
// (even when they are the defaults' values), never changed here.
TEST_F(Admin, SystemCredentialsAreShownAndNeverChangedHere) {
  fake.credentials.system = true;
  // The values equal the defaults on purpose: without the system's mark they would bring up the
  // first-entry notice and could be changed in the window.
  fake.credentials.storedUserName = "wicket";
  fake.credentials.storedPassword = "tundra";
  start();
  logIn("wicket", "tundra");
  EXPECT_EQ(messagesTitled("  Entry!"), 0);
  ASSERT_TRUE(main().isAdminMode());
  main().FlatBttnPassword.click();
  ASSERT_TRUE(password().visible());
  EXPECT_EQ(password().txtUsername.text(), "wicket");
  EXPECT_FALSE(password().txtUsername.enabled());
  EXPECT_FALSE(password().txtPassword.enabled());
  // Even values that reach the boxes neither count nor are stored.
  password().txtUsername.setText("warden");
  password().txtPassword.setText("pine");
  // Both functions count texts typed into an open password window when the credentials are the
  // program's own. For system credentials they must look past the boxes, which were just filled
  // with other values.
  EXPECT_FALSE(CredentialsAreDefaults(*app));
  EXPECT_FALSE(IsCurrentPassword(*app, "pine"));
  fake.desktop.messages.clear();
  password().FlatBttnClose.click();
  EXPECT_TRUE(fake.credentials.saves.empty());
  EXPECT_FALSE(password().visible());
  // Closing throws the typed values away: the name box shows the system's name again and the
  // password box is empty.
  EXPECT_EQ(password().txtUsername.text(), "wicket");
  EXPECT_EQ(password().txtPassword.text(), "");
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
  EXPECT_EQ(fake.desktop.messages[0].text,
            "* NOTE *  The username and password are set by the system\r\n"
            "   administrator in\r\n"
            "          /etc/kestrix\r\n"
            "   and cannot be changed here; change them with\r\n"
            "          sudo kestrix --set-system-credentials USER");
  main().FlatBttnClose.click();
  // The values typed into the window must not have become valid in memory either. This failure
  // starts the back-off, which logIn waits out before the correct login below.
  logIn("warden", "pine");
  EXPECT_TRUE(main().isUserMode());
  login().FlatBttnClose.click();
  logIn("wicket", "tundra");
  EXPECT_TRUE(main().isAdminMode());
}

// System credentials checked elsewhere (root's alone, the guard reads them):
// what is typed goes there as it stands, nothing is compared here, "enter"
// takes no second attempt while one is out, and each answer is told as the
// login tells it. The local back-off stays out of it: the guard's count is
// the session's.
TEST_F(Admin, SystemCredentialsCheckedElsewhere) {
  using Answer = platform::CredentialCheck::Answer;
  fake.credentials.system = true;
  // Checks are now queued in the fake with a callback, and the test plays the guard by calling
  // done() with the answer it wants.
  fake.credentials.elsewhere = true;
  start();
  main().FlatBttnAdmin.click();
  struct Row {
    // Shown through SCOPED_TRACE, so a failing check names its row.
    const char* name;
    platform::CredentialCheck answer;
    std::string told;  // empty: accepted, nothing told
  };
  const std::vector<Row> rows{
      {"refused", {.answer = Answer::Refused, .wait = {}, .why = {}}, kNotFound},
      {"slowed",
       {.answer = Answer::Slowed, .wait = std::chrono::seconds(4), .why = {}},
       "Too many failed logins. Try again in 4 seconds."},
      {"unreachable",
       {.answer = Answer::Unreachable, .wait = {}, .why = "kestrix-guard is not running"},
       "kestrix-guard is not running.\r\nNobody can log in"},
      {"accepted", {.answer = Answer::Accepted, .wait = {}, .why = {}}, ""},
  };
  // The accepted row has to be last: it switches to the administrator area, and every row starts
  // from user mode with the login window open.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fake.desktop.messages.clear();
    fake.credentials.checks.clear();
    // The blanks around the password must reach the check unchanged, as they may be part of it.
    typeLogin("warden", " pine ");
    login().FlatBttnEnter.click();
    login().txtPassword.pressReturn();  // a second "enter" while the check is out
    ASSERT_EQ(fake.credentials.checks.size(), 1u);
    EXPECT_EQ(fake.credentials.checks[0].userName, "warden");
    EXPECT_EQ(fake.credentials.checks[0].password, " pine ");
    // Until the answer arrives nothing is told and nothing is let through. The first attempt is
    // neither refused nor accepted early.
    EXPECT_TRUE(fake.desktop.messages.empty());
    EXPECT_TRUE(main().isUserMode());
    fake.credentials.checks[0].done(row.answer);
    if (row.told.empty()) {
      EXPECT_TRUE(fake.desktop.messages.empty());
      EXPECT_TRUE(main().isAdminMode());
    } else {
      ASSERT_EQ(fake.desktop.messages.size(), 1u);
      EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
      // Searches for a part of the text, since the unreachable answer is followed by advice that
      // this test does not spell out.
      EXPECT_NE(fake.desktop.messages[0].text.find(row.told), std::string::npos)
          << fake.desktop.messages[0].text;
      EXPECT_TRUE(main().isUserMode());
      EXPECT_TRUE(login().onTop());  // back above the lockout after the box
    }
  }
  // No local comparison took place, and the refused and slowed rows left the local failure count
  // at 0, so the two counts cannot add up to a longer wait.
  EXPECT_EQ(fake.credentials.verifies, 0);
  EXPECT_EQ(app->loginBackOff.failures(), 0);
}

// The lockout screen released by a login the guard accepted.
TEST_F(Admin, LockoutReleasedByCredentialsCheckedElsewhere) {
  fake.credentials.system = true;
  fake.credentials.elsewhere = true;
  storeControl("chkNTValue", "1");
  start();
  ASSERT_TRUE(app->frmLockout.visible());
  app->frmLockout.FlatBttnAdmin2.click();
  typeLogin("warden", "pine");
  login().FlatBttnEnter.click();
  ASSERT_EQ(fake.credentials.checks.size(), 1u);
  // An attempt still waiting for its answer must not open the lockout; the release belongs in the
  // callback.
  EXPECT_TRUE(app->frmLockout.visible());
  fake.credentials.checks[0].done(
      {.answer = platform::CredentialCheck::Answer::Accepted, .wait = {}, .why = {}});
  EXPECT_FALSE(app->frmLockout.visible());
}

// System credentials that cannot be read: nobody, and "admin" says who resets them.
TEST_F(Admin, UnreadableSystemCredentialsSayTheSystemAdministratorResetsThem) {
  fake.credentials.system = true;
  fake.credentials.unreadableReason =
      "\"/etc/kestrix/credentials\" cannot be read: it is not owned by root";
  start();
  logIn("wicket", "tundra");
  EXPECT_TRUE(main().isUserMode());
  EXPECT_EQ(messagesTitled("  Entry!"), 0);
  // One box from the "admin" press and one from the refused "enter". The first holds the advice,
  // so the checks below read that one.
  ASSERT_EQ(messagesTitled("  Error!"), 2);
  const std::string& told = fake.desktop.messages[0].text;
  EXPECT_NE(told.find("it is not owned by root.\r\nNobody can log in"), std::string::npos) << told;
  EXPECT_NE(told.find("          /etc/kestrix\r\n"), std::string::npos) << told;
  EXPECT_NE(told.find("sudo kestrix --set-system-credentials USER"), std::string::npos) << told;
  // Removing the folder is the advice for the program's own credentials. For the system's it would
  // be wrong, so it must not appear.
  EXPECT_EQ(told.find("remove the folder"), std::string::npos) << told;
}

TEST_F(Admin, PasswordWindowNeverShowsTheStoredPassword) {
  fake.credentials.storedUserName = "warden";
  fake.credentials.storedPassword = "pine";
  start();
  logIn("warden", "pine");
  main().FlatBttnPassword.click();
  EXPECT_TRUE(password().visible());
  EXPECT_EQ(password().focus(), &password().txtUsername);
  EXPECT_EQ(password().txtUsername.text(), "warden");
  // The empty box means that nothing new was typed, not that there is no password; closing the
  // window like this keeps the stored one.
  EXPECT_EQ(password().txtPassword.text(), "");
  EXPECT_TRUE(password().txtPassword.masked());
  EXPECT_FALSE(password().txtUsername.masked());
}

TEST_F(Admin, PasswordCloseWithAnEmptyBoxKeepsTheStoredPassword) {
  fake.credentials.storedUserName = "warden";
  fake.credentials.storedPassword = "pine";
  start();
  logIn("warden", "pine");
  fake.desktop.messages.clear();
  main().FlatBttnPassword.click();
  password().txtUsername.setText("keeper");
  password().FlatBttnClose.click();
  ASSERT_EQ(fake.credentials.saves.size(), 1u);
  EXPECT_EQ(fake.credentials.saves[0].userName, "keeper");
  // No value, as opposed to an empty string, is how a save says that the password stays. Saving an
  // empty string would overwrite it.
  EXPECT_FALSE(fake.credentials.saves[0].password.has_value());
  EXPECT_FALSE(password().visible());
  // The note always comes and names the real folder.
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
  EXPECT_EQ(fake.desktop.messages[0].text,
            "* NOTE *  If you forget, or lose your username and\r\n"
            "   password, end the timer and remove the following folder;\r\n"
            "   the default username and password then count again...\r\n"
            "          /data/Kestrix/security");
  main().FlatBttnClose.click();
  logIn("keeper", "pine");
  EXPECT_TRUE(main().isAdminMode());
}

// An empty box keeps the stored value. A mended fault for the user name: an
// empty name was stored and read as the default name at the next start,
// while the password stayed the new one.
TEST_F(Admin, AnEmptyBoxAtCloseKeepsTheStoredValueAcrossARestart) {
  const struct {
    const char* name;
    std::string typedUser;
    std::string typedPassword;
    std::string userAfter;
    std::string passwordAfter;
  } cases[] = {
      {"both boxes empty", "", "", "warden", "pine"},
      {"an empty name, a new password", "", "moss", "warden", "moss"},
      {"a new name, an empty password", "keeper", "", "keeper", "pine"},
      {"both new", "keeper", "moss", "keeper", "moss"},
  };
  for (const auto& c : cases) {
    // Set again for every row, because the save of the row before has changed the fake's stored
    // values.
    fake.credentials.storedUserName = "warden";
    fake.credentials.storedPassword = "pine";
    fake.credentials.saves.clear();
    start();
    logIn("warden", "pine");
    changeCredentials(c.typedUser, c.typedPassword);
    ASSERT_EQ(fake.credentials.saves.size(), 1u) << c.name;
    EXPECT_EQ(fake.credentials.saves[0].userName, c.userAfter) << c.name;
    EXPECT_EQ(password().txtUsername.text(), c.userAfter) << c.name;
    // Ending and starting again forces the credentials to be read back from the store. Values held
    // in memory alone would pass without this.
    app.reset();
    start();
    logIn(c.userAfter, c.passwordAfter);
    EXPECT_TRUE(main().isAdminMode()) << c.name;
  }
}

TEST_F(Admin, PasswordCloseStoresTheNewPasswordAndEmptiesTheBox) {
  start();
  logIn("wicket", "tundra");
  // The comma, the quotation marks and the blank at the end are the characters most easily lost in
  // a text file. The two logins below differ in the final blank alone.
  changeCredentials("warden", "new, \"pass\" ");
  ASSERT_EQ(fake.credentials.saves.size(), 1u);
  EXPECT_EQ(fake.credentials.saves[0].password, "new, \"pass\" ");
  EXPECT_EQ(password().txtPassword.text(), "");
  EXPECT_EQ(fake.credentials.storedUserName, "warden");
  main().FlatBttnClose.click();
  logIn("warden", "new, \"pass\"");
  EXPECT_FALSE(main().isAdminMode());
  // logIn waits for the back-off that the refused attempt has just started.
  logIn("warden", "new, \"pass\" ");
  EXPECT_TRUE(main().isAdminMode());
}

TEST_F(Admin, EditsInThePasswordWindowCountBeforeItIsClosed) {
  start();
  logIn("wicket", "tundra");
  main().FlatBttnPassword.click();
  password().txtUsername.setText("warden");
  password().txtPassword.setText("pine");
  // Leaves the administrator area with the password window still open, so no save has happened
  // when the next login is tried.
  main().FlatBttnClose.click();
  fake.desktop.messages.clear();
  main().FlatBttnAdmin.click();
  EXPECT_EQ(messagesTitled("  Entry!"), 0);
  typeLogin("wicket", "tundra");
  login().FlatBttnEnter.click();
  // The old pair is refused as soon as new values stand in the boxes, and the new pair is accepted
  // below, although the store still holds nothing.
  EXPECT_FALSE(main().isAdminMode());
  typeLogin("warden", "pine");
  waitForLoginTurn();
  login().FlatBttnEnter.click();
  EXPECT_TRUE(main().isAdminMode());
  EXPECT_TRUE(fake.credentials.saves.empty());
}

TEST_F(Admin, AFailedSaveSaysSoAndTheNewValuesStillCount) {
  start();
  logIn("wicket", "tundra");
  fake.credentials.writable = false;
  fake.desktop.messages.clear();
  changeCredentials("warden", "pine");
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
  EXPECT_NE(fake.desktop.messages[0].text.find("could not be saved"), std::string::npos);
  EXPECT_NE(fake.desktop.messages[0].text.find("/data/Kestrix/security"), std::string::npos);
  // The store kept its old state, so the new values live in this session's memory alone. The login
  // below shows that they count there.
  EXPECT_FALSE(fake.credentials.storedPassword.has_value());
  main().FlatBttnClose.click();
  logIn("warden", "pine");
  EXPECT_TRUE(main().isAdminMode());
}

TEST_F(Admin, ThePasswordIsNeverWrittenToTheSettings) {
  start();
  logIn("wicket", "tundra");
  changeCredentials("warden", "pine-needle");
  // Ending the timer makes the windows store their keys, so the search below covers what a whole
  // session leaves behind.
  ExitTimer(*app);
  for (const auto& [key, value] : fake.settings.values) {
    EXPECT_EQ(value.find("pine-needle"), std::string::npos) << key;
  }
  // The fake's events include the texts of message boxes, so a password named in a notice would be
  // found here too.
  for (const auto& event : fake.events) {
    EXPECT_EQ(event.find("pine-needle"), std::string::npos) << event;
  }
}

// ---- the lockout screen's release -------------------------------------------------

struct ReleaseCase {
  const char* name;
  bool hideTaskbar;
  bool policy;
};

class LockoutRelease : public Admin, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(LockoutRelease, ACorrectLoginGivesTheDesktopBack) {
  const ReleaseCase& c = GetParam();
  storeControl("chkNTValue", "1");
  storeControl("chkHideTaskbarValue", c.hideTaskbar ? "1" : "0");
  storeControl("chkPolicyValue", c.policy ? "1" : "0");
  storeText("txtPolicy2Text", "Be kind.");
  fake.credentials.storedUserName = "warden";
  fake.credentials.storedPassword = "pine";
  start();
  ASSERT_TRUE(app->frmLockout.visible());
  // The policy was shown at the start when it is active. Hidden here, it can be visible afterwards
  // only through the release.
  app->frmPolicy.hide();
  fake.events.clear();
  app->frmLockout.FlatBttnAdmin2.click();
  EXPECT_TRUE(login().visible());
  EXPECT_EQ(login().focus(), &login().txtUsername);

  typeLogin("warden", "nope");
  login().FlatBttnEnter.click();
  // A wrong password leaves the screen locked. It also starts the back-off that is waited out
  // before the correct login.
  EXPECT_TRUE(app->frmLockout.visible());

  fake.events.clear();
  // Clears the writes made when the lockout went up, so the single write checked below is the
  // release's own.
  fake.shell.writes.clear();
  typeLogin("warden", "pine");
  waitForLoginTurn();
  login().FlatBttnEnter.click();
  EXPECT_FALSE(app->frmLockout.visible());
  EXPECT_FALSE(login().visible());
  EXPECT_EQ(login().txtUsername.text(), "");
  EXPECT_EQ(login().txtPassword.text(), "");
  // Only unlocked: the administrator logs in again for the administrator area.
  EXPECT_TRUE(main().isUserMode());
  EXPECT_TRUE(main().visible());
  ASSERT_EQ(fake.shell.writes.size(), 1u);
  EXPECT_EQ(fake.shell.writes[0].object, platform::ShellObject::Disable);
  // The release does not simply switch the taskbar on: it writes the administrator's setting, so a
  // taskbar meant to be hidden stays hidden.
  EXPECT_EQ(fake.shell.writes[0].value, c.hideTaskbar);
  EXPECT_EQ(app->frmPolicy.visible(), c.policy);
  // The policy comes last, in front of everything.
  std::vector<std::string> expected{"hide frmLogin", "hide frmLockout"};
  if (c.policy) {
    expected.push_back("show frmPolicy");
    expected.push_back("foreground frmPolicy");
  }
  // The whole ordered list is compared, so an extra window event or a changed order fails, not
  // just a missing one.
  EXPECT_EQ(eventsLike({"hide ", "show ", "foreground "}), expected);

  logIn("warden", "pine");
  EXPECT_TRUE(main().isAdminMode());
}

INSTANTIATE_TEST_SUITE_P(Cases, LockoutRelease,
                         ::testing::Values(ReleaseCase{"TaskbarShown", false, false},
                                           ReleaseCase{"TaskbarHidden", true, false},
                                           ReleaseCase{"WithPolicy", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admin, LockoutAfterARunIsReleasedWithThePolicyInFront) {
  // The last three arguments are hours, minutes and seconds, so this slot runs for 3 seconds and
  // the three ticks below use it up.
  offerSlot(1, "", "", "3");
  storeControl("chkLockoutValue", "1");
  storeControl("chkPolicyValue", "1");
  storeText("txtPolicy2Text", "Be kind.");
  start();
  // Closes the policy shown at the start, so its being visible after the run is the work of the
  // run's end.
  app->frmPolicy.FlatBttnOk.click();
  startRun(1);
  ticks(3);
  ASSERT_TRUE(app->frmLockout.visible());
  ASSERT_TRUE(app->frmPolicy.visible());
  app->frmLockout.FlatBttnAdmin2.click();
  fake.events.clear();
  typeLogin("wicket", "tundra");
  login().FlatBttnEnter.click();
  EXPECT_FALSE(app->frmLockout.visible());
  // The main window must not come to the foreground after the lockout goes, or it would cover the
  // policy; one foreground event is all that is allowed.
  EXPECT_EQ(eventsLike({"hide frmLockout", "foreground "}),
            (std::vector<std::string>{"hide frmLockout", "foreground frmPolicy"}));
  EXPECT_TRUE(app->frmPolicy.visible());
  EXPECT_TRUE(app->frmPolicy.picPolicy2.visible());
}

// ---- close admin and exit timer ------------------------------------------------

TEST_F(Admin, CloseAdminReloadsEverySlotAndStoresTheMainWindowKeys) {
  offerSlot(1, "", "10", "");
  offerSlot(3, "1", "", "");
  offerSlot(6, "1", "", "");
  start();
  startRun(1);
  // Five seconds are used of ten minutes, so 595 s are left. A slot that merely gained ten minutes
  // would show 1195 s instead of the 1200 s expected below.
  ticks(5);
  logIn("wicket", "tundra");
  main().txtMinutes[1].setText("20");
  main().txtHours[3].setText("");
  main().txtHours[6].setText("2");
  fake.settings.values.clear();
  main().FlatBttnClose.click();
  EXPECT_TRUE(main().isUserMode());
  // The running slot continues from its full (new) allowance.
  EXPECT_EQ(main().RemainingTime(1), 20 * 60);
  EXPECT_EQ(main().RemainingTime(3), 0);                    // an empty box counts 0
  EXPECT_EQ(app->frmClock.lblClock.caption(), "02:00:00");  // slot VI's time
  EXPECT_EQ(fake.settings.get("TextSettings", "txtMinutesText"), "20");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtHours3Text"), "");
  // The settings were emptied just before the click, so the size shows that the close wrote each
  // key of the main window and no key of another one.
  EXPECT_EQ(fake.settings.values.size(), settingKeysOf("frmKestrix").size());
  ticks(1);
  // The reload must leave the tick on: the running slot goes on from 1200 s to 1199 s.
  EXPECT_EQ(main().RemainingTime(1), 20 * 60 - 1);
}

struct PanelCase {
  const char* name;
  int slot;
  std::vector<int> offered;
  // The list stays on the page of the slot whose notice was up if a slot is offered there, and
  // goes to the other page if not. Slot 4 with 1 and 5 offered stays on page 2; with 1 and 2
  // offered it goes to page 1.
  int pageAfter;  // 1 or 2
};

class CloseAdminPanels : public Admin, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(CloseAdminPanels, HideTheNoticePanelAndRestoreTheList) {
  const PanelCase& c = GetParam();
  for (int slot : c.offered) offerSlot(slot, "1", "", "");
  start();
  logIn("wicket", "tundra");
  ShowNotice(*app, c.slot, nullptr);
  ASSERT_TRUE(main().picMessage[c.slot].visible());
  // Without a run the notice brings the main window to the foreground.
  ASSERT_FALSE(eventsLike({"foreground "}).empty());
  EXPECT_EQ(eventsLike({"foreground "}).back(), "foreground frmKestrix");
  main().FlatBttnClose.click();
  EXPECT_FALSE(main().picMessage[c.slot].visible());
  EXPECT_EQ(main().picPrograms.visible(), c.pageAfter == 1);
  EXPECT_EQ(main().picPrograms2.visible(), c.pageAfter == 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseAdminPanels,
                         ::testing::Values(PanelCase{"SlotIVWithPageTwoOffered", 4, {1, 5}, 2},
                                           PanelCase{"SlotIVWithNothingOnPageTwo", 4, {1, 2}, 1},
                                           PanelCase{"SlotIIWithPageOneOffered", 2, {2, 6}, 1},
                                           PanelCase{"SlotIIWithNothingOnPageOne", 2, {4}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admin, ExitTimerGivesBackWhatItShouldAndEnds) {
  storeControl("chkMuteValue", "1");
  storeControl("chkSoundValue", "1");
  storeControl("chkMuteMessageValue", "1");
  // This flag decides what the exit does: with it the sound comes back and the mute settings are
  // cleared, and without it both stay, as the next test shows.
  storeControl("chkMuteClearValue", "1");
  offerSlot(2, "1", "", "");
  start();
  startRun(2);
  // Noted while the run is on, to compare with the process that the exit ends.
  const std::int32_t pid = main().ProcessId;
  logIn("wicket", "tundra");
  fake.sound.volumes.clear();
  main().FlatBttnExit.click();
  EXPECT_EQ(fake.sound.volumes,
            (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{16383, 16383}}));
  EXPECT_EQ(fake.processes.terminated, std::vector<std::int32_t>{pid});
  EXPECT_EQ(fake.session.quits, 1);
  EXPECT_FALSE(app->running());
  for (const char* key :
       {"chkMuteValue", "chkSoundValue", "chkMuteMessageValue", "chkMuteClearValue"}) {
    EXPECT_EQ(fake.settings.get("ControlSettings", key), "0") << key;
  }
  EXPECT_FALSE(main().chkAlt.checked());  // the close guard is lifted
}

TEST_F(Admin, ExitTimerWithoutClearOnExitKeepsTheMuteSettings) {
  storeControl("chkMuteValue", "1");
  storeControl("chkSoundValue", "1");
  start();
  logIn("wicket", "tundra");
  fake.sound.volumes.clear();
  main().FlatBttnExit.click();
  // No volume is written at all: without the clear flag the exit leaves the sound as it is, and
  // the settings keep asking for muting at the next start.
  EXPECT_TRUE(fake.sound.volumes.empty());
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkMuteValue"), "1");
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkSoundValue"), "1");
}

// "next patron": the guard is asked to end the session, and nothing else
// happens here (the session's end ends the program); without a guard the
// administrator is told, and the program stays as it was.
TEST_F(Admin, NextPatronAsksTheGuardOrSaysThereIsNone) {
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "a guard" : "no guard");
    fake.guard.present = present;
    // Starts the program in the first round only. The second round goes on with the same one,
    // which also shows that asking for the next patron did not end it.
    if (!app || !app->running()) start();
    logIn("wicket", "tundra");
    fake.desktop.messages.clear();  // the first login's own notice
    fake.guard.reports.clear();
    main().FlatBttnNextPatron.click();
    // The fake notes the request in both rounds, so the program asks first and learns from the
    // answer whether there is a guard.
    EXPECT_EQ(fake.guard.reports, std::vector<std::string>{"next patron"});
    EXPECT_TRUE(app->running());
    EXPECT_TRUE(main().isAdminMode());
    if (present) {
      EXPECT_TRUE(fake.desktop.messages.empty());
    } else {
      ASSERT_EQ(fake.desktop.messages.size(), 1u);
      EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
      EXPECT_NE(fake.desktop.messages[0].text.find("kestrix-guard"), std::string::npos);
    }
    // Back to user mode, so that the next round's logIn starts where a person would.
    main().FlatBttnClose.click();
  }
  EXPECT_EQ(main().FlatBttnNextPatron.caption(), "next patron");
}

// "next patron" on the lockout's login: offered only while the lockout is
// shown; a wrong login asks nothing; a correct one asks the guard and the
// lockout stays (the session's end ends it), with the boxes emptied. Without
// a guard the administrator is told and the lockout still stays: "enter"
// releases it as before.
TEST_F(Admin, TheLockoutsLoginOffersNextPatron) {
  fake.credentials.storedUserName = "warden";
  fake.credentials.storedPassword = "pine";
  start();
  main().FlatBttnAdmin.click();
  EXPECT_FALSE(login().FlatBttnNextPatron.visible()) << "not on the main window's login";
  login().FlatBttnClose.click();

  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "a guard" : "no guard");
    fake.guard.present = present;
    // Locks directly, as the end of a run would, without a countdown. Each round ends with a
    // release, so the second one can lock again.
    app->frmLockout.lockAfterRun();
    ASSERT_TRUE(app->frmLockout.visible());
    app->frmLockout.FlatBttnAdmin2.click();
    ASSERT_TRUE(login().visible());
    EXPECT_TRUE(login().FlatBttnNextPatron.visible());
    EXPECT_EQ(login().FlatBttnNextPatron.caption(), "next patron");

    fake.guard.reports.clear();
    fake.desktop.messages.clear();
    typeLogin("warden", "nope");
    // Needed for the second attempt of a round at the latest: "next patron" goes through the same
    // login check and back-off as "enter".
    waitForLoginTurn();
    login().FlatBttnNextPatron.click();
    EXPECT_TRUE(fake.guard.reports.empty()) << "a wrong login asks nothing";
    ASSERT_EQ(fake.desktop.messages.size(), 1u);
    EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
    EXPECT_TRUE(login().visible());

    fake.desktop.messages.clear();
    typeLogin("warden", "pine");
    waitForLoginTurn();
    login().FlatBttnNextPatron.click();
    EXPECT_EQ(fake.guard.reports, std::vector<std::string>{"next patron"});
    EXPECT_TRUE(app->frmLockout.visible()) << "the desktop is never given back";
    EXPECT_FALSE(login().visible());
    EXPECT_EQ(login().txtUsername.text(), "");
    EXPECT_EQ(login().txtPassword.text(), "");
    // The login was correct but opened neither the desktop nor the administrator area; its only
    // effect is the request to the guard.
    EXPECT_TRUE(main().isUserMode());
    EXPECT_TRUE(app->running());
    if (present) {
      EXPECT_TRUE(fake.desktop.messages.empty());
    } else {
      ASSERT_EQ(fake.desktop.messages.size(), 1u);
      EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
      EXPECT_NE(fake.desktop.messages[0].text.find("kestrix-guard"), std::string::npos);
    }

    // "enter" still releases it.
    app->frmLockout.FlatBttnAdmin2.click();
    typeLogin("warden", "pine");
    waitForLoginTurn();
    login().FlatBttnEnter.click();
    EXPECT_FALSE(app->frmLockout.visible());
    // The offer goes away with the lockout, so the main window's login does not show it
    // afterwards.
    EXPECT_FALSE(login().FlatBttnNextPatron.visible());
  }
}

// ---- the policy editor ------------------------------------------------------------

TEST_F(Admin, PolicyEditorMoments) {
  start();
  FrmPolicy& policy = app->frmPolicy;
  // Outside the administrator area "preview" does nothing and "ok" closes.
  policy.showViewer();
  policy.FlatBttnPreview.click();
  // The viewer panel is still up, so a patron cannot reach the editor through the "preview"
  // button.
  EXPECT_TRUE(policy.picPolicy2.visible());

  logIn("wicket", "tundra");
  main().FlatBttnPolicy.click();
  EXPECT_TRUE(policy.visible());
  EXPECT_TRUE(policy.picPolicy.visible());
  EXPECT_FALSE(policy.picPolicy2.visible());
  EXPECT_EQ(policy.focus(), &policy.txtPolicy);
  policy.txtPolicyTitle.setText("House Rules");
  policy.txtPolicy.setText("Be kind.");
  policy.chkPolicy.setValue(1);

  policy.FlatBttnPreview.click();
  EXPECT_TRUE(policy.picPolicy2.visible());
  EXPECT_FALSE(policy.picPolicy.visible());
  // "preview" copies the editor's text into the viewer's box, which is the text patrons see; the
  // caption takes the title in the same way.
  EXPECT_EQ(policy.txtPolicy2.text(), "Be kind.");
  EXPECT_EQ(policy.caption(), "House Rules");
  policy.FlatBttnOk.click();  // back to the editor
  EXPECT_TRUE(policy.visible());
  EXPECT_TRUE(policy.picPolicy.visible());
  EXPECT_EQ(policy.caption(), "Policy Editor");

  // Edited after the preview, so the viewer's copy is out of date until the close below copies the
  // text again.
  policy.txtPolicy.setText("Be kind. Be quiet.");
  fake.settings.values.clear();
  policy.FlatBttnClose.click();
  EXPECT_FALSE(policy.visible());
  EXPECT_EQ(policy.txtPolicy2.text(), "Be kind. Be quiet.");
  // Two keys hold the policy: one for the editor's text and one for the published text. They agree
  // after a close and may differ after an unfinished edit, as the end of this test shows.
  EXPECT_EQ(fake.settings.get("TextSettings", "txtPolicyText"), "Be kind. Be quiet.");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtPolicy2Text"), "Be kind. Be quiet.");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtPolicyTitleText"), "House Rules");
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkPolicyValue"), "1");

  // An edit neither previewed nor closed is stored at the end, beside the older published text.
  main().FlatBttnPolicy.click();
  policy.txtPolicy.setText("Draft");
  ExitTimer(*app);
  EXPECT_EQ(fake.settings.get("TextSettings", "txtPolicyText"), "Draft");
  EXPECT_EQ(fake.settings.get("TextSettings", "txtPolicy2Text"), "Be kind. Be quiet.");
}

TEST_F(Admin, PolicyClearDeactivatesUntilActivatedAgain) {
  storeControl("chkPolicyValue", "1");
  storeText("txtPolicyText", "Be kind.");
  storeText("txtPolicy2Text", "Be kind.");
  start();
  FrmPolicy& policy = app->frmPolicy;
  policy.FlatBttnOk.click();
  EXPECT_FALSE(policy.visible());
  logIn("wicket", "tundra");
  main().FlatBttnPolicy.click();
  policy.FlatBttnClear.click();
  EXPECT_EQ(policy.txtPolicy.text(), "");
  // Clearing also unticks the box, so an empty policy is not put in front of patrons. Writing a
  // new text does not by itself activate it again.
  EXPECT_FALSE(policy.chkPolicy.checked());
  policy.FlatBttnClose.click();
  EXPECT_EQ(fake.settings.get("ControlSettings", "chkPolicyValue"), "0");
}

// ---- the mute window ----------------------------------------------------------------

struct MuteCloseCase {
  const char* name;
  bool mute, message, clear;
  // The number of sound devices the fake reports; with 0 there is nothing to mute.
  int devices;
  // After "close": the three visible boxes and the hidden "muting wanted" flag.
  bool muteAfter, messageAfter, clearAfter, soundAfter;
};

class MuteClose : public Admin, public ::testing::WithParamInterface<MuteCloseCase> {};

TEST_P(MuteClose, ClearsAndStoresTheFlags) {
  const MuteCloseCase& c = GetParam();
  fake.sound.devices = c.devices;
  start();
  logIn("wicket", "tundra");
  FrmMute& mute = app->frmMute;
  main().FlatBttnSound.click();
  ASSERT_TRUE(mute.visible());
  // Ticked first in every case, because "mute message" refuses to be ticked without it. The value
  // the case asks for is set last.
  mute.chkMute.setValue(1);
  mute.chkMuteMessage.setValue(c.message ? 1 : 0);
  mute.chkMuteClear.setValue(c.clear ? 1 : 0);
  mute.chkMute.setValue(c.mute ? 1 : 0);
  fake.settings.values.clear();
  mute.FlatBttnClose.click();
  EXPECT_FALSE(mute.visible());
  EXPECT_EQ(mute.chkMute.checked(), c.muteAfter);
  EXPECT_EQ(mute.chkMuteMessage.checked(), c.messageAfter);
  EXPECT_EQ(mute.chkMuteClear.checked(), c.clearAfter);
  EXPECT_EQ(mute.chkSound.checked(), c.soundAfter);
  auto stored = [this](const char* key) { return fake.settings.get("ControlSettings", key); };
  EXPECT_EQ(stored("chkMuteValue"), c.muteAfter ? "1" : "0");
  EXPECT_EQ(stored("chkMuteMessageValue"), c.messageAfter ? "1" : "0");
  EXPECT_EQ(stored("chkMuteClearValue"), c.clearAfter ? "1" : "0");
  EXPECT_EQ(stored("chkSoundValue"), c.soundAfter ? "1" : "0");
  // The four flags and the level to give the sound back at.
  EXPECT_EQ(fake.settings.values.size(), 5u);
}

// With muting off, the close clears the other boxes and the hidden flag as well. Without a device
// the visible boxes keep what was chosen, but the hidden flag stays off.
INSTANTIATE_TEST_SUITE_P(
    Cases, MuteClose,
    ::testing::Values(
        MuteCloseCase{"MutedKeepsAll", true, true, true, 1, true, true, true, true},
        MuteCloseCase{"MuteOffClearsTheRest", false, true, true, 1, false, false, false, false},
        MuteCloseCase{"MuteOffNothingElse", false, false, false, 1, false, false, false, false},
        MuteCloseCase{"NoDeviceNeverWantsMuting", true, true, false, 0, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admin, MuteWindowVolumesAndRefusal) {
  start();
  logIn("wicket", "tundra");
  FrmMute& mute = app->frmMute;
  main().FlatBttnSound.click();
  // "mute message" needs "mute sound".
  mute.chkMuteMessage.setValue(1);
  EXPECT_FALSE(mute.chkMuteMessage.checked());
  ASSERT_EQ(messagesTitled("  Error!"), 1);
  EXPECT_EQ(fake.desktop.messages.back().text, "  The *mute sound* checkbox must be checked.");
  // The box took the foreground, so the window has to be put on top again after it.
  EXPECT_TRUE(mute.onTop());

  fake.sound.volumes.clear();
  mute.chkMute.setValue(1);
  mute.chkMute.setValue(0);
  // One write to silence and one back, in that order. With no level known from before, the sound
  // returns at the quarter level, 65535 / 4 cut to 16383, on both channels.
  EXPECT_EQ(fake.sound.volumes,
            (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0, 0}, {16383, 16383}}));
  // Unticking the box gives the sound back at once but leaves the hidden flag on; closing the
  // window is what clears it.
  EXPECT_TRUE(mute.chkSound.checked());
}

// A mended fault: the sound always came back at a quarter. It comes back at
// the level found when muting began, kept across a restart; a quarter
// (16383) stays the level when none was found.
TEST_F(Admin, TheSoundComesBackAtTheLevelFoundWhenMutingBegan) {
  using Levels = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
  const struct {
    const char* name;
    // Left and right differ in the cases with a level, so a swapped channel or one value used for
    // both would be noticed.
    std::optional<platform::Volume> found;  // the level as muting begins
    bool restart;                           // ended without an unload while muted
    std::pair<std::uint16_t, std::uint16_t> givenBack;
  } cases[] = {
      {"a level found", platform::Volume{50000, 30000}, false, {50000, 30000}},
      {"a level found, kept across a restart",
       platform::Volume{50000, 30000},
       true,
       {50000, 30000}},
      {"the level cannot be read", std::nullopt, false, {16383, 16383}},
      {"silence found: nothing to give back", platform::Volume{0, 0}, false, {16383, 16383}},
  };
  for (const auto& c : cases) {
    // Removes the level saved by the case before; otherwise the rows without a usable level would
    // give back 50000 and 30000.
    fake.settings.values.clear();
    fake.sound.level = c.found;
    fake.sound.volumes.clear();
    storeControl("chkMuteValue", "1");  // a saved mute is applied at the start
    start();
    ASSERT_EQ(fake.sound.volumes, (Levels{{0, 0}})) << c.name;
    if (c.restart) {
      // Ended by a logout: no window unloads, and the sound is still off
      // when the program comes back.
      app.reset();
      start();
      ASSERT_TRUE(app->frmMute.chkMute.checked()) << c.name;
    }
    // Drops the writes of muting, also those made by the second start, so the level given back
    // stands alone in the list.
    fake.sound.volumes.clear();
    app->frmMute.chkMute.setValue(0);
    EXPECT_EQ(fake.sound.volumes, (Levels{c.givenBack})) << c.name;
  }
}

TEST_F(Admin, SoundAndAdminButtonsMuteAgainWhileMutingIsWanted) {
  storeControl("chkMuteValue", "1");
  storeControl("chkSoundValue", "1");
  offerSlot(1, "", "", "5");
  start();
  FrmMute& mute = app->frmMute;
  startRun(1);  // a run marks the flags
  // One tick more than the slot's five seconds, so the run is over and the sound has been given
  // back.
  ticks(6);
  ASSERT_FALSE(mute.chkMute.checked());  // the sound came back after the run
  fake.sound.volumes.clear();
  logIn("wicket", "tundra");  // "admin" mutes again
  EXPECT_TRUE(mute.chkMute.checked());
  mute.chkMute.setValue(0);
  main().FlatBttnSound.click();  // a run since the window was last opened: muted again
  EXPECT_TRUE(mute.chkMute.checked());
  // The mark of the run is used up by this opening. The next opening finds it off and leaves the
  // sound alone, which the last check of this test shows.
  EXPECT_FALSE(mute.chkSound3.checked());
  mute.chkMute.setValue(0);
  main().FlatBttnSound.click();
  EXPECT_FALSE(mute.chkMute.checked());
}

// ---- the about box ----------------------------------------------------------------

TEST_F(Admin, BylineOpensTheAboutBoxLoadedAndCentred) {
  start();
  main().Label2.click();
  FrmAbout& about = app->frmAbout;
  EXPECT_TRUE(about.loaded());
  EXPECT_TRUE(about.visible());
  // Half of the space left over on each side. The sizes are read from the window and the fake
  // screen, so the check holds for other dimensions too.
  EXPECT_EQ(about.left(), (fake.desktop.screen.width - about.width()) / 2);
  EXPECT_EQ(about.top(), (fake.desktop.screen.height - about.height()) / 2);
}

}  // namespace
}  // namespace kestrix::test
