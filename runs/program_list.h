#pragma once

// The program list: two pages of three entries and the pager between them.

namespace kestrix {

class Kestrix;
class FrmKestrix;

// The pick reaction of an entry.
void PickProgram(Kestrix& app, int slot);

// The pager buttons.
void PageDown(FrmKestrix& main);
void PageUp(FrmKestrix& main);

// The three pager states.
void DisablePaging(FrmKestrix& main);
void OfferSecondPage(FrmKestrix& main);
void OfferFirstPage(FrmKestrix& main);

void OfferProgram(Kestrix& app, int slot);
void WithdrawProgram(Kestrix& app, int slot);
void UpdatePagerAfterActivation(Kestrix& app, int slot);

void LeaveEmptyPageOne(FrmKestrix& main);
void LeaveEmptyPageTwo(FrmKestrix& main);

void ShowFirstProgramPage(Kestrix& app);
void ShowSecondProgramPage(Kestrix& app);
void ShowProgramPageAfterRun(Kestrix& app);

// After a message panel is put away: the slot's half of the list on show
// again, or, in the administrator area, the other half when the slot's half
// offers nothing.
void ShowProgramHalfOf(Kestrix& app, int slot);

// True when any slot from `first` to `last` has its program offered.
bool AnyStartProgram(Kestrix& app, int first, int last);

}  // namespace kestrix
