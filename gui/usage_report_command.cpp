/*
 * Answers a request for a usage report: it checks the format and the period, streams the runs from
 * a usage file or a journal into one report, and renders that as CSV or HTML. Arguments are
 * checked before anything is read, and the text is made in full before the output path is looked
 * at. The outcome travels back in the answer as a status, the report text and messages; nothing is
 * printed here. Status 2 marks a bad argument, 1 a failed read or write, and 0 a finished report,
 * even one without runs.
 */
#include "gui/usage_report_command.h"

#include <QFileInfo>
#include <QLocale>
#include <QString>

#include "model/text.h"
#include "platform/linux/desktop/translation.h"
#include "platform/linux/files/local_files.h"
#include "platform/linux/files/regular_file.h"
#include "platform/linux/files/xdg_folders.h"
#include "platform/linux/usage/journal_usage.h"
#include "usage/usage_report.h"

namespace kestrix::gui {

namespace {

// The page in the language in force (the command line's: the desktop's).
usage::PageLanguage pageLanguage() {
  const QString code = linux_platform::currentLanguage();
  usage::PageLanguage language;
  // The page's code takes hyphens, so pt_BR becomes pt-BR, while QLocale below is given the code
  // as it came.
  language.code = QString(code).replace(QLatin1Char('_'), QLatin1Char('-')).toStdString();
  language.rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
  language.translate = [](const std::string& english) {
    return linux_platform::translatedText(english).toStdString();
  };
  return language;
}

std::string shown(const char* english) {
  return linux_platform::translatedText(english).toStdString();
}

}  // namespace

UsageReportAnswer runUsageReport(const std::string& program, const UsageReportRequest& request) {
  UsageReportAnswer answer;
  // Fills in the answer and returns a copy of it. It assigns err instead of appending, so a
  // refusal at the writing stage replaces notes gathered before it. The report text is still unset
  // at each refusal.
  const auto refuse = [&](int status, const std::string& why) {
    answer.status = status;
    answer.err = program + ": " + why + "\n";
    return answer;
  };
  if (request.format != "csv" && request.format != "html") {
    return refuse(2, "--format is csv or html, not '" + request.format + "'");
  }
  usage::Period period;
  if (request.since) {
    period.since = usage::parsePeriodTime(*request.since, false);
    if (!period.since) {
      return refuse(2, "--since takes a date as 2026-12-01 or 2026-12-01T08:00, not '" +
                           *request.since + "'");
    }
  }
  if (request.until) {
    period.until = usage::parsePeriodTime(*request.until, true);
    if (!period.until) {
      return refuse(2, "--until takes a date as 2026-12-31 or 2026-12-31T18:00, not '" +
                           *request.until + "'");
    }
  }
  // Equal ends count as empty too: 08:00 to 08:00 on the same day is refused. With one end or both
  // left out there is nothing to compare.
  if (period.since && period.until && *period.until <= *period.since) {
    return refuse(2, "--until is not after --since: the period is empty");
  }

  // Each run is counted as it is read: a year's file is never held as runs.
  usage::Report report;
  // Set before reading starts, because runs are added to the report from within the read calls
  // below.
  report.period = period;
  usage::ReadRuns read;
  read.onRun = [&report](const usage::Run& run) { usage::addToReport(report, run); };
  std::string source;
  if (request.source == UsageReportRequest::Source::File) {
    linux_platform::XdgFolders folders;
    const std::string path = request.path.empty()
                                 ? folders.join(folders.dataDir(), usage::kUsageFileName)
                                 : request.path;
    const linux_platform::ReadResult file =
        linux_platform::readRegularFile(path, linux_platform::Links::Follow);
    if (!file.content) {
      return refuse(1, "the usage file \"" + path + "\" could not be read: " + file.error);
    }
    usage::readUsageFile(*file.content, read);
    source = fillText(shown(KX_TR("Usage file %1")), {path});
  } else {
    const std::string directory =
        request.source == UsageReportRequest::Source::JournalDir ? request.path : std::string();
    // A value here is the error message; no value means the journal was read. An empty directory
    // stands for this machine's journal.
    if (const std::optional<std::string> failed =
            linux_platform::readJournalRuns(directory, read)) {
      return refuse(1, *failed);
    }
    source = directory.empty() ? shown(KX_TR("This machine's journal"))
                               : fillText(shown(KX_TR("Journal files in %1")), {directory});
  }

  // The readers count what they skip in `read`, so the counts are complete only now and must be
  // copied before the report is rendered.
  report.skipped = read.skipped;
  const std::string text = request.format == "html"
                               ? usage::reportHtml(report, source, pageLanguage())
                               : usage::reportCsv(report);
  // Only a note: the status stays 0 and the report is still delivered.
  if (report.runs == 0) answer.err += program + ": no runs were recorded in this period\n";
  std::int64_t skipped = 0;
  for (const auto& entry : report.skipped) skipped += entry.second;
  if (skipped > 0) {
    answer.err += program + ": " + std::to_string(skipped) +
                  " lines or entries were skipped (see the report's end)\n";
  }
  // As cp and tee do, the report goes only into a folder that is there: a
  // mistyped folder is told, never made.
  const QString outputFolder =
      QFileInfo(QString::fromLocal8Bit(request.output.c_str())).absolutePath();
  // The path was made absolute first, so a bare name such as report.csv is checked against the
  // current folder.
  if (!request.output.empty() && !QFileInfo(outputFolder).isDir()) {
    return refuse(1, "the report could not be written to \"" + request.output +
                         "\": there is no folder \"" + outputFolder.toLocal8Bit().toStdString() +
                         "\"");
  }
  if (request.output.empty()) {
    answer.out = text;
  } else if (!linux_platform::LocalFiles().writeAll(request.output, text)) {
    return refuse(1, "the report could not be written to \"" + request.output + "\"");
  }
  return answer;
}

}  // namespace kestrix::gui
