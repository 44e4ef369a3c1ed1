/*
 * Checks who may pass the login and words what it answers. A press of "enter" or "next patron"
 * hands CheckLogin an action to run once the typed credentials are taken. CheckLogin either passes
 * them to an outside checker, whose answer comes through a callback, or compares them here under
 * the back-off kept in app.loginBackOff. Both ways end in a refusal box or in the action. The
 * current user name, and a newly typed password, are read from the password window's boxes, so
 * these count in the check as well.
 */
#include "admin/login.h"

#include <functional>
#include <optional>
#include <string>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

// The wait doubles with each failure until it is cut at kLongest: 1 failure gives 1 s, 3 give 4 s,
// 6 give 32 s, and 7 would give 64 s but give 60 s.
std::chrono::milliseconds LoginBackOff::delayAfter(int failures) {
  // No failure means no wait; this also keeps the shift below from being negative.
  if (failures <= 0) return std::chrono::milliseconds(0);
  // 2^(n-1) s, without overflowing for a long run of failures.
  const int shift = failures - 1 < 6 ? failures - 1 : 6;
  const std::chrono::seconds delay{1LL << shift};
  return delay < kLongest ? delay : kLongest;
}

// Gives zero from the very moment notBefore_ is reached, so a fresh object, whose notBefore_ is 0,
// holds nobody up. With 1.2 ms left it gives 2 ms.
std::chrono::milliseconds LoginBackOff::remaining(std::chrono::nanoseconds now) const {
  if (now >= notBefore_) return std::chrono::milliseconds(0);
  // Rounded up: an attempt is never taken early.
  return std::chrono::ceil<std::chrono::milliseconds>(notBefore_ - now);
}

void LoginBackOff::failed(std::chrono::nanoseconds now) {
  // The count stops at 1000 so that it cannot overflow; the wait has stopped growing long before,
  // at the seventh failure.
  if (failures_ < 1000) ++failures_;
  notBefore_ = now + delayAfter(failures_);
}

std::string LoginSlowedNotice(std::chrono::milliseconds remaining) {
  // Whole seconds, rounded up, so the notice never names too short a wait: 1000 ms reads as 1
  // second, 1001 ms as 2, and a remaining 1 ms still as 1 rather than 0.
  const long long seconds = (remaining.count() + 999) / 1000;
  return fillText(seconds == 1 ? KX_TR("Too many failed logins. Try again in %1 second.")
                               : KX_TR("Too many failed logins. Try again in %1 seconds."),
                  {std::to_string(seconds)});
}

std::string CheckerUnreachableNotice(const std::string& why) {
  return fillText(KX_TR("The administrator's username and password are kept by the system "
                        "and checked by kestrix-guard, which cannot check them now:\r\n"
                        "%1.\r\nNobody can log in until it can. The system administrator "
                        "starts it with\r\n"
                        "          sudo systemctl start kestrix-guard"),
                  {why});
}

std::string FirstEntryNotice(const std::string& userName, const std::string& password) {
  return fillText(KX_TR("Enter with the following username and password:\r\n"
                        "\r\n"
                        "          Username:  %1\r\n"
                        "          Password:  %2\r\n"
                        "\r\n"
                        "Upon entry to the Admin area, please change\r\n"
                        "these values by clicking the *password* button."),
                  {userName, password});
}

std::string SystemCredentialsNote(const std::string& folder) {
  return fillText(KX_TR("* NOTE *  The username and password are set by the system\r\n"
                        "   administrator in\r\n"
                        "          %1\r\n"
                        "   and cannot be changed here; change them with\r\n"
                        "          sudo kestrix --set-system-credentials USER"),
                  {folder});
}

// Both texts take the reason as %1 and the folder as %2; they differ in the remedy, a command for
// the system's credentials and removal of the folder for Kestrix's own.
std::string UnreadableCredentialsNotice(const std::string& reason, const std::string& folder,
                                        bool systemManaged) {
  if (systemManaged) {
    return fillText(KX_TR("The administrator's username and password could not be read:\r\n"
                          "%1.\r\nNobody can log in until they are reset. "
                          "They are the system's, kept in\r\n"
                          "          %2\r\nThe system administrator resets them with\r\n"
                          "          sudo kestrix --set-system-credentials USER"),
                    {reason, folder});
  }
  return fillText(KX_TR("The administrator's username and password could not be read:\r\n"
                        "%1.\r\nNobody can log in until they are reset. "
                        "To reset them, end Kestrix, remove the folder\r\n"
                        "          %2\r\nand start Kestrix again: the first-entry username "
                        "and password then count until they are changed."),
                  {reason, folder});
}

bool CredentialsAreDefaults(Kestrix& app) {
  platform::Credentials& credentials = app.platform.credentials;
  const std::string& userName = app.frmPassword.txtUsername.text();
  const std::string& typed = app.frmPassword.txtPassword.text();
  // Credentials managed by the system never count as defaults, whatever stands in the password
  // window.
  if (credentials.systemManaged()) return false;
  // A password typed in the password window takes the place of the stored one, so it is compared
  // with the defaults directly; with an empty box the credentials store is asked instead.
  if (!typed.empty()) {
    const platform::DefaultCredentials defaults = credentials.defaults();
    return userName == defaults.userName && typed == defaults.password;
  }
  return credentials.areDefaults(userName);
}

bool IsCurrentPassword(Kestrix& app, const std::string& password) {
  const std::string& typed = app.frmPassword.txtPassword.text();
  // A password typed in the password window counts once it is stored, which
  // the system's credentials never are.
  if (!typed.empty() && !app.platform.credentials.systemManaged()) return password == typed;
  // Reached with an empty box, or with the system's credentials even when something is typed
  // there.
  return app.platform.credentials.verify(password);
}

void AdminPressed(Kestrix& app) {
  FrmMute& mute = app.frmMute;
  if (mute.chkSound.checked()) mute.chkMute.setValue(1);
  // Asked before the defaults: while the credentials cannot be read, the notice says so and the
  // first-entry values are not announced. Either way the login still opens below when the main
  // window is in user mode.
  if (const std::optional<std::string> unreadable = app.platform.credentials.unreadable()) {
    app.platform.desktop.messageBox(
        UnreadableCredentialsNotice(*unreadable, app.platform.credentials.folder(),
                                    app.platform.credentials.systemManaged()),
        KX_TR("  Error!"), platform::MessageIcon::Information);
  } else if (CredentialsAreDefaults(app)) {
    const platform::DefaultCredentials defaults = app.platform.credentials.defaults();
    app.platform.desktop.messageBox(FirstEntryNotice(defaults.userName, defaults.password),
                                    KX_TR("  Entry!"), platform::MessageIcon::Information);
  }
  if (app.frmKestrix.isUserMode()) ShowLogin(app);
}

void ShowLogin(Kestrix& app) {
  FrmLogin& login = app.frmLogin;
  login.show();
  login.setWindowState(WindowState::Normal);
  login.setFocus(login.txtUsername);
  app.platform.desktop.setForeground(login.name());
}

namespace {

// The login's refusal, in a box above the login.
void RefuseLogin(Kestrix& app, const std::string& refusal) {
  FrmLogin& login = app.frmLogin;
  // The login gives up its place on top while the box is up, or it could cover the refusal; it
  // takes the place back afterwards.
  login.setOnTop(false);
  app.platform.desktop.messageBox(refusal, KX_TR("  Error!"), platform::MessageIcon::Information);
  login.setOnTop(true);
}

// The system's credentials: what is typed goes to the one who may read
// them, which also slows repeated failures; nothing weaker is tried when it
// cannot be reached.
void CheckElsewhere(Kestrix& app, std::function<void()> accepted) {
  FrmLogin& login = app.frmLogin;
  // One check at a time: a second press of either button is dropped while an answer is pending.
  // Only the callback clears the flag, so each check has to end in an answer.
  if (login.checking) return;
  login.checking = true;
  app.platform.credentials.checkElsewhere(
      login.txtUsername.text(), login.txtPassword.text(),
      [&app, accepted = std::move(accepted)](const platform::CredentialCheck& check) {
        // Cleared before the answer is handled, so that a refusal leaves the login ready for
        // another attempt. The callback holds `app` by reference, which must outlive the pending
        // check.
        app.frmLogin.checking = false;
        using Answer = platform::CredentialCheck::Answer;
        switch (check.answer) {
          case Answer::Accepted:
            accepted();
            return;
          case Answer::Refused:
            RefuseLogin(app, KX_TR("Either Username or Password is Invalid!"));
            return;
          case Answer::Slowed:
            RefuseLogin(app, LoginSlowedNotice(check.wait));
            return;
          case Answer::Unreachable:
            RefuseLogin(app, CheckerUnreachableNotice(check.why));
            return;
        }
      });
}

// The typed credentials are checked, unless the back-off still runs; a
// refusal is said in a box, and `accepted` runs once they are taken (at
// once, or when the guard answers).
void CheckLogin(Kestrix& app, std::function<void()> accepted) {
  FrmLogin& login = app.frmLogin;
  if (!app.platform.credentials.unreadable() && app.platform.credentials.checkedElsewhere()) {
    CheckElsewhere(app, std::move(accepted));
    return;
  }
  // No limit on the number of attempts, but repeated failures are slowed:
  // an attempt made while the back-off runs is not checked at all.
  const std::chrono::nanoseconds now = app.platform.timers.monotonicNow();
  // The local way only: the check made elsewhere neither reads nor changes this back-off.
  const std::chrono::milliseconds wait = app.loginBackOff.remaining(now);
  std::string refusal;
  if (wait.count() > 0) {
    refusal = LoginSlowedNotice(wait);
  } else {
    // Exact comparisons: case and blanks count.
    const bool taken = login.txtUsername.text() == app.frmPassword.txtUsername.text() &&
                       IsCurrentPassword(app, login.txtPassword.text());
    if (taken) {
      app.loginBackOff.succeeded();
    } else {
      // The clock is read again, so the wait counts from the end of the check and not from its
      // start.
      app.loginBackOff.failed(app.platform.timers.monotonicNow());
      refusal = KX_TR("Either Username or Password is Invalid!");
    }
  }
  if (!refusal.empty()) {
    RefuseLogin(app, refusal);
    return;
  }
  accepted();
}

}  // namespace

void LoginEntered(Kestrix& app) {
  // The lockout is looked at when the credentials are accepted, not when the button is pressed,
  // since the answer may come later.
  CheckLogin(app, [&app] {
    if (app.frmLockout.visible()) {
      app.frmLockout.releaseByLogin();
    } else {
      EnterAdminMode(app);
    }
  });
}

void LoginNextPatron(Kestrix& app) {
  // Only the lockout's login offers it; shown a moment too long, it does
  // nothing else.
  if (!app.frmLockout.visible()) return;
  CheckLogin(app, [&app] {
    // Asked a second time because the lockout may have gone while the answer was pending; the
    // session must not end then.
    if (!app.frmLockout.visible()) return;
    FrmLogin& login = app.frmLogin;
    // Both boxes are emptied before the session is handed on, so the administrator's entries do
    // not stay in the login. The lockout itself is not touched here.
    login.txtUsername.setText("");
    login.txtPassword.setText("");
    login.hide();
    NextPatron(app);
  });
}

}  // namespace kestrix
