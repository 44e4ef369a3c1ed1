#pragma once

// A run's end as a system log entry: the structured journal fields, the
// readable message, and the text of the syslog line sent where no journal
// runs; and reading them back into runs for the report.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "usage/usage_file.h"

namespace kestrix::usage {

// The MESSAGE_ID of every run's end, so a journal query finds them alone.
inline constexpr const char* kRunEndMessageId = "b37c02821ba34dae8e6f55c0f7ca9560";
inline constexpr const char* kSyslogIdentifier = "kestrix";
// The message text of the syslog line of a run's end starts with it.
inline constexpr const char* kRunEndedPrefix = "run ended: ";

// KESTRIX_SLOT, KESTRIX_TITLE, KESTRIX_COMMAND, KESTRIX_START,
// KESTRIX_END_TIME (ISO 8601 with the offset), KESTRIX_SECONDS and
// KESTRIX_END (timeout, closed, failed, ended), in this order; then
// KESTRIX_EXTENSIONS (the times the patron took more time) for a run that
// was extended.
std::vector<std::pair<std::string, std::string>> runEndFields(const platform::RunRecord& run);

// "Timer II ran "Web" (firefox) for 30 min 5 s: its time ran out."
std::string runEndSentence(const platform::RunRecord& run);

// A value of a syslog line in double quotes: \ and " escaped, control
// characters (C0, DEL and C1, which terminals obey too) as "?", so a value
// cannot forge a line or a field.
std::string syslogQuoted(std::string_view text);

// The syslog line's message: "run ended: " and every field as KEY="value"
// (\" and \\ escaped, control characters as "?").
std::string runEndedSyslogMessage(const platform::RunRecord& run);

// A journal entry's fields (name to value) as a run; the reason it is
// skipped when it is not a sound run's end of this program.
struct EntryReading {
  std::optional<Run> run;
  std::string skipped;  // why, when nothing was read; empty for an entry that is no run's end
};
EntryReading runFromJournalEntry(const std::map<std::string, std::string>& entry);

}  // namespace kestrix::usage
