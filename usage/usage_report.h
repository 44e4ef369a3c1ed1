#pragma once

// The usage report: minutes used per day, per hour of the day, per weekday
// and hour, per program and per machine, written as CSV or as one
// self-contained HTML page with SVG charts (no script, nothing fetched).
//
// A run counts from its start for the seconds it used, in its machine's
// local time (the start's offset): a run across midnight counts on both
// days, across hours on each hour. Its measured seconds count, so a clock
// set back during a run makes no negative or inflated time.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "usage/usage_file.h"

namespace kestrix::usage {

// The period a report covers, in local time seconds (as counted from the
// epoch, without a zone); a run counts for its part inside it.
struct Period {
  std::optional<std::int64_t> since;  // from this moment on
  std::optional<std::int64_t> until;  // before this moment
};

// "2026-12-15" (a day: from its start; as an end, to its end) or
// "2026-12-15T14:30" / "2026-12-15T14:30:00" / "2026-12-15 14:30".
// Nothing when the text is none of these.
std::optional<std::int64_t> parsePeriodTime(std::string_view text, bool asEnd);

struct Usage {
  std::int64_t seconds = 0;
  std::int64_t runs = 0;  // runs counted in it (a run across two days counts on each)
};

struct Report {
  Period period;
  std::int64_t runs = 0;  // runs inside the period
  std::int64_t seconds = 0;
  std::map<std::int64_t, Usage> days;  // by day (days since 1970-01-01, local)
  std::array<Usage, 24> hours{};
  std::array<std::array<Usage, 24>, 7> weekHours{};  // Monday first
  std::map<std::string, Usage> programs;             // title, else command
  std::map<std::string, Usage> machines;
  std::map<std::string, std::int64_t> ends;        // runs by how they ended
  std::map<std::string, std::int64_t> endSeconds;  // the seconds those runs used
  std::map<std::string, std::int64_t> skipped;
};

// The report of the runs read so far, and what was skipped.
Report buildReport(const ReadRuns& read, const Period& period);
// Counts one more run into `report` (its period set).
void addToReport(Report& report, const Run& run);

// "2026-12-15" of a day number.
std::string dayText(std::int64_t day);

// The report as CSV: one row per figure,
//   table,key,seconds,minutes,runs
// tables "total", "day" (YYYY-MM-DD), "hour" (00-23), "weekday-hour"
// ("Mon 09"), "program", "machine", "ended", and "skipped" (key: why, runs:
// how many lines or entries).
std::string reportCsv(const Report& report);

// The language of the report's page: its texts are written in English as
// source texts (model/text.h) and shown through `translate` (a renderer's
// translation; none: English). The figures, the keys in data attributes
// and the dates stay as in the CSV, in every language.
struct PageLanguage {
  std::string code = "en";  // the page's lang, as HTML names it ("zh-CN")
  bool rightToLeft = false;
  std::function<std::string(const std::string&)> translate;
};

// The report as one HTML page.
std::string reportHtml(const Report& report, const std::string& source,
                       const PageLanguage& language = {});

// Text made safe inside HTML and SVG, attributes included.
std::string htmlEscape(std::string_view text);

}  // namespace kestrix::usage
