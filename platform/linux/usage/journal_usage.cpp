/*
 * Walks a systemd journal once: two matches narrow it down, each entry found becomes a map of its
 * fields, and usage::runFromJournalEntry decides whether that map is a run or something to skip.
 * Results collect in the caller's `into`, and text is returned only when opening or advancing
 * fails.
 */
#include "platform/linux/usage/journal_usage.h"

#include <systemd/sd-journal.h>

#include <cstring>
#include <map>

#include "usage/usage_journal.h"

namespace kestrix::linux_platform {

namespace {

// Every field of the current entry, name to value.
std::map<std::string, std::string> entryFields(sd_journal* journal) {
  std::map<std::string, std::string> fields;
  const void* data = nullptr;
  std::size_t length = 0;
  SD_JOURNAL_FOREACH_DATA(journal, data, length) {
    const std::string_view field(static_cast<const char*>(data), length);
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) continue;
    // Only the first equals sign splits, so "A=b=c" gives A the value "b=c"; emplace keeps the
    // first value when a name occurs twice.
    fields.emplace(std::string(field.substr(0, equals)), std::string(field.substr(equals + 1)));
  }
  return fields;
}

}  // namespace

std::optional<std::string> readJournalRuns(const std::string& directory, usage::ReadRuns& into) {
  sd_journal* journal = nullptr;
  const int opened = directory.empty()
                         ? ::sd_journal_open(&journal, SD_JOURNAL_LOCAL_ONLY)
                         : ::sd_journal_open_directory(&journal, directory.c_str(), 0);
  if (opened < 0) {
    return "the journal" + (directory.empty() ? std::string() : " in \"" + directory + "\"") +
           " could not be opened: " + std::strerror(-opened);
  }
  // Long fields (a long title) are read whole.
  ::sd_journal_set_data_threshold(journal, 0);
  const std::string byId = std::string("MESSAGE_ID=") + usage::kRunEndMessageId;
  const std::string byIdentifier = std::string("SYSLOG_IDENTIFIER=") + usage::kSyslogIdentifier;
  ::sd_journal_add_match(journal, byId.data(), byId.size());
  ::sd_journal_add_disjunction(journal);
  ::sd_journal_add_match(journal, byIdentifier.data(), byIdentifier.size());
  // Declared outside the loop because its last value tells the end of the journal (0) from a
  // failure (negative).
  int step = 0;
  while ((step = ::sd_journal_next(journal)) > 0) {
    usage::EntryReading reading = usage::runFromJournalEntry(entryFields(journal));
    if (reading.run) {
      into.add(std::move(*reading.run));
    } else if (!reading.skipped.empty()) {
      into.skip(reading.skipped);
    }
  }
  ::sd_journal_close(journal);
  // Runs added before the failure stay in `into`.
  if (step < 0)
    return std::string("the journal could not be read to its end: ") + std::strerror(-step);
  return std::nullopt;
}

}  // namespace kestrix::linux_platform
