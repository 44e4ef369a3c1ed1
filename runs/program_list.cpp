/*
 * Shows and hides the entries of a two-page program list and keeps the pager in step with them.
 * Slots 1 to 3 sit on the first page and 4 to 6 on the second. Whether a slot is offered is read
 * from its chkStartProgram box on the options form, while chkProgram on the main form holds the
 * user's pick. Changes to the offers go through functions that update entry, page and pager
 * together, and paging is on only towards a page that has something to offer.
 */
#include "runs/program_list.h"

#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

namespace {

constexpr const char* kTipFirstPage = KX_TR("Programs I, II, & III.");
constexpr const char* kTipSecondPage = KX_TR("Programs IV, V, & VI.");

Panel& pageOf(FrmKestrix& main, int page) {
  return page == 1 ? main.picPrograms : main.picPrograms2;
}

void showPage(FrmKestrix& main, int page) {
  pageOf(main, page == 1 ? 2 : 1).setVisible(false);
  pageOf(main, page).setVisible(true);
}

// Touches visibility only; the pick in chkProgram survives hiding, so a caller that withdraws an
// entry must clear it itself.
void showEntry(FrmKestrix& main, int slot, bool shown) {
  main.chkProgram[slot].setVisible(shown);
  main.lblTitle[slot].setVisible(shown);
}

// The eight pager properties, in the order the pager states write them.
void setPager(FrmKestrix& main, bool downActive, bool upActive, const char* downTip,
              const char* upTip) {
  // Each direction has two pictures, and exactly one of them shows: picDownArrow while paging down
  // is possible, picDownArrow2 while it is not.
  main.picDownArrow.setVisible(downActive);
  main.picUpArrow.setVisible(upActive);
  main.picDownArrow2.setVisible(!downActive);
  main.picUpArrow2.setVisible(!upActive);
  main.FlatBttnDown.setEnabled(downActive);
  main.FlatBttnUp.setEnabled(upActive);
  main.FlatBttnDown.setToolTip(downTip);
  main.FlatBttnUp.setToolTip(upTip);
}

// Paging off with `page` on show: what a page left without offers needs.
void leavePage(FrmKestrix& main, int page) {
  main.FlatBttnDown.setEnabled(false);
  main.FlatBttnUp.setEnabled(false);
  main.picDownArrow.setVisible(false);
  main.picUpArrow.setVisible(false);
  main.picDownArrow2.setVisible(true);
  main.picUpArrow2.setVisible(true);
  showPage(main, page);
  main.FlatBttnDown.setToolTip("");
  main.FlatBttnUp.setToolTip("");
}

bool titlesHidden(FrmKestrix& main, int first) {
  for (int slot = first; slot < first + 3; ++slot) {
    if (main.lblTitle[slot].visible()) return false;
  }
  return true;
}

int firstSlotOfPage(int page) {
  return page == 1 ? 1 : 4;
}

// Shows every offered entry of `page`; then the pager follows.
void showProgramPage(Kestrix& app, int page) {
  FrmKestrix& main = app.frmKestrix;
  const int first = firstSlotOfPage(page);
  // Only reveals: entries no longer offered are not hidden here, and a page without offers keeps
  // the visibility it had.
  for (int slot = first; slot < first + 3; ++slot) {
    if (app.frmOptions.chkStartProgram[slot].checked()) {
      pageOf(main, page).setVisible(true);
      showEntry(main, slot, true);
    }
  }
  if (pageOf(main, page).visible()) {
    if (page == 1) {
      OfferSecondPage(main);
    } else {
      OfferFirstPage(main);
    }
  }
  const int other = page == 1 ? 2 : 1;
  // Has to come after the pager was set above, because it overrides that. With slot 2 offered and
  // 4 to 6 not, paging down is switched on first and then off again here.
  if (!AnyStartProgram(app, firstSlotOfPage(other), firstSlotOfPage(other) + 2)) {
    DisablePaging(main);
  }
}

}  // namespace

bool AnyStartProgram(Kestrix& app, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    if (app.frmOptions.chkStartProgram[slot].checked()) return true;
  }
  return false;
}

void PickProgram(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  CheckBox& entry = main.chkProgram[slot];
  // Only empty fields count as no time; a typed "0" passes. Clearing the entry here also makes the
  // second test below fail, so a refused pick neither clears the other entries nor enables the
  // start button.
  if (entry.checked() && main.txtHours[slot].text().empty() &&
      main.txtMinutes[slot].text().empty() && main.txtSeconds[slot].text().empty()) {
    entry.setValue(0);
    app.platform.desktop.messageBox(
        fillText(KX_TR("You must enter a time in timer %1."), {slotLabel(slot)}), KX_TR("  Error!"),
        platform::MessageIcon::Information);
  }
  if (entry.checked()) {
    // Keeps at most one program picked.
    for (int other : kSlots) {
      if (other != slot) main.chkProgram[other].setValue(0);
    }
    main.FlatBttnStart.setEnabled(true);
  }
}

// The tooltip of the down button is left as it was, since only the up button is usable now.
void PageDown(FrmKestrix& main) {
  showPage(main, 2);
  main.picDownArrow.setVisible(false);
  main.picUpArrow.setVisible(true);
  main.picDownArrow2.setVisible(true);
  main.picUpArrow2.setVisible(false);
  main.FlatBttnDown.setEnabled(false);
  main.FlatBttnUp.setEnabled(true);
  main.FlatBttnUp.setToolTip(kTipFirstPage);
}

void PageUp(FrmKestrix& main) {
  showPage(main, 1);
  main.picDownArrow.setVisible(true);
  main.picUpArrow.setVisible(false);
  main.picDownArrow2.setVisible(false);
  main.picUpArrow2.setVisible(true);
  main.FlatBttnDown.setEnabled(true);
  main.FlatBttnUp.setEnabled(false);
  main.FlatBttnDown.setToolTip(kTipSecondPage);
}

void DisablePaging(FrmKestrix& main) {
  setPager(main, false, false, "", "");
}

void OfferSecondPage(FrmKestrix& main) {
  setPager(main, true, false, kTipSecondPage, "");
}

void OfferFirstPage(FrmKestrix& main) {
  setPager(main, false, true, "", kTipFirstPage);
}

void UpdatePagerAfterActivation(Kestrix& app, int slot) {
  // Looks at the other page only: for slot 2 it asks whether any of 4 to 6 is offered, and if so
  // enables paging down.
  const int otherFirst = pageOf(slot) == 1 ? 4 : 1;
  if (AnyStartProgram(app, otherFirst, otherFirst + 2)) {
    if (pageOf(slot) == 1) {
      OfferSecondPage(app.frmKestrix);
    } else {
      OfferFirstPage(app.frmKestrix);
    }
  } else {
    DisablePaging(app.frmKestrix);
  }
}

// The page is turned to the slot even if the other one was on show. The slot's own chkStartProgram
// is not set here.
void OfferProgram(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  showEntry(main, slot, true);
  showPage(main, pageOf(slot));
  app.frmOptions.chkRunOnce[slot].setValue(0);
  UpdatePagerAfterActivation(app, slot);
}

void WithdrawProgram(Kestrix& app, int slot) {
  FrmKestrix& main = app.frmKestrix;
  main.chkProgram[slot].setValue(0);
  showEntry(main, slot, false);
  // Goes by the titles still visible, not by chkStartProgram, so it runs after the entry is
  // hidden.
  if (slot == 1) LeaveEmptyPageOne(main);
  const int first = firstSlotOfPage(pageOf(slot));
  // The slot's own chkStartProgram counts too, so the page is left only if the box is already
  // cleared. Withdrawing slot 5 with 4 to 6 all unchecked turns to page 1 with paging off.
  if (!AnyStartProgram(app, first, first + 2)) leavePage(main, pageOf(slot) == 1 ? 2 : 1);
}

void LeaveEmptyPageOne(FrmKestrix& main) {
  if (titlesHidden(main, 1)) leavePage(main, 2);
}

void LeaveEmptyPageTwo(FrmKestrix& main) {
  if (titlesHidden(main, 4)) leavePage(main, 1);
}

void ShowFirstProgramPage(Kestrix& app) {
  showProgramPage(app, 1);
}

void ShowSecondProgramPage(Kestrix& app) {
  showProgramPage(app, 2);
}

void ShowProgramHalfOf(Kestrix& app, int slot) {
  const int own = pageOf(slot);
  const int other = own == 1 ? 2 : 1;
  const bool admin = app.frmKestrix.isAdminMode();
  showProgramPage(app, own);
  if (admin && !AnyStartProgram(app, firstSlotOfPage(other), firstSlotOfPage(other) + 2)) {
    showProgramPage(app, own);
  }
  // For slot 2 with only slot 5 offered, this reveals entry 5 and page 2, and paging ends up off
  // because 1 to 3 offer nothing.
  if (admin && !AnyStartProgram(app, firstSlotOfPage(own), firstSlotOfPage(own) + 2)) {
    showProgramPage(app, other);
  }
}

void ShowProgramPageAfterRun(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  // With nothing picked the current page stays. The pager is not adjusted in either case.
  for (int slot : kSlots) {
    if (main.chkProgram[slot].checked()) showPage(main, pageOf(slot));
  }
  // Unlike the page functions above, this also hides entries whose offer has ended.
  for (int slot : kSlots) showEntry(main, slot, app.frmOptions.chkStartProgram[slot].checked());
}

}  // namespace kestrix
