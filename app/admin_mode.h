#pragma once

// Leaving the administrator area: "close admin", "exit timer" and "next
// patron".

namespace kestrix {

class Kestrix;

void EnterAdminMode(Kestrix& app);
void CloseAdmin(Kestrix& app);
void ExitTimer(Kestrix& app);
// Asks the workstation's guard to end this session for the next patron (the
// next patron then starts in the site's language); false when no guard is
// there to ask.
bool AskForNextPatron(Kestrix& app);
// The administrator's "next patron": AskForNextPatron, and says so when no
// guard is there.
void NextPatron(Kestrix& app);

}  // namespace kestrix
