#pragma once

#include "model/controls.h"
#include "model/slots.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The custom message editor, one slot's text at a time.
class FrmMessage : public Window {
  Kestrix& app_;

 public:
  explicit FrmMessage(Kestrix& app);

  PerSlot<Panel> picCustomMessage;
  PerSlot<TextBox> txtMessage;
  PerSlot<FlatButton> FlatBttnClear;
  PerSlot<FlatButton> FlatBttnClose;

  void open(int slot);

 protected:
  void formLoad() override;
  void formUnload() override;
};

}  // namespace kestrix
