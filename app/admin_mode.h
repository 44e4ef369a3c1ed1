#pragma once

// Leaving the administrator area: "close admin" and "exit timer".

namespace kestrix {

class Kestrix;

void EnterAdminMode(Kestrix& app);
void CloseAdmin(Kestrix& app);
void ExitTimer(Kestrix& app);

}  // namespace kestrix
