#pragma once

#include "model/controls.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The about box; it hides itself 15 seconds after it was first activated.
class FrmAbout : public Window {
  Kestrix& app_;

 public:
  explicit FrmAbout(Kestrix& app);

  Gradient ARGradient1{*this, "ARGradient1", 14737632, 6447714};
  Image imgArt1{*this, "imgArt1", "about-1"};
  Image imgArt2{*this, "imgArt2", "about-2"};
  Image imgArt3{*this, "imgArt3", "about-3"};
  Image imgArt4{*this, "imgArt4", "about-4"};
  Image imgArt5{*this, "imgArt5", "about-5"};
  Label lblProduct{*this, "lblProduct"};
  Label lblVersion{*this, "lblVersion"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};
  TickTimer Timer1;

  static constexpr int kHideAfterMs = 15000;

  // Shows and activates the box; it hides itself 15 seconds later.
  void showBox();

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  void closeBox();
};

// Never shown: its load loads the secondary windows.
class FrmLoad : public Window {
 public:
  explicit FrmLoad(Kestrix& app);

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  Kestrix& app_;
};

}  // namespace kestrix
