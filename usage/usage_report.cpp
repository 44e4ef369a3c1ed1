#include "usage/usage_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/civil_time.h"

namespace kestrix::usage {

namespace {

constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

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

std::string periodTimeText(std::int64_t seconds) {
  const CivilTime t = civilTime(seconds);
  std::string text = dayText(floorDiv(seconds, 86400));
  if (t.hour != 0 || t.minute != 0 || t.second != 0) {
    text += ' ' + twoDigits(t.hour) + ':' + twoDigits(t.minute);
    if (t.second != 0) text += ':' + twoDigits(t.second);
  }
  return text;
}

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

std::optional<Span> spanInPeriod(const Run& run, const Period& period) {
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
  if (span.from >= span.to) return std::nullopt;
  return span;
}

void addRun(Report& report, const Run& run, const Span& span) {
  const std::int64_t used = span.to - span.from;
  ++report.runs;
  report.seconds += used;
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
  do {
    const std::int64_t day = floorDiv(at, 86400);
    const int hour = static_cast<int>((at - day * 86400) / 3600);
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
    if (cells.insert(weekday * 24 + hour).second) ++cell.runs;
    at += piece;
  } while (at < span.to);
}

}  // namespace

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

std::string dayText(std::int64_t day) {
  const CivilTime t = civilTime(day * 86400);
  char text[24];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(t.year), t.month,
                t.day);
  return text;
}

Report buildReport(const ReadRuns& read, const Period& period) {
  Report report;
  report.period = period;
  report.skipped = read.skipped;
  for (const Run& run : read.runs) addToReport(report, run);
  return report;
}

void addToReport(Report& report, const Run& run) {
  if (const std::optional<Span> span = spanInPeriod(run, report.period)) {
    addRun(report, run, *span);
  }
}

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

std::string durationText(std::int64_t seconds) {
  const std::int64_t minutes = (seconds + 30) / 60;
  return std::to_string(minutes / 60) + " h " + twoDigits(static_cast<int>(minutes % 60)) + " min";
}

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

std::string barChart(const std::string& kind, const std::string& caption,
                     const std::vector<Bar>& bars) {
  constexpr double kWidth = 960;
  constexpr double kHeight = 220;
  constexpr double kLeft = 80;
  constexpr double kTop = 16;
  constexpr double kBottom = 40;
  const double plot = kHeight - kTop - kBottom;
  std::int64_t most = 1;
  for (const Bar& bar : bars) most = std::max(most, bar.seconds);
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
         "\" text-anchor=\"end\" font-size=\"11\">" + minutesText(most) + " min</text>\n";
  svg += "<text x=\"" + number(kLeft - 6) + "\" y=\"" + number(kTop + plot) +
         "\" text-anchor=\"end\" font-size=\"11\">0</text>\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& bar = bars[i];
    const double height = plot * static_cast<double>(bar.seconds) / static_cast<double>(most);
    const double x = kLeft + step * static_cast<double>(i);
    svg += "<rect class=\"" + kind + "\" data-key=\"" + htmlEscape(bar.key) + "\" data-minutes=\"" +
           minutesText(bar.seconds) + "\" x=\"" + number(x + step * 0.1) + "\" y=\"" +
           number(kTop + plot - height) + "\" width=\"" + number(std::max(step * 0.8, 0.5)) +
           "\" height=\"" + number(height) + "\" fill=\"#3b6ea8\"><title>" + htmlEscape(bar.key) +
           ": " + minutesText(bar.seconds) + " minutes</title></rect>\n";
    if (!bar.label.empty()) {
      svg += "<text x=\"" + number(x + step / 2) + "\" y=\"" + number(kTop + plot + 14) +
             "\" text-anchor=\"middle\" font-size=\"10\">" + htmlEscape(bar.label) + "</text>\n";
    }
  }
  return svg + "</svg></figure>\n";
}

std::string dayChart(const Report& report) {
  if (report.days.empty()) return {};
  std::int64_t first = report.days.begin()->first;
  std::int64_t last = report.days.rbegin()->first;
  // A bounded period shows all its days, those without use too.
  if (report.period.since && report.period.until) {
    const std::int64_t since = floorDiv(*report.period.since, 86400);
    const std::int64_t until = floorDiv(*report.period.until - 1, 86400);
    if (until >= since && until - since <= 400) {
      first = std::min(first, since);
      last = std::max(last, until);
    }
  }
  const std::int64_t count = last - first + 1;
  const std::int64_t labelEvery = std::max<std::int64_t>(1, (count + 11) / 12);
  std::vector<Bar> bars;
  for (std::int64_t day = first; day <= last; ++day) {
    const auto found = report.days.find(day);
    const std::string text = dayText(day);
    bars.push_back({text, (day - first) % labelEvery == 0 ? text.substr(5) : std::string(),
                    found == report.days.end() ? 0 : found->second.seconds});
  }
  return barChart("day", "Minutes used per day", bars);
}

std::string hourChart(const Report& report) {
  std::vector<Bar> bars;
  bars.reserve(24);
  for (int hour = 0; hour < 24; ++hour) {
    bars.push_back(
        {twoDigits(hour), twoDigits(hour), report.hours[static_cast<std::size_t>(hour)].seconds});
  }
  return barChart("hour", "Minutes used per hour of the day", bars);
}

std::string heatMap(const Report& report) {
  constexpr double kLeft = 48;
  constexpr double kTop = 24;
  constexpr double kCell = 36;
  constexpr double kRow = 26;
  std::int64_t most = 1;
  for (const auto& row : report.weekHours) {
    for (const Usage& cell : row) most = std::max(most, cell.seconds);
  }
  std::string svg =
      "<figure><figcaption>Minutes used per weekday and hour</figcaption>\n<svg "
      "xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 920 214\" "
      "width=\"920\" height=\"214\" role=\"img\" aria-label=\"Minutes used per weekday and "
      "hour\">\n";
  for (int hour = 0; hour < 24; ++hour) {
    svg += "<text x=\"" + number(kLeft + kCell * hour + kCell / 2) +
           "\" y=\"16\" text-anchor=\"middle\" font-size=\"10\">" + twoDigits(hour) + "</text>\n";
  }
  for (int weekday = 0; weekday < 7; ++weekday) {
    const double y = kTop + kRow * weekday;
    svg += "<text x=\"" + number(kLeft - 8) + "\" y=\"" + number(y + kRow / 2 + 4) +
           "\" text-anchor=\"end\" font-size=\"11\">" + kWeekdays[weekday] + "</text>\n";
    for (int hour = 0; hour < 24; ++hour) {
      const std::int64_t seconds =
          report.weekHours[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(hour)]
              .seconds;
      const double share = static_cast<double>(seconds) / static_cast<double>(most);
      // From a pale to a deep blue.
      const auto channel = [share](int pale, int deep) {
        return std::to_string(std::lround(pale + (deep - pale) * share));
      };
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
      svg += key;
      svg += ": ";
      svg += minutes;
      svg += " minutes</title></rect>\n";
    }
  }
  return svg + "</svg></figure>\n";
}

std::string usageTable(const std::string& kind, const std::string& caption, const char* heading,
                       const std::map<std::string, Usage>& rows) {
  std::vector<std::pair<std::string, Usage>> sorted(rows.begin(), rows.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a.second.seconds > b.second.seconds;
  });
  std::string html = "<table class=\"" + kind + "\"><caption>" + htmlEscape(caption) +
                     "</caption>\n<tr><th>" + heading +
                     "</th><th>Minutes</th><th>Time</th><th>Runs</th></tr>\n";
  for (const auto& [name, usage] : sorted) {
    html += "<tr data-key=\"" + htmlEscape(name) + "\" data-minutes=\"" +
            minutesText(usage.seconds) + "\"><td>" + htmlEscape(name) + "</td><td>" +
            minutesText(usage.seconds) + "</td><td>" + durationText(usage.seconds) + "</td><td>" +
            std::to_string(usage.runs) + "</td></tr>\n";
  }
  return html + "</table>\n";
}

std::string endWordText(const std::string& word) {
  if (word == "timeout") return "time ran out";
  if (word == "closed") return "program closed early";
  if (word == "failed") return "program could not start";
  if (word == "ended") return "Kestrix or the session ended";
  return word;
}

}  // namespace

std::string reportHtml(const Report& report, const std::string& source) {
  std::string period = "all recorded time";
  if (report.period.since || report.period.until) {
    std::string until;
    if (report.period.until) {
      // A period to midnight ends with the day before: "to 2026-12-20".
      until = *report.period.until % 86400 == 0
                  ? "to " + dayText(floorDiv(*report.period.until, 86400) - 1)
                  : "until " + periodTimeText(*report.period.until);
    }
    period = (report.period.since ? "from " + periodTimeText(*report.period.since) : "") +
             std::string(report.period.since && report.period.until ? " " : "") + until;
  }
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
      "<title>Kestrix usage report</title>\n<style>\n"
      "body{font-family:sans-serif;margin:24px;color:#222;background:#fff}\n"
      "h1{font-size:22px;margin:0 0 4px}p.meta{color:#555;margin:0 0 16px}\n"
      "figure{margin:16px 0}figcaption,caption{font-weight:bold;text-align:left;margin:4px 0}\n"
      "table{border-collapse:collapse;margin:12px 24px 12px 0;display:inline-table;"
      "vertical-align:top}\n"
      "td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}\n"
      "td:first-child,th:first-child{text-align:left}\n"
      "footer{margin-top:16px;color:#555;font-size:13px}\n"
      "</style></head><body>\n<h1>Kestrix usage report</h1>\n<p class=\"meta\">" +
      htmlEscape(source) + " · " + htmlEscape(period) + "</p>\n";
  html += "<p class=\"total\" data-runs=\"" + std::to_string(report.runs) + "\" data-minutes=\"" +
          minutesText(report.seconds) + "\">" + std::to_string(report.runs) + " run" +
          (report.runs == 1 ? "" : "s") + ", " + durationText(report.seconds) + " used.</p>\n";
  if (report.runs == 0) {
    html += "<p class=\"empty\">No runs were recorded in this period.</p>\n";
  } else {
    html += dayChart(report) + hourChart(report) + heatMap(report);
    html += usageTable("programs", "Per program", "Program", report.programs);
    html += usageTable("machines", "Per machine", "Machine", report.machines);
    html +=
        "<table class=\"ends\"><caption>How runs ended</caption>\n<tr><th>End</th>"
        "<th>Runs</th></tr>\n";
    for (const auto& [word, runs] : report.ends) {
      html += "<tr data-key=\"" + htmlEscape(word) + "\"><td>" + htmlEscape(endWordText(word)) +
              "</td><td>" + std::to_string(runs) + "</td></tr>\n";
    }
    html += "</table>\n";
  }
  html += "<footer>";
  if (report.skipped.empty()) {
    html += "Nothing was skipped.";
  } else {
    std::int64_t total = 0;
    for (const auto& entry : report.skipped) total += entry.second;
    html += "Skipped " + std::to_string(total) + " line" + (total == 1 ? "" : "s") + " or entr" +
            (total == 1 ? "y" : "ies") + ":<ul class=\"skipped\">";
    for (const auto& [why, count] : report.skipped) {
      html += "<li data-key=\"" + htmlEscape(why) + "\" data-count=\"" + std::to_string(count) +
              "\">" + htmlEscape(why) + ": " + std::to_string(count) + "</li>";
    }
    html += "</ul>";
  }
  return html + "</footer>\n</body></html>\n";
}

}  // namespace kestrix::usage
