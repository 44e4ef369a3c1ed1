/*
 * Brings the timer and option panels of one slot to the front of their forms and tidies stale
 * offers before the options open. Selecting a slot switches both forms; opening the options
 * switches only the options form.
 */
#include "runs/slot_selection.h"

#include "app/kestrix.h"
#include "model/slot_panels.h"
#include "model/text.h"

namespace kestrix {

void ShowSlotOptionPanels(Kestrix& app, int slot) {
  FrmOptions& options = app.frmOptions;
  options.setCaption(slotCaption(KX_TR("Options %1"), slot));
  if (slot == 1) options.FlatBttnPreview[1].setEnabled(true);
  showSlotPanels(
      slot, [&options](int s) { return options.panelsOf(s); }, FrmOptions::kPanelPlaces);
}

void SelectSlot(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  showSlotPanel(main.picTimer, slot, FrmKestrix::kTimerPanelPlace);
  ShowSlotOptionPanels(app, slot);
  // Switching panels must not open the options form, so it is raised only if already visible.
  if (app.frmOptions.visible()) app.platform.desktop.setForeground(app.frmOptions.name());
}

void OpenSlotOptions(Kestrix& app, int slot) {
  // Must precede the next line: the sweep only clears slots whose chkDeactivate is still checked,
  // and this slot may be one of them.
  UncheckStartProgram(app);
  app.frmOptions.chkDeactivate[slot].setValue(0);
  app.frmOptions.show();
  ShowSlotOptionPanels(app, slot);
}

void UncheckStartProgram(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  FrmOptions& options = app.frmOptions;
  for (int slot : kSlots) {
    // An offer is dropped only when the slot is deactivated and both its title and entry are
    // hidden.
    if (!main.lblTitle[slot].visible() && !main.chkProgram[slot].visible() &&
        options.chkDeactivate[slot].checked()) {
      options.chkStartProgram[slot].setValue(0);
    }
  }
}

}  // namespace kestrix
