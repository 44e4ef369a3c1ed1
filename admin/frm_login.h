#pragma once

#include <string>

#include "model/controls.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The administrator login.
class FrmLogin : public Window {
  Kestrix& app_;

 public:
  explicit FrmLogin(Kestrix& app);

  Label lblUsername{*this, "lblUsername"};
  TextBox txtUsername{*this, "txtUsername"};
  Label lblPassword{*this, "lblPassword"};
  TextBox txtPassword{*this, "txtPassword"};
  FlatButton FlatBttnEnter{*this, "FlatBttnEnter"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};
  // On show only while the lockout screen is: the session ends for the next
  // patron instead of being released.
  FlatButton FlatBttnNextPatron{*this, "FlatBttnNextPatron"};

  // A check of what was typed is out (the system's credentials, checked
  // elsewhere): "enter" takes no other until it is answered.
  bool checking = false;

 protected:
  void formLoad() override;
  void formUnload() override;
};

// Where the administrator changes the credentials.
class FrmPassword : public Window {
  Kestrix& app_;
  std::string userName_;  // the name stored last (or read at the start)

 public:
  explicit FrmPassword(Kestrix& app);

  Label lblUsername{*this, "lblUsername"};
  TextBox txtUsername{*this, "txtUsername"};
  Label lblPassword{*this, "lblPassword"};
  TextBox txtPassword{*this, "txtPassword"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};

  // "close": stores the user name and a newly typed password, then tells
  // where they are kept (or that they could not be stored). Credentials the
  // system keeps are never stored here: "close" only says where they are set.
  void closeAndSave();

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace kestrix
