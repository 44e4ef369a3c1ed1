/*
 * Builds and runs the options window: five panels for each slot (program, custom notice, sound,
 * fixed notices, restart with more time) and one clock size beside them. The constructor creates
 * the controls, layout() places them and connectReactions() gives them their behaviour, much of
 * which acts on the main window through app_. Hidden controls hold state that the handlers read,
 * such as the custom time in lblCounter and the clock size in txtClockSize. preview() shows a
 * notice on the main window and previewEnded() brings this window back. close() saves the options,
 * then the messages.
 */
#include "admin/frm_options.h"

#include <cstddef>
#include <utility>

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/text.h"
#include "runs/program_list.h"

namespace kestrix {

namespace {

// The sizes of the five panels and of the frames behind them.
constexpr std::array<std::pair<int, int>, 5> kPanelSizes = {
    {{1420, 1620}, {1420, 1620}, {1480, 1620}, {2920, 680}, {1480, 1480}}};

// Place and size come from two tables read with one index, in the order program, custom notify,
// sound, notify, restart. panelsOf() and the frames in layout() follow the same order, so a panel
// added or moved in one of the four must be changed in all.
Rect panelRect(std::size_t panel) {
  const PanelPlace place = FrmOptions::kPanelPlaces[panel];
  return {place.left, place.top, kPanelSizes[panel].first, kPanelSizes[panel].second};
}

// Strips blanks, but not tabs, from both ends. In "  /a b " the first other character is at 2 and
// the last at 5, so 5 - 2 + 1 = 4 characters are kept: "/a b". Text of blanks alone has no first
// character and must return early, before the subtraction.
std::string trimmedPath(const std::string& path) {
  const auto first = path.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return path.substr(first, path.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Makes a path or argument stand as one word of a command line. A word without blank, tab or quote
// comes back unchanged, and so does an empty one, which gets no quotes. For example, /opt/my app
// becomes "/opt/my app", and a"b becomes "a"""b".
std::string quotedCommandWord(const std::string& word) {
  if (word.find_first_of(" \t\"") == std::string::npos) return word;
  // Inside quotes, three quotes in a row stand for one.
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"') {
      quoted += "\"\"\"";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// C++ initialises members in the order the class declares them, not in the order of this list. The
// panels must be declared before the controls that stand on them: noticeBoxes() takes the address
// of picOptNotify[slot] while the window is still being built.
FrmOptions::FrmOptions(Kestrix& app)
    : Window("frmOptions", KX_TR("Options I")),
      app_(app),
      picOptProgram(slotControls<Panel>(*this, "picOptProgram")),
      lblProgramHeading(
          slotControls<Label>(*this, "lblProgramHeading", onSlotPanel(picOptProgram))),
      txtProgram(slotControls<TextBox>(*this, "txtProgram", onSlotPanel(picOptProgram))),
      FlatBttnPBrowse(
          slotControls<FlatButton>(*this, "FlatBttnPBrowse", onSlotPanel(picOptProgram))),
      lblProgramTitle(slotControls<Label>(*this, "lblProgramTitle", onSlotPanel(picOptProgram))),
      txtTitle(slotControls<TextBox>(*this, "txtTitle", onSlotPanel(picOptProgram))),
      chkStartProgram(slotControls<CheckBox>(*this, "chkStartProgram", onSlotPanel(picOptProgram))),
      picOptCNotify(slotControls<Panel>(*this, "picOptCNotify")),
      lblCNotifyHeading(
          slotControls<Label>(*this, "lblCNotifyHeading", onSlotPanel(picOptCNotify))),
      txtHour(slotControls<TextBox>(*this, "txtHour", onSlotPanel(picOptCNotify))),
      txtMinute(slotControls<TextBox>(*this, "txtMinute", onSlotPanel(picOptCNotify))),
      txtSecond(slotControls<TextBox>(*this, "txtSecond", onSlotPanel(picOptCNotify))),
      lblHrs(slotControls<Label>(*this, "lblHrs", onSlotPanel(picOptCNotify))),
      lblMins(slotControls<Label>(*this, "lblMins", onSlotPanel(picOptCNotify))),
      lblSecs(slotControls<Label>(*this, "lblSecs", onSlotPanel(picOptCNotify))),
      lblCounter(
          slotControls<Label>(*this, "lblCounter", onSlotPanel(picOptCNotify), SlotNaming::Roman)),
      FlatBttnText(slotControls<FlatButton>(*this, "FlatBttnText", onSlotPanel(picOptCNotify))),
      FlatBttnPreview(
          slotControls<FlatButton>(*this, "FlatBttnPreview", onSlotPanel(picOptCNotify))),
      chkActivate(slotControls<CheckBox>(*this, "chkActivate", onSlotPanel(picOptCNotify))),
      picOptSound(slotControls<Panel>(*this, "picOptSound")),
      lblSoundHeading(slotControls<Label>(*this, "lblSoundHeading", onSlotPanel(picOptSound))),
      txtWav(slotControls<TextBox>(*this, "txtWav", onSlotPanel(picOptSound))),
      FlatBttnSBrowse(slotControls<FlatButton>(*this, "FlatBttnSBrowse", onSlotPanel(picOptSound))),
      FlatBttnPlay(slotControls<FlatButton>(*this, "FlatBttnPlay", onSlotPanel(picOptSound))),
      picOptNotify(slotControls<Panel>(*this, "picOptNotify")),
      lblNotifyHeading(slotControls<Label>(*this, "lblNotifyHeading", onSlotPanel(picOptNotify))),
      Check15(noticeBoxes(15)),
      Check30(noticeBoxes(30)),
      Check45(noticeBoxes(45)),
      Check60(noticeBoxes(60)),
      picOptRestart(slotControls<Panel>(*this, "picOptRestart")),
      chkRestart(slotControls<CheckBox>(*this, "chkRestart", onSlotPanel(picOptRestart))),
      chkRemainOpen(slotControls<CheckBox>(*this, "chkRemainOpen", onSlotPanel(picOptRestart))),
      chkRunOnce(slotControls<CheckBox>(*this, "chkRunOnce", onSlotPanel(picOptRestart))),
      chkDeactivate(slotControls<CheckBox>(*this, "chkDeactivate", onSlotPanel(picOptRestart))),
      chkExtend(slotControls<CheckBox>(*this, "chkExtend", onSlotPanel(picOptRestart))),
      txtExtendMinutes(
          slotControls<TextBox>(*this, "txtExtendMinutes", onSlotPanel(picOptRestart))),
      lblExtendMinutes(slotControls<Label>(*this, "lblExtendMinutes", onSlotPanel(picOptRestart))),
      txtExtendTimes(slotControls<TextBox>(*this, "txtExtendTimes", onSlotPanel(picOptRestart))),
      lblExtendTimes(slotControls<Label>(*this, "lblExtendTimes", onSlotPanel(picOptRestart))) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  // Laid out before the reactions are connected, so that the starting values run no handler that
  // reaches into the main window or the clock. For the same reason layout() calls showClockSize()
  // itself.
  layout();
  connectReactions();
}

// Makes one check box per slot for a notice `minutes` before the end, named by noticeBoxName() and
// standing on that slot's notify panel. The four calls differ only in the minutes.
PerSlot<CheckBox> FrmOptions::noticeBoxes(int minutes) {
  return PerSlot<CheckBox>([this, minutes](int slot) {
    return std::make_unique<CheckBox>(*this, noticeBoxName(minutes, slot), &picOptNotify[slot]);
  });
}

// The position in this list is the index for panelRect(), and layout() relies on index 4 being the
// restart panel.
std::vector<Panel*> FrmOptions::panelsOf(int slot) {
  return {&picOptProgram[slot], &picOptCNotify[slot], &picOptSound[slot], &picOptNotify[slot],
          &picOptRestart[slot]};
}

void FrmOptions::layout() {
  setSize(kHeight, kWidth);
  Frame* frames[] = {&fraProgram, &fraCNotify, &fraSound, &fraNotify, &fraRestart};
  for (std::size_t i = 0; i < 5; ++i) frames[i]->setGeometry(panelRect(i));

  for (int slot : kSlots) {
    const auto panels = panelsOf(slot);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      Rect place = panelRect(i);
      // Slot I's restart panel stands ten twips higher in the layout.
      if (slot == 1 && i == 4) place.top = 1810;
      layoutSlotPanel(*panels[i], slot, place);
    }

    const auto heading = [](Label& label, const char* caption) {
      label.setGeometry({60, 30, 1300, 220});
      label.setCaption(caption);
      label.setFont({.bold = true});
    };
    heading(lblProgramHeading[slot], KX_TR("program"));
    txtProgram[slot].setGeometry({60, 250, 1300, 280});
    txtProgram[slot].setAccessibleName(KX_TR("program"));
    FlatBttnPBrowse[slot].setGeometry({60, 570, 700, 260});
    FlatBttnPBrowse[slot].setCaption(KX_TR("browse"));
    lblProgramTitle[slot].setGeometry({60, 880, 1300, 200});
    lblProgramTitle[slot].setCaption(KX_TR("program title"));
    txtTitle[slot].setGeometry({60, 1080, 1300, 280});
    txtTitle[slot].setAccessibleName(KX_TR("program title"));
    chkStartProgram[slot].setGeometry({60, 1390, 1300, 200});
    chkStartProgram[slot].setCaption(KX_TR("activate"));

    heading(lblCNotifyHeading[slot], KX_TR("custom notify"));
    noticeEntry(slot).layout({60, 270, 400, 330}, 440, 610, KX_TR("custom notify"));
    // The hidden label holds the custom time as text: readNoticeBox() writes it and the "activate"
    // handler compares it with kZeroTime. It must start as kZeroTime, or the notice could be
    // activated before a time is typed.
    lblCounter[slot].setCaption(std::string(kZeroTime));
    lblCounter[slot].setVisible(false);
    FlatBttnText[slot].setGeometry({60, 840, 1300, 250});
    FlatBttnText[slot].setCaption(KX_TR("message"));
    FlatBttnPreview[slot].setGeometry({60, 1120, 1300, 250});
    FlatBttnPreview[slot].setCaption(KX_TR("preview"));
    chkActivate[slot].setGeometry({60, 1390, 1300, 200});
    chkActivate[slot].setCaption(KX_TR("activate"));

    heading(lblSoundHeading[slot], KX_TR("sound"));
    txtWav[slot].setGeometry({60, 270, 1360, 300});
    txtWav[slot].setText(app_.platform.folders.defaultNoticeSound());
    txtWav[slot].setAccessibleName(KX_TR("sound"));
    FlatBttnSBrowse[slot].setGeometry({60, 610, 1360, 260});
    FlatBttnSBrowse[slot].setCaption(KX_TR("browse"));
    FlatBttnPlay[slot].setGeometry({60, 910, 1360, 260});
    FlatBttnPlay[slot].setCaption(KX_TR("play"));

    heading(lblNotifyHeading[slot], KX_TR("notify"));
    int notice = 0;
    // Fills a grid two boxes wide, row by row: the remainder gives the column and the quotient the
    // row. The 60 minute box is notice 3, so it stands at 60 + 1 * 1420 = 1480 across and 270 + 1
    // * 220 = 490 down.
    for (auto* boxes : {&Check15, &Check30, &Check45, &Check60}) {
      (*boxes)[slot].setGeometry({60 + (notice % 2) * 1420, 270 + (notice / 2) * 220, 1350, 210});
      ++notice;
    }
    Check15[slot].setCaption(KX_TR("15 minutes"));
    Check30[slot].setCaption(KX_TR("30 minutes"));
    Check45[slot].setCaption(KX_TR("45 minutes"));
    Check60[slot].setCaption(KX_TR("60 minutes"));

    chkRestart[slot].setGeometry({60, 60, 1360, 220});
    chkRestart[slot].setCaption(KX_TR("timer restart"));
    chkRestart[slot].setToolTip(KX_TR("Resets the time after the timer expires."));
    chkRemainOpen[slot].setGeometry({60, 320, 1360, 220});
    chkRemainOpen[slot].setCaption(KX_TR("remain open"));
    chkRemainOpen[slot].setToolTip(KX_TR("The program will remain open after the timer expires."));
    chkRunOnce[slot].setVisible(false);
    // Not a choice of the user: close() sets it to the opposite of "timer restart" just before the
    // options are saved.
    chkDeactivate[slot].setVisible(false);

    chkExtend[slot].setGeometry({60, 580, 1360, 220});
    chkExtend[slot].setCaption(KX_TR("more time"));
    chkExtend[slot].setToolTip(
        KX_TR("A patron may take more time: the minutes below, as many times a run as set."));
    txtExtendMinutes[slot].setGeometry({60, 840, 360, 280});
    // Two characters bound the value at 99. An empty box or 0 is still possible here and is turned
    // down when "more time" is ticked.
    txtExtendMinutes[slot].setMaxLength(2);
    txtExtendMinutes[slot].setAccessibleName(KX_TR("more time: minutes each time"));
    lblExtendMinutes[slot].setGeometry({460, 870, 960, 220});
    lblExtendMinutes[slot].setCaption(KX_TR("minutes each"));
    txtExtendTimes[slot].setGeometry({60, 1160, 360, 280});
    txtExtendTimes[slot].setMaxLength(2);
    txtExtendTimes[slot].setAccessibleName(KX_TR("more time: times a run"));
    lblExtendTimes[slot].setGeometry({460, 1190, 960, 220});
    lblExtendTimes[slot].setCaption(KX_TR("times a run"));
  }
  fraClock.setGeometry({160, 2560, 2920, 740});
  lblClockHeading.setGeometry({220, 2590, 2700, 220});
  lblClockHeading.setCaption(KX_TR("clock size"));
  lblClockHeading.setFont({.bold = true});
  FlatBttnClockSize.setGeometry({220, 2880, 1500, 280});
  FlatBttnClockSize.setToolTip(
      KX_TR("The size of the patron's clock; it grows further with the desktop's text size."));
  FlatBttnClockSize.setAccessibleName(KX_TR("clock size"));
  // The hidden box holds the chosen size as text, and the button beside it only shows and steps
  // that value. Code that needs the size reads it through clockSizeOf().
  txtClockSize.setVisible(false);
  txtClockSize.setAccessibleName(KX_TR("clock size"));
  showClockSize();
  FlatBttnClose.setGeometry({3700, 3380, 900, 280});
  FlatBttnClose.setCaption(KX_TR("close"));
}

void FrmOptions::connectReactions() {
  for (int slot : kSlots) {
    // Ticking offers the slot's program and unticking withdraws it, so the two calls must stay a
    // pair.
    chkStartProgram[slot].onClick = [this, slot] {
      if (chkStartProgram[slot].checked()) {
        OfferProgram(app_, slot);
      } else {
        WithdrawProgram(app_, slot);
      }
    };
    chkActivate[slot].onClick = [this, slot] {
      // A custom notice needs a custom time.
      if (lblCounter[slot].caption() == kZeroTime) chkActivate[slot].setValue(0);
    };
    chkExtend[slot].onClick = [this, slot] {
      // More time needs its minutes and how many times.
      if (readTimeBox(txtExtendMinutes[slot].text()) <= 0 ||
          readTimeBox(txtExtendTimes[slot].text()) <= 0) {
        chkExtend[slot].setValue(0);
      }
    };
    // Runs on ticking and unticking alike: the start button is enabled and the main window's
    // counter goes back to the full time typed there for this slot.
    chkRestart[slot].onClick = [this, slot] {
      FrmKestrix& main = app_.frmKestrix;
      main.FlatBttnStart.setEnabled(true);
      main.showCounter(slot, main.timeEntry(slot).read().total());
    };
    // The three boxes share one handler, which must know which of them changed. The pointer is
    // captured by value, as the loop variable is gone when the handler runs; the box itself is a
    // member and lives as long as the window.
    for (TextBox* box : {&txtHour[slot], &txtMinute[slot], &txtSecond[slot]}) {
      box->onChange = [this, slot, box] { readNoticeBox(slot, *box); };
    }
    // The title goes to the main window as it is typed. It is also the accessible name of the
    // program's check box there, so an empty title falls back to "program" with the slot's label
    // rather than leaving the box without a name.
    txtTitle[slot].onChange = [this, slot] {
      FrmKestrix& main = app_.frmKestrix;
      main.lblTitle[slot].setCaption(txtTitle[slot].text());
      main.chkProgram[slot].setAccessibleName(txtTitle[slot].text().empty()
                                                  ? fillText(KX_TR("program %1"), {slotLabel(slot)})
                                                  : txtTitle[slot].text());
    };
    FlatBttnPBrowse[slot].onClick = [this, slot] { browse(slot, true); };
    FlatBttnSBrowse[slot].onClick = [this, slot] { browse(slot, false); };
    FlatBttnPlay[slot].onClick = [this, slot] { playSound(slot); };
    FlatBttnPreview[slot].onClick = [this, slot] { preview(slot); };
    // Preview stays disabled while the message is being edited. The editor enables it again on
    // "close" and when it unloads.
    FlatBttnText[slot].onClick = [this, slot] {
      app_.frmMessage.open(slot);
      FlatBttnPreview[slot].setEnabled(false);
    };
  }
  // Normal, large, extra large, then normal again.
  FlatBttnClockSize.onClick = [this] {
    const ClockSize next = clockSizeOf(txtClockSize.text()) == ClockSize::Normal ? ClockSize::Large
                           : clockSizeOf(txtClockSize.text()) == ClockSize::Large
                               ? ClockSize::ExtraLarge
                               : ClockSize::Normal;
    // Only the text is set here; the caption and the clock follow in txtClockSize.onChange.
    txtClockSize.setText(std::string(clockSizeValue(next)));
  };
  txtClockSize.onChange = [this] {
    showClockSize();
    app_.frmClock.arrange();
  };
  FlatBttnClose.onClick = [this] { close(); };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

// Brings the button in line with txtClockSize: its caption names the size, and it is disabled when
// the system sets the value. formLoad() calls it as well, because a value set by the system can
// equal the old text and still has to lock the button.
void FrmOptions::showClockSize() {
  switch (clockSizeOf(txtClockSize.text())) {
    case ClockSize::Normal:
      FlatBttnClockSize.setCaption(KX_TR("normal"));
      break;
    case ClockSize::Large:
      FlatBttnClockSize.setCaption(KX_TR("large"));
      break;
    case ClockSize::ExtraLarge:
      FlatBttnClockSize.setCaption(KX_TR("extra large"));
      break;
  }
  FlatBttnClockSize.setEnabled(!txtClockSize.setBySystem());
}

// Bundles pointers to the slot's three time boxes and their labels. The time itself is kept in
// noticeTimes_, so an entry can be made afresh for each use.
TimeEntry FrmOptions::noticeEntry(int slot) {
  return {{&txtHour[slot], &txtMinute[slot], &txtSecond[slot]},
          {&lblHrs[slot], &lblMins[slot], &lblSecs[slot]}};
}

void FrmOptions::readNoticeBox(int slot, TextBox& box) {
  // Slots count from 1 and the array from 0: slot 1 keeps its time at index 0. A slot of 0 would
  // wrap to a huge index.
  Duration& time = noticeTimes_[static_cast<std::size_t>(slot - 1)];
  noticeEntry(slot).readInto(time, box);
  // The label must follow each change of the boxes, since the "activate" handler judges by its
  // caption and not by noticeTimes_.
  lblCounter[slot].setCaption(formatTime(time.total()));
}

// Serves both browse buttons: `program` chooses between the program dialog and the sound dialog. A
// sound is stored as a plain path, while a program is stored as a command line and may need
// quotes.
void FrmOptions::browse(int slot, bool program) {
  platform::Desktop& desktop = app_.platform.desktop;
  if (!program) {
    // A cancelled dialog keeps the path that was in the box.
    if (const auto sound = desktop.chooseSound(KX_TR("Select Sound")))
      txtWav[slot].setText(trimmedPath(*sound));
    return;
  }
  const auto choice = desktop.chooseProgram(KX_TR("Select Program"));
  // A cancelled dialog leaves both the command line and the title as they were.
  if (!choice) return;
  std::string commandLine = trimmedPath(choice->commandLine);
  // A program file chosen by browsing comes as its bare path: one with
  // blanks is quoted so that it starts as one word.
  if (app_.platform.files.exists(commandLine)) commandLine = quotedCommandWord(commandLine);
  txtProgram[slot].setText(commandLine);
  // The title that comes with the choice only fills an empty box; one already there is kept, even
  // when another program is chosen.
  if (txtTitle[slot].text().empty() && !choice->title.empty()) {
    txtTitle[slot].setText(choice->title);
  }
}

// Tries to play first and looks for a reason only after a failure. The causes are then tested in
// order: no file chosen, file not found, no output. When the file exists and there is an output,
// the general text stands, as the cause is not known here.
void FrmOptions::playSound(int slot) {
  const std::string& path = txtWav[slot].text();
  if (app_.platform.sound.play(path, true)) return;
  // Says what is missing: the file, the sound output, or both.
  const bool found = !path.empty() && app_.platform.files.exists(path);
  const bool output = app_.platform.sound.waveOutDeviceCount() > 0;
  // Each case is a whole text of its own: the translators see the sentences
  // as they stand together, and the renderer finds the whole text.
  const char* text = KX_TR("Unable to play the sound!");
  if (path.empty()) {
    text = output ? KX_TR("Unable to play the sound! No sound file is chosen.")
                  : KX_TR(
                        "Unable to play the sound! No sound file is chosen. There is no sound "
                        "output (no sound server is running).");
  } else if (!found) {
    text = output ? KX_TR("Unable to play the sound! File not found!")
                  : KX_TR(
                        "Unable to play the sound! File not found! There is no sound output (no "
                        "sound server is running).");
  } else if (!output) {
    text =
        KX_TR("Unable to play the sound! There is no sound output (no sound server is running).");
  }
  app_.platform.desktop.messageBox(text, "Kestrix", platform::MessageIcon::None);
}

// Shows the slot's notice on the main window as a patron would see it: the program panels, the
// other slots' notices and the remaining time are hidden to make room. The window stays in preview
// until the notice's panel is hidden again, which previewEnded() notices.
void FrmOptions::preview(int slot) {
  FrmKestrix& main = app_.frmKestrix;
  main.picPrograms.setVisible(false);
  main.picPrograms2.setVisible(false);
  for (int other : kSlots) {
    if (other != slot) main.picMessage[other].setVisible(false);
  }
  // Taken from the editor's box, so a text that was loaded from the settings shows even if "close"
  // was not clicked in the editor.
  main.txtCustomMessage[slot].setText(app_.frmMessage.txtMessage[slot].text());
  main.txtTimeRemaining[slot].setVisible(false);
  main.picMessage[slot].setVisible(true);
  main.txtCustomMessage[slot].setVisible(true);
  // The notice shows on the main window, which this window (on top) covers:
  // while it shows, this window steps back and the main window comes forward.
  if (previewWatches_.empty()) {
    // Connected once, at the first preview, and kept for later ones; connecting on each preview
    // would run previewEnded() several times for one change. The watches are stored in slot order,
    // which the destructor relies on.
    for (int s : kSlots) {
      previewWatches_.push_back(main.picMessage[s].changed.connect([this, s] { previewEnded(s); }));
    }
  }
  // Set after the other panels are hidden. If slot 1 is on preview when slot 2 is asked for,
  // hiding panel 1 can run previewEnded(1), which resets this to 0 and puts the window back on
  // top; the lines from here on make slot 2 the preview and step back again.
  previewing_ = slot;
  setOnTop(false, Restack::Yes);
  app_.platform.desktop.setForeground(main.name());
}

FrmOptions::~FrmOptions() {
  // The main window outlives this one: its panels forget this window.
  for (std::size_t i = 0; i < previewWatches_.size(); ++i) {
    // Watch i belongs to slot i + 1. The handlers hold `this`, so one left connected would run on
    // a destroyed window. If no preview was ever shown, the list is empty and nothing is
    // disconnected.
    app_.frmKestrix.picMessage[static_cast<int>(i) + 1].changed.disconnect(previewWatches_[i]);
  }
}

void FrmOptions::previewEnded(int slot) {
  // The signal comes for each slot's panel and not only when it is hidden. A slot that is not on
  // preview, or a panel still visible, does not end the preview.
  if (previewing_ != slot || app_.frmKestrix.picMessage[slot].visible()) return;
  previewing_ = 0;
  setOnTop(true, Restack::Yes);
  // The options window may have been closed during the preview; it then gets its place on top back
  // but does not come forward.
  if (visible()) app_.platform.desktop.setForeground(name());
}

void FrmOptions::close() {
  // Set before the save so that the stored options agree: "timer restart" ticked gives 0 here,
  // unticked gives 1.
  for (int slot : kSlots) chkDeactivate[slot].setValue(chkRestart[slot].checked() ? 0 : 1);
  hide();
  // The messages belong to the slots' options: an editor left open keeps
  // its texts too.
  if (app_.saveKeys(*this)) app_.saveKeys(app_.frmMessage);
}

void FrmOptions::formLoad() {
  setSize(kHeight, kWidth);
  app_.centreOnScreen(*this);
  for (int slot : kSlots) FlatBttnPreview[slot].setEnabled(true);
  // Saved values replace the ones layout() set, so defaults belong there and not after this line.
  applySettings(*this, app_.platform.settings);
  showClockSize();  // and whether the system sets it
  ShowProgramPageAfterRun(app_);
}

void FrmOptions::formUnload() {
  app_.finishUnload(*this);
}

}  // namespace kestrix
