#pragma once

#include "model/controls.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// Covers the whole screen until an administrator logs in.
class FrmLockout : public Window {
  Kestrix& app_;

 public:
  explicit FrmLockout(Kestrix& app);

  Gradient ARGradient1{*this, "ARGradient1", 15132390, 9211020};
  Panel Picture1{*this, "Picture1"};
  Frame Command1{*this, "Command1", &Picture1, true};
  Panel Picture2{*this, "Picture2", &Picture1};
  Image Image1{*this, "Image1", "logo", &Picture2};
  Label lblHeading{*this, "lblHeading", &Picture2};
  Label lblNotice{*this, "lblNotice", &Picture2};
  FlatButton FlatBttnAdmin2{*this, "FlatBttnAdmin2", &Picture2};

  // The end of a run: hide the taskbar, then cover the screen.
  void lockAfterRun();
  // A correct login while the screen is shown: gives the desktop back and
  // shows the main window (in its current mode) and an active policy.
  void releaseByLogin();
  // Covers every monitor: the window spans the whole desktop and the panel
  // stands in the middle of the primary monitor. At load, and again
  // whenever the monitors change, so that no new or larger screen shows
  // the desktop beside it.
  void coverScreen();

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace kestrix
