#include "app/frm_clock.h"

#include "app/kestrix.h"

namespace kestrix {

FrmClock::FrmClock(Kestrix& app) : Window("frmClock", "Kestrix"), app_(app) {
  style = {.titleBar = false, .showInTaskbar = false, .movable = false};
  setSize(195, 825);
  move(9870, 45);
  setOnTop(true);
  lblClock.setGeometry({0, 0, 825, 195});
  lblClock.setCaption(std::string(kZeroTime));
  lblClock.font.bold = true;
  lblClock.centred = true;
  onActivate = [this] { setOnTop(true); };
}

void FrmClock::formUnload() { app_.unloadAll(); }

}  // namespace kestrix
