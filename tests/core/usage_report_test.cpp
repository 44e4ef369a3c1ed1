// The usage file read back, and the report's figures: days, hours,
// programs, machines, periods, damaged lines.

#include "usage/usage_report.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "usage/usage_journal.h"

namespace kestrix::usage {
namespace {

using platform::RunEnd;
using platform::RunRecord;
using platform::WallTime;

// Reads a time for the tests below. A mistyped text fails the test and yields a zero time, so the
// test goes on without touching an empty optional.
WallTime at(const char* text) {
  const std::optional<WallTime> time = parseWallTime(text);
  EXPECT_TRUE(time) << text;
  return time.value_or(WallTime{});
}

TEST(UsageFile, TimesReadBackAsWritten) {
  // The times cover offsets on both sides of zero, the last second of a year and 29 February in a
  // leap year.
  for (const char* text : {"2026-12-15T09:30:00+01:00", "2026-03-01T00:00:00-05:30",
                           "1999-12-31T23:59:59+00:00", "2028-02-29T12:00:00+14:00"}) {
    EXPECT_EQ(formatWallTime(at(text)), text);
  }
  // A time is held as seconds since 1970 in UTC plus its offset in seconds. 08:30 Z and 09:30
  // +01:00 are the same moment and differ in the offset alone. The Z form is not in the list
  // above, as its value is written back with +00:00.
  EXPECT_EQ(at("2026-12-15T08:30:00Z"), (WallTime{1797323400, 0}));
  EXPECT_EQ(at("2026-12-15T09:30:00+01:00"), (WallTime{1797323400, 3600}));
  // In turn: 29 February in a common year, a blank for the T, hour 24, no offset, a one-digit
  // offset hour, and nothing at all.
  for (const char* bad :
       {"2026-02-29T10:00:00+01:00", "2026-12-15 09:30:00+01:00", "2026-12-15T24:00:00+01:00",
        "2026-12-15T09:30:00", "2026-12-15T09:30:00+1:00", ""}) {
    EXPECT_FALSE(parseWallTime(bad)) << bad;
  }
}

TEST(UsageFile, EveryLineReadsBackAsTheRunItWrote) {
  // Each record strains the format in its own way: plain values, a comma and quotes in the title,
  // an end before its start, an empty title, and letters beyond ASCII. The third and fifth also
  // have lengths that differ from end minus start, so the reader must take the stored seconds and
  // not work them out.
  const RunRecord records[] = {
      {"I", "Web", "firefox --kiosk", at("2026-12-15T09:30:00+01:00"),
       at("2026-12-15T10:00:00+01:00"), 1800, RunEnd::TimeRanOut},
      {"II", "Writer, \"draft\"", "soffice --writer", at("2026-12-15T23:50:00-05:00"),
       at("2026-12-16T00:10:00-05:00"), 1200, RunEnd::ProgramClosed},
      {"III", " padded ", "a,b", at("2026-06-01T12:00:00+02:00"), at("2026-06-01T11:00:00+02:00"),
       60, RunEnd::KestrixEnded},
      {"IV", "", "no-such-program", at("2026-06-01T12:00:00+00:00"),
       at("2026-06-01T12:00:00+00:00"), 0, RunEnd::CouldNotStart},
      {"V", "Éditeur ✓", "ed", at("2026-06-01T12:00:00+00:00"), at("2026-06-01T12:01:00+00:00"), 61,
       RunEnd::TimeRanOut},
  };
  std::string text = usageFileHeader();
  for (const RunRecord& record : records) text += usageFileLine(record, "ws-12");
  // A value with blanks at its ends is quoted, so they stay as written.
  EXPECT_NE(usageFileLine(records[2], "ws-12").find(",\" padded \","), std::string::npos);
  ReadRuns read;
  readUsageFile(text, read);
  EXPECT_TRUE(read.skipped.empty());
  // Checked before the loop, which indexes the runs read by the position of the records written.
  ASSERT_EQ(read.runs.size(), std::size(records));
  for (std::size_t i = 0; i < std::size(records); ++i) {
    const RunRecord& r = records[i];
    EXPECT_EQ(read.runs[i], (usage::Run{"ws-12", r.slot, r.title, r.commandLine, r.start, r.end,
                                        r.seconds, runEndWord(r.ended)}));
  }
}

// The reader works line by line, so a break inside a value would tear the record in two. The
// writer puts one blank for each of CR and LF, which is why two blanks stand between the words
// below.
TEST(UsageFile, ALineBreakInATitleCannotSplitTheLine) {
  const RunRecord record{"I",
                         "two\r\nlines",
                         "x",
                         at("2026-12-15T09:30:00+01:00"),
                         at("2026-12-15T09:31:00+01:00"),
                         60,
                         RunEnd::ProgramClosed};
  const std::string line = usageFileLine(record, "ws");
  // The first line feed is also the last character, so the line holds no other.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  ReadRuns read;
  readUsageFile(line, read);
  ASSERT_EQ(read.runs.size(), 1u);
  EXPECT_EQ(read.runs[0].title, "two  lines");
}

// A piece of a usage file, with how many runs must survive it and how many lines must be reported
// for which reason.
struct BadInput {
  const char* name;
  std::string text;
  std::size_t runs;
  std::map<std::string, std::int64_t> skipped;
};

// One valid line: format version, machine, slot, title, command, start, end, seconds and the word
// for the ending. Its first 40 characters stop inside the start time's offset, which the cut cases
// use as a line broken off in the middle of writing.
const std::string kGood =
    "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,1800,timeout\r\n";

void PrintTo(const BadInput& input, std::ostream* out) {
  *out << input.name;
}

// One damaged line must never cost the lines around it, so most cases put a valid line next to the
// bad one.
class UsageFileBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(UsageFileBadInput, IsSkippedAndCountedAndTheRestRead) {
  ReadRuns read;
  readUsageFile(GetParam().text, read);
  EXPECT_EQ(read.runs.size(), GetParam().runs);
  // Comparing the whole map catches a wrong reason and a wrong count alike, and an unexpected
  // extra reason too.
  EXPECT_EQ(read.skipped, GetParam().skipped);
}

// A fragment at the end of the file is a line cut short. With more appended, it fuses with the
// next line into one damaged line, so of two good lines just the second is read. The version is
// judged before the fields: a version 2 line with eleven fields is reported as newer, while a
// tenth field in version 1 is damage. Lengths of -5 and 99999999999 seconds are refused alike.
// Blank lines and bare line feeds are accepted without a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, UsageFileBadInput,
    ::testing::Values(
        BadInput{"Empty", "", 0, {}}, BadInput{"HeaderOnly", usageFileHeader(), 0, {}},
        BadInput{"CutMidLine",
                 usageFileHeader() + kGood + kGood.substr(0, 40),
                 1,
                 {{"a line cut short", 1}}},
        BadInput{
            "CutThenAppendedTo", kGood.substr(0, 40) + kGood + kGood, 1, {{"a damaged line", 1}}},
        BadInput{"HandEdited",
                 kGood + "hello, world\n1,ws,I,\"open quote,x\n" +
                     "1,ws,I,Web,firefox,2026-13-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,1,"
                     "timeout\n" +
                     "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,"
                     "ten,timeout\n" +
                     kGood,
                 2,
                 {{"a damaged line", 4}}},
        BadInput{"ImpossibleValues",
                 "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,-5,"
                 "timeout\n"
                 "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,"
                 "99999999999,timeout\n"
                 "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,5,"
                 "exploded\n",
                 0,
                 {{"a run of impossible length", 2}, {"an unknown way of ending", 1}}},
        BadInput{"NewerVersion",
                 kGood + "2,ws,I,Web,firefox,extra,fields,of,v2,x,y\n" + kGood,
                 2,
                 {{"a line of a newer version", 1}}},
        BadInput{"BlankLinesAndBareLineBreaks", "\n\r\n" + kGood + "\n", 1, {}},
        BadInput{"TextAfterAClosingQuote",
                 "1,ws,I,\"Web\"x,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,"
                 "1800,timeout\n" +
                     kGood,
                 1,
                 {{"a damaged line", 1}}},
        BadInput{"VersionZero",
                 "0,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,1800,"
                 "timeout\n" +
                     kGood,
                 1,
                 {{"a damaged line", 1}}},
        BadInput{"ATenthField",
                 "1,ws,I,Web,firefox,2026-12-15T09:30:00+01:00,2026-12-15T10:00:00+01:00,1800,"
                 "timeout,more\n" +
                     kGood,
                 1,
                 {{"a damaged line", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs of two machines across days, midnight, a clock set back and hours.
ReadRuns fixtureRuns() {
  // The reports below are worked out by hand from these five runs, so a change to a time or length
  // here changes their figures too. Together the runs use 1800 + 3000 + 900 + 600 + 0 = 6300 s.
  const std::string text =
      usageFileHeader() +
      // Monday 2026-12-14, 09:30-10:00 (30 min).
      "1,ws-1,I,Web,firefox,2026-12-14T09:30:00+01:00,2026-12-14T10:00:00+01:00,1800,timeout\r\n"
      // Across midnight: 23:40 Monday to 00:30 Tuesday (20 + 30 min).
      "1,ws-1,II,Writer,soffice,2026-12-14T23:40:00+01:00,2026-12-15T00:30:00+01:00,3000,"
      "closed\r\n"
      // The clock went back an hour: its end is before its start; 15 min used.
      "1,ws-2,I,Web,firefox,2026-12-15T10:50:00+01:00,2026-12-15T10:05:00+01:00,900,timeout\r\n"
      // A machine in another zone counts in its own local time: 10:00-10:10.
      "1,ws-3,III,,gimp,2026-12-15T10:00:00-05:00,2026-12-15T10:10:00-05:00,600,ended\r\n"
      // Could not start: no time, counted as a run.
      "1,ws-2,IV,Games,nothing,2026-12-15T12:00:00+01:00,2026-12-15T12:00:00+01:00,0,failed\r\n";
  ReadRuns read;
  // Goes through the real reader, so the reports are tested on runs as they come from a file.
  readUsageFile(text, read);
  return read;
}

// A period as a user would type it, and the report expected for the runs above.
struct PeriodCase {
  const char* name;
  // An empty text leaves this end of the period open; the same holds for until.
  const char* since;
  const char* until;
  // Runs with any part inside the period, so one that crosses midnight counts on both of its days.
  std::int64_t runs;
  std::int64_t seconds;
  std::map<std::string, std::int64_t> days;  // seconds per day
};

void PrintTo(const PeriodCase& period, std::ostream* out) {
  *out << period.name;
}

class UsageReportPeriods : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(UsageReportPeriods, CountEachRunsPartInsideThePeriod) {
  const PeriodCase& c = GetParam();
  Period period;
  // Looks at the first character, so an empty text skips the parsing and leaves the bound unset.
  if (*c.since) period.since = parsePeriodTime(c.since, false);
  // The flag marks an upper bound: a date without a time then means the end of that day, so that
  // since and until on the same date cover the whole day.
  if (*c.until) period.until = parsePeriodTime(c.until, true);
  const Report report = buildReport(fixtureRuns(), period);
  EXPECT_EQ(report.runs, c.runs);
  EXPECT_EQ(report.seconds, c.seconds);
  std::map<std::string, std::int64_t> days;
  // The report keys its days by number; they are turned into dates here so that a failure can be
  // read.
  for (const auto& [day, usage] : report.days) days[dayText(day)] = usage.seconds;
  EXPECT_EQ(days, c.days);
}

// For the hour in the morning, the ws-2 run is taken as its start plus the seconds used, 10:50 to
// 11:05, of which 10:50 to 10:55 lies inside: 300 s. The ws-3 run adds its full 600 s, because
// 10:00 is compared in its own zone's time. The second day has four runs: the rest of the one
// across midnight, those two, and the failed start.
INSTANTIATE_TEST_SUITE_P(Periods, UsageReportPeriods,
                         ::testing::Values(PeriodCase{"All",
                                                      "",
                                                      "",
                                                      5,
                                                      1800 + 3000 + 900 + 600,
                                                      {{"2026-12-14", 1800 + 1200},
                                                       {"2026-12-15", 1800 + 900 + 600}}},
                                           PeriodCase{"TheFirstDayAlone",
                                                      "2026-12-14",
                                                      "2026-12-14",
                                                      2,
                                                      1800 + 1200,
                                                      {{"2026-12-14", 1800 + 1200}}},
                                           PeriodCase{"TheSecondDayAlone",
                                                      "2026-12-15",
                                                      "2026-12-15",
                                                      4,
                                                      1800 + 900 + 600,
                                                      {{"2026-12-15", 1800 + 900 + 600}}},
                                           PeriodCase{"AnHourInTheMorning",
                                                      "2026-12-15T10:00",
                                                      "2026-12-15T10:55",
                                                      2,
                                                      300 + 600,
                                                      {{"2026-12-15", 300 + 600}}},
                                           PeriodCase{"NoRuns", "2027-01-01", "", 0, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UsageReport, HoursWeekdaysProgramsAndMachines) {
  // An empty period has no bounds, so all five runs count.
  const Report report = buildReport(fixtureRuns(), {});
  EXPECT_EQ(report.hours[9].seconds, 1800);
  EXPECT_EQ(report.hours[23].seconds, 1200);
  // The part after midnight, 00:00 to 00:30. Its first 20 minutes stand in hour 23 of the day
  // before.
  EXPECT_EQ(report.hours[0].seconds, 1800);
  EXPECT_EQ(report.hours[10].seconds, 600 + 600);  // ws-2 10:50-11:00 and ws-3 10:00-10:10
  // The ws-2 run's last 5 minutes, 11:00 to 11:05. Its recorded end of 10:05 is not used, because
  // the clock was set back during the run.
  EXPECT_EQ(report.hours[11].seconds, 300);
  // A run without any time still counts in the hour it was tried.
  EXPECT_EQ(report.hours[12].runs, 1);
  EXPECT_EQ(report.weekHours[0][9].seconds, 1800);  // Monday
  EXPECT_EQ(report.weekHours[0][23].seconds, 1200);
  EXPECT_EQ(report.weekHours[1][0].seconds, 1800);  // Tuesday
  EXPECT_EQ(report.weekHours[1][12].runs, 1);       // the run that could not start
  // Day keys are consecutive numbers, so adding 1 to the first gives Tuesday.
  EXPECT_EQ(report.days.at(report.days.begin()->first + 1).runs,
            4);  // the midnight run counts twice
  // Grouped by title across machines: 1800 s on ws-1 and 900 s on ws-2.
  EXPECT_EQ(report.programs.at("Web").seconds, 2700);
  EXPECT_EQ(report.programs.at("Web").runs, 2);
  EXPECT_EQ(report.programs.at("gimp").seconds, 600);  // no title: the command
  // The run across midnight is whole again here: 1800 + 3000 s.
  EXPECT_EQ(report.machines.at("ws-1").seconds, 4800);
  EXPECT_EQ(report.machines.at("ws-2").runs, 2);
  // Runs are counted by how they ended, once each however many days they touch, so the counts add
  // up to five.
  EXPECT_EQ(report.ends, (std::map<std::string, std::int64_t>{
                             {"closed", 1}, {"ended", 1}, {"failed", 1}, {"timeout", 2}}));
}

TEST(UsageReport, TheCsvReadsBackAsTheReportsFigures) {
  ReadRuns read = fixtureRuns();
  // Adds one unreadable line, so that the CSV also gets a row of the skipped kind.
  read.skip("a damaged line");
  // A name that needs quoting reads back whole.
  read.runs.push_back({"ws-1", "V", "Say \"hi\", then go", "x", at("2026-12-15T11:00:00+01:00"),
                       at("2026-12-15T11:01:00+01:00"), 60, "closed"});
  const Report report = buildReport(read, {});
  const std::string csv = reportCsv(report);
  // The column order is fixed here because the loop below picks the fields by position.
  ASSERT_EQ(csv.substr(0, csv.find("\r\n")), "table,key,seconds,minutes,runs");
  std::map<std::string, std::int64_t> seconds;
  std::map<std::string, std::int64_t> runs;
  // From here on this position hides the at() helper, so no times can be parsed further down in
  // this test.
  std::size_t at = csv.find("\r\n") + 2;
  // Cuts the text at each CRLF, which works because no name in these runs holds a line break. The
  // header has already been stepped over.
  while (at < csv.size()) {
    const std::size_t end = csv.find("\r\n", at);
    const auto fields = splitCsvLine(csv.substr(at, end - at));
    at = end + 2;
    // The next lines index into the fields, so a row that does not split, or has the wrong number
    // of fields, must stop the test here.
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 5u);
    // Table and key together make a row unique, as the same key could turn up in two tables.
    const std::string key = (*fields)[0] + "/" + (*fields)[1];
    runs[key] = std::stoll((*fields)[4]);
    // A skipped line has no time to tell: its row leaves the time empty
    // rather than reading as "0 minutes".
    if ((*fields)[0] == "skipped") {
      EXPECT_EQ((*fields)[2], "");
      EXPECT_EQ((*fields)[3], "");
      continue;
    }
    seconds[key] = std::stoll((*fields)[2]);
    runs[key] = std::stoll((*fields)[4]);
    // The minutes are the row's seconds divided by 60 with one decimal, so 1800 s reads as 30.0
    // and 2700 s as 45.0.
    EXPECT_EQ((*fields)[3], [&] {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds[key]) / 60.0);
      return std::string(text);
    }());
  }
  // The total row has an empty key, which leaves nothing after the slash.
  EXPECT_EQ(seconds["total/"], report.seconds);
  EXPECT_EQ(runs["total/"], report.runs);
  for (const auto& [day, usage] : report.days) {
    EXPECT_EQ(seconds["day/" + dayText(day)], usage.seconds);
    EXPECT_EQ(runs["day/" + dayText(day)], usage.runs);
  }
  EXPECT_EQ(seconds["hour/23"], report.hours[23].seconds);
  // A weekday row's key joins the short day name and the hour, so Mon 23 must match the figures at
  // index 0 for Monday and 23.
  EXPECT_EQ(seconds["weekday-hour/Mon 23"], report.weekHours[0][23].seconds);
  EXPECT_EQ(runs["weekday-hour/Mon 23"], report.weekHours[0][23].runs);
  for (const auto& [name, usage] : report.programs)
    EXPECT_EQ(seconds["program/" + name], usage.seconds);
  for (const auto& [name, usage] : report.machines)
    EXPECT_EQ(seconds["machine/" + name], usage.seconds);
  EXPECT_EQ(runs["ended/timeout"], 2);
  EXPECT_EQ(seconds["ended/timeout"], 1800 + 900) << "the time the runs that timed out used";
  EXPECT_EQ(seconds["ended/failed"], 0);
  EXPECT_EQ(runs["skipped/a damaged line"], 1);
  // The title came through the CSV's own quoting and splitCsvLine() with its comma and quotes in
  // place; a wrong split would have failed the count of five fields.
  EXPECT_EQ(seconds["program/Say \"hi\", then go"], 60);
}

// Names come from whoever sets up the slots, machines and files, so the page must show them as
// text. Markup is planted in the four places it can enter: machine, title, reason for skipping and
// the name of the source.
TEST(UsageReport, EveryTextOnThePageIsEscaped) {
  ReadRuns read;
  read.runs.push_back({"<ws>&\"'", "I", "<script>alert(1)</script>", "x",
                       at("2026-12-15T09:30:00+01:00"), at("2026-12-15T09:40:00+01:00"), 600,
                       "timeout"});
  read.skip("<why>");
  const std::string html = reportHtml(buildReport(read, {}), "file <&>");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<ws>"), std::string::npos);
  EXPECT_EQ(html.find("<why>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  // The whole expected text is searched for, so it also fails if a character is escaped twice,
  // which would turn the ampersand of each entity into another entity.
  EXPECT_NE(html.find("&lt;ws&gt;&amp;&quot;&#39;"), std::string::npos);
  EXPECT_NE(html.find("file &lt;&amp;&gt;"), std::string::npos);
  // Nothing from outside: no links, scripts or fetched pictures.
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

// The edges of a period: a run that used no time exactly at --until is
// inside (the period holds its last second), a run ending exactly at
// --since is not.
TEST(UsageReport, RunsAtThePeriodsEdges) {
  // The first run fills 08:30 to 09:30 and the second uses no time at 10:30, so against a period
  // of 09:30 to 10:30 they touch its two ends exactly.
  ReadRuns read;
  read.runs.push_back({"ws", "I", "Ends at since", "x", at("2026-12-15T08:30:00+00:00"),
                       at("2026-12-15T09:30:00+00:00"), 3600, "timeout"});
  read.runs.push_back({"ws", "II", "Nothing at until", "x", at("2026-12-15T10:30:00+00:00"),
                       at("2026-12-15T10:30:00+00:00"), 0, "failed"});
  const Period period{parsePeriodTime("2026-12-15T09:30", false),
                      parsePeriodTime("2026-12-15T10:30", true)};
  const Report report = buildReport(read, period);
  EXPECT_EQ(report.runs, 1);
  EXPECT_EQ(report.seconds, 0);
  // A run outside the period leaves no row behind, not even one with zero time.
  EXPECT_FALSE(report.programs.contains("Ends at since"));
  EXPECT_TRUE(report.programs.contains("Nothing at until"));
  // A period to midnight ends with the day before: a run at that midnight
  // is the next day's.
  read.runs.erase(read.runs.begin());
  read.runs[0].start = read.runs[0].end = at("2026-12-16T00:00:00+00:00");
  // A bare date as the upper bound becomes 00:00 of the 16th, exactly where the run stands. At
  // 10:30 such a run was inside, but at midnight it belongs to the day that begins.
  EXPECT_EQ(
      buildReport(read, {parsePeriodTime("2026-12-15", false), parsePeriodTime("2026-12-15", true)})
          .runs,
      0);
}

// The page names the period as asked: its last day, not the day after, and
// durations rounded to the minute.
TEST(UsageReport, ThePageNamesThePeriodsLastDayAndRoundsToTheMinute) {
  ReadRuns read;
  // 1799 s is 29 min 59 s, so cutting off the seconds would show 29 minutes where rounding gives
  // 30.
  read.runs.push_back({"ws", "I", "Web", "x", at("2026-12-15T09:00:00+00:00"),
                       at("2026-12-15T09:29:59+00:00"), 1799, "timeout"});
  const std::string html = reportHtml(buildReport(read, {parsePeriodTime("2026-12-14", false),
                                                         parsePeriodTime("2026-12-15", true)}),
                                      "f");
  // The bound is stored as midnight of the 16th, so the page has to step back a day to name the
  // date that was asked for.
  EXPECT_NE(html.find("to 2026-12-15"), std::string::npos);
  EXPECT_EQ(html.find("2026-12-16"), std::string::npos);
  EXPECT_NE(html.find("0 h 30 min"), std::string::npos) << "1,799 s";
}

TEST(UsageReport, AnEmptyPeriodSaysSo) {
  const std::string html =
      reportHtml(buildReport(fixtureRuns(), {parsePeriodTime("2030-01-01", false), {}}), "f");
  EXPECT_NE(html.find("No runs were recorded in this period."), std::string::npos);
  // With nothing to draw, the message stands in place of the charts, and no empty axes are shown.
  EXPECT_EQ(html.find("<svg"), std::string::npos);
}

TEST(UsageReport, PeriodTimes) {
  // A period time carries no zone and is counted as if it were UTC. Runs are matched against it by
  // their own local time, so one period suits machines in different zones.
  EXPECT_EQ(parsePeriodTime("2026-12-15", false), 1797292800);
  // The flag adds a day, 86400 s, to a bare date. A time of day is left as it is, as the 09:30:15
  // below shows: 9.5 hours are 34200 s, and 15 more make 34215.
  EXPECT_EQ(parsePeriodTime("2026-12-15", true), 1797292800 + 86400);
  EXPECT_EQ(parsePeriodTime("2026-12-15T09:30", false), 1797292800 + 34200);
  // Unlike the times in the usage file, a blank may stand in place of the T, and the seconds are
  // optional.
  EXPECT_EQ(parsePeriodTime("2026-12-15 09:30:15", true), 1797292800 + 34215);
  // Refused are another date order, a day or hour out of range, an hour without minutes, a word,
  // and a wrong separator before the seconds.
  for (const char* bad : {"15/12/2026", "2026-12-32", "2026-12-15T25:00", "2026-12-15T09",
                          "yesterday", "2026-12-15T09:30x15"}) {
    EXPECT_FALSE(parsePeriodTime(bad, false)) << bad;
  }
}

TEST(UsageJournal, AnEntryReadsBackAsTheRunItsFieldsTell) {
  // The title holds quotes and an equals sign, the characters that also frame the values in the
  // syslog message, so reading it back depends on their being escaped.
  const RunRecord record{"II",
                         "Web \"x\" = y",
                         "firefox",
                         at("2026-12-15T09:30:00+01:00"),
                         at("2026-12-15T10:00:00+01:00"),
                         1800,
                         RunEnd::TimeRanOut};
  // Fields with a leading underscore are added by journald itself, so the machine's name comes
  // from _HOSTNAME and not from the record.
  std::map<std::string, std::string> entry = {
      {"MESSAGE_ID", kRunEndMessageId}, {"SYSLOG_IDENTIFIER", "kestrix"}, {"_HOSTNAME", "ws-7"}};
  // Lays the program's own fields over the journal's, giving an entry like the one a run's end
  // leaves.
  for (const auto& [name, value] : runEndFields(record)) entry[name] = value;
  const usage::Run expected{"ws-7",       "II",       record.title, "firefox",
                            record.start, record.end, 1800,         "timeout"};
  EXPECT_EQ(runFromJournalEntry(entry).run, expected);

  // The syslog line of a machine without a journal, forwarded into one.
  const std::map<std::string, std::string> line = {{"SYSLOG_IDENTIFIER", "kestrix"},
                                                   {"_HOSTNAME", "ws-7"},
                                                   {"MESSAGE", runEndedSyslogMessage(record)}};
  EXPECT_EQ(runFromJournalEntry(line).run, expected);

  std::map<std::string, std::string> other = entry;
  other["SYSLOG_IDENTIFIER"] = "cron";
  EXPECT_EQ(runFromJournalEntry(other).skipped, "an entry of another program");
  // One missing field is enough to refuse the entry: it is reported with a reason and not filled
  // in with a zero length.
  std::map<std::string, std::string> missing = entry;
  missing.erase("KESTRIX_SECONDS");
  EXPECT_EQ(runFromJournalEntry(missing).skipped, "an entry with missing or damaged fields");
  const std::map<std::string, std::string> started = {{"SYSLOG_IDENTIFIER", "kestrix"},
                                                      {"MESSAGE", "run started: slot=\"I\""}};
  // The start of a run is a known message that carries no finished run, so it gives neither a run
  // nor a reason. Counting it as skipped would make every healthy journal look damaged.
  EXPECT_FALSE(runFromJournalEntry(started).run);
  EXPECT_TRUE(runFromJournalEntry(started).skipped.empty());
}

}  // namespace
}  // namespace kestrix::usage
