#include "admin/frm_logs.h"

#include <algorithm>

#include "app/kestrix.h"
#include "model/settings.h"
#include "runs/timed_run.h"

namespace kestrix {

namespace {
constexpr int kParkedLeft = 6000;

// Entries shown: the lines of the text less the empty one after the last line end.
std::string countEntries(const std::string& text) {
  const auto lines = std::count(text.begin(), text.end(), '\n');
  return std::to_string(lines);
}
}  // namespace

FrmLogs::FrmLogs(Kestrix& app)
    : Window("frmLogs", "Logs I"),
      app_(app),
      optLogs([this](int s) {
        return std::make_unique<OptionButton>(*this, romanName("optLogs", s), logsGroup);
      }),
      picLogs(slotControls<Panel>(*this, "picLogs")),
      txtLogs(slotControls<TextBox>(*this, "txtLogs", onSlotPanel(picLogs))),
      lblTotal(slotControls<Label>(*this, "lblTotal", onSlotPanel(picLogs))),
      lblLineCount(slotControls<Label>(*this, "lblLineCount", onSlotPanel(picLogs))),
      FlatBttnUpdate(slotControls<FlatButton>(*this, "FlatBttnUpdate", onSlotPanel(picLogs))),
      FlatBttnClear(slotControls<FlatButton>(*this, "FlatBttnClear", onSlotPanel(picLogs))),
      FlatBttnClose(slotControls<FlatButton>(*this, "FlatBttnClose", onSlotPanel(picLogs))) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(3700, 4800);
  for (int slot : kSlots) {
    optLogs[slot].setGeometry({4160, 150 + (slot - 1) * 260, 560, 240});
    optLogs[slot].setCaption(slotLabel(slot));
    picLogs[slot].setGeometry({slot == 1 ? 160 : kParkedLeft, 150, 3900, 3100});
    picLogs[slot].setVisible(slot == 1);
    TextBox& view = txtLogs[slot];
    view.setGeometry({60, 60, 3780, 2200});
    view.setMultiLine(true);
    view.setReadOnly(true);
    view.setScrollBar(true);
    view.setAccessibleName(slotCaption("logs", slot));
    lblTotal[slot].setGeometry({60, 2330, 1100, 220});
    lblTotal[slot].setCaption("total entries");
    lblLineCount[slot].setGeometry({1200, 2330, 800, 220});
    FlatBttnUpdate[slot].setGeometry({60, 2650, 900, 280});
    FlatBttnUpdate[slot].setCaption("update");
    FlatBttnClear[slot].setGeometry({1050, 2650, 900, 280});
    FlatBttnClear[slot].setCaption("clear");
    FlatBttnClose[slot].setGeometry({2880, 2650, 900, 280});
    FlatBttnClose[slot].setCaption("close");

    optLogs[slot].onClick = [this, slot] {
      setCaption(slotCaption("Logs", slot));
      for (int other : kSlots) {
        if (other != slot) picLogs[other].setVisible(false);
      }
      picLogs[slot].setVisible(true);
      if (slot != 1) picLogs[slot].move(160, 150);
    };
    view.onChange = [this, slot] {
      lblLineCount[slot].setCaption(countEntries(txtLogs[slot].text()));
    };
    FlatBttnUpdate[slot].onClick = [this, slot] {
      txtLogs[slot].setText(app_.platform.files.readAll(logPath(slot)).value_or(""));
    };
    FlatBttnClear[slot].onClick = [this, slot] {
      txtLogs[slot].setText("");
      app_.platform.files.remove(logPath(slot));
      FlatBttnUpdate[slot].setEnabled(false);
      FlatBttnClear[slot].setEnabled(false);
      lblLineCount[slot].setCaption("0");
    };
    FlatBttnClose[slot].onClick = [this] { hide(); };
  }
}

std::string FrmLogs::logPath(int slot) const {
  return logFilePath(app_, slot);
}

void FrmLogs::formLoad() {
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
  optLogs[1].setValue(true);
  for (int slot : kSlots) {
    if (!txtLogs[slot].text().empty()) continue;
    FlatBttnUpdate[slot].setEnabled(false);
    FlatBttnClear[slot].setEnabled(false);
    lblLineCount[slot].setCaption("0");
  }
}

void FrmLogs::formUnload() {
  app_.finishUnload(*this);
}

}  // namespace kestrix
