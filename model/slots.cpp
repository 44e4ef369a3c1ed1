/*
 * Names the elements of each slot and converts time between typed text, seconds and display. The
 * name builders go through slotLabel or slotSuffix, which reject a slot outside 1 to 6. Typed
 * numbers pass through readTimeBox, timeSerial adds them up, and formatTime writes the total out.
 */
#include "model/slots.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "model/text.h"

namespace kestrix {

namespace {
constexpr std::array<std::string_view, kSlotCount> kLabels = {"I", "II", "III", "IV", "V", "VI"};

void checkSlot(int slot) {
  if (slot < 1 || slot > kSlotCount) throw std::out_of_range("slot out of range");
}
}  // namespace

std::string slotLabel(int slot) {
  checkSlot(slot);
  return std::string(kLabels[static_cast<std::size_t>(slot - 1)]);
}

std::string slotSuffix(int slot) {
  checkSlot(slot);
  return slot == 1 ? std::string() : std::to_string(slot);
}

std::string suffixName(std::string_view base, int slot) {
  return std::string(base) + slotSuffix(slot);
}

std::string romanName(std::string_view base, int slot) {
  return std::string(base) + slotLabel(slot);
}

std::string noticeBoxName(int minutes, int slot) {
  return "Check" + std::to_string(minutes) + slotSuffix(slot);
}

std::string slotCaption(std::string_view stem, int slot) {
  // A stem with a marker lets the label stand anywhere in the caption; otherwise it is appended
  // after a space.
  if (stem.find("%1") != std::string_view::npos) return fillText(stem, {slotLabel(slot)});
  return std::string(stem) + " " + slotLabel(slot);
}

std::string logFileName(int slot) {
  return "kestrix" + (slot == 1 ? std::string() : slotLabel(slot)) + ".log";
}

std::int16_t readTimeBox(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  double value = 0;
  bool point = false;
  double scale = 1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        scale /= 10;
        // Each further digit weighs a tenth of the one before: ".25" adds 2 * 0.1, then 5 * 0.01.
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
    } else {
      break;
    }
  }
  if (negative || value == 0) return 0;
  // Halves go to the even neighbour (the default rounding mode).
  const double rounded = std::nearbyint(value);
  // The limit is applied after rounding, so "99999" and "32767.5" both give 32767 and the cast
  // stays in range.
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded > kMax ? kMax : rounded);
}

Seconds timeSerial(int hours, int minutes, int seconds) {
  // Widened to 64 bits before multiplying, so large counts cannot overflow int. Minutes above 59
  // carry over: 0 hours and 90 minutes make 5400 seconds, shown as "01:30:00".
  const Seconds total = Seconds{hours} * 3600 + Seconds{minutes} * 60 + seconds;
  return total < 0 ? 0 : total;
}

std::string formatTime(Seconds seconds) {
  if (seconds < 0) seconds = 0;
  // Whole hours, beyond 23 too: an allowance of a day or more is counted
  // and shown as it was entered, never as an hour of the next day.
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace kestrix
