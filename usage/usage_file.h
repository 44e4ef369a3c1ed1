#pragma once

// The local usage file: one line per timed run, CSV (RFC 4180 quoting),
// after a header line. Each line is appended whole or not at all and never
// rewritten. The first column is the line's format version, so lines a
// newer version writes can be told apart and skipped:
//
//   format,machine,slot,title,command,start,end,seconds,ended
//   1,ws-12,II,"Web,
//   private",firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:05+01:00,1805,timeout
//
// Times are ISO 8601 local times with their offset from UTC; `seconds` is
// the time used, measured on the monotonic clock; `ended` is one of
// timeout, closed, failed, ended. A line holds no line break: control
// characters in a value are written as blanks.
//
// A tenth field, `extensions`, added later, is the number of times the
// patron took more time; it is written only on the line of a run that was
// extended, so every other line reads as it always did. A reader takes the
// fields it knows and leaves those after them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kestrix::usage {

inline constexpr const char* kUsageFileName = "usage.csv";
inline constexpr int kFormatVersion = 1;
// A longer run is taken for a damaged value: no timer runs for months.
inline constexpr std::int64_t kMaxRunSeconds = 366LL * 24 * 3600;
// More extensions than a run can have had are a damaged value.
inline constexpr int kMaxExtensions = 100000;
// A run's extensions as the file and the journal write them ("" for none),
// and read back (nothing when damaged; "" reads as none).
std::string extensionsField(int extensions);
std::optional<int> parseExtensions(std::string_view text);

// "2026-12-15T09:30:00+01:00": the local time and its offset.
// Exactly `digits` decimal digits of `text` at `at`; nothing when they are
// not there or not all digits.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t digits);

std::string formatWallTime(platform::WallTime time);
// Reads what formatWallTime writes ("Z" for a zero offset too).
std::optional<platform::WallTime> parseWallTime(std::string_view text);

// One value as RFC 4180 quotes it: in double quotes (inner ones doubled)
// when it holds a comma, a quote, a blank at either end or a control
// character; control characters become blanks.
std::string csvField(std::string_view value);

// The header line and one run's line, each ending in CR LF.
std::string usageFileHeader();
std::string usageFileLine(const platform::RunRecord& run, const std::string& machine);

// A run as the report reads it back, from the usage file or the journal.
struct Run {
  std::string machine;
  std::string slot;
  std::string title;
  std::string command;
  platform::WallTime start;
  platform::WallTime end;
  std::int64_t seconds = 0;
  std::string ended;   // timeout, closed, failed, ended
  int extensions = 0;  // the times the patron took more time
  bool operator==(const Run&) const = default;
};

// What was read, and what was skipped by reason ("a line cut short", ...).
// With `onRun` set, each run read is handed to it instead of kept in `runs`
// (a report of a long file need not hold every run).
struct ReadRuns {
  std::vector<Run> runs;
  std::map<std::string, std::int64_t> skipped;
  std::function<void(const Run&)> onRun;
  void skip(const std::string& why) { ++skipped[why]; }
  void add(Run&& run) {
    if (onRun) {
      onRun(run);
    } else {
      runs.push_back(std::move(run));
    }
  }
};

// Splits one line of CSV into its fields; nothing when its quoting is broken.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line);

// Reads the usage file's text into `into`: its runs, and every line that is
// not one (cut short, damaged, a newer version's) counted by reason.
void readUsageFile(std::string_view text, ReadRuns& into);

// Checks the values of a run read from anywhere; the reason it is refused,
// or empty when it is sound.
std::string runProblem(const Run& run);

}  // namespace kestrix::usage
