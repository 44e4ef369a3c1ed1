#pragma once

#include <optional>
#include <string>

#include "model/text.h"

// More time for the patron, where the site allows it: a slot's option lets
// a patron extend a run by N minutes, M times. The rule is here; the last
// notice and the clock only show the button and hand its press on.

namespace kestrix {

class Kestrix;

// The slot's option: minutes per extension and how many a run may have.
struct MoreTimeOption {
  int minutes = 0;
  int times = 0;
};

// Why a press gives no time; each says so in a message box.
inline constexpr const char* kMoreTimeOff =
    KX_TR("No more time can be given: this timer does not allow it.");
inline constexpr const char* kMoreTimeUsedUp =
    KX_TR("No more time can be given: this run has had all the extra time the timer allows.");
inline constexpr const char* kMoreTimeNoRun =
    KX_TR("No more time can be given: no program of this timer is running.");

// The slot's option when it is on (ticked, with minutes and times above 0).
std::optional<MoreTimeOption> moreTimeOption(Kestrix& app, int slot);
// The extensions the running run of the slot may still take (0 when none runs).
int moreTimeLeft(Kestrix& app, int slot);
// The clock's button is shown: the watched run's slot allows more time.
// Pressed when it is used up, it says so.
bool moreTimeOnClock(Kestrix& app);
// The notice shown now carries the button: the slot's run may take more
// time and no later notice will come before its time runs out.
bool moreTimeOnNotice(Kestrix& app, int slot);

// Gives the running run of the slot its extension: the remaining time (and
// with it the clock and the guard's deadline) moves on, a line goes to the
// slot's log, the run's usage record counts it. Nothing when given, else
// why not (one of the texts above); a refusal changes nothing.
std::optional<std::string> TakeMoreTime(Kestrix& app, int slot);

// The buttons' press: the clock's (for the watched run) and the notice's
// (which then goes away as "ok" sends it). A refusal is told in a box.
void MoreTimeFromClock(Kestrix& app);
void MoreTimeFromNotice(Kestrix& app, int slot);

// Puts the buttons in step with the option and the run: shown or not, and
// their captions; the clock is arranged again.
void ShowMoreTimeOffer(Kestrix& app);

}  // namespace kestrix
