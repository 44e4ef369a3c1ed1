/*
 * Carries out the changes between the main window's user and admin modes, the program's orderly
 * end and the handover to the next patron. The steps work on windows owned by `app`, whose boxes
 * also hold the settings that decide what is done.
 */
#include "app/admin_mode.h"

#include "app/kestrix.h"
#include "model/settings.h"
#include "runs/program_list.h"

namespace kestrix {

void EnterAdminMode(Kestrix& app) {
  app.frmLogin.txtUsername.setText("");
  app.frmLogin.txtPassword.setText("");
  app.frmLogin.hide();
  app.frmKestrix.setMode(Mode::Admin);
}

void CloseAdmin(Kestrix& app) {
  FrmKestrix& main = app.frmKestrix;
  // A slot left showing its message half is turned back to its program half; the others are left
  // alone.
  for (int slot : kSlots) {
    if (!main.picMessage[slot].visible()) continue;
    main.picMessage[slot].setVisible(false);
    ShowProgramHalfOf(app, slot);
  }
  if (main.isAdminMode()) main.setMode(Mode::User);
  for (int slot : kSlots) main.ReloadDuration(slot);
  // Saved last, after the mode and the durations have been set back.
  app.saveKeys(main);
}

void ExitTimer(Kestrix& app) {
  // Also a folder left aside by an earlier end without this step (a crash,
  // a shut-down) with the box unchecked since then.
  if (app.frmSecurity.chkDisPrograms.checked() || app.frmSecurity.programsFolderAside()) {
    app.frmSecurity.moveProgramsFolder(false);
  }
  if (app.frmMute.chkMuteClear.checked()) app.frmMute.clearOnExit();
  app.frmKestrix.chkAlt.setValue(0);
  for (Window* window :
       std::initializer_list<Window*>{&app.frmAbout, &app.frmClock, &app.frmLockout, &app.frmLogin,
                                      &app.frmLogs, &app.frmMessage, &app.frmMute, &app.frmOptions,
                                      &app.frmPassword, &app.frmPolicy, &app.frmSecurity}) {
    // Unloaded only after the steps above have read their boxes in the security and mute windows.
    window->unload();
  }
  app.unloadAll();
}

bool AskForNextPatron(Kestrix& app) {
  // The language is reset only once the guard has agreed; after a refusal the present patron keeps
  // theirs.
  if (!app.platform.guard.nextPatron()) return false;
  // The next patron starts in the site's language.
  app.resetPatronLanguage();
  return true;
}

void NextPatron(Kestrix& app) {
  if (AskForNextPatron(app)) return;
  app.platform.desktop.messageBox(
      KX_TR("Kestrix cannot end this session for the next patron: the workstation's guard "
            "(kestrix-guard) is not running."),
      KX_TR("  Notice!"), platform::MessageIcon::Information);
}

}  // namespace kestrix
