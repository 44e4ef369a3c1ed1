/*
 * Sums runs into a Report and writes that as CSV or as an HTML page with charts. Each run is first
 * cut to the period, then its seconds are spread over the days, hours and weekday cells it passes
 * through, while programs, machines and ends get the whole cut amount. Times are handled as local
 * seconds, the UTC offset already added, so days and hours are those on the clock where the run
 * took place. The report's period must be set before runs are added, as it is applied on adding.
 * The two writers only read the finished report, and the page helpers get their language through
 * Texts.
 */
#include "usage/usage_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "model/text.h"
#include "platform/civil_time.h"

namespace kestrix::usage {

namespace {

// Indexed by the result of weekdayOf, so the order must follow its numbering, and kWeekdayNames
// must keep the same order.
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// The weekdays as the page shows them (the keys above stay in the CSV).
constexpr const char* kWeekdayNames[] = {KX_TR("Mon"), KX_TR("Tue"), KX_TR("Wed"), KX_TR("Thu"),
                                         KX_TR("Fri"), KX_TR("Sat"), KX_TR("Sun")};

// A text of the page in its language; a pattern is translated first and
// then filled, so its parts (dates, figures, names) stay as they are.
struct Texts {
  // Held by reference, so a Texts must not outlive the language it was made from.
  const PageLanguage& language;
  std::string operator()(const char* english) const {
    // Without a translate function the English text itself is used.
    return language.translate ? language.translate(english) : std::string(english);
  }
  std::string operator()(const char* pattern, std::initializer_list<std::string_view> args) const {
    return fillText((*this)(pattern), args);
  }
};

// One decimal is kept, so 1805 seconds read "30.1". The exact seconds stand beside it in the CSV;
// the page carries just this rounded figure.
std::string minutesText(std::int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds) / 60.0);
  return text;
}

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Shows only as much as is needed: a midnight gives the day alone, other times add hours and
// minutes, and seconds appear when they are not zero, as in "2026-12-15 09:30".
std::string periodTimeText(std::int64_t seconds) {
  const CivilTime t = civilTime(seconds);
  std::string text = dayText(floorDiv(seconds, 86400));
  if (t.hour != 0 || t.minute != 0 || t.second != 0) {
    text += ' ' + twoDigits(t.hour) + ':' + twoDigits(t.minute);
    if (t.second != 0) text += ':' + twoDigits(t.second);
  }
  return text;
}

// This name is the key the runs are grouped by, so runs with the same title are added together
// even if their commands differ.
std::string programOf(const Run& run) {
  if (!run.title.empty()) return run.title;
  if (!run.command.empty()) return run.command;
  return "(no program)";
}

// The part of a run inside the period, in local seconds; nothing when it
// lies outside.
struct Span {
  std::int64_t from = 0;
  std::int64_t to = 0;
};

// The length comes from the seconds used, not from the run's end time. A run from 09:50 that used
// 1200 seconds, in a period until 10:00, gives a span of 600 seconds.
std::optional<Span> spanInPeriod(const Run& run, const Period& period) {
  // The run's own offset is added, because the period's bounds are plain clock times without a
  // zone.
  const std::int64_t start = run.start.seconds + run.start.utcOffset;
  Span span{start, start + run.seconds};
  if (period.since) span.from = std::max(span.from, *period.since);
  if (period.until) span.to = std::min(span.to, *period.until);
  if (run.seconds == 0) {
    // A run that used no time (its program could not start) belongs to
    // the period that holds its start: one at the very moment --until names
    // is inside it, but a period to midnight ends with the day before (as
    // the page names it), so a run at that midnight is the next day's.
    const bool afterUntil = period.until && (*period.until % 86400 == 0 ? start >= *period.until
                                                                        : start > *period.until);
    if ((period.since && start < *period.since) || afterUntil) return std::nullopt;
    return Span{start, start};
  }
  // A run that only touches a bound has nothing inside the period and is left out, so it is not
  // counted as a run either.
  if (span.from >= span.to) return std::nullopt;
  return span;
}

// A run of 1200 seconds from 09:50 adds 600 seconds to hour 9 and 600 to hour 10, and counts as
// one run in both. The run counts of the hours, or of the days, can therefore add up to more than
// report.runs, while their seconds add up to report.seconds.
void addRun(Report& report, const Run& run, const Span& span) {
  const std::int64_t used = span.to - span.from;
  ++report.runs;
  report.seconds += used;
  // Both entries are made on first use. They sit in two different maps, so the run is counted once
  // in each.
  for (Usage* usage : {&report.programs[programOf(run)],
                       &report.machines[run.machine.empty() ? "(unknown)" : run.machine]}) {
    usage->seconds += used;
    ++usage->runs;
  }
  ++report.ends[run.ended];
  report.endSeconds[run.ended] += used;
  // Hour by hour, so each day and hour gets its part.
  std::set<std::int64_t> days;
  std::set<int> hours;
  std::set<int> cells;
  std::int64_t at = span.from;
  // The body runs at least once, so a span of no length still counts as a run in its day, hour and
  // cell, with 0 seconds.
  do {
    // floorDiv rounds down for times before 1970 too, which keeps the hour within 0 to 23; plain
    // division would round those towards zero.
    const std::int64_t day = floorDiv(at, 86400);
    const int hour = static_cast<int>((at - day * 86400) / 3600);
    // The start of the next full hour is later than `at` even when `at` is on the hour, so a span
    // with time left moves forward by at least one second.
    const std::int64_t hourEnd = (floorDiv(at, 3600) + 1) * 3600;
    const std::int64_t piece = std::min(span.to, hourEnd) - at;
    report.days[day].seconds += piece;
    report.hours[static_cast<std::size_t>(hour)].seconds += piece;
    const int weekday = weekdayOf(day);
    Usage& cell =
        report.weekHours[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(hour)];
    cell.seconds += piece;
    if (days.insert(day).second) ++report.days[day].runs;
    if (hours.insert(hour).second) ++report.hours[static_cast<std::size_t>(hour)].runs;
    // The weekday and hour make one number from 0 to 167, a different one for each cell of the
    // week.
    if (cells.insert(weekday * 24 + hour).second) ++cell.runs;
    at += piece;
  } while (at < span.to);
}

}  // namespace

// Reads a day, or a day with a time to the minute or second, as local seconds. An end given as a
// day alone includes that day: "2026-12-20" becomes the midnight that starts the 21st.
std::optional<std::int64_t> parsePeriodTime(std::string_view text, bool asEnd) {
  const auto number = [&](std::size_t at, std::size_t digits) {
    return digitsAt(text, at, digits);
  };
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = number(0, 4);
  const auto month = number(5, 2);
  const auto day = number(8, 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > daysInMonth(*year, *month)) {
    return std::nullopt;
  }
  const std::int64_t dayStart = daysFromCivil(*year, *month, *day) * 86400;
  if (text.size() == 10) return asEnd ? dayStart + 86400 : dayStart;
  // The length is settled before the later positions are read: 16 characters for HH:MM and 19 for
  // HH:MM:SS. The order in this condition matters, as text[16] exists only in the longer form.
  if ((text[10] != 'T' && text[10] != ' ') || (text.size() != 16 && text.size() != 19) ||
      text[13] != ':' || (text.size() == 19 && text[16] != ':')) {
    return std::nullopt;
  }
  const auto hour = number(11, 2);
  const auto minute = number(14, 2);
  const auto second = text.size() == 19 ? number(17, 2) : std::optional<int>(0);
  if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return dayStart + std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 + *second;
}

// Takes a count of days since 1970-01-01, the key of report.days, and goes through the midnight
// that starts the day.
std::string dayText(std::int64_t day) {
  const CivilTime t = civilTime(day * 86400);
  char text[24];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(t.year), t.month,
                t.day);
  return text;
}

// For runs that were kept in read.runs. When onRun took them instead, that list is empty, and each
// run has to reach the report through addToReport.
Report buildReport(const ReadRuns& read, const Period& period) {
  Report report;
  report.period = period;
  report.skipped = read.skipped;
  for (const Run& run : read.runs) addToReport(report, run);
  return report;
}

// A run outside the period changes nothing, and it is not listed among the skipped lines either.
void addToReport(Report& report, const Run& run) {
  if (const std::optional<Span> span = spanInPeriod(run, report.period)) {
    addRun(report, run, *span);
  }
}

// One table holds all the sums, told apart by the first column. A single run of 1805 seconds gives
// the row total,,1805,30.1,1 with an empty key.
std::string reportCsv(const Report& report) {
  std::string out = "table,key,seconds,minutes,runs\r\n";
  // Every row reads on its own: the seconds and minutes its runs used and
  // how many runs; a skipped line used no time that could be read, so its
  // row leaves the time empty and counts the lines.
  const auto row = [&out](const char* table, std::string_view key,
                          std::optional<std::int64_t> seconds, std::int64_t runs) {
    out += std::string(table) + ',' + csvField(key) + ',' +
           (seconds ? std::to_string(*seconds) + ',' + minutesText(*seconds) : std::string(",")) +
           ',' + std::to_string(runs) + "\r\n";
  };
  row("total", "", report.seconds, report.runs);
  for (const auto& [day, usage] : report.days) row("day", dayText(day), usage.seconds, usage.runs);
  for (int hour = 0; hour < 24; ++hour) {
    const Usage& usage = report.hours[static_cast<std::size_t>(hour)];
    // Hours without use are left out, but one with a run of 0 seconds is kept, so that failed
    // starts can be seen.
    if (usage.seconds > 0 || usage.runs > 0)
      row("hour", twoDigits(hour), usage.seconds, usage.runs);
  }
  for (int weekday = 0; weekday < 7; ++weekday) {
    for (int hour = 0; hour < 24; ++hour) {
      const Usage& cell =
          report.weekHours[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(hour)];
      if (cell.seconds > 0 || cell.runs > 0) {
        row("weekday-hour", std::string(kWeekdays[weekday]) + ' ' + twoDigits(hour), cell.seconds,
            cell.runs);
      }
    }
  }
  for (const auto& [name, usage] : report.programs) row("program", name, usage.seconds, usage.runs);
  for (const auto& [name, usage] : report.machines) row("machine", name, usage.seconds, usage.runs);
  for (const auto& [word, runs] : report.ends) {
    const auto used = report.endSeconds.find(word);
    row("ended", word, used == report.endSeconds.end() ? 0 : used->second, runs);
  }
  for (const auto& [why, count] : report.skipped) row("skipped", why, std::nullopt, count);
  return out;
}

// Works for text between tags and for attribute values in either kind of quotes. It must be
// applied once: a second pass would turn &amp; into &amp;amp;.
std::string htmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control characters are not allowed in a page: shown as blanks.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
  }
  return out;
}

namespace {

std::string durationText(std::int64_t seconds, const Texts& say) {
  // Rounds to whole minutes before splitting them, so the minutes never read 60: 3599 seconds
  // become 60 minutes and then "1 h 00 min", and 5430 become 91 and then "1 h 31 min".
  const std::int64_t minutes = (seconds + 30) / 60;
  return say(KX_TR("%1 h %2 min"),
             {std::to_string(minutes / 60), twoDigits(static_cast<int>(minutes % 60))});
}

// Used for positions and sizes in the drawings, where one decimal is fine enough.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Bars of minutes, one per labelled value, with their figures in data
// attributes and a tooltip.
struct Bar {
  std::string key;    // data-key and the tooltip's name
  std::string label;  // under the bar; empty for none
  std::int64_t seconds = 0;
};

// Scales the bars to the largest value, whose minutes are written at the top of the axis. `kind`
// goes into the page as it is and must be a plain class name; the caption and the bars' texts are
// escaped here, so callers pass them raw.
std::string barChart(const std::string& kind, const std::string& caption,
                     const std::vector<Bar>& bars, const Texts& say) {
  constexpr double kWidth = 960;
  constexpr double kHeight = 220;
  constexpr double kLeft = 80;
  constexpr double kTop = 16;
  constexpr double kBottom = 40;
  // The height left for bars is 220 - 16 - 40 = 164; the 40 below hold the labels.
  const double plot = kHeight - kTop - kBottom;
  // Starts at 1, so a chart in which all values are 0 does not divide by zero.
  std::int64_t most = 1;
  for (const Bar& bar : bars) most = std::max(most, bar.seconds);
  // Shares the width between the bars, so 24 of them get 872 / 24, about 36.3 each. An empty list
  // is counted as one bar to keep the divisor above zero.
  const double step =
      (kWidth - kLeft - 8) / static_cast<double>(std::max<std::size_t>(bars.size(), 1));
  std::string svg = "<figure><figcaption>" + htmlEscape(caption) +
                    "</figcaption>\n<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" "
                    "viewBox=\"0 0 960 220\" width=\"960\" height=\"220\" role=\"img\" "
                    "aria-label=\"" +
                    htmlEscape(caption) + "\">\n";
  svg += "<line x1=\"" + number(kLeft) + "\" y1=\"" + number(kTop + plot) + "\" x2=\"" +
         number(kWidth - 8) + "\" y2=\"" + number(kTop + plot) + "\" stroke=\"#888\"/>\n";
  svg += "<text x=\"" + number(kLeft - 6) + "\" y=\"" + number(kTop + 4) +
         "\" text-anchor=\"end\" font-size=\"11\">" +
         htmlEscape(say(KX_TR("%1 min"), {minutesText(most)})) + "</text>\n";
  svg += "<text x=\"" + number(kLeft - 6) + "\" y=\"" + number(kTop + plot) +
         "\" text-anchor=\"end\" font-size=\"11\">0</text>\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& bar = bars[i];
    // The y axis of SVG points down, so a bar starts at its top edge: half of the largest value is
    // 82 high and begins at 16 + 164 - 82 = 98.
    const double height = plot * static_cast<double>(bar.seconds) / static_cast<double>(most);
    const double x = kLeft + step * static_cast<double>(i);
    svg += "<rect class=\"" + kind + "\" data-key=\"" + htmlEscape(bar.key) + "\" data-minutes=\"" +
           minutesText(bar.seconds) + "\" x=\"" + number(x + step * 0.1) + "\" y=\"" +
           number(kTop + plot - height) + "\" width=\"" + number(std::max(step * 0.8, 0.5)) +
           "\" height=\"" + number(height) + "\" fill=\"#3b6ea8\"><title>" +
           htmlEscape(say(KX_TR("%1: %2 minutes"), {bar.key, minutesText(bar.seconds)})) +
           "</title></rect>\n";
    if (!bar.label.empty()) {
      svg += "<text x=\"" + number(x + step / 2) + "\" y=\"" + number(kTop + plot + 14) +
             "\" text-anchor=\"middle\" font-size=\"10\">" + htmlEscape(bar.label) + "</text>\n";
    }
  }
  return svg + "</svg></figure>\n";
}

// Draws a bar for each day from first to last, including days in between that have no entry. With
// an open period the range is that of the days with runs.
std::string dayChart(const Report& report, const Texts& say) {
  if (report.days.empty()) return {};
  // The map is ordered by day, so its two ends are the earliest and the latest day.
  std::int64_t first = report.days.begin()->first;
  std::int64_t last = report.days.rbegin()->first;
  // A bounded period shows all its days, those without use too.
  if (report.period.since && report.period.until) {
    const std::int64_t since = floorDiv(*report.period.since, 86400);
    // The end of a period is the first moment after it, so one second is taken off: a period to
    // the midnight that starts the 21st ends with the 20th.
    const std::int64_t until = floorDiv(*report.period.until - 1, 86400);
    // Up to 401 days are filled in. A longer period shows just the range that has runs, which
    // keeps a wide period from filling the chart with empty bars.
    if (until >= since && until - since <= 400) {
      first = std::min(first, since);
      last = std::max(last, until);
    }
  }
  const std::int64_t count = last - first + 1;
  // Rounds count / 12 up, so at most 12 labels appear: 31 days give 42 / 12 = 3, a label on every
  // third day and 11 in all.
  const std::int64_t labelEvery = std::max<std::int64_t>(1, (count + 11) / 12);
  std::vector<Bar> bars;
  for (std::int64_t day = first; day <= last; ++day) {
    const auto found = report.days.find(day);
    const std::string text = dayText(day);
    // The label drops the year, "12-15" from "2026-12-15", while the key keeps the full date.
    bars.push_back({text, (day - first) % labelEvery == 0 ? text.substr(5) : std::string(),
                    found == report.days.end() ? 0 : found->second.seconds});
  }
  return barChart("day", say(KX_TR("Minutes used per day")), bars, say);
}

// All 24 hours are drawn, the unused ones as bars of no height, so an hour has the same place in
// every report.
std::string hourChart(const Report& report, const Texts& say) {
  std::vector<Bar> bars;
  bars.reserve(24);
  for (int hour = 0; hour < 24; ++hour) {
    bars.push_back(
        {twoDigits(hour), twoDigits(hour), report.hours[static_cast<std::size_t>(hour)].seconds});
  }
  return barChart("hour", say(KX_TR("Minutes used per hour of the day")), bars, say);
}

// Draws a row per weekday and a column per hour. The fixed size of the picture follows from the
// constants: 48 + 24 * 36 = 912 of 920 wide and 24 + 7 * 26 = 206 of 214 high, so they have to be
// changed together.
std::string heatMap(const Report& report, const Texts& say) {
  constexpr double kLeft = 48;
  constexpr double kTop = 24;
  constexpr double kCell = 36;
  constexpr double kRow = 26;
  // Starting at 1 keeps the share below defined when no cell has any time.
  std::int64_t most = 1;
  for (const auto& row : report.weekHours) {
    for (const Usage& cell : row) most = std::max(most, cell.seconds);
  }
  // Escaped once here, because it is used both as text and in the aria-label.
  const std::string caption = htmlEscape(say(KX_TR("Minutes used per weekday and hour")));
  std::string svg = "<figure><figcaption>" + caption +
                    "</figcaption>\n<svg "
                    "xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 920 214\" "
                    "width=\"920\" height=\"214\" role=\"img\" aria-label=\"" +
                    caption + "\">\n";
  for (int hour = 0; hour < 24; ++hour) {
    svg += "<text x=\"" + number(kLeft + kCell * hour + kCell / 2) +
           "\" y=\"16\" text-anchor=\"middle\" font-size=\"10\">" + twoDigits(hour) + "</text>\n";
  }
  for (int weekday = 0; weekday < 7; ++weekday) {
    const double y = kTop + kRow * weekday;
    svg += "<text x=\"" + number(kLeft - 8) + "\" y=\"" + number(y + kRow / 2 + 4) +
           "\" text-anchor=\"end\" font-size=\"11\">" + htmlEscape(say(kWeekdayNames[weekday])) +
           "</text>\n";
    for (int hour = 0; hour < 24; ++hour) {
      const std::int64_t seconds =
          report.weekHours[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(hour)]
              .seconds;
      const double share = static_cast<double>(seconds) / static_cast<double>(most);
      // From a pale to a deep blue.
      const auto channel = [share](int pale, int deep) {
        return std::to_string(std::lround(pale + (deep - pale) * share));
      };
      // The key uses the fixed English weekday, the same as in the CSV, so it does not change with
      // the page's language; the tooltip uses the translated name.
      std::string key = kWeekdays[weekday];
      key += ' ';
      key += twoDigits(hour);
      const std::string minutes = minutesText(seconds);
      svg += "<rect class=\"cell\" data-key=\"";
      svg += key;
      svg += "\" data-minutes=\"";
      svg += minutes;
      svg += "\" x=\"";
      svg += number(kLeft + kCell * hour);
      svg += "\" y=\"";
      svg += number(y);
      svg += "\" width=\"";
      svg += number(kCell - 2);
      svg += "\" height=\"";
      svg += number(kRow - 2);
      svg += "\" fill=\"rgb(";
      svg += channel(240, 22);
      svg += ',';
      svg += channel(244, 66);
      svg += ',';
      svg += channel(250, 128);
      svg += ")\"><title>";
      svg += htmlEscape(say(KX_TR("%1: %2 minutes"),
                            {say(kWeekdayNames[weekday]) + ' ' + twoDigits(hour), minutes}));
      svg += "</title></rect>\n";
    }
  }
  return svg + "</svg></figure>\n";
}

// The names are escaped here, so the rows are passed with their raw keys, which may come from any
// title, command or machine name.
std::string usageTable(const std::string& kind, const std::string& caption,
                       const std::string& heading, const std::map<std::string, Usage>& rows,
                       const Texts& say) {
  // A map cannot be put in another order, so its rows are copied. They arrive sorted by name, and
  // the stable sort keeps that order between rows with equal time.
  std::vector<std::pair<std::string, Usage>> sorted(rows.begin(), rows.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.second.seconds > b.second.seconds;
  });
  std::string html = "<table class=\"" + kind + "\"><caption>" + htmlEscape(caption) +
                     "</caption>\n<tr><th>" + htmlEscape(heading) + "</th><th>" +
                     htmlEscape(say(KX_TR("Minutes"))) + "</th><th>" +
                     htmlEscape(say(KX_TR("Time"))) + "</th><th>" + htmlEscape(say(KX_TR("Runs"))) +
                     "</th></tr>\n";
  for (const auto& [name, usage] : sorted) {
    html += "<tr data-key=\"" + htmlEscape(name) + "\" data-minutes=\"" +
            minutesText(usage.seconds) + "\"><td>" + htmlEscape(name) + "</td><td>" +
            minutesText(usage.seconds) + "</td><td>" +
            htmlEscape(durationText(usage.seconds, say)) + "</td><td>" +
            std::to_string(usage.runs) + "</td></tr>\n";
  }
  return html + "</table>\n";
}

// Gives the words of the page for an end; a word that is not listed is shown unchanged. The CSV
// and data-key keep the word itself.
std::string endWordText(const std::string& word, const Texts& say) {
  if (word == "timeout") return say(KX_TR("time ran out"));
  if (word == "closed") return say(KX_TR("program closed early"));
  if (word == "failed") return say(KX_TR("program could not start"));
  if (word == "ended") return say(KX_TR("Kestrix or the session ended"));
  return word;
}

}  // namespace

// Builds the whole page as one text, with styles and drawings inline, so it needs no other file.
// Text from runs, from the source and from translations is escaped on its way in; the data
// attributes carry untranslated keys and figures that do not depend on the language.
std::string reportHtml(const Report& report, const std::string& source,
                       const PageLanguage& language) {
  const Texts say{language};
  std::string period = say(KX_TR("all recorded time"));
  if (report.period.since || report.period.until) {
    std::string until;
    // The wording follows the way parsePeriodTime stores an end: a midnight is named by the day
    // before it with "to", while an end within a day is shown with its time after "until".
    if (report.period.until) {
      // A period to midnight ends with the day before: "to 2026-12-20".
      until = *report.period.until % 86400 == 0
                  ? say(KX_TR("to %1"), {dayText(floorDiv(*report.period.until, 86400) - 1)})
                  : say(KX_TR("until %1"), {periodTimeText(*report.period.until)});
    }
    // The blank between the parts is added only if both bounds are set, so a period with one bound
    // has no stray blank.
    period =
        (report.period.since ? say(KX_TR("from %1"), {periodTimeText(*report.period.since)}) : "") +
        std::string(report.period.since && report.period.until ? " " : "") + until;
  }
  // Already escaped, so it is put into the title and the heading below as it is.
  const std::string title = htmlEscape(say(KX_TR("Kestrix usage report")));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"" + htmlEscape(language.code) + "\"" +
      (language.rightToLeft ? " dir=\"rtl\"" : "") +
      "><head><meta charset=\"utf-8\">\n"
      "<title>" +
      title +
      "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:24px;color:#222;background:#fff}\n"
      "h1{font-size:22px;margin:0 0 4px}p.meta{color:#555;margin:0 0 16px}\n"
      "figure{margin:16px 0}figcaption,caption{font-weight:bold;text-align:start;margin:4px 0}\n"
      "table{border-collapse:collapse;margin-block:12px;margin-inline:0 24px;"
      "display:inline-table;vertical-align:top}\n"
      "td,th{border:1px solid #ccc;padding:3px 8px;text-align:end}\n"
      "td:first-child,th:first-child{text-align:start}\n"
      "svg.chart{direction:ltr}\n"
      "footer{margin-top:16px;color:#555;font-size:13px}\n"
      "</style></head><body>\n<h1>" +
      title + "</h1>\n<p class=\"meta\">" + htmlEscape(source) + " · " + htmlEscape(period) +
      "</p>\n";
  html += "<p class=\"total\" data-runs=\"" + std::to_string(report.runs) + "\" data-minutes=\"" +
          minutesText(report.seconds) + "\">" +
          htmlEscape(say(report.runs == 1 ? KX_TR("%1 run, %2 used.") : KX_TR("%1 runs, %2 used."),
                         {std::to_string(report.runs), durationText(report.seconds, say)})) +
          "</p>\n";
  // Depends on the runs, not on the time: a period with nothing but failed starts still gets its
  // charts and tables. Without runs the page goes straight to the footer, so skipped lines are
  // still reported.
  if (report.runs == 0) {
    html += "<p class=\"empty\">" +
            htmlEscape(say(KX_TR("No runs were recorded in this period."))) + "</p>\n";
  } else {
    html += dayChart(report, say) + hourChart(report, say) + heatMap(report, say);
    html += usageTable("programs", say(KX_TR("Per program")), say(KX_TR("Program")),
                       report.programs, say);
    html += usageTable("machines", say(KX_TR("Per machine")), say(KX_TR("Machine")),
                       report.machines, say);
    html += "<table class=\"ends\"><caption>" + htmlEscape(say(KX_TR("How runs ended"))) +
            "</caption>\n<tr><th>" + htmlEscape(say(KX_TR("End"))) + "</th><th>" +
            htmlEscape(say(KX_TR("Runs"))) + "</th></tr>\n";
    for (const auto& [word, runs] : report.ends) {
      html += "<tr data-key=\"" + htmlEscape(word) + "\"><td>" +
              htmlEscape(endWordText(word, say)) + "</td><td>" + std::to_string(runs) +
              "</td></tr>\n";
    }
    html += "</table>\n";
  }
  html += "<footer>";
  if (report.skipped.empty()) {
    html += htmlEscape(say(KX_TR("Nothing was skipped.")));
  } else {
    // The sum of all reasons decides between the singular and the plural text, and the list then
    // gives the count for each reason.
    std::int64_t total = 0;
    for (const auto& entry : report.skipped) total += entry.second;
    html += htmlEscape(say(total == 1 ? KX_TR("Skipped %1 line or entry:")
                                      : KX_TR("Skipped %1 lines or entries:"),
                           {std::to_string(total)})) +
            "<ul class=\"skipped\">";
    // The reasons appear in the words the readers gave them, not translated, and the same words
    // serve as keys.
    for (const auto& [why, count] : report.skipped) {
      html += "<li data-key=\"" + htmlEscape(why) + "\" data-count=\"" + std::to_string(count) +
              "\">" + htmlEscape(why) + ": " + std::to_string(count) + "</li>";
    }
    html += "</ul>";
  }
  return html + "</footer>\n</body></html>\n";
}

}  // namespace kestrix::usage
