/*
 * Builds one window with two faces on two panels at the same place: an editor for the
 * administrator and a read-only viewer. The buttons and the two show methods swap them by hiding
 * one panel and uncovering the other. The text goes one way, from the editor's box to the
 * viewer's, when "preview" or "close" is pressed, while the title has a single box that showTitle
 * reads afresh. Settings are applied at load and saved by the editor's "close".
 */
#include "admin/frm_policy.h"

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/text.h"

namespace kestrix {

FrmPolicy::FrmPolicy(Kestrix& app) : Window("frmPolicy", kEditorCaption), app_(app) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(2800, 4800);
  picPolicy.setGeometry({0, 0, 4800, 2500});
  // Both panels start hidden; showViewer or showEditor picks the one to uncover.
  picPolicy.setVisible(false);
  lblTitle.setGeometry({120, 110, 560, 220});
  lblTitle.setCaption(KX_TR("title"));
  txtPolicyTitle.setGeometry({700, 80, 3900, 300});
  txtPolicyTitle.setText(KX_TR("General Use Policy"));
  txtPolicyTitle.setAccessibleName(KX_TR("title"));
  txtPolicy.setGeometry({120, 440, 4480, 1400});
  txtPolicy.setMultiLine(true);
  txtPolicy.setScrollBar(true);
  txtPolicy.setAccessibleName(KX_TR("policy text"));
  chkPolicy.setGeometry({120, 1950, 1200, 220});
  chkPolicy.setCaption(KX_TR("activate"));
  FlatBttnClear.setGeometry({1500, 1920, 900, 300});
  FlatBttnClear.setCaption(KX_TR("clear"));
  FlatBttnPreview.setGeometry({2520, 1920, 900, 300});
  FlatBttnPreview.setCaption(KX_TR("preview"));
  FlatBttnClose.setGeometry({3540, 1920, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));

  picPolicy2.setGeometry({0, 0, 4800, 2500});
  picPolicy2.setVisible(false);
  lblPolicyTitle.setGeometry({120, 80, 4480, 260});
  lblPolicyTitle.setFont({.bold = true});
  lblPolicyTitle.setElides(true);
  txtPolicy2.setGeometry({120, 400, 4480, 1450});
  txtPolicy2.setMultiLine(true);
  txtPolicy2.setReadOnly(true);
  txtPolicy2.setScrollBar(true);
  txtPolicy2.setBordered(false);
  txtPolicy2.setAccessibleName(KX_TR("policy"));
  FlatBttnOk.setGeometry({1950, 1950, 900, 300});
  FlatBttnOk.setCaption(KX_TR("ok"));
  FlatBttnOk.setFont({.bold = true});
  FlatBttnOk.setDefault(true);

  // In admin mode the viewer is a preview, so "ok" leads back to the editor and its caption;
  // otherwise it ends the reading and brings the main window back.
  FlatBttnOk.onClick = [this] {
    if (app_.frmKestrix.isAdminMode()) {
      picPolicy2.setVisible(false);
      picPolicy.setVisible(true);
      setCaption(kEditorCaption);
    } else {
      hide();
      app_.frmKestrix.show();
    }
  };
  FlatBttnClear.onClick = [this] {
    // The title stays as it is, and the emptied text reaches the viewer's box only through
    // "preview" or "close".
    txtPolicy.setText("");
    chkPolicy.setValue(0);
  };
  FlatBttnPreview.onClick = [this] {
    if (!app_.frmKestrix.isAdminMode()) return;
    picPolicy.setVisible(false);
    picPolicy2.setVisible(true);
    txtPolicy2.setText(txtPolicy.text());
    showTitle();
  };
  FlatBttnClose.onClick = [this] {
    // Copied before the save, so that the viewer's box already holds the edited text when the keys
    // are stored.
    txtPolicy2.setText(txtPolicy.text());
    app_.saveKeys(*this);
    hide();
  };
  // The viewer's way out is its "ok", the editor's its "close".
  onCloseCommand = [this] {
    return closeThrough(*this, picPolicy2.visible() ? FlatBttnOk : FlatBttnClose);
  };
}

// Shows txtPolicy2 as it stands: a draft in txtPolicy is not copied here.
void FrmPolicy::showViewer() {
  show();
  picPolicy.setVisible(false);
  picPolicy2.setVisible(true);
  showTitle();
  // The patron's one answer is "ok": the keyboard starts there.
  setFocus(FlatBttnOk);
}

void FrmPolicy::showTitle() {
  setCaption(txtPolicyTitle.text());
  lblPolicyTitle.setCaption(txtPolicyTitle.text());
}

void FrmPolicy::showEditor() {
  show();
  picPolicy2.setVisible(false);
  picPolicy.setVisible(true);
  setFocus(txtPolicy);
}

void FrmPolicy::formLoad() {
  setSize(2800, 4800);
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
}

void FrmPolicy::formUnload() {
  app_.finishUnload(*this);
}

}  // namespace kestrix
