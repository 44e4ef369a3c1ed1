#pragma once

// The six timer slots I to VI: their names and their time values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace kestrix {

inline constexpr int kSlotCount = 6;

// Slots are numbered 1 (I) to 6 (VI).
inline constexpr std::array<int, kSlotCount> kSlots = {1, 2, 3, 4, 5, 6};

// "I" ... "VI".
std::string slotLabel(int slot);
// "" for slot I, "2" ... "6" for the others.
std::string slotSuffix(int slot);

// The three naming rules of per-slot elements.
std::string suffixName(std::string_view base, int slot);  // txtHours2
std::string romanName(std::string_view base, int slot);   // optTimerII
std::string noticeBoxName(int minutes, int slot);         // Check152
// Captions that show one slot: "Options II".
std::string slotCaption(std::string_view stem, int slot);
// "kestrix.log", "kestrixII.log" ...
std::string logFileName(int slot);

// Slots I-III are on page one of the program list, IV-VI on page two.
inline constexpr int pageOf(int slot) {
  return slot <= 3 ? 1 : 2;
}

// One control per slot, each named by a naming rule.
template <class T>
class PerSlot {
 public:
  template <class Make>
  explicit PerSlot(Make make) {
    for (int slot : kSlots) items_[slot - 1] = make(slot);
  }
  T& operator[](int slot) { return *items_.at(static_cast<std::size_t>(slot - 1)); }
  const T& operator[](int slot) const { return *items_.at(static_cast<std::size_t>(slot - 1)); }

 private:
  std::array<std::unique_ptr<T>, kSlotCount> items_;
};

// ---- Time values ---------------------------------------------------------

// Reads a time box: leading blanks skipped, the longest leading decimal
// number (optional sign, digits, one decimal point) taken, rounded to the
// nearest integer with halves to the even neighbour, held as a signed 16-bit
// value. No number reads 0; a negative number counts 0.
std::int16_t readTimeBox(std::string_view text);

// A time value: whole seconds, never negative.
using Seconds = std::int64_t;

Seconds timeSerial(int hours, int minutes, int seconds);

// "hh:mm:ss" in whole hours: 25 hours read "25:00:00", and the most the
// boxes take (99 hours, 99 minutes, 99 seconds) "100:40:39".
std::string formatTime(Seconds seconds);

inline constexpr std::string_view kZeroTime = "00:00:00";

// The hours, minutes and seconds last read from a slot's three boxes.
struct Duration {
  std::int16_t hours = 0;
  std::int16_t minutes = 0;
  std::int16_t seconds = 0;
  Seconds total() const { return timeSerial(hours, minutes, seconds); }
};

}  // namespace kestrix
