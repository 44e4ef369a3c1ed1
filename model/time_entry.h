#pragma once

// Three boxes that hold a time (hours, minutes, seconds) above their labels
// "hrs", "mins", "secs". The main window's allowances and the options
// window's custom notice times are both made of them.

#include <array>
#include <string>

#include "model/controls.h"
#include "model/slots.h"

namespace kestrix {

struct TimeEntry {
  std::array<TextBox*, 3> boxes;  // hours, minutes, seconds
  std::array<Label*, 3> labels;

  // Places the boxes side by side from `firstBox`, `step` apart, with their
  // labels at `labelTop`; every box takes two characters and "00". Each box is
  // named for a screen reader as "<accessibleStem> hrs" (mins, secs).
  void layout(Rect firstBox, int step, int labelTop, const std::string& accessibleStem) const;

  // Reads all three boxes.
  Duration read() const;
  // Re-reads only `changed` into its part of `duration`.
  void readInto(Duration& duration, const TextBox& changed) const;
};

}  // namespace kestrix
