#include "admin/frm_login.h"

#include "app/kestrix.h"

namespace kestrix {

namespace {

void layoutCredentials(Window& window, Label& userLabel, TextBox& user, Label& passwordLabel,
                       TextBox& password) {
  window.style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  window.setOnTop(true);
  window.setSize(1900, 3600);
  userLabel.setGeometry({240, 240, 1000, 220});
  userLabel.setCaption("username");
  user.setGeometry({1300, 200, 2000, 300});
  user.setAccessibleName("username");
  passwordLabel.setGeometry({240, 640, 1000, 220});
  passwordLabel.setCaption("password");
  password.setGeometry({1300, 600, 2000, 300});
  password.setAccessibleName("password");
}

}  // namespace

FrmLogin::FrmLogin(Kestrix& app) : Window("frmLogin", "Admin Login"), app_(app) {
  layoutCredentials(*this, lblUsername, txtUsername, lblPassword, txtPassword);
  txtPassword.setMasked(true);
  FlatBttnEnter.setGeometry({1300, 1080, 900, 300});
  FlatBttnEnter.setCaption("enter");
  FlatBttnClose.setGeometry({2400, 1080, 900, 300});
  FlatBttnClose.setCaption("close");
  FlatBttnClose.onClick = [this] { hide(); };
}

void FrmLogin::formLoad() {
  app_.centreOnScreen(*this);
}

void FrmLogin::formUnload() {
  app_.unloadAll();
}

FrmPassword::FrmPassword(Kestrix& app)
    : Window("frmPassword", "Set Username and Password"), app_(app) {
  layoutCredentials(*this, lblUsername, txtUsername, lblPassword, txtPassword);
  FlatBttnClose.setGeometry({2400, 1080, 900, 300});
  FlatBttnClose.setCaption("close");
  FlatBttnClose.onClick = [this] { hide(); };
}

void FrmPassword::formLoad() {
  app_.centreOnScreen(*this);
}

void FrmPassword::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
