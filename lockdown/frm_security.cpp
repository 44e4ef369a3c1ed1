#include "lockdown/frm_security.h"

#include "app/kestrix.h"
#include "lockdown/security.h"
#include "model/settings.h"

namespace kestrix {

namespace {

struct Restriction {
  CheckBox FrmSecurity::*box;
  const char* caption;
  const char* tip;
  platform::ShellObject object;
  std::int32_t dispatchId;  // 0: the Programs folder move, not a switch
};

using enum platform::ShellObject;

// Left column (Start menu and right-click menu), then right column (system).
const Restriction kRestrictions[] = {
    {&FrmSecurity::chkDisDocuments, "documents", "Disables Documents on Start Menu.",
     DisableStartMenu, 1745027077},
    {&FrmSecurity::chkDisFavorites, "favorites", "Disables Favorites on Start Menu.",
     DisableStartMenu, 1745027076},
    {&FrmSecurity::chkDisFind, "find", "Disables Find on Start Menu.", DisableStartMenu,
     1745027080},
    {&FrmSecurity::chkDisPrograms, "programs", "Disables Programs on Start Menu.", DisableStartMenu,
     0},
    {&FrmSecurity::chkDisRun, "run", "Disables Run on Start Menu.", DisableStartMenu, 1745027082},
    {&FrmSecurity::chkDisSetTaskbar, "set taskbar", "Disables Set Taskbar on Start Menu.",
     DisableStartMenu, 1745027078},
    {&FrmSecurity::chkDisSettings, "settings", "Disables Settings on Start Menu.", DisableStartMenu,
     1745027079},
    {&FrmSecurity::chkRightClickExplore, "right click explore",
     "Disables Explore on right click menu.", DisableStartMenu, 1745027084},
    {&FrmSecurity::chkRightClickFind, "right click find", "Disables Find on right click menu.",
     DisableStartMenu, 1745027073},
    {&FrmSecurity::chkRightClickOpen, "right click open", "Disables Open on right click menu.",
     DisableStartMenu, 1745027085},
    {&FrmSecurity::chkHideDesktop, "hide desktop icons", "Hides the Desktop Icons.", Disable,
     1745027081},
    {&FrmSecurity::chkHideTaskbar, "hide taskbar", "Hides the Taskbar.", Disable,
     FrmSecurity::kHideTaskbarId},
    {&FrmSecurity::chkDisBootKeys, "boot keys", "Disables the Boot Keys on startup.", Disable,
     1745027072},
    {&FrmSecurity::chkDisMSDOSPrompt, "MS DOS prompt", "Disables MS DOS prompt.", DisableMisc,
     1745027081},
    {&FrmSecurity::chkDisMSDOSMode, "MS DOS mode", "Disables restart in MS DOS mode.", DisableMisc,
     1745027080},
    {&FrmSecurity::chkDisRegistryTools, "registry tools", "Disables registry editing tools.",
     DisableMisc, 1745027082},
};

}  // namespace

FrmSecurity::FrmSecurity(Kestrix& app)
    : Window("frmSecurity", "Customize 95/98 Security"), app_(app) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(3300, 4800);
  int row = 0;
  for (const Restriction& restriction : kRestrictions) {
    CheckBox& box = this->*restriction.box;
    const bool left = row < 10;
    box.setGeometry({left ? 240 : 2520, 200 + (left ? row : row - 10) * 240, 2200, 220});
    box.setCaption(restriction.caption);
    box.setToolTip(restriction.tip);
    if (restriction.dispatchId == 0) {
      box.onClick = [this] { moveProgramsFolder(chkDisPrograms.checked()); };
    } else {
      box.onClick = [this, &box, restriction] {
        app_.platform.shell.writeSwitch(restriction.object, restriction.dispatchId, box.checked());
      };
    }
    ++row;
  }
  chkClearOnExit.setGeometry({2520, 1800, 2200, 220});
  chkClearOnExit.setCaption("clear on exit");
  FlatBttnDefault.setGeometry({2520, 2400, 900, 300});
  FlatBttnDefault.setCaption("default");
  FlatBttnClose.setGeometry({3540, 2400, 900, 300});
  FlatBttnClose.setCaption("close");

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
    hide();
    app_.saveKeys(*this);
  };
  onCloseCommand = [this] { return closeThrough(*this, FlatBttnClose); };
}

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

bool FrmSecurity::programsFolderAside() {
  return app_.platform.files.exists(app_.dataPath("Programs"));
}

void FrmSecurity::setTaskbarHidden(bool hidden) {
  app_.platform.shell.writeSwitch(platform::ShellObject::Disable, kHideTaskbarId, hidden);
}

void FrmSecurity::formLoad() {
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
}

void FrmSecurity::formUnload() {
  if (chkClearOnExit.checked()) {
    app_.frmKestrix.chkSecurity.setValue(0);
    setSecurityLabelLook(app_.frmKestrix, false);
    for (CheckBox* box : restrictionsInReleaseOrder()) box->setValue(0);
  }
  app_.finishUnload(*this);
}

}  // namespace kestrix
