/*
 * Turns finished runs into CSV lines and reads such lines back into Run values. Writing goes from
 * a RunRecord through csvField and formatWallTime into one line whose column order is the one
 * readUsageFile indexes, so the two must change together. Reading cuts the text at line breaks,
 * splits each line, checks its version before its field count, parses the values and passes the
 * run through runProblem. A line that fails any step is counted in ReadRuns by reason and reading
 * goes on. The parsers here share no state and report bad input by returning nothing.
 */
#include "usage/usage_file.h"

#include <charconv>
#include <cstdio>

#include "platform/civil_time.h"

namespace kestrix::usage {

namespace {

// Takes an unsigned char on purpose: where plain char is signed, bytes from 0x80 up would be
// negative and count as below 0x20.
bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// The whole text must be one number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of end and is refused. A leading blank or '+' and a value beyond 64 bits
// are refused too.
std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

constexpr const char* kEndWords[] = {"timeout", "closed", "failed", "ended"};

}  // namespace

// Builds the value from the left, so "2026-12" at 5 for 2 digits gives 1 * 10 + 2 = 12. There is
// no overflow check; the callers ask for at most four digits, which an int holds easily.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string formatWallTime(platform::WallTime time) {
  const CivilTime local = civilTime(time.seconds + time.utcOffset);
  // The sign is printed apart from the size of the offset, since whole hours alone could lose it:
  // -1800 gives 0 hours and must still read "-00:30". An offset of -19800 gives "-05:30".
  const int offset = time.utcOffset < 0 ? -time.utcOffset : time.utcOffset;
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                static_cast<long long>(local.year), local.month, local.day, local.hour,
                local.minute, local.second, time.utcOffset < 0 ? '-' : '+', offset / 3600,
                offset / 60 % 60);
  return text;
}

std::optional<platform::WallTime> parseWallTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS then Z or ±HH:MM.
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = digitsAt(text, 0, 4);
  const auto month = digitsAt(text, 5, 2);
  const auto day = digitsAt(text, 8, 2);
  const auto hour = digitsAt(text, 11, 2);
  const auto minute = digitsAt(text, 14, 2);
  const auto second = digitsAt(text, 17, 2);
  // The digits are checked before the ranges, because the range tests below read through the
  // optionals. Second 60 is let through as a leap second and simply counts as the first second of
  // the next minute.
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  int offset = 0;
  // The length check at the top leaves at least one character here, so the zone is never empty.
  const std::string_view zone = text.substr(19);
  if (zone != "Z") {
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
      return std::nullopt;
    }
    const auto offsetHours = digitsAt(zone, 1, 2);
    const auto offsetMinutes = digitsAt(zone, 4, 2);
    if (!offsetHours || !offsetMinutes || *offsetHours > 18 || *offsetMinutes > 59) {
      return std::nullopt;
    }
    offset = (*offsetHours * 3600 + *offsetMinutes * 60) * (zone[0] == '-' ? -1 : 1);
  }
  const std::int64_t local = daysFromCivil(*year, *month, *day) * 86400 +
                             std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 + *second;
  // A local time ahead of UTC is later than UTC, so the offset is taken away: 09:30:00+01:00
  // becomes 08:30:00 UTC with offset 3600. formatWallTime adds it again.
  return platform::WallTime{local - offset, offset};
}

// The text is built first and the need for quotes noted on the way, so one pass is enough: a"b
// becomes "a""b". An empty value stays empty and unquoted.
std::string csvField(std::string_view value) {
  bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
  std::string out;
  out.reserve(value.size() + 2);
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (isControl(byte)) {
      out += ' ';
      quote = true;
    } else if (c == '"') {
      out += "\"\"";
      quote = true;
    } else {
      if (c == ',') quote = true;
      out += c;
    }
  }
  return quote ? '"' + out + '"' : out;
}

std::string usageFileHeader() {
  return "format,machine,slot,title,command,start,end,seconds,ended,extensions\r\n";
}

std::string extensionsField(int extensions) {
  return extensions > 0 ? std::to_string(extensions) : std::string();
}

// Damage and absence stay apart: no text is a valid 0, while "-1", "x" or a value above the limit
// gives nothing. The range check comes before the narrowing to int.
std::optional<int> parseExtensions(std::string_view text) {
  if (text.empty()) return 0;
  const std::optional<std::int64_t> value = parseInteger(text);
  if (!value || *value < 0 || *value > kMaxExtensions) return std::nullopt;
  return static_cast<int>(*value);
}

// Only the free texts go through csvField; the times and numbers are made of characters that need
// no quoting. The extensions bring their own comma, so a run without them ends after its ninth
// field.
std::string usageFileLine(const platform::RunRecord& run, const std::string& machine) {
  return std::to_string(kFormatVersion) + ',' + csvField(machine) + ',' + csvField(run.slot) + ',' +
         csvField(run.title) + ',' + csvField(run.commandLine) + ',' + formatWallTime(run.start) +
         ',' + formatWallTime(run.end) + ',' + std::to_string(run.seconds) + ',' +
         platform::runEndWord(run.ended) +
         (run.extensions > 0 ? ',' + extensionsField(run.extensions) : std::string()) + "\r\n";
}

// Each turn of the loop reads one field and stops at the comma or the end. The line a,"b,c", gives
// three fields: a, then b,c and an empty one after the last comma. Even an empty line gives one
// field, so a result is never an empty vector.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  std::size_t i = 0;
  while (true) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) return std::nullopt;  // the closing quote is missing
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      if (i < line.size() && line[i] != ',') return std::nullopt;  // text after the quote
    } else {
      while (i < line.size() && line[i] != ',') {
        if (line[i] == '"') return std::nullopt;  // a quote inside a bare value
        field += line[i++];
      }
    }
    fields.push_back(field);
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

// The reason returned becomes the key under which the line is counted, so its wording shows up in
// the report. runFromJournalEntry uses the same check, which holds both sources to the same
// limits.
std::string runProblem(const Run& run) {
  if (run.seconds < 0 || run.seconds > kMaxRunSeconds) return "a run of impossible length";
  for (const char* word : kEndWords) {
    if (run.ended == word) return {};
  }
  return "an unknown way of ending";
}

// Adds to what `into` already holds and clears nothing, so several texts can be read into one
// result.
void readUsageFile(std::string_view text, ReadRuns& into) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t lineBreak = text.find('\n', at);
    if (lineBreak == std::string_view::npos) {
      // The last line has no line break: it was cut while being written.
      into.skip("a line cut short");
      return;
    }
    std::string_view line = text.substr(at, lineBreak - at);
    // Moves on before the line is looked at, so that each `continue` below goes to the next line
    // instead of looping on this one.
    at = lineBreak + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::optional<std::vector<std::string>> fields = splitCsvLine(line);
    if (!fields) {
      into.skip("a damaged line");
      continue;
    }
    const std::vector<std::string>& f = *fields;
    if (f[0] == "format") continue;  // the header
    const std::optional<std::int64_t> version = parseInteger(f[0]);
    if (!version || *version < 1) {
      into.skip("a damaged line");
      continue;
    }
    if (*version > kFormatVersion) {
      into.skip("a line of a newer version");
      continue;
    }
    // Nine fields, then what later versions added at the end: the
    // extensions, then fields this reader does not know and leaves.
    if (f.size() < 9) {
      into.skip("a damaged line");
      continue;
    }
    const auto start = parseWallTime(f[5]);
    const auto end = parseWallTime(f[6]);
    const auto seconds = parseInteger(f[7]);
    const auto extensions = parseExtensions(f.size() > 9 ? f[9] : std::string());
    if (!start || !end || !seconds || !extensions) {
      into.skip("a damaged line");
      continue;
    }
    // The values are matched to Run's members by position, so this list must follow their order in
    // the struct.
    Run run{f[1], f[2], f[3], f[4], *start, *end, *seconds, f[8], *extensions};
    if (const std::string problem = runProblem(run); !problem.empty()) {
      into.skip(problem);
      continue;
    }
    into.add(std::move(run));
  }
}

}  // namespace kestrix::usage
