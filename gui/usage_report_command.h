#pragma once

// kestrix --usage-report: reads the usage file or a journal and writes the
// report (see usage/usage_report.h).

#include <optional>
#include <string>

namespace kestrix::gui {

struct UsageReportRequest {
  enum class Source { File, Journal, JournalDir };
  Source source = Source::File;
  std::string path;  // the file (empty: the data folder's usage file) or the journal folder
  std::optional<std::string> since;
  std::optional<std::string> until;
  std::string format = "csv";  // csv or html
  std::string output;          // empty: standard output
};

struct UsageReportAnswer {
  int status = 0;
  std::string out;  // the report, when it goes to standard output
  std::string err;
};

// Makes the report; `program` names the program in messages.
UsageReportAnswer runUsageReport(const std::string& program, const UsageReportRequest& request);

}  // namespace kestrix::gui
