#pragma once

// The way into the administrator area: the "admin" button with its
// first-entry notice and the login rule.

#include <chrono>
#include <string>

namespace kestrix {

class Kestrix;

// Repeated failed logins are slowed: after the n-th failure in a row the
// next attempt is taken only 1 s, 2 s, 4 s ... (at most 60 s) later; one made
// earlier is refused without being checked. An accepted login starts again.
// Kept as long as the program runs, on the monotonic clock.
class LoginBackOff {
 public:
  static constexpr std::chrono::seconds kLongest{60};
  // The wait after `failures` failures in a row.
  static std::chrono::milliseconds delayAfter(int failures);
  // How long an attempt at `now` still has to wait; zero: it is taken.
  std::chrono::milliseconds remaining(std::chrono::nanoseconds now) const;
  void failed(std::chrono::nanoseconds now);
  void succeeded() { *this = LoginBackOff{}; }
  int failures() const { return failures_; }

 private:
  int failures_ = 0;
  std::chrono::nanoseconds notBefore_{0};
};

// What the login says to an attempt made while the back-off runs.
std::string LoginSlowedNotice(std::chrono::milliseconds remaining);
// What the login says when the system's credentials cannot be checked
// (`why`): the guard that checks them cannot be reached.
std::string CheckerUnreachableNotice(const std::string& why);

// The main window's "admin" button.
void AdminPressed(Kestrix& app);
// Brings the login up, whatever became of it: shown, restored when the
// desktop minimised it, in front, with the focus in the user name box.
void ShowLogin(Kestrix& app);
// The login window's "enter". Where the credentials are checked elsewhere
// (the system's, by the guard) the answer comes later: "enter" takes no
// other attempt meanwhile, and the guard slows repeated failures (its count
// is the session's); here, LoginBackOff does.
void LoginEntered(Kestrix& app);
// The login window's "next patron", on the lockout screen: the same check as
// "enter", then the session ends for the next patron (NextPatron) and the
// lockout stays until it has; the desktop is never given back. Without a
// guard the administrator is told, and the lockout stays.
void LoginNextPatron(Kestrix& app);

// The current credentials are still the installation's defaults. The current
// user name is the password window's box; the current password is the one
// typed there while the window is open, otherwise the stored one.
bool CredentialsAreDefaults(Kestrix& app);
// `password` is the current password.
bool IsCurrentPassword(Kestrix& app, const std::string& password);

// What "admin" says while the stored credentials cannot be read (`reason`),
// with how the administrator resets them in `folder`; the system's
// credentials (`systemManaged`) are reset as they are set, by the system
// administrator.
std::string UnreadableCredentialsNotice(const std::string& reason, const std::string& folder,
                                        bool systemManaged = false);

// What the password window's "close" says when the credentials are the
// system's, kept in `folder`.
std::string SystemCredentialsNote(const std::string& folder);

// The first-entry notice's text, which announces `userName` and `password`.
std::string FirstEntryNotice(const std::string& userName, const std::string& password);

}  // namespace kestrix
