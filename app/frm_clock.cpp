#include "app/frm_clock.h"

#include <algorithm>
#include <cmath>

#include "app/kestrix.h"
#include "countdown/more_time.h"

namespace kestrix {

namespace {

// No desktop makes the clock smaller than it was drawn, nor larger than this.
constexpr double kMaxScale = 6.0;
// The room of a line of text per point of its font, in twips.
constexpr int kLineTwipsPerPoint = 30;

int scaled(int twips, double scale) {
  return static_cast<int>(std::ceil(twips * scale));
}

}  // namespace

ClockSize clockSizeOf(std::string_view stored) {
  if (stored == "large") return ClockSize::Large;
  if (stored == "extra-large") return ClockSize::ExtraLarge;
  return ClockSize::Normal;
}

std::string_view clockSizeValue(ClockSize size) {
  switch (size) {
    case ClockSize::Normal:
      return "";
    case ClockSize::Large:
      return "large";
    case ClockSize::ExtraLarge:
      return "extra-large";
  }
  return "";
}

double clockSizeFactor(ClockSize size) {
  switch (size) {
    case ClockSize::Normal:
      return 1.0;
    case ClockSize::Large:
      return 1.5;
    case ClockSize::ExtraLarge:
      return 2.0;
  }
  return 1.0;
}

FrmClock::FrmClock(Kestrix& app) : Window("frmClock", "Kestrix"), app_(app) {
  // The clock comes up beside the program the user is about to work in.
  style = {
      .titleBar = false, .showInTaskbar = false, .movable = false, .takesFocusWhenShown = false};
  setSize(kPoints * kLineTwipsPerPoint, kClockWidth);
  move(9870, 45);
  setOnTop(true);
  lblClock.setGeometry({0, 0, kClockWidth, kPoints * kLineTwipsPerPoint});
  lblClock.setCaption(std::string(kZeroTime));
  lblClock.setFont({.bold = true});
  lblClock.setCentred(true);
  FlatBttnMoreTime.setVisible(false);
  FlatBttnMoreTime.setGeometry(
      {0, kPoints * kLineTwipsPerPoint, kClockWidth, kPoints * kLineTwipsPerPoint + 60});
  FlatBttnMoreTime.onClick = [this] { MoreTimeFromClock(app_); };
  onActivate = [this] { setOnTop(true); };
}

void FrmClock::showMoreTime(bool shown) {
  FlatBttnMoreTime.setVisible(shown);
  arrange();
}

void FrmClock::arrange() {
  const ClockSize size = clockSizeOf(app_.frmOptions.txtClockSize.text());
  const double desktop = app_.platform.desktop.textScale();
  scale_ = std::clamp(clockSizeFactor(size) * (desktop > 0 ? desktop : 1.0), 1.0, kMaxScale);
  // The text is sized down and its room up, so it always fits what was laid
  // out for it.
  const int points = std::max(kPoints, static_cast<int>(std::floor(kPoints * scale_)));
  const int width = scaled(kClockWidth, scale_);
  // A line of text takes about 1.4 times its font's size (a point is 20
  // twips): the designed height left the desktop's fonts cut.
  const int line = points * kLineTwipsPerPoint;
  const int height = std::max(scaled(kClockHeight, scale_), line);
  const int buttonHeight = std::max(scaled(kButtonHeight, scale_), line + 60);
  const int button = FlatBttnMoreTime.visible() ? buttonHeight : 0;
  lblClock.setGeometry({0, 0, width, height});
  lblClock.setFont({.bold = true, .pointSize = points});
  FlatBttnMoreTime.setGeometry({0, height, width, buttonHeight});
  FlatBttnMoreTime.setFont({.bold = true, .pointSize = points});
  setSize(height + button, width);
  // A larger clock stays on the screen: its right edge moves in when it must.
  const int screenWidth = app_.platform.desktop.screenSize().width;
  if (screenWidth > 0 && left() + width > screenWidth)
    move(std::max(0, screenWidth - width), top());
}

void FrmClock::formUnload() {
  app_.unloadAll();
}

}  // namespace kestrix
