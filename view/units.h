#pragma once

// What every renderer shares about measures: the core lays out in twips,
// 15 to a pixel at the designed 96 dots per inch, and sizes fonts in points
// of 20 twips.

#include <algorithm>
#include <string>
#include <vector>

#include "model/controls.h"

namespace kestrix::view {

inline constexpr int kTwipsPerPixel = 15;
// The window's default font size in points when a control names none.
inline constexpr int kDefaultPoints = 8;

constexpr int toPixels(int twips) {
  return twips / kTwipsPerPixel;
}

// A point is 20 twips; rounded down, so that text stays within the twips it
// was laid out for.
constexpr int pointsToPixels(int points) {
  return points * 20 / kTwipsPerPixel;
}

constexpr int pointsOf(const Font& font) {
  return font.pointSize > 0 ? font.pointSize : kDefaultPoints;
}

// The faces text is drawn in, the first a system has: compact sans serifs
// first, as the captions were laid out for one (Arial on Windows, its
// metric twins on Linux and under wine).
inline const std::vector<std::string>& sansFamilies() {
  static const std::vector<std::string> families{
      "Nimbus Sans", "Liberation Sans", "Arial", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"};
  return families;
}
inline const std::vector<std::string>& fixedPitchFamilies() {
  static const std::vector<std::string> families{"DejaVu Sans Mono", "Noto Sans Mono",
                                                 "Liberation Mono", "Courier New", "Monospace"};
  return families;
}

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect toPixels(const Rect& r) {
  return {toPixels(r.left), toPixels(r.top), std::max(0, toPixels(r.width)),
          std::max(0, toPixels(r.height))};
}

}  // namespace kestrix::view
