#pragma once

// The way into the administrator area: the "admin" button with its
// first-entry notice and the login rule.

#include <string>

namespace kestrix {

class Kestrix;

// The main window's "admin" button.
void AdminPressed(Kestrix& app);
// Brings the login up, whatever became of it: shown, restored when the
// desktop minimised it, in front, with the focus in the user name box.
void ShowLogin(Kestrix& app);
// The login window's "enter".
void LoginEntered(Kestrix& app);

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
