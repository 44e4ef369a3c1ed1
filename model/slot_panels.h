#pragma once

// Windows that show one slot at a time: each slot has its own panels, and
// only one slot's are on show. Slot I's panels stand at their places in the
// layout; those of slots II-VI wait hidden outside the window and are moved
// into place when their slot is shown.

#include <functional>
#include <span>
#include <vector>

#include "model/controls.h"
#include "model/slots.h"

namespace kestrix {

// Where a panel of slots II-VI waits: outside every window.
inline constexpr int kParkedLeft = 6000;

struct PanelPlace {
  int left = 0;
  int top = 0;
};

// Lays out a slot's panel: slot I's at `place` and on show, the others
// parked outside the window and hidden.
void layoutSlotPanel(Panel& panel, int slot, Rect place);

// Shows the slot's panels and hides every other slot's: the others are
// hidden slot by slot from I to VI, then the slot's own are shown in order,
// each one of slots II-VI moved to its place right after it is shown.
void showSlotPanels(int slot, const std::function<std::vector<Panel*>(int slot)>& panelsOf,
                    std::span<const PanelPlace> places);

// The same for windows with one panel per slot.
void showSlotPanel(PerSlot<Panel>& panels, int slot, PanelPlace place);

// The slot whose panel is shown; slot I when none is.
int shownSlot(const PerSlot<Panel>& panels);

}  // namespace kestrix
