#pragma once

#include <cstdint>
#include <vector>

#include "model/controls.h"
#include "model/window.h"
#include "platform/platform.h"

namespace kestrix {

class Kestrix;

// The shell restrictions the administrator takes away from users.
class FrmSecurity : public Window {
  Kestrix& app_;

 public:
  static constexpr std::int32_t kHideTaskbarId = 1745027084;

  explicit FrmSecurity(Kestrix& app);

  CheckBox chkDisDocuments{*this, "chkDisDocuments"};
  CheckBox chkDisFavorites{*this, "chkDisFavorites"};
  CheckBox chkDisFind{*this, "chkDisFind"};
  CheckBox chkDisPrograms{*this, "chkDisPrograms"};
  CheckBox chkDisRun{*this, "chkDisRun"};
  CheckBox chkDisSetTaskbar{*this, "chkDisSetTaskbar"};
  CheckBox chkDisSettings{*this, "chkDisSettings"};
  CheckBox chkRightClickExplore{*this, "chkRightClickExplore"};
  CheckBox chkRightClickFind{*this, "chkRightClickFind"};
  CheckBox chkRightClickOpen{*this, "chkRightClickOpen"};
  CheckBox chkHideDesktop{*this, "chkHideDesktop"};
  CheckBox chkHideTaskbar{*this, "chkHideTaskbar"};
  CheckBox chkDisBootKeys{*this, "chkDisBootKeys"};
  CheckBox chkDisMSDOSPrompt{*this, "chkDisMSDOSPrompt"};
  CheckBox chkDisMSDOSMode{*this, "chkDisMSDOSMode"};
  CheckBox chkDisRegistryTools{*this, "chkDisRegistryTools"};
  CheckBox chkClearOnExit{*this, "chkClearOnExit"};
  FlatButton FlatBttnDefault{*this, "FlatBttnDefault"};
  FlatButton FlatBttnClose{*this, "FlatBttnClose"};

  // The sixteen restriction boxes in the order they are given back.
  std::vector<CheckBox*> restrictionsInReleaseOrder();

  // Moves the Start menu's Programs folder aside (true) or home (false).
  // Never replaces a folder: an occupied destination leaves both as they are.
  void moveProgramsFolder(bool aside);
  // Whether the Programs folder lies aside in the install folder.
  bool programsFolderAside();

  // The hide-taskbar switch of the Disable object.
  void setTaskbarHidden(bool hidden);

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace kestrix
