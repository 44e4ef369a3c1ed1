#pragma once

#include <string>

#include "model/text.h"

// The countdown: the tick of a running slot, expiry, the remaining-time
// notices with the message panel, and the reset of a slot after a run.

namespace kestrix {

class Kestrix;

inline constexpr const char* kNotice60 = KX_TR("There are 60 minutes remaining!");
inline constexpr const char* kNotice45 = KX_TR("There are 45 minutes remaining!");
inline constexpr const char* kNotice30 = KX_TR("There are 30 minutes remaining!");
inline constexpr const char* kNotice15 = KX_TR("There are 15 minutes remaining!");

// The Timer event of the slot's tick.
void CountdownTick(Kestrix& app, int slot);
void ResolveExpiry(Kestrix& app, int slot);
// The steps that end every run, by expiry or by the program's end: tick off,
// program ended (when asked), clock hidden, list and slot reset, then the main
// window or the policy and lockout screens, then the slot's sound.
void EndRun(Kestrix& app, int slot, bool terminateProgram);

// The remaining-time checks of one tick.
void NoticeChecks(Kestrix& app, int slot);
// Shows the slot's custom message, or `fixedText` when it is given.
void ShowNotice(Kestrix& app, int slot, const char* fixedText);
// The message panel's "ok".
void NoticeOk(Kestrix& app, int slot);

// Puts the slot's entry and counter back for the next user.
void RestartCounter(Kestrix& app, int slot);

// Shows the policy to users, then the lockout screen over it, as the options say.
void ShowPolicyAndLockout(Kestrix& app, bool showMainWindow);

}  // namespace kestrix
