#pragma once

#include <cstddef>

#include "model/controls.h"
#include "model/slots.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The log viewer: one slot's log at a time, with its entry count.
class FrmLogs : public Window {
  Kestrix& app_;

 public:
  explicit FrmLogs(Kestrix& app);

  OptionGroup logsGroup;
  PerSlot<OptionButton> optLogs;  // roman rule: optLogsI ...
  PerSlot<Panel> picLogs;
  PerSlot<TextBox> txtLogs;
  PerSlot<Label> lblTotal;
  PerSlot<Label> lblLineCount;
  PerSlot<FlatButton> FlatBttnUpdate;
  PerSlot<FlatButton> FlatBttnClear;
  PerSlot<FlatButton> FlatBttnClose;

  // The most of a log the view reads and shows (and the settings keep):
  // its last entries; a first line tells how many earlier ones are left out.
  static constexpr std::size_t kLogViewBytes = std::size_t{32} * 1024;

  std::string logPath(int slot) const;
  // "update": the file's content into the view; a missing file shows no entries.
  void update(int slot);
  // "clear": the view emptied and the file removed.
  void clear(int slot);

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace kestrix
