#include "lockdown/frm_lockout.h"

#include "admin/login.h"
#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

FrmLockout::FrmLockout(Kestrix& app) : Window("frmLockout", ""), app_(app) {
  style = {.titleBar = false, .showInTaskbar = false, .movable = false, .locksScreen = true};
  setOnTop(true);
  // It has no title bar: a screen reader names it by its heading.
  setAccessibleName(KX_TR("Lockout Screen"));
  Picture1.setGeometry({0, 0, 4400, 2600});
  Picture1.setBordered(true);
  Command1.setGeometry({60, 60, 4280, 2480});
  Command1.setEnabled(false);
  Picture2.setGeometry({180, 180, 4040, 2240});
  Image1.setGeometry({670, 120, 2700, 420});
  Image1.setAccessibleName(KX_TR("Kestrix logo"));
  lblHeading.setGeometry({120, 700, 3800, 300});
  lblHeading.setCaption(KX_TR("Lockout Screen"));
  lblHeading.setFont({.bold = true, .pointSize = 10});
  lblHeading.setCentred(true);
  lblNotice.setGeometry({120, 1080, 3800, 500});
  lblNotice.setCaption(KX_TR("Please contact the System\nAdministrator for access!"));
  lblNotice.setFont({.bold = true});
  lblNotice.setTextColor(rgb(0, 0, 120));
  lblNotice.setCentred(true);
  FlatBttnAdmin2.setGeometry({1570, 1750, 900, 300});
  FlatBttnAdmin2.setCaption(KX_TR("admin"));
  FlatBttnAdmin2.setFont({.bold = true});
  FlatBttnAdmin2.setDefault(true);

  FlatBttnAdmin2.onClick = [this] { ShowLogin(app_); };
}

void FrmLockout::lockAfterRun() {
  app_.frmSecurity.setTaskbarHidden(true);
  show();
}

void FrmLockout::releaseByLogin() {
  FrmLogin& login = app_.frmLogin;
  login.txtUsername.setText("");
  login.txtPassword.setText("");
  login.hide();
  app_.frmSecurity.setTaskbarHidden(app_.frmSecurity.chkHideTaskbar.checked());
  hide();
  app_.frmKestrix.show();
  if (app_.frmPolicy.chkPolicy.checked()) {
    // As it stood (viewer or editor), and in front of the main window.
    app_.frmPolicy.show();
    app_.platform.desktop.setForeground(app_.frmPolicy.name());
  }
}

void FrmLockout::formLoad() {
  setWindowState(WindowState::Maximized);
  coverScreen();
  // The login stands over the lock's panel, which is larger: while it shows,
  // the panel steps away, so nothing of it (the logo's edge) shows around it.
  // A login minimised by the desktop shows nothing: the panel and its
  // "admin" (which brings the login back) stay.
  FrmLogin& login = app_.frmLogin;
  login.changed.connect([this, &login] {
    Picture1.setVisible(!login.visible() || login.windowState() == WindowState::Minimized);
  });
  app_.platform.desktop.onScreensChanged([this] { coverScreen(); });
}

void FrmLockout::coverScreen() {
  const platform::DesktopArea desktop = app_.platform.desktop.desktopArea();
  const platform::ScreenArea& whole = desktop.whole;
  const platform::ScreenArea& primary = desktop.primary;
  setSize(whole.height, whole.width);
  move(whole.left, whole.top);
  ARGradient1.setGeometry({0, 0, whole.width, whole.height});
  const Rect panel = Picture1.geometry();
  Picture1.move(primary.left - whole.left + (primary.width - panel.width) / 2,
                primary.top - whole.top + (primary.height - panel.height) / 2);
}

void FrmLockout::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
