#pragma once

#include "model/controls.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The small always-on-top clock with the remaining time of the slot written last.
class FrmClock : public Window {
 public:
  explicit FrmClock(Kestrix& app);

  Label lblClock{*this, "lblClock"};

 protected:
  void formUnload() override;

 private:
  Kestrix& app_;
};

}  // namespace kestrix
