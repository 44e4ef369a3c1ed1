#include "app/frm_clock.h"

#include "app/kestrix.h"

namespace kestrix {

FrmClock::FrmClock(Kestrix& app) : Window("frmClock", "Kestrix"), app_(app) {
  // The clock comes up beside the program the user is about to work in.
  style = {
      .titleBar = false, .showInTaskbar = false, .movable = false, .takesFocusWhenShown = false};
  setSize(195, 825);
  move(9870, 45);
  setOnTop(true);
  lblClock.setGeometry({0, 0, 825, 195});
  lblClock.setCaption(std::string(kZeroTime));
  lblClock.setFont({.bold = true});
  lblClock.setCentred(true);
  onActivate = [this] { setOnTop(true); };
}

void FrmClock::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
