/*
 * Edits the custom notice text of each slot, showing one slot's panel at a time. open() picks the
 * panel, and the text stays in this window until "close" copies it to the main window's
 * txtCustomMessage and saves it. The options window disables that slot's preview button when it
 * opens the editor; closing or unloading the editor gives the button back.
 */
#include "admin/frm_message.h"

#include "app/kestrix.h"
#include "model/settings.h"
#include "model/slot_panels.h"
#include "model/text.h"

namespace kestrix {

namespace {
constexpr PanelPlace kPanelPlace{180, 150};
}  // namespace

FrmMessage::FrmMessage(Kestrix& app)
    : Window("frmMessage", KX_TR("Custom Message I")),
      app_(app),
      picCustomMessage(slotControls<Panel>(*this, "picCustomMessage")),
      txtMessage(slotControls<TextBox>(*this, "txtMessage", onSlotPanel(picCustomMessage))),
      FlatBttnClear(
          slotControls<FlatButton>(*this, "FlatBttnClear", onSlotPanel(picCustomMessage))),
      FlatBttnClose(
          slotControls<FlatButton>(*this, "FlatBttnClose", onSlotPanel(picCustomMessage))) {
  style = {.titleBar = true, .showInTaskbar = false, .movable = true};
  setOnTop(true);
  setSize(2640, 4800);
  for (int slot : kSlots) {
    layoutSlotPanel(picCustomMessage[slot], slot, {kPanelPlace.left, kPanelPlace.top, 4300, 1800});
    txtMessage[slot].setGeometry({60, 60, 3930, 1000});
    txtMessage[slot].setMultiLine(true);
    txtMessage[slot].setAccessibleName(slotCaption(KX_TR("custom message %1"), slot));
    FlatBttnClear[slot].setGeometry({60, 1200, 900, 280});
    FlatBttnClear[slot].setCaption(KX_TR("clear"));
    FlatBttnClose[slot].setGeometry({3090, 1200, 900, 280});
    FlatBttnClose[slot].setCaption(KX_TR("close"));

    FlatBttnClear[slot].onClick = [this, slot] { txtMessage[slot].setText(""); };
    // Copies this slot's text alone to the main window, while saveKeys() is given the whole
    // window.
    FlatBttnClose[slot].onClick = [this, slot] {
      app_.frmKestrix.txtCustomMessage[slot].setText(txtMessage[slot].text());
      app_.frmOptions.FlatBttnPreview[slot].setEnabled(true);
      hide();
      // Kept now, as every editor keeps its values at "close": a logout or
      // a shutdown ends the program without its unload.
      app_.saveKeys(*this);
    };
  }
  // The window's own close command goes through the shown slot's button, so the text is copied and
  // saved as on a click.
  onCloseCommand = [this] {
    return closeThrough(*this, FlatBttnClose[shownSlot(picCustomMessage)]);
  };
  // Starting texts, set before formLoad() applies the settings: a saved text must replace them,
  // not the reverse.
  txtMessage[1].setText(KX_TR(
      "This program will close in 5:00 minutes, please finish \r\nyour work, and if you would "
      "like to print before the \r\nprogram exits, please do so now.\r\n"));
  txtMessage[2].setText(KX_TR("Enter text here!\r\n"));
}

void FrmMessage::open(int slot) {
  show();
  setCaption(slotCaption(KX_TR("Custom Message %1"), slot));
  showSlotPanel(picCustomMessage, slot, kPanelPlace);
  setFocus(txtMessage[slot]);
}

void FrmMessage::formLoad() {
  setSize(2640, 4800);
  app_.centreOnScreen(*this);
  applySettings(*this, app_.platform.settings);
}

void FrmMessage::formUnload() {
  app_.saveKeys(*this);
  // An unload can come without a click on "close", so the preview buttons are given back here too.
  for (int slot : kSlots) app_.frmOptions.FlatBttnPreview[slot].setEnabled(true);
  app_.unloadAll();
}

}  // namespace kestrix
