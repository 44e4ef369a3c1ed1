#pragma once

#include <string_view>

#include "model/controls.h"
#include "model/window.h"

namespace kestrix {

class Kestrix;

// The clock's size, the administrator's choice (the options window's
// hidden box txtClockSize: "" for normal, "large", "extra-large").
enum class ClockSize { Normal, Large, ExtraLarge };
ClockSize clockSizeOf(std::string_view stored);
std::string_view clockSizeValue(ClockSize size);
// The choice's own factor; the desktop's text scale multiplies it.
double clockSizeFactor(ClockSize size);

// The small always-on-top clock with the remaining time of the slot written
// last, and, when the run may take more time, the button that asks for it.
class FrmClock : public Window {
 public:
  // The clock's measures at the normal size and the desktop's own text size
  // (each at least what its text needs: see arrange).
  static constexpr int kClockWidth = 825;
  static constexpr int kClockHeight = 195;
  static constexpr int kButtonHeight = 240;
  static constexpr int kPoints = 8;

  explicit FrmClock(Kestrix& app);

  Label lblClock{*this, "lblClock"};
  FlatButton FlatBttnMoreTime{*this, "FlatBttnMoreTime"};

  // Shows or hides the more-time button; the window is arranged again.
  void showMoreTime(bool shown);
  // Sizes the clock: the administrator's size times the desktop's text
  // scale (never below the normal size), the button under the time.
  void arrange();
  // The scale in force, as last arranged.
  double scale() const { return scale_; }

 protected:
  void formUnload() override;

 private:
  Kestrix& app_;
  double scale_ = 1.0;
};

}  // namespace kestrix
