#include "admin/frm_logs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/slot_panels.h"
#include "model/text.h"
#include "runs/timed_run.h"

namespace kestrix {

namespace {
constexpr PanelPlace kPanelPlace{160, 150};

// A view that holds only the last entries of a long log begins with this
// line, which keeps the count the whole log's.
constexpr std::string_view kEarlierBefore = "(";
constexpr std::string_view kEarlierAfter = " earlier entries are not shown)\r\n";

std::string earlierEntriesLine(std::int64_t earlier) {
  return std::string(kEarlierBefore) + std::to_string(earlier) + std::string(kEarlierAfter);
}

// The entries a view stands for: its own lines and those its first line
// says are left out. Every entry ends with a line break; a line wider than
// the view is still one entry.
std::int64_t entriesIn(std::string_view text) {
  std::int64_t earlier = 0;
  if (text.starts_with(kEarlierBefore)) {
    const char* digits = text.data() + kEarlierBefore.size();
    const char* end = text.data() + text.size();
    const auto [after, error] = std::from_chars(digits, end, earlier);
    if (error == std::errc() && after != digits &&
        std::string_view(after, static_cast<std::size_t>(end - after)).starts_with(kEarlierAfter)) {
      text.remove_prefix(static_cast<std::size_t>(after - text.data()) + kEarlierAfter.size());
    } else {
      earlier = 0;
    }
  }
  return earlier + std::count(text.begin(), text.end(), '\n');
}

std::string countEntries(const std::string& text) {
  return std::to_string(entriesIn(text));
}

// What the view shows of a log's tail: the tail, after the line that counts
// what is left out.
std::string viewOf(const platform::FileTail& tail) {
  if (!tail.cut) return tail.text;
  const std::int64_t shown = std::count(tail.text.begin(), tail.text.end(), '\n');
  return earlierEntriesLine(std::max<std::int64_t>(0, tail.lines - shown)) + tail.text;
}
}  // namespace

FrmLogs::FrmLogs(Kestrix& app)
    : Window("frmLogs", KX_TR("Logs I")),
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
    layoutSlotPanel(picLogs[slot], slot, {kPanelPlace.left, kPanelPlace.top, 3900, 3100});
    TextBox& view = txtLogs[slot];
    view.setGeometry({60, 60, 3780, 2200});
    view.setMultiLine(true);
    view.setReadOnly(true);
    view.setScrollBar(true);
    view.setAccessibleName(slotCaption(KX_TR("logs %1"), slot));
    lblTotal[slot].setGeometry({60, 2330, 1100, 220});
    lblTotal[slot].setCaption(KX_TR("total entries"));
    lblLineCount[slot].setGeometry({1200, 2330, 800, 220});
    FlatBttnUpdate[slot].setGeometry({60, 2650, 900, 280});
    FlatBttnUpdate[slot].setCaption(KX_TR("update"));
    FlatBttnClear[slot].setGeometry({1050, 2650, 900, 280});
    FlatBttnClear[slot].setCaption(KX_TR("clear"));
    FlatBttnClose[slot].setGeometry({2880, 2650, 900, 280});
    FlatBttnClose[slot].setCaption(KX_TR("close"));

    optLogs[slot].onClick = [this, slot] {
      setCaption(slotCaption(KX_TR("Logs %1"), slot));
      showSlotPanel(picLogs, slot, kPanelPlace);
    };
    view.onChange = [this, slot] {
      lblLineCount[slot].setCaption(countEntries(txtLogs[slot].text()));
    };
    FlatBttnUpdate[slot].onClick = [this, slot] { update(slot); };
    FlatBttnClear[slot].onClick = [this, slot] { clear(slot); };
    FlatBttnClose[slot].onClick = [this] { hide(); };
  }
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose[shownSlot(picLogs)]); };
}

void FrmLogs::update(int slot) {
  platform::Platform& platform = app_.platform;
  const std::string path = logPath(slot);
  // Only the log's last entries are read and shown, however long it grows.
  const std::optional<platform::FileTail> tail = platform.files.readTail(path, kLogViewBytes);
  if (!tail && platform.files.exists(path)) {
    // There is a log, but it cannot be read: say so and keep the view.
    platform.desktop.messageBox(fillText(KX_TR("The log file \"%1\" could not be read."), {path}),
                                KX_TR("  Error!"), platform::MessageIcon::Information);
    return;
  }
  // No file yet (or removed outside the program): no entries.
  txtLogs[slot].setText(tail ? viewOf(*tail) : std::string());
  lblLineCount[slot].setCaption(countEntries(txtLogs[slot].text()));
}

void FrmLogs::clear(int slot) {
  platform::Platform& platform = app_.platform;
  const std::string path = logPath(slot);
  if (platform.files.exists(path) && !platform.files.remove(path)) {
    // The entries are still in the file: keep them on show as well.
    platform.desktop.messageBox(
        fillText(KX_TR("The log file \"%1\" could not be removed."), {path}), KX_TR("  Error!"),
        platform::MessageIcon::Information);
    return;
  }
  txtLogs[slot].setText("");
  FlatBttnUpdate[slot].setEnabled(false);
  FlatBttnClear[slot].setEnabled(false);
  lblLineCount[slot].setCaption("0");
}

std::string FrmLogs::logPath(int slot) const {
  return logFilePath(app_, slot);
}

void FrmLogs::formLoad() {
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
  // A view saved before it was bounded keeps only its last entries.
  for (int slot : kSlots) {
    const std::string& text = txtLogs[slot].text();
    if (text.size() <= kLogViewBytes) continue;
    platform::FileTail tail{.text = text, .lines = entriesIn(text), .cut = false};
    platform::keepWholeLinesOfTail(tail, kLogViewBytes, true);
    txtLogs[slot].setText(viewOf(tail));
  }
  optLogs[1].setValue(true);
  for (int slot : kSlots) {
    if (!txtLogs[slot].text().empty()) continue;
    lblLineCount[slot].setCaption("0");
    // A log on disk keeps "update" and "clear" whatever view was saved: the
    // view is empty after any end that did not save it.
    if (app_.platform.files.exists(logPath(slot))) continue;
    FlatBttnUpdate[slot].setEnabled(false);
    FlatBttnClear[slot].setEnabled(false);
  }
}

void FrmLogs::formUnload() {
  app_.finishUnload(*this);
}

}  // namespace kestrix
