/*
 * Holds the reactions of the main window's auto start and security boxes. Security may be on only
 * along with auto start: switching auto start off clears it, and ticking it alone is refused with
 * a notice. Switching security off gives back the restrictions by clearing their boxes, whose own
 * reactions undo each one.
 */
#include "lockdown/security.h"

#include "app/kestrix.h"
#include "model/text.h"

namespace kestrix {

namespace {
constexpr int kAutoStartHelpTopic = 800;
}

void setSecurityLabelLook(FrmKestrix& main, bool active) {
  main.lblSecurity.setTextColor(active ? rgb(95, 95, 95) : 0);
  main.lblSecurity.setHandCursor(active);
}

void AutoStartClicked(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  const bool on = main.chkAuto.checked();
  if (main.isAdminMode() && on) app.platform.desktop.showHelpPopup(kAutoStartHelpTopic);
  if (on) {
    app.platform.autoStart.setRunValue(app.platform.folders.executablePath());
  } else {
    app.platform.autoStart.setRunValue("");
    main.chkSecurity.setValue(0);
  }
}

void SecurityClicked(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  FrmSecurity& security = app.frmSecurity;
  if (main.chkSecurity.checked() && !main.chkAuto.checked()) {
    // Cleared before the message, so the box is already off while the notice shows.
    main.chkSecurity.setValue(0);
    app.platform.desktop.messageBox(KX_TR("  The *auto start* checkbox must be checked in\r\n"
                                          "order to use this feature.  Please refer to the Help\r\n"
                                          " section on *95/98 Security* for more information."),
                                    KX_TR("  Notice!"), platform::MessageIcon::Information);
  }
  // Read afresh, because a refusal above has set the box to 0 and must take the release path.
  if (main.chkSecurity.checked()) {
    setSecurityLabelLook(main, true);
  } else {
    setSecurityLabelLook(main, false);
    for (CheckBox* box : security.restrictionsInReleaseOrder()) box->setValue(0);
  }
  if (main.isAdminMode() && main.chkSecurity.checked()) {
    security.show();
    security.setFocus(security.FlatBttnDefault);
  }
}

}  // namespace kestrix
