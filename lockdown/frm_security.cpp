/*
 * Lays out one check box for each row of a table and turns every change of a box into a write to
 * the shell at that moment; the Programs box moves a folder on disk instead. CheckBox::setValue
 * runs the same reaction as a click, so the default button and the clearing at unload reach the
 * shell just by setting boxes. The close button only hides the window and saves its keys, as the
 * shell has been changed by then.
 */
#include "lockdown/frm_security.h"

#include "app/kestrix.h"
#include "lockdown/security.h"
#include "model/settings.h"
#include "model/text.h"

namespace kestrix {

namespace {

struct Restriction {
  CheckBox FrmSecurity::*box;
  const char* caption;
  const char* tip;
  platform::ShellObject object;
  // Has a meaning only together with the object: 1745027081 hides the desktop icons under Disable,
  // but takes away the MS DOS prompt under DisableMisc.
  std::int32_t dispatchId;  // 0: the Programs folder move, not a switch
};

using enum platform::ShellObject;

// Left column (Start menu and right-click menu), then right column (system).
const Restriction kRestrictions[] = {
    {&FrmSecurity::chkDisDocuments, KX_TR("documents"), KX_TR("Disables Documents on Start Menu."),
     DisableStartMenu, 1745027077},
    {&FrmSecurity::chkDisFavorites, KX_TR("favorites"), KX_TR("Disables Favorites on Start Menu."),
     DisableStartMenu, 1745027076},
    {&FrmSecurity::chkDisFind, KX_TR("find"), KX_TR("Disables Find on Start Menu."),
     DisableStartMenu, 1745027080},
    {&FrmSecurity::chkDisPrograms, KX_TR("programs"), KX_TR("Disables Programs on Start Menu."),
     DisableStartMenu, 0},
    {&FrmSecurity::chkDisRun, KX_TR("run"), KX_TR("Disables Run on Start Menu."), DisableStartMenu,
     1745027082},
    {&FrmSecurity::chkDisSetTaskbar, KX_TR("set taskbar"),
     KX_TR("Disables Set Taskbar on Start Menu."), DisableStartMenu, 1745027078},
    {&FrmSecurity::chkDisSettings, KX_TR("settings"), KX_TR("Disables Settings on Start Menu."),
     DisableStartMenu, 1745027079},
    {&FrmSecurity::chkRightClickExplore, KX_TR("right click explore"),
     KX_TR("Disables Explore on right click menu."), DisableStartMenu, 1745027084},
    {&FrmSecurity::chkRightClickFind, KX_TR("right click find"),
     KX_TR("Disables Find on right click menu."), DisableStartMenu, 1745027073},
    {&FrmSecurity::chkRightClickOpen, KX_TR("right click open"),
     KX_TR("Disables Open on right click menu."), DisableStartMenu, 1745027085},
    {&FrmSecurity::chkHideDesktop, KX_TR("hide desktop icons"), KX_TR("Hides the Desktop Icons."),
     Disable, 1745027081},
    {&FrmSecurity::chkHideTaskbar, KX_TR("hide taskbar"), KX_TR("Hides the Taskbar."), Disable,
     FrmSecurity::kHideTaskbarId},
    {&FrmSecurity::chkDisBootKeys, KX_TR("boot keys"), KX_TR("Disables the Boot Keys on startup."),
     Disable, 1745027072},
    {&FrmSecurity::chkDisMSDOSPrompt, KX_TR("MS DOS prompt"), KX_TR("Disables MS DOS prompt."),
     DisableMisc, 1745027081},
    {&FrmSecurity::chkDisMSDOSMode, KX_TR("MS DOS mode"), KX_TR("Disables restart in MS DOS mode."),
     DisableMisc, 1745027080},
    {&FrmSecurity::chkDisRegistryTools, KX_TR("registry tools"),
     KX_TR("Disables registry editing tools."), DisableMisc, 1745027082},
};

}  // namespace

FrmSecurity::FrmSecurity(Kestrix& app)
    : Window("frmSecurity", KX_TR("Customize 95/98 Security")), app_(app) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(3300, 4800);
  int row = 0;
  for (const Restriction& restriction : kRestrictions) {
    CheckBox& box = this->*restriction.box;
    // Rows 0 to 9 go left, the rest start again at the top right: row 9 stands at 200 + 9 * 240 =
    // 2360, row 10 at 200. A row added among the first ten pushes the tenth across.
    const bool left = row < 10;
    box.setGeometry({left ? 240 : 2520, 200 + (left ? row : row - 10) * 240, 2200, 220});
    box.setCaption(restriction.caption);
    box.setToolTip(restriction.tip);
    if (restriction.dispatchId == 0) {
      box.onClick = [this] { moveProgramsFolder(chkDisPrograms.checked()); };
    } else {
      // The row is copied into the reaction; box refers to the window's own member, which holds
      // the reaction and so lives as long.
      box.onClick = [this, &box, restriction] {
        app_.platform.shell.writeSwitch(restriction.object, restriction.dispatchId, box.checked());
      };
    }
    ++row;
  }
  chkClearOnExit.setGeometry({2520, 1800, 2200, 220});
  chkClearOnExit.setCaption(KX_TR("clear on exit"));
  FlatBttnDefault.setGeometry({2520, 2400, 900, 300});
  FlatBttnDefault.setCaption(KX_TR("default"));
  FlatBttnClose.setGeometry({3540, 2400, 900, 300});
  FlatBttnClose.setCaption(KX_TR("close"));

  // A box that already has its value, or that the system sets, ignores setValue, so only the boxes
  // that change write to the shell.
  FlatBttnDefault.onClick = [this] {
    for (CheckBox* box :
         {&chkDisDocuments, &chkDisFavorites, &chkDisFind, &chkDisPrograms, &chkDisRun,
          &chkDisSetTaskbar, &chkDisSettings, &chkRightClickExplore, &chkRightClickFind,
          &chkRightClickOpen, &chkHideDesktop, &chkHideTaskbar}) {
      box->setValue(1);
    }
    for (CheckBox* box :
         {&chkDisBootKeys, &chkDisMSDOSPrompt, &chkDisMSDOSMode, &chkDisRegistryTools}) {
      box->setValue(0);
    }
  };
  FlatBttnClose.onClick = [this] {
    // closeThrough judges by visible(), so without this hide the desktop's close box would be
    // refused.
    hide();
    app_.saveKeys(*this);
  };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

// Follows the table's order. chkClearOnExit has no row there, so a release leaves it as it is.
std::vector<CheckBox*> FrmSecurity::restrictionsInReleaseOrder() {
  std::vector<CheckBox*> boxes;
  for (const Restriction& restriction : kRestrictions) boxes.push_back(&(this->*restriction.box));
  return boxes;
}

void FrmSecurity::moveProgramsFolder(bool aside) {
  const std::string shell = app_.platform.folders.startMenuPrograms();
  const std::string moved = app_.dataPath("Programs");
  if (aside) {
    app_.platform.files.move(shell, moved);
  } else {
    app_.platform.files.move(moved, shell);
  }
}

// Asks the disk, not chkDisPrograms, so the answer holds even where box and folder disagree.
bool FrmSecurity::programsFolderAside() {
  return app_.platform.files.exists(app_.dataPath("Programs"));
}

// Leaves chkHideTaskbar alone, so the lock screen can hide the taskbar and later restore the
// administrator's choice from that box.
void FrmSecurity::setTaskbarHidden(bool hidden) {
  app_.platform.shell.writeSwitch(platform::ShellObject::Disable, kHideTaskbarId, hidden);
}

void FrmSecurity::formLoad() {
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
}

void FrmSecurity::formUnload() {
  if (chkClearOnExit.checked()) {
    // If this box is already 0, setValue returns without a reaction. The label and the restriction
    // boxes are therefore reset here as well; boxes that are already clear do nothing a second
    // time.
    app_.frmKestrix.chkSecurity.setValue(0);
    setSecurityLabelLook(app_.frmKestrix, false);
    for (CheckBox* box : restrictionsInReleaseOrder()) box->setValue(0);
  }
  app_.finishUnload(*this);
}

}  // namespace kestrix
