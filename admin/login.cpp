#include "admin/login.h"

#include "app/kestrix.h"

namespace kestrix {

void AdminPressed(Kestrix& app) {
  FrmMute& mute = app.frmMute;
  if (mute.chkSound.checked()) mute.chkMute.setValue(1);
  if (app.frmKestrix.isUserMode()) {
    app.frmLogin.show();
    app.frmLogin.setFocus(app.frmLogin.txtUsername);
  }
}

}  // namespace kestrix
