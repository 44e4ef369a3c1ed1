/*
 * Switches a window between the panels of its slots. Panels of slots II to VI start parked, and
 * showSlotPanels moves them in when shown; hiding leaves them where they are. The visible flags
 * are the only record of the current slot, and shownSlot reads it back from them.
 */
#include "model/slot_panels.h"

namespace kestrix {

void layoutSlotPanel(Panel& panel, int slot, Rect place) {
  if (slot != 1) place.left = kParkedLeft;
  panel.setGeometry(place);
  panel.setVisible(slot == 1);
}

void showSlotPanels(int slot, const std::function<std::vector<Panel*>(int slot)>& panelsOf,
                    std::span<const PanelPlace> places) {
  for (int other : kSlots) {
    if (other == slot) continue;
    for (Panel* panel : panelsOf(other)) panel->setVisible(false);
  }
  // Panels and places pair up by index; a panel without a place keeps its position.
  const std::vector<Panel*> shown = panelsOf(slot);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setVisible(true);
    // Slot I's panels already stand in place.
    if (slot != 1 && i < places.size()) shown[i]->move(places[i].left, places[i].top);
  }
}

void showSlotPanel(PerSlot<Panel>& panels, int slot, PanelPlace place) {
  const PanelPlace places[] = {place};
  showSlotPanels(
      slot, [&panels](int s) { return std::vector<Panel*>{&panels[s]}; }, places);
}

int shownSlot(const PerSlot<Panel>& panels) {
  for (int slot : kSlots) {
    if (panels[slot].visible()) return slot;
  }
  return kSlots.front();
}

}  // namespace kestrix
