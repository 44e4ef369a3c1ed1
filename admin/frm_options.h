#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/controls.h"
#include "model/slot_panels.h"
#include "model/slots.h"
#include "model/time_entry.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// One word of a command line, quoted when it holds blanks or quotes, so that
// the command line splits it back into the same word.
std::string quotedCommandWord(const std::string& word);

// Everything the administrator sets for a slot apart from its allowance,
// one slot's five panels at a time.
class FrmOptions : public Window {
  Kestrix& app_;

 public:
  static constexpr int kHeight = 3880;
  static constexpr int kWidth = 4800;

  explicit FrmOptions(Kestrix& app);
  ~FrmOptions() override;

  Frame fraProgram{*this, "fraProgram", nullptr, true};
  Frame fraCNotify{*this, "fraCNotify", nullptr, true};
  Frame fraSound{*this, "fraSound", nullptr, true};
  Frame fraNotify{*this, "fraNotify", nullptr, true};
  Frame fraRestart{*this, "fraRestart", nullptr, true};

  PerSlot<Panel> picOptProgram;
  PerSlot<Label> lblProgramHeading;
  PerSlot<TextBox> txtProgram;
  PerSlot<FlatButton> FlatBttnPBrowse;
  PerSlot<Label> lblProgramTitle;
  PerSlot<TextBox> txtTitle;
  PerSlot<CheckBox> chkStartProgram;

  PerSlot<Panel> picOptCNotify;
  PerSlot<Label> lblCNotifyHeading;
  PerSlot<TextBox> txtHour;
  PerSlot<TextBox> txtMinute;
  PerSlot<TextBox> txtSecond;
  PerSlot<Label> lblHrs;
  PerSlot<Label> lblMins;
  PerSlot<Label> lblSecs;
  PerSlot<Label> lblCounter;  // named by the roman rule: lblCounterI ...
  PerSlot<FlatButton> FlatBttnText;
  PerSlot<FlatButton> FlatBttnPreview;
  PerSlot<CheckBox> chkActivate;

  PerSlot<Panel> picOptSound;
  PerSlot<Label> lblSoundHeading;
  PerSlot<TextBox> txtWav;
  PerSlot<FlatButton> FlatBttnSBrowse;
  PerSlot<FlatButton> FlatBttnPlay;

  PerSlot<Panel> picOptNotify;
  PerSlot<Label> lblNotifyHeading;
  PerSlot<CheckBox> Check15;
  PerSlot<CheckBox> Check30;
  PerSlot<CheckBox> Check45;
  PerSlot<CheckBox> Check60;

  PerSlot<Panel> picOptRestart;
  PerSlot<CheckBox> chkRestart;
  PerSlot<CheckBox> chkRemainOpen;
  PerSlot<CheckBox> chkRunOnce;     // hidden flag: the slot has had its one run
  PerSlot<CheckBox> chkDeactivate;  // hidden flag: set at close when the slot does not restart
  // More time for a patron: whether, by how many minutes, how many times a run.
  PerSlot<CheckBox> chkExtend;
  PerSlot<TextBox> txtExtendMinutes;
  PerSlot<Label> lblExtendMinutes;
  PerSlot<TextBox> txtExtendTimes;
  PerSlot<Label> lblExtendTimes;

  // The clock's size for every slot: a button that steps through the sizes,
  // kept in a hidden box (the stored, lockable key).
  Frame fraClock{*this, "fraClock", nullptr, true};
  Label lblClockHeading{*this, "lblClockHeading"};
  FlatButton FlatBttnClockSize{*this, "FlatBttnClockSize"};
  TextBox txtClockSize{*this, "txtClockSize"};
  // Shows the size in force and whether the system sets it.
  void showClockSize();

  FlatButton FlatBttnClose{*this, "FlatBttnClose"};

  // The custom notice time of a slot, as last read from its three boxes.
  const Duration& noticeTime(int slot) const {
    return noticeTimes_[static_cast<std::size_t>(slot - 1)];
  }

  void close();  // the "close" button

  // The five panels of a slot: program, custom notify, sound, notify, restart.
  std::vector<Panel*> panelsOf(int slot);
  // Where the five panels of the slot on show stand.
  static constexpr std::array<PanelPlace, 5> kPanelPlaces = {
      {{160, 150}, {1660, 150}, {3160, 150}, {160, 1820}, {3160, 1820}}};

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  void layout();
  void connectReactions();
  PerSlot<CheckBox> noticeBoxes(int minutes);  // Check15 ... Check606
  TimeEntry noticeEntry(int slot);
  void readNoticeBox(int slot, TextBox& box);
  void browse(int slot, bool program);
  void playSound(int slot);
  void preview(int slot);
  // The previewed notice went away: the options window stands on top again.
  void previewEnded(int slot);
  int previewing_ = 0;               // the slot whose notice is previewed, 0 for none
  std::vector<int> previewWatches_;  // on the main window's notice panels

  std::array<Duration, kSlotCount> noticeTimes_{};
};

}  // namespace kestrix
