#pragma once

// What the staff desk is told of this workstation, from what the guard
// holds: one state for the whole machine, and the run it is about.

#include <cstdint>
#include <optional>
#include <string>

#include "guard/guard_core.h"

namespace kestrix::guard {

struct DeskView {
  // "free", "in-use", "lockout" or "missing" (the desk's names).
  std::string state = "free";
  // The client the state is about (its unique bus name); empty for none.
  std::string client;
  // While in use: the slot, its program's title, how long ago its run started, and the seconds
  // left (nothing while the slot stays open).
  int slot = 0;
  // The title of its program (display text only); empty when not told.
  std::string program;
  Millis startedAgo{0};
  std::optional<std::int64_t> secondsLeft;
  // What a change is told by: the run's start and deadline on the monotonic
  // clock (the seconds left change by themselves).
  Millis started{0};
  std::optional<Millis> deadline;
};

// A lockout shown wins over a run, a run over a missing program. Of several
// clients and runs, the first client by name and its lowest slot.
DeskView deskView(const Snapshot& snapshot);

// The client a desk command about `action` goes to: the one with a run for
// the run's actions, else the one showing the lockout, else the first.
// Empty when none is registered (or none has a run, for a run's action).
std::string deskTarget(const Snapshot& snapshot, const std::string& action);

}  // namespace kestrix::guard
