#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix {

class Kestrix;

inline constexpr const char* kDeskNoRun = "no run is going on this workstation";

// A staff desk's command, applied through the paths the administrator's
// windows take: added minutes are a running slot's time changed (the clock,
// the notices and the guard's deadline follow), "end-run" is the run's end
// as when its time runs out, a message is a notice with the slot's sound,
// "lockout" covers the screen as after a run, "release" is an
// administrator's login on the lockout screen, "next-patron" is the
// administrator's "next patron" (the guard ends the session). Answers why it is refused,
// or nothing when it is done.
std::optional<std::string> ApplyDeskCommand(Kestrix& app,
                                            const platform::Guard::DeskCommand& command);

}  // namespace kestrix
