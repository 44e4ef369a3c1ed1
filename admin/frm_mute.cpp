#include "admin/frm_mute.h"

#include "app/kestrix.h"
#include "model/settings.h"

namespace kestrix {

FrmMute::FrmMute(Kestrix& app) : Window("frmMute", "Mute Sound"), app_(app) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(2300, 3000);
  chkMute.setGeometry({300, 240, 2300, 240});
  chkMute.setCaption("mute sound");
  chkMuteMessage.setGeometry({300, 560, 2300, 240});
  chkMuteMessage.setCaption("mute message");
  chkMuteClear.setGeometry({300, 880, 2300, 240});
  chkMuteClear.setCaption("clear on exit");
  for (CheckBox* flag : {&chkSound, &chkSound2, &chkSound3}) flag->setVisible(false);
  FlatBttnClose.setGeometry({1050, 1380, 900, 300});
  FlatBttnClose.setCaption("close");

  chkMute.onClick = [this] {
    platform::Sound& sound = app_.platform.sound;
    if (sound.waveOutDeviceCount() < 1) return;
    if (chkMute.checked()) {
      sound.setWaveOutVolume(0, 0);
      chkSound.setValue(1);
    } else {
      sound.setWaveOutVolume(kGivenBackVolume, kGivenBackVolume);
    }
  };
  chkMuteMessage.onClick = [this] {
    if (!chkMuteMessage.checked() || chkMute.checked()) return;
    chkMuteMessage.setValue(0);
    setOnTop(false);
    app_.platform.desktop.messageBox("  The *mute sound* checkbox must be checked.", "  Error!",
                                     platform::MessageIcon::Information);
    setOnTop(true);
  };
  FlatBttnClose.onClick = [this] {
    if (!chkMute.checked()) {
      chkMuteMessage.setValue(0);
      chkSound.setValue(0);
      chkMuteClear.setValue(0);
    }
    hide();
    app_.saveKeys(*this);
  };
}

void FrmMute::startPressed() {
  chkSound2.setValue(1);
  chkSound3.setValue(1);
  if (chkSound.checked()) chkMute.setValue(1);
}

void FrmMute::open() {
  show();
  if (chkSound.checked() && chkSound3.checked()) {
    chkMute.setValue(1);
    chkSound3.setValue(0);
  }
}

void FrmMute::clearOnExit() {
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
