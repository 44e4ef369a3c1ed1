#pragma once

#include "model/controls.h"
#include "model/text.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The use policy: an editor face for the administrator, a viewer face for users.
class FrmPolicy : public Window {
  Kestrix& app_;

 public:
  static constexpr const char* kEditorCaption = KX_TR("Policy Editor");

  explicit FrmPolicy(Kestrix& app);

  Panel picPolicy{*this, "picPolicy"};
  Label lblTitle{*this, "lblTitle", &picPolicy};
  TextBox txtPolicyTitle{*this, "txtPolicyTitle", &picPolicy};
  TextBox txtPolicy{*this, "txtPolicy", &picPolicy};
  CheckBox chkPolicy{*this, "chkPolicy", &picPolicy};
  FlatButton FlatBttnClear{*this, "FlatBttnClear", &picPolicy};
  FlatButton FlatBttnPreview{*this, "FlatBttnPreview", &picPolicy};
  FlatButton FlatBttnClose{*this, "FlatBttnClose", &picPolicy};

  Panel picPolicy2{*this, "picPolicy2"};
  // The policy's title over its text: a title bar may cut it, this shows it
  // (elided on one line, whole in its tip and accessible name).
  Label lblPolicyTitle{*this, "lblPolicyTitle", &picPolicy2};
  TextBox txtPolicy2{*this, "txtPolicy2", &picPolicy2};
  FlatButton FlatBttnOk{*this, "FlatBttnOk", &picPolicy2};

  // Shows the published policy to users.
  void showViewer();
  // The administrator's "policy" button.
  void showEditor();

 protected:
  void formLoad() override;
  void formUnload() override;

 private:
  // The viewer's face: the title as the caption and as the heading.
  void showTitle();
};

}  // namespace kestrix
