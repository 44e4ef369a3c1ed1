#pragma once

// Slot selection in the administrator area, and opening a slot's options.

namespace kestrix {

class Kestrix;

void SelectSlot(Kestrix& app, int slot);
void OpenSlotOptions(Kestrix& app, int slot);
void ShowSlotOptionPanels(Kestrix& app, int slot);
void UncheckStartProgram(Kestrix& app);

}  // namespace kestrix
