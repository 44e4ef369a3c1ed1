/*
 * Holds two small windows: an about box that takes itself away, and a window that is never shown
 * and exists to load others. Showing the box activates it, activation starts the timer, and both
 * the timer and the close button end in closeBox. When either window is unloaded it hands on to
 * app_.unloadAll, so neither goes alone.
 */
#include "app/frm_about.h"

#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

FrmAbout::FrmAbout(Kestrix& app)
    : Window("frmAbout", KX_TR("About Kestrix")),
      app_(app),
      Timer1(*this, "Timer1", app.platform.timers, std::chrono::milliseconds(kHideAfterMs)) {
  style = {.titleBar = false, .showInTaskbar = false, .movable = false};
  setSize(3105, 4710);
  ARGradient1.setGeometry({0, 0, 4710, 3105});
  int left = 240;
  for (Image* art : {&imgArt1, &imgArt2, &imgArt3, &imgArt4, &imgArt5}) {
    art->setGeometry({left, 240, 720, 720});
    left += 860;
  }
  lblProduct.setGeometry({240, 1140, 4230, 420});
  lblProduct.setCaption("Kestrix");
  lblProduct.setFont({.bold = true, .pointSize = 16});
  lblProduct.setCentred(true);
  lblVersion.setGeometry({240, 1620, 4230, 600});
  lblVersion.setCaption(KX_TR("A usage timer for shared workstations.\nVersion 1.0"));
  lblVersion.setCentred(true);
  FlatBttnClose.setGeometry({1905, 2490, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));

  onActivate = [this] {
    setOnTop(true);
    Timer1.setEnabled(true);
  };
  Timer1.onTimer = [this] { closeBox(); };
  FlatBttnClose.onClick = [this] { closeBox(); };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

void FrmAbout::showBox() {
  show();
  activate();
}

void FrmAbout::closeBox() {
  // The timer is stopped along with the hiding; otherwise a box closed early by its button would
  // leave the timer running, to fire on a hidden window.
  Timer1.setEnabled(false);
  hide();
}

void FrmAbout::formLoad() {
  app_.centreOnScreen(*this);
}

void FrmAbout::formUnload() {
  Timer1.setEnabled(false);
  app_.unloadAll();
}

FrmLoad::FrmLoad(Kestrix& app) : Window("frmLoad", "Kestrix"), app_(app) {
  style.hiddenForever = true;
}

void FrmLoad::formLoad() {
  // The policy and lockout windows are not in this list because FrmKestrix::formLoad loads them
  // itself, before it loads this window.
  for (Window* window : std::initializer_list<Window*>{
           &app_.frmClock, &app_.frmLogin, &app_.frmLogs, &app_.frmMessage, &app_.frmMute,
           &app_.frmOptions, &app_.frmPassword, &app_.frmSecurity}) {
    window->load();
  }
}

void FrmLoad::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
