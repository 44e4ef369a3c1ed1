#pragma once

// Leaving the administrator area: "close admin", "exit timer" and "next
// patron".

namespace kestrix {

class Kestrix;

void EnterAdminMode(Kestrix& app);
void CloseAdmin(Kestrix& app);
void ExitTimer(Kestrix& app);
// Asks the workstation's guard to end this session for the next patron; says
// so when no guard is there.
void NextPatron(Kestrix& app);

}  // namespace kestrix
