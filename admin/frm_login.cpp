#include "admin/frm_login.h"

#include <optional>

#include "admin/login.h"
#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

namespace {

// The login's width. The password window is wider: its caption must show whole
// on a desktop's title bar beside the window's icon.
constexpr int kNarrowWidth = 3600;
constexpr int kPasswordWidth = 4800;

// The two boxes with their labels, in the middle of a window `width` wide;
// returns where the block of boxes starts, for the buttons below them.
int layoutCredentials(Window& window, int width, Label& userLabel, TextBox& user,
                      Label& passwordLabel, TextBox& password) {
  window.style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  window.setOnTop(true);
  window.setSize(1900, width);
  const int indent = (width - kNarrowWidth) / 2;
  userLabel.setGeometry({indent + 240, 240, 1000, 220});
  userLabel.setCaption(KX_TR("username"));
  user.setGeometry({indent + 1300, 200, 2000, 300});
  user.setAccessibleName(KX_TR("username"));
  passwordLabel.setGeometry({indent + 240, 640, 1000, 220});
  passwordLabel.setCaption(KX_TR("password"));
  password.setGeometry({indent + 1300, 600, 2000, 300});
  password.setAccessibleName(KX_TR("password"));
  return indent;
}

}  // namespace

FrmLogin::FrmLogin(Kestrix& app) : Window("frmLogin", KX_TR("Admin Login")), app_(app) {
  layoutCredentials(*this, kNarrowWidth, lblUsername, txtUsername, lblPassword, txtPassword);
  // Opened from the lockout screen, it must be reachable above it.
  style.aboveScreenLock = true;
  txtPassword.setMasked(true);
  FlatBttnEnter.setGeometry({1300, 1080, 900, 300});
  FlatBttnEnter.setCaption(KX_TR("enter"));
  FlatBttnClose.setGeometry({2400, 1080, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));
  FlatBttnNextPatron.setGeometry({240, 1080, 900, 300});
  FlatBttnNextPatron.setCaption(KX_TR("next patron"));
  FlatBttnNextPatron.setToolTip(
      KX_TR("Ends this session: the workstation is made ready for the next patron."));
  FlatBttnNextPatron.setVisible(false);
  FlatBttnEnter.onClick = [this] { LoginEntered(app_); };
  FlatBttnNextPatron.onClick = [this] { LoginNextPatron(app_); };
  FlatBttnClose.onClick = [this] { hide(); };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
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
    : Window("frmPassword", KX_TR("Set Username and Password")), app_(app) {
  const int indent =
      layoutCredentials(*this, kPasswordWidth, lblUsername, txtUsername, lblPassword, txtPassword);
  // The stored password is never shown: the box takes a new one, and left
  // empty it keeps the stored one.
  txtPassword.setMasked(true);
  FlatBttnClose.setGeometry({indent + 2400, 1080, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));
  FlatBttnClose.onClick = [this] { closeAndSave(); };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

void FrmPassword::closeAndSave() {
  platform::Credentials& credentials = app_.platform.credentials;
  if (credentials.systemManaged()) {
    // Only the system administrator changes them: the boxes go back to the
    // stored name and nothing is stored.
    txtUsername.setText(userName_);
    txtPassword.setText("");
    hide();
    app_.platform.desktop.messageBox(SystemCredentialsNote(credentials.folder()),
                                     KX_TR("  Notice!"), platform::MessageIcon::Information);
    return;
  }
  std::optional<std::string> password;
  if (!txtPassword.text().empty()) password = txtPassword.text();
  // An empty box keeps the stored value, for the user name as for the
  // password: an empty name would read as the default name at the next start.
  if (txtUsername.text().empty()) txtUsername.setText(userName_);
  const bool saved = credentials.replace(txtUsername.text(), password);
  userName_ = txtUsername.text();
  txtPassword.setText("");
  hide();
  const std::string folder = credentials.folder();
  if (!saved) {
    app_.platform.desktop.messageBox(
        fillText(KX_TR("  The username and password could not be saved in the folder\r\n"
                       "          %1\r\n"
                       "  They count until the program ends."),
                 {folder}),
        KX_TR("  Error!"), platform::MessageIcon::Information);
    return;
  }
  app_.platform.desktop.messageBox(
      fillText(KX_TR("* NOTE *  If you forget, or lose your username and\r\n"
                     "   password, end the timer and remove the following folder;\r\n"
                     "   the default username and password then count again...\r\n"
                     "          %1"),
               {folder}),
      KX_TR("  Notice!"), platform::MessageIcon::Information);
}

void FrmPassword::formLoad() {
  app_.centreOnScreen(*this);
  userName_ = app_.platform.credentials.load();
  txtUsername.setText(userName_);
  txtPassword.setText("");
  // The system's credentials are shown, not edited.
  const bool editable = !app_.platform.credentials.systemManaged();
  txtUsername.setEnabled(editable);
  txtPassword.setEnabled(editable);
}

void FrmPassword::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
