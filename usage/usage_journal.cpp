/*
 * Writes the end of a run as log fields, as a sentence and as a syslog message, and turns log
 * entries back into runs. runEndFields is the one list of names and values; runEndedSyslogMessage
 * quotes that list into text, and syslogFields undoes the quoting. runFromJournalEntry takes the
 * fields straight from an entry that carries the run end's MESSAGE_ID, or else parses them out of
 * the message, and from there both kinds share one path through the parsers and runProblem of the
 * usage file. A field name changed on the writing side must be changed on the reading side too.
 */
#include "usage/usage_journal.h"

#include <charconv>

namespace kestrix::usage {

namespace {}  // namespace

// Replaced characters cannot be restored by syslogFields, while an escaped quote or backslash
// comes back as it was. The value a"b is written as "a\"b".
std::string syslogQuoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += '?';
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // In UTF-8 the C1 characters are the byte 0xC2 followed by 0x80 to 0x9F. The pair becomes
      // one mark, so the second byte is skipped; 0xC2 before any other byte is part of a normal
      // character and stays.
      out += '?';
      ++i;
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

namespace {

// The KEY="value" pairs of a syslog message; nothing when they do not
// read as such.
std::optional<std::map<std::string, std::string>> syslogFields(std::string_view text) {
  std::map<std::string, std::string> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    // The key is what stands before the next =" and may hold no blank, which catches stray words
    // between the pairs. If a key comes twice, its last value counts.
    const std::size_t equals = text.find("=\"", at);
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string key(text.substr(at, equals - at));
    if (key.empty() || key.find(' ') != std::string::npos) return std::nullopt;
    std::string value;
    std::size_t i = equals + 2;
    for (;; ++i) {
      if (i >= text.size()) return std::nullopt;
      // A backslash hands over the next character as it is, so an escaped quote does not end the
      // value. Running out of text before the closing quote refuses the whole message.
      if (text[i] == '\\' && i + 1 < text.size()) {
        value += text[++i];
      } else if (text[i] == '"') {
        break;
      } else {
        value += text[i];
      }
    }
    fields[key] = value;
    at = i + 1;
    // Pairs are parted by one blank. With two, the second would become part of the next key and be
    // refused there.
    if (at < text.size() && text[at] != ' ') return std::nullopt;
    if (at < text.size()) ++at;
  }
  return fields;
}

// Larger units appear once they are reached, and the minutes then stay even at zero: 1805 reads
// "30 min 5 s" and 3605 reads "1 h 0 min 5 s".
std::string spokenDuration(std::int64_t seconds) {
  std::string text;
  if (seconds >= 3600) text += std::to_string(seconds / 3600) + " h ";
  if (seconds >= 60) text += std::to_string(seconds / 60 % 60) + " min ";
  return text + std::to_string(seconds % 60) + " s";
}

std::string spokenEnd(platform::RunEnd end) {
  switch (end) {
    case platform::RunEnd::TimeRanOut:
      return "its time ran out";
    case platform::RunEnd::ProgramClosed:
      return "the program was closed before its time was up";
    case platform::RunEnd::CouldNotStart:
      return "the program could not be started";
    case platform::RunEnd::KestrixEnded:
      return "Kestrix or the session ended";
  }
  return "?";
}

// Gives a pointer into the map, so it holds only as long as the map does; a null pointer tells a
// missing field from an empty one.
const std::string* field(const std::map<std::string, std::string>& fields, const char* name) {
  const auto found = fields.find(name);
  return found == fields.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> runEndFields(const platform::RunRecord& run) {
  std::vector<std::pair<std::string, std::string>> fields = {
      {"KESTRIX_SLOT", run.slot},
      {"KESTRIX_TITLE", run.title},
      {"KESTRIX_COMMAND", run.commandLine},
      {"KESTRIX_START", formatWallTime(run.start)},
      {"KESTRIX_END_TIME", formatWallTime(run.end)},
      {"KESTRIX_SECONDS", std::to_string(run.seconds)},
      {"KESTRIX_END", platform::runEndWord(run.ended)}};
  // Added later, as the usage file's tenth field: only a run that was extended has it.
  if (run.extensions > 0)
    fields.emplace_back("KESTRIX_EXTENSIONS", extensionsField(run.extensions));
  return fields;
}

std::string runEndSentence(const platform::RunRecord& run) {
  return "Timer " + run.slot + " ran \"" + run.title + "\" (" + run.commandLine + ") for " +
         spokenDuration(run.seconds) + ": " + spokenEnd(run.ended) + ".";
}

std::string runEndedSyslogMessage(const platform::RunRecord& run) {
  std::string message = kRunEndedPrefix;
  bool first = true;
  for (const auto& [name, value] : runEndFields(run)) {
    if (!first) message += ' ';
    first = false;
    message += name + '=' + syslogQuoted(value);
  }
  return message;
}

// The result has three forms: a run, a reason to count, or neither for an entry that is passed
// over in silence.
EntryReading runFromJournalEntry(const std::map<std::string, std::string>& entry) {
  const std::string* id = field(entry, "MESSAGE_ID");
  const std::string* identifier = field(entry, "SYSLOG_IDENTIFIER");
  const bool ours = identifier != nullptr && *identifier == kSyslogIdentifier;
  // Declared out here because `fields` may point to it until the end of the function.
  std::map<std::string, std::string> fromText;
  const std::map<std::string, std::string>* fields = &entry;
  if (id != nullptr && *id == kRunEndMessageId) {
    if (!ours) return {std::nullopt, "an entry of another program"};
  } else {
    if (!ours) return {std::nullopt, "an entry of another program"};
    const std::string* message = field(entry, "MESSAGE");
    // A missing message is treated as an empty one, which matches neither prefix below and so ends
    // as an entry of no run's end.
    const std::string_view text = message != nullptr ? *message : std::string_view();
    if (text.rfind("run started", 0) == 0) return {};  // the start's line: not counted
    if (text.rfind(kRunEndedPrefix, 0) != 0)
      return {std::nullopt, "a Kestrix entry of no run's end"};
    std::optional<std::map<std::string, std::string>> parsed =
        syslogFields(text.substr(std::string_view(kRunEndedPrefix).size()));
    if (!parsed) return {std::nullopt, "an entry with missing or damaged fields"};
    fromText = std::move(*parsed);
    fields = &fromText;
  }
  const std::string* slot = field(*fields, "KESTRIX_SLOT");
  const std::string* title = field(*fields, "KESTRIX_TITLE");
  const std::string* command = field(*fields, "KESTRIX_COMMAND");
  const std::string* start = field(*fields, "KESTRIX_START");
  const std::string* end = field(*fields, "KESTRIX_END_TIME");
  const std::string* seconds = field(*fields, "KESTRIX_SECONDS");
  const std::string* ended = field(*fields, "KESTRIX_END");
  const std::string* extended = field(*fields, "KESTRIX_EXTENSIONS");
  // A missing field is read as "", which means no extensions; a damaged one gives nothing and
  // refuses the entry below.
  const std::optional<int> extensions = parseExtensions(extended ? *extended : std::string());
  // Title and command are left out of this check on purpose: without them the run is still read,
  // with empty texts in their place.
  if (!slot || !start || !end || !seconds || !ended || !extensions) {
    return {std::nullopt, "an entry with missing or damaged fields"};
  }
  const std::optional<platform::WallTime> startTime = parseWallTime(*start);
  const std::optional<platform::WallTime> endTime = parseWallTime(*end);
  std::int64_t used = 0;
  const char* last = seconds->data() + seconds->size();
  const auto [ptr, error] = std::from_chars(seconds->data(), last, used);
  if (!startTime || !endTime || error != std::errc() || ptr != last || seconds->empty()) {
    return {std::nullopt, "an entry with missing or damaged fields"};
  }
  // Looked up in the entry itself, not in `fields`: the fields parsed from a message hold no host
  // name, since runEndFields writes none. Without it the machine stays empty.
  const std::string* host = field(entry, "_HOSTNAME");
  Run run{host != nullptr ? *host : std::string(),
          *slot,
          title != nullptr ? *title : std::string(),
          command != nullptr ? *command : std::string(),
          *startTime,
          *endTime,
          used,
          *ended,
          *extensions};
  if (std::string problem = runProblem(run); !problem.empty()) return {std::nullopt, problem};
  return {std::move(run), {}};
}

}  // namespace kestrix::usage
