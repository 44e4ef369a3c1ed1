#pragma once

#include <optional>
#include <string>

#include "usage/usage_file.h"

namespace kestrix::linux_platform {

// Reads every run's end from a journal into `into`: this machine's journal
// (`directory` empty), or the journal files in `directory` (a collector's,
// as systemd-journal-remote writes them). It reads the entries with the
// run's end's MESSAGE_ID and those of the identifier "kestrix" (the syslog
// lines of machines without a journal, forwarded into one); entries of
// other programs and entries with missing or damaged fields are skipped
// and counted. Returns why the journal could not be opened, or nothing.
std::optional<std::string> readJournalRuns(const std::string& directory, usage::ReadRuns& into);

}  // namespace kestrix::linux_platform
