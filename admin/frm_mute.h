#pragma once

#include "model/controls.h"
#include "model/window.h"
#include "platform/platform.h"

namespace kestrix {

class Kestrix;

// Muting of the wave output, with the hidden flags of the mute rules.
class FrmMute : public Window {
  Kestrix& app_;

 public:
  // Given back when no level was found when muting began.
  static constexpr std::uint16_t kGivenBackVolume = 0x3FFF;

  explicit FrmMute(Kestrix& app);

  CheckBox chkMute{*this, "chkMute"};
  CheckBox chkMuteMessage{*this, "chkMuteMessage"};
  CheckBox chkMuteClear{*this, "chkMuteClear"};
  CheckBox chkSound{*this, "chkSound"};    // muting is wanted
  CheckBox chkSound2{*this, "chkSound2"};  // a run started since the sound was given back
  CheckBox chkSound3{*this, "chkSound3"};  // a run started since the window was opened muted
  // The level found when muting began ("left right"), given back when the
  // sound comes back; empty when none was found.
  TextBox txtVolume{*this, "txtVolume"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};

  // The start button's first step, on every press.
  void startPressed();
  // The main window's "sound" button.
  void open();
  // "exit timer" with "clear on exit".
  void clearOnExit();
  // The level the sound is given back at.
  platform::Volume givenBackVolume() const;

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  // Keeps the level found as muting begins.
  void recordVolume(const std::optional<platform::Volume>& found);
};

}  // namespace kestrix
