#pragma once

// The main window's security group: auto start, key disabling and the
// shell restrictions' switch.

namespace kestrix {

class Kestrix;
class FrmKestrix;

void AutoStartClicked(Kestrix& app);
void SecurityClicked(Kestrix& app);
// The security label's two looks; only the active one opens the restrictions.
void setSecurityLabelLook(FrmKestrix& main, bool active);

}  // namespace kestrix
