#include "admin/frm_login.h"

#include <optional>

#include "admin/login.h"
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
  // Opened from the lockout screen, it must be reachable above it.
  style.aboveScreenLock = true;
  txtPassword.setMasked(true);
  FlatBttnEnter.setGeometry({1300, 1080, 900, 300});
  FlatBttnEnter.setCaption("enter");
  FlatBttnClose.setGeometry({2400, 1080, 900, 300});
  FlatBttnClose.setCaption("close");
  FlatBttnEnter.onClick = [this] { LoginEntered(app_); };
  FlatBttnClose.onClick = [this] { hide(); };
  // Return in the password box is "enter".
  txtPassword.onReturn = [this] { FlatBttnEnter.click(); };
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
  // The stored password is never shown: the box takes a new one, and left
  // empty it keeps the stored one.
  txtPassword.setMasked(true);
  FlatBttnClose.setGeometry({2400, 1080, 900, 300});
  FlatBttnClose.setCaption("close");
  FlatBttnClose.onClick = [this] { closeAndSave(); };
}

void FrmPassword::closeAndSave() {
  platform::Credentials& credentials = app_.platform.credentials;
  std::optional<std::string> password;
  if (!txtPassword.text().empty()) password = txtPassword.text();
  const bool saved = credentials.replace(txtUsername.text(), password);
  txtPassword.setText("");
  hide();
  const std::string folder = credentials.folder();
  if (!saved) {
    app_.platform.desktop.messageBox(
        "  The username and password could not be saved in the folder\r\n"
        "          " +
            folder +
            "\r\n"
            "  They count until the program ends.",
        "  Error!", platform::MessageIcon::Information);
    return;
  }
  app_.platform.desktop.messageBox(
      "* NOTE *  If you forget, or lose your username and\r\n"
      "   password, please refer to the following folder...\r\n"
      "          " +
          folder,
      "  Notice!", platform::MessageIcon::Information);
}

void FrmPassword::formLoad() {
  app_.centreOnScreen(*this);
  txtUsername.setText(app_.platform.credentials.load());
  txtPassword.setText("");
}

void FrmPassword::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
