/*
 * Mutes the wave output and later gives the old level back. Ticking chkMute records the level
 * found in the hidden txtVolume and silences the output; unticking sets the recorded level again.
 * Hidden check boxes carry the wish to mute from run to run: startPressed() marks a run and ticks
 * chkMute if muting is still wanted, and open() does the same once after such a run.
 */
#include "admin/frm_mute.h"

#include <charconv>
#include <string>

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/text.h"

namespace kestrix {

FrmMute::FrmMute(Kestrix& app) : Window("frmMute", KX_TR("Mute Sound")), app_(app) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(2300, 3000);
  chkMute.setGeometry({300, 240, 2300, 240});
  chkMute.setCaption(KX_TR("mute sound"));
  chkMuteMessage.setGeometry({300, 560, 2300, 240});
  chkMuteMessage.setCaption(KX_TR("mute message"));
  chkMuteClear.setGeometry({300, 880, 2300, 240});
  chkMuteClear.setCaption(KX_TR("clear on exit"));
  for (CheckBox* flag : {&chkSound, &chkSound2, &chkSound3}) flag->setVisible(false);
  txtVolume.setVisible(false);
  FlatBttnClose.setGeometry({1050, 1380, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));

  chkMute.onClick = [this] {
    platform::Sound& sound = app_.platform.sound;
    // Without an output device there is no level to record or set, and chkSound keeps its value.
    if (sound.waveOutDeviceCount() < 1) return;
    if (chkMute.checked()) {
      // Recorded before the output is silenced: read afterwards, the level would be 0 on both
      // sides, which recordVolume() does not keep.
      recordVolume(sound.waveOutVolume());
      sound.setWaveOutVolume(0, 0);
      chkSound.setValue(1);
    } else {
      const platform::Volume level = givenBackVolume();
      sound.setWaveOutVolume(level.left, level.right);
    }
  };
  chkMuteMessage.onClick = [this] {
    // Muting the message counts only together with muting the sound; ticked alone, it is taken
    // back. The window leaves the top first so that it does not cover the message box.
    if (!chkMuteMessage.checked() || chkMute.checked()) return;
    chkMuteMessage.setValue(0);
    setOnTop(false);
    app_.platform.desktop.messageBox(KX_TR("  The *mute sound* checkbox must be checked."),
                                     KX_TR("  Error!"), platform::MessageIcon::Information);
    setOnTop(true);
  };
  FlatBttnClose.onClick = [this] {
    // chkSound stays set when chkMute is unticked; clearing it here keeps the next startPressed()
    // from muting again.
    if (!chkMute.checked()) {
      chkMuteMessage.setValue(0);
      chkSound.setValue(0);
      chkMuteClear.setValue(0);
    }
    hide();
    app_.saveKeys(*this);
  };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

void FrmMute::recordVolume(const std::optional<platform::Volume>& found) {
  // Silence found is no level to give back: the sound is still off from
  // an end that did not give it back, and the level kept from then stays.
  if (!found || (found->left == 0 && found->right == 0)) return;
  txtVolume.setText(std::to_string(found->left) + " " + std::to_string(found->right));
  // Kept at once: an end without this window's unload must not lose it.
  saveSettings(*this, app_.platform.settings, txtVolume.name());
}

platform::Volume FrmMute::givenBackVolume() const {
  // "left right", as recorded; anything else is no record.
  const std::string& text = txtVolume.text();
  // Two 16-bit numbers with one blank between them and nothing after: "12000 9000" gives left
  // 12000, right 9000. An empty box, "12000" alone, or a number above 65535 as in "70000 9000"
  // gives kGivenBackVolume on both sides.
  const char* const end = text.data() + text.size();
  std::uint16_t left = 0;
  std::uint16_t right = 0;
  const auto first = std::from_chars(text.data(), end, left);
  if (first.ec == std::errc() && first.ptr != end && *first.ptr == ' ') {
    const auto second = std::from_chars(first.ptr + 1, end, right);
    if (second.ec == std::errc() && second.ptr == end) return {left, right};
  }
  return {kGivenBackVolume, kGivenBackVolume};
}

void FrmMute::startPressed() {
  chkSound2.setValue(1);
  chkSound3.setValue(1);
  if (chkSound.checked()) chkMute.setValue(1);
}

void FrmMute::open() {
  show();
  // chkSound3 is used up here: opening the window again without a new start does not tick chkMute
  // a second time.
  if (chkSound.checked() && chkSound3.checked()) {
    chkMute.setValue(1);
    chkSound3.setValue(0);
  }
}

void FrmMute::clearOnExit() {
  // chkSound3 and the recorded level are left alone; with chkSound at 0, neither startPressed()
  // nor open() ticks chkMute.
  for (CheckBox* box : {&chkMute, &chkMuteMessage, &chkSound, &chkSound2, &chkMuteClear}) {
    box->setValue(0);
  }
}

void FrmMute::formLoad() {
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
  for (int slot : kSlots) app_.frmKestrix.tmrCounter[slot].setEnabled(false);
}

void FrmMute::formUnload() {
  app_.finishUnload(*this);
}

}  // namespace kestrix
