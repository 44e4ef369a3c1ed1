/*
 * Checks the rules that turn a time box's text into a number, hours, minutes and seconds into a
 * time and its display, and a slot number into control and file names. The functions are called
 * directly, without a fixture, mostly from a table of cases in each test.
 */
#include "model/slots.h"

#include <gtest/gtest.h>

namespace kestrix {
namespace {

TEST(TimeBoxReading, FollowsTheReadingRule) {
  // The leading number is taken and what follows it is dropped. A half rounds to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative values end at 0 and large ones at 32767.
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"", 0},   {"00", 0},   {"7", 7},     {"99", 99},   {"1a", 1},           {"ab", 0},
      {".5", 0}, {".6", 1},   {"2.5", 2},   {"3.5", 4},   {"  12", 12},        {"+5", 5},
      {"-5", 0}, {"-0.4", 0}, {"1.2.3", 1}, {"12 3", 12}, {"99999999", 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readTimeBox(c.text), c.expected) << '"' << c.text << '"';
  }
}

// A mended fault for a day and more: 24 hours read "00:00:00" (a slot that
// could never start) and 25 hours "01:00:00" (a run of one hour).
TEST(TimeValues, FormatInWholeHours) {
  const struct {
    int hours, minutes, seconds;
    const char* text;
  } cases[] = {
      {0, 99, 99, "01:40:39"},      {25, 0, 0, "25:00:00"},   {24, 0, 0, "24:00:00"},
      {0, 0, 1, "00:00:01"},        {0, 0, 0, "00:00:00"},    {23, 59, 59, "23:59:59"},
      {48, 0, 0, "48:00:00"},       {99, 59, 59, "99:59:59"}, {99, 99, 99, "100:40:39"},
      {32767, 0, 0, "32767:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatTime(timeSerial(c.hours, c.minutes, c.seconds)), c.text);
  }
  // Minutes and seconds above 59 are carried over, not refused: 99 * 60 + 99 = 6039 seconds, which
  // is 01:40:39.
  EXPECT_EQ(timeSerial(0, 99, 99), 6039);
}

TEST(SlotNames, FollowTheThreeNamingRules) {
  const struct {
    int slot;
    const char* label;
    const char* suffixed;
    const char* roman;
    const char* noticeBox;
    const char* logFile;
  } cases[] = {
      {1, "I", "txtHours", "optTimerI", "Check15", "kestrix.log"},
      {2, "II", "txtHours2", "optTimerII", "Check152", "kestrixII.log"},
      {4, "IV", "txtHours4", "optTimerIV", "Check154", "kestrixIV.log"},
      {6, "VI", "txtHours6", "optTimerVI", "Check156", "kestrixVI.log"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(slotLabel(c.slot), c.label);
    EXPECT_EQ(suffixName("txtHours", c.slot), c.suffixed);
    EXPECT_EQ(romanName("optTimer", c.slot), c.roman);
    EXPECT_EQ(noticeBoxName(15, c.slot), c.noticeBox);
    EXPECT_EQ(logFileName(c.slot), c.logFile);
  }
  // The name is 60 and slot 6 side by side, not a sum.
  EXPECT_EQ(noticeBoxName(60, 6), "Check606");
  EXPECT_EQ(slotCaption("Options", 3), "Options III");
}

}  // namespace
}  // namespace kestrix
