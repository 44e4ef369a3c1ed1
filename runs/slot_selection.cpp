#include "runs/slot_selection.h"

#include "app/kestrix.h"

namespace kestrix {

namespace {
constexpr int kTimerPanelLeft = 160;
constexpr int kTimerPanelTop = 2400;
}  // namespace

void ShowSlotOptionPanels(Kestrix& app, int slot) {
  FrmOptions& options = app.frmOptions;
  options.setCaption(slotCaption("Options", slot));
  if (slot == 1) options.FlatBttnPreview[1].setEnabled(true);
  for (int other : kSlots) {
    if (other == slot) continue;
    for (Panel* panel : options.panelsOf(other)) panel->setVisible(false);
  }
  for (Panel* panel : options.panelsOf(slot)) {
    panel->setVisible(true);
    if (slot != 1) options.placePanel(*panel);
  }
}

void SelectSlot(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  for (int other : kSlots) {
    if (other != slot) main.picTimer[other].setVisible(false);
  }
  main.picTimer[slot].setVisible(true);
  if (slot != 1) main.picTimer[slot].move(kTimerPanelLeft, kTimerPanelTop);
  ShowSlotOptionPanels(app, slot);
  if (app.frmOptions.visible()) app.platform.desktop.setForeground(app.frmOptions.name());
}

void OpenSlotOptions(Kestrix& app, int slot) {
  UncheckStartProgram(app);
  app.frmOptions.chkDeactivate[slot].setValue(0);
  app.frmOptions.show();
  ShowSlotOptionPanels(app, slot);
}

void UncheckStartProgram(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  FrmOptions& options = app.frmOptions;
  for (int slot : kSlots) {
    if (!main.lblTitle[slot].visible() && !main.chkProgram[slot].visible() &&
        options.chkDeactivate[slot].checked()) {
      options.chkStartProgram[slot].setValue(0);
    }
  }
}

}  // namespace kestrix
