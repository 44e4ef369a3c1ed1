// kestrix --usage-report against real files, a real journal made by
// systemd-journal-remote and read through sd-journal, and its HTML page
// opened in headless Chromium.

#include "usage/usage_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <map>
#include <string>
#include <vector>

#include "gui/command_line.h"
#include "platform/linux/desktop/translation.h"
#include "platform/linux/usage/journal_usage.h"
#include "tests/linux/support.h"
#include "usage/usage_journal.h"

namespace kestrix::test {
namespace {

using linux_test::TempHome;
using platform::RunEnd;
using platform::RunRecord;

// An absolute path, because the program sits outside the usual PATH folders. The journal test both
// probes it and starts it, and skips itself when it isn't executable.
constexpr const char* kJournalRemote = "/lib/systemd/systemd-journal-remote";

// Each caller writes its +01:00 offset out, so the instants in the test data don't depend on the
// zone of the machine that runs the tests.
platform::WallTime at(const char* text) {
  return usage::parseWallTime(text).value();
}

// ASSERT_TRUE needs a function that returns void. A failed open leaves just this helper, so the
// calling test goes on and fails at its own checks.
void writeFile(const std::string& path, const std::string& text) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

// A file that can't be opened reads as empty text, so a test that looks for words in it fails
// there instead of crashing.
std::string readFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Runs the command line inside the test process and puts the program name and --usage-report in
// front. Tests then look at the answer's exit status, its standard output text and its error text
// without starting kestrix.
gui::CommandLineAnswer report(const QStringList& arguments) {
  return gui::readCommandLine(QStringList{"kestrix", "--usage-report"} + arguments);
}

// A week of two machines: across midnight, a clock set back, a failed start,
// damaged and newer lines.
std::string usageFixture() {
  // Used seconds are given apart from the clock times, since the two can disagree: the third run
  // goes from 14:00 back to 13:10 yet counts 600 seconds. The second has 20 of its 50 minutes
  // before midnight and 30 after. The fourth has equal times and 0 seconds. Several tests rely on
  // these exact numbers.
  const RunRecord runs[] = {
      {"I", "Web <b>", "firefox", at("2026-12-14T09:30:00+01:00"), at("2026-12-14T10:15:00+01:00"),
       2700, RunEnd::TimeRanOut},
      {"II", "Writer, \"draft\"", "soffice", at("2026-12-14T23:40:00+01:00"),
       at("2026-12-15T00:30:00+01:00"), 3000, RunEnd::ProgramClosed},
      {"I", "Web <b>", "firefox", at("2026-12-16T14:00:00+01:00"), at("2026-12-16T13:10:00+01:00"),
       600, RunEnd::KestrixEnded},
      {"III", "Games", "none", at("2026-12-18T16:00:00+01:00"), at("2026-12-18T16:00:00+01:00"), 0,
       RunEnd::CouldNotStart},
      {"IV", "Atlas", "marble", at("2026-12-19T11:20:00+01:00"), at("2026-12-19T13:05:00+01:00"),
       6300, RunEnd::TimeRanOut},
  };
  std::string text = usage::usageFileHeader();
  int i = 0;
  // The machines alternate by position: the first, third and fifth runs belong to ws-1, the second
  // and fourth to ws-2.
  for (const RunRecord& run : runs) text += usage::usageFileLine(run, i++ % 2 ? "ws-2" : "ws-1");
  // Three lines that can't be read as runs, one for each reason the report tells apart. The cut
  // line keeps the first 30 characters of a valid one and loses its line end, so it has to stay
  // last: text added after it would join it.
  return text + "9,ws-9,a line,of a future version\r\nnot,a,run\r\n" +
         usage::usageFileLine(runs[0], "ws-1").substr(0, 30);
}

// CSV rows of the report, "table/key" to the row's fields.
std::map<std::string, std::vector<std::string>> csvRows(const std::string& csv) {
  // Keys join the first two fields, so a table whose key field is empty, such as the total, is
  // found under "total/" with the slash. Callers then read field 2 as seconds, 3 as minutes and 4
  // as a count.
  std::map<std::string, std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < csv.size()) {
    // Rows end in CR LF, so a lone line feed inside a title doesn't split one. Text after the last
    // line end still counts as a row.
    std::size_t end = csv.find("\r\n", at);
    if (end == std::string::npos) end = csv.size();
    const auto fields = usage::splitCsvLine(csv.substr(at, end - at));
    // The step to the next row comes before the check, because the continue below would otherwise
    // read the same bad row forever. At the last row without a line end this goes past the size
    // and the loop stops.
    at = end + 2;
    if (!fields || fields->size() != 5) {
      // ASSERT macros can't be used in a function that returns a value, so a bad row is recorded
      // as a failure and the others are still collected.
      ADD_FAILURE() << "not a row of the report";
      continue;
    }
    // A repeated table and key replaces the earlier row, so duplicates don't show up in the
    // result.
    rows[(*fields)[0] + "/" + (*fields)[1]] = *fields;
  }
  return rows;
}

TEST(UsageReportCommand, ReadsTheUsageFileForAPeriodAndCountsWhatItSkipped) {
  TempHome home;
  const std::string file = home.stdFile("usage.csv");
  writeFile(file, usageFixture());
  // Both bounds are whole days and both belong to the period.
  const gui::CommandLineAnswer answer = report(
      {"--file", QString::fromStdString(file), "--since", "2026-12-15", "--until", "2026-12-18"});
  ASSERT_EQ(answer.status, 0) << answer.err;
  const auto rows = csvRows(answer.out);
  EXPECT_EQ(rows.at("total/")[2], "2400");  // 30 min after midnight, 10 min on the 16th
  // The run across midnight, the one with the clock set back and the failed start. The last used
  // no time but still counts as a run; those of the 14th in the morning and of the 19th lie
  // outside.
  EXPECT_EQ(rows.at("total/")[4], "3");
  EXPECT_EQ(rows.at("day/2026-12-15")[3], "30.0");
  EXPECT_EQ(rows.at("day/2026-12-16")[3], "10.0");
  // The run from 23:40 began on this day, but its first 20 minutes are before the period, so they
  // must not bring the day back into the report.
  EXPECT_EQ(rows.count("day/2026-12-14"), 0u);
  EXPECT_EQ(rows.at("skipped/a line cut short")[4], "1");
  EXPECT_EQ(rows.at("skipped/a line of a newer version")[4], "1");
  EXPECT_EQ(rows.at("skipped/a damaged line")[4], "1");
  // The sum of the three reasons above. Skipped lines are told on the error text and leave the
  // status at 0.
  EXPECT_NE(answer.err.find("3 lines or entries were skipped"), std::string::npos) << answer.err;
}

TEST(UsageReportCommand, RefusesWhatItCannotDo) {
  TempHome home;
  const std::string file = home.stdFile("usage.csv");
  writeFile(file, usageFixture());
  const QString path = QString::fromStdString(file);
  // One refused call: the arguments after --usage-report, the exit status expected and a piece of
  // the error text that shows it was refused for the right reason.
  struct Case {
    const char* what;
    QStringList arguments;
    int status;
    const char* errHas;
  };
  // Status 2 stands for arguments that make no sense, 1 for a source or output that fails when
  // used. The argument cases name a readable file, so the refusal can't come from the source.
  const std::vector<Case> cases = {
      {"a missing file", {"--file", home.file("none.csv")}, 1, "could not be read"},
      {"a folder", {"--file", home.path()}, 1, "could not be read"},
      {"a bad date", {"--file", path, "--since", "last week"}, 2, "--since takes a date"},
      {"a period backwards",
       {"--file", path, "--since", "2026-12-15", "--until", "2026-12-01"},
       2,
       "the period is empty"},
      {"an unknown format", {"--file", path, "--format", "pdf"}, 2, "csv or html"},
      {"two sources", {"--file", path, "--journal"}, 2, "give one"},
      {"a missing journal folder", {"--journal-dir", home.file("none")}, 1, "journal"},
      {"an unwritable output",
       {"--file", path, "--output", home.file("none/x/../../")},
       1,
       "could not be written"},
      {"an output into a missing folder",
       {"--file", path, "--output", home.file("missing/x.html")},
       1,
       "there is no folder"},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message, since all cases share the same two checks.
    SCOPED_TRACE(c.what);
    const gui::CommandLineAnswer answer = report(c.arguments);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_NE(answer.err.find(c.errHas), std::string::npos) << answer.err;
  }
  // The last case pointed --output into this folder; the refusal must not have created it on the
  // way.
  EXPECT_FALSE(QFileInfo::exists(home.file("missing"))) << "no folder is made";
  // Called directly, because report() would add the very option whose absence is tested here.
  const gui::CommandLineAnswer alone = gui::readCommandLine({"kestrix", "--since", "2026-12-01"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("go with --usage-report"), std::string::npos);
}

TEST(UsageReportCommand, APeriodWithoutRunsGivesAClearReportAndSaysSo) {
  TempHome home;
  const std::string file = home.stdFile("usage.csv");
  // A header alone is a valid usage file with no runs, unlike a missing file, which is refused
  // with status 1.
  writeFile(file, usage::usageFileHeader());
  const std::string page = home.stdFile("report.html");
  const gui::CommandLineAnswer answer = report({"--file", QString::fromStdString(file), "--format",
                                                "html", "--output", QString::fromStdString(page)});
  EXPECT_EQ(answer.status, 0);
  // With --output the page goes to the file, so standard output stays empty while the notice goes
  // to the error text.
  EXPECT_TRUE(answer.out.empty());
  EXPECT_NE(answer.err.find("no runs were recorded in this period"), std::string::npos);
  EXPECT_NE(readFile(page).find("No runs were recorded in this period."), std::string::npos);
}

// The page in the language in force (the command line's: the desktop's),
// its figures and keys the same as in English, and the CSV the same in
// every language.
TEST(UsageReportCommand, ThePageSpeaksTheLanguageInForceAndItsFiguresDoNot) {
  TempHome home;
  const std::string file = home.stdFile("usage.csv");
  writeFile(file, usageFixture());
  const QStringList period = {
      "--file", QString::fromStdString(file), "--since", "2026-12-15", "--until", "2026-12-18"};
  // The language is state of the whole process, so it is put back to English after each report;
  // later calls and tests would otherwise inherit it. The status is checked with EXPECT because
  // the lambda returns a value.
  const auto inLanguage = [&](const char* code, const QStringList& format) {
    linux_platform::setLanguage(QString::fromLatin1(code));
    const gui::CommandLineAnswer answer = report(period + format);
    linux_platform::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(answer.status, 0) << answer.err;
    return QString::fromStdString(answer.out);
  };
  // Every figure and key the page carries for tools, in the order written.
  const auto figures = [](const QString& page) {
    QStringList found;
    static const QRegularExpression data(QStringLiteral("data-[a-z]+=\"[^\"]*\""));
    for (const auto& match : data.globalMatch(page)) found << match.captured(0);
    return found;
  };
  const QString english = inLanguage("en", {"--format", "html"});
  ASSERT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
  ASSERT_TRUE(english.contains(QStringLiteral("Kestrix usage report")));
  // Taken after the helper has put English back, so this is the English CSV that the German one is
  // held against below.
  const QString csv = QString::fromStdString(report(period).out);

  const QString german = inLanguage("de", {"--format", "html"});
  EXPECT_TRUE(german.contains(QStringLiteral("<html lang=\"de\">")));
  // Wording from the page's title, period, charts, tables and skipped lines. The 40 minutes are
  // the 2400 seconds of this period: 30 on the 15th and 10 on the 16th.
  for (const char* shown :
       {"<h1>Kestrix-Nutzungsbericht</h1>", "Nutzungsdatei ",
        "ab 2026-12-15 bis einschließlich 2026-12-18", "3 Durchgänge, 0 Std. 40 Min. genutzt.",
        "Genutzte Minuten pro Tag", "Genutzte Minuten pro Tagesstunde",
        "Genutzte Minuten nach Wochentag und Stunde", ">Mo</text>", "<caption>Nach Programm",
        "<caption>Nach Rechner", "<th>Minuten</th><th>Zeit</th><th>Durchgänge</th>",
        "<caption>Wie Durchgänge endeten", "Programm vorzeitig geschlossen",
        "3 Zeilen oder Einträge übersprungen:"}) {
    EXPECT_TRUE(german.contains(QString::fromUtf8(shown))) << shown;
  }
  // The opposite check: these English pieces would remain if a text on the page were left out of
  // the translation.
  for (const char* english_text : {"usage report", "Minutes used", "Per program", "How runs ended",
                                   " used.", "Skipped", "Usage file", " minutes</title>"}) {
    EXPECT_FALSE(german.contains(QString::fromUtf8(english_text))) << english_text;
  }
  EXPECT_EQ(figures(german), figures(english));
  // Two empty lists would be equal too, so the comparison above proves something only if figures
  // were found.
  EXPECT_FALSE(figures(english).isEmpty());
  // Without --format the report is CSV, and it must match the English one byte for byte.
  EXPECT_EQ(inLanguage("de", {}), csv);

  const QString arabic = inLanguage("ar", {"--format", "html"});
  EXPECT_TRUE(arabic.contains(QStringLiteral("<html lang=\"ar\" dir=\"rtl\">")));
  EXPECT_TRUE(arabic.contains(QStringLiteral("<h1>تقرير استخدام Kestrix</h1>")));
  EXPECT_EQ(figures(arabic), figures(english));
  // The language code has an underscore, the page's lang attribute a hyphen.
  EXPECT_TRUE(
      inLanguage("zh_CN", {"--format", "html"}).contains(QStringLiteral("<html lang=\"zh-CN\">")));
}

// One entry of the journal's export format; binary form for values with a
// line break.
std::string exportEntry(const std::map<std::string, std::string>& fields, std::int64_t usec) {
  // The fields starting with two underscores carry the entry's times in microseconds. All entries
  // share one made-up boot ID.
  std::string text = "__REALTIME_TIMESTAMP=" + std::to_string(usec) +
                     "\n__MONOTONIC_TIMESTAMP=" + std::to_string(usec % 1000000000) +
                     "\n_BOOT_ID=0123456789abcdef0123456789abcdef\n";
  for (const auto& [name, value] : fields) {
    if (value.find('\n') == std::string::npos) {
      text += name + '=' + value + '\n';
      continue;
    }
    // A value with a line break can't use name=value, where the break would end it. The name
    // stands alone on its line, followed by the length as 64 bits, the raw bytes and a line feed.
    text += name + '\n';
    std::uint64_t size = value.size();
    // Lowest byte first, whatever the byte order of the machine: "Writer\nnew" has 10 bytes, so
    // 0x0A comes first and seven zero bytes follow.
    for (int i = 0; i < 8; ++i) text += static_cast<char>((size >> (8 * i)) & 0xFF);
    text += value + '\n';
  }
  // The empty line closes the entry; without it the next one's fields would run into this one.
  return text + '\n';
}

// The journal fields of a finished run as if logged on `host`. The run's own fields are put in
// last and would replace a base field of the same name.
std::map<std::string, std::string> runEndEntry(const RunRecord& run, const std::string& host) {
  std::map<std::string, std::string> fields = {{"MESSAGE", usage::runEndSentence(run)},
                                               {"MESSAGE_ID", usage::kRunEndMessageId},
                                               {"SYSLOG_IDENTIFIER", "kestrix"},
                                               {"_HOSTNAME", host}};
  for (const auto& [name, value] : usage::runEndFields(run)) fields[name] = value;
  return fields;
}

TEST(UsageReportJournal, ReadsRunEndsOfEveryMachineThroughTheJournalApi) {
  if (!QFileInfo(kJournalRemote).isExecutable()) {
    GTEST_SKIP() << kJournalRemote << " is not installed (Debian: systemd-journal-remote)";
  }
  TempHome home;
  // Runs across midnight, 30 minutes before and 10 after. The equals sign and the quotes in the
  // title must come through the export format and the journal unchanged.
  const RunRecord web{"II",
                      "Web = \"kiosk\"",
                      "firefox --kiosk",
                      at("2026-12-14T23:30:00+01:00"),
                      at("2026-12-15T00:10:00+01:00"),
                      2400,
                      RunEnd::TimeRanOut};
  // The line break in the title forces the binary form of the export. The end lies an hour before
  // the start, so the 900 seconds can't be worked out from the two times.
  const RunRecord writer{"I",
                         "Writer\nnew",
                         "soffice",
                         at("2026-12-15T10:00:00+01:00"),
                         at("2026-12-15T09:00:00+01:00"),
                         900,
                         RunEnd::ProgramClosed};
  // Two entries that must be refused: one run end without its KESTRIX_END field, and one complete
  // except that it comes from another program.
  std::map<std::string, std::string> missing = runEndEntry(writer, "ws-8");
  missing.erase("KESTRIX_END");
  std::map<std::string, std::string> foreign = runEndEntry(web, "ws-9");
  foreign["SYSLOG_IDENTIFIER"] = "impostor";
  // A machine without a journal: its syslog line, collected into one.
  const RunRecord atlas{"IV",
                        "Atlas",
                        "marble",
                        at("2026-12-15T12:00:00+01:00"),
                        at("2026-12-15T12:30:00+01:00"),
                        1800,
                        RunEnd::KestrixEnded};
  // Seven entries: three good runs, the two to be refused, and two that aren't run ends at all, a
  // start message and a cron line.
  const std::string text =
      exportEntry(runEndEntry(web, "ws-7"), 1797287400000000) +
      exportEntry({{"SYSLOG_IDENTIFIER", "kestrix"},
                   {"_HOSTNAME", "ws-7"},
                   {"MESSAGE", "run started: slot=\"II\" title=\"Web\" command=\"firefox\""}},
                  1797287500000000) +
      exportEntry(runEndEntry(writer, "ws-8"), 1797296400000000) +
      exportEntry({{"SYSLOG_IDENTIFIER", "cron"}, {"_HOSTNAME", "ws-8"}, {"MESSAGE", "tick"}},
                  1797296500000000) +
      exportEntry(missing, 1797296600000000) + exportEntry(foreign, 1797296700000000) +
      exportEntry({{"SYSLOG_IDENTIFIER", "kestrix"},
                   {"_HOSTNAME", "ws-10"},
                   {"MESSAGE", usage::runEndedSyslogMessage(atlas)}},
                  1797296800000000);
  const QString folder = home.file("remote");
  ASSERT_TRUE(QDir().mkpath(folder));
  QProcess remote;
  // The final "-" makes the program read the export text from its standard input.
  remote.start(kJournalRemote, {"--output=" + folder + "/remote-collector.journal", "-"});
  ASSERT_TRUE(remote.waitForStarted(30000));
  remote.write(text.data(), static_cast<qint64>(text.size()));
  // The program reads until the end of its input, so without closing the channel it would wait on
  // and the next check would time out.
  remote.closeWriteChannel();
  ASSERT_TRUE(remote.waitForFinished(60000));
  ASSERT_EQ(remote.exitCode(), 0) << remote.readAllStandardError().toStdString();

  usage::ReadRuns read;
  ASSERT_EQ(linux_platform::readJournalRuns(folder.toStdString(), read), std::nullopt);
  // Fatal, because the checks below index into the list.
  ASSERT_EQ(read.runs.size(), 3u);
  EXPECT_EQ(read.runs[0], (usage::Run{"ws-7", "II", web.title, web.commandLine, web.start, web.end,
                                      2400, "timeout"}));
  EXPECT_EQ(read.runs[1].title, "Writer\nnew");
  EXPECT_EQ(read.runs[1].machine, "ws-8");
  // This entry has no run fields, so its machine comes from _HOSTNAME and the rest from the syslog
  // message.
  EXPECT_EQ(read.runs[2].machine, "ws-10");
  EXPECT_EQ(read.runs[2].ended, "ended");
  // The whole map is compared, which also shows that the start message and the cron line are
  // passed over without being counted as skipped.
  EXPECT_EQ(read.skipped,
            (std::map<std::string, std::int64_t>{{"an entry of another program", 1},
                                                 {"an entry with missing or damaged fields", 1}}));

  // The report of the collector's journal.
  const gui::CommandLineAnswer answer = report({"--journal-dir", folder});
  ASSERT_EQ(answer.status, 0) << answer.err;
  const auto rows = csvRows(answer.out);
  // The first run is split at midnight: 1800 seconds here and its other 600 on the 15th, beside
  // the 900 and 1800 of the two other runs.
  EXPECT_EQ(rows.at("day/2026-12-14")[2], "1800");
  EXPECT_EQ(rows.at("day/2026-12-15")[2], std::to_string(600 + 900 + 1800));
  EXPECT_EQ(rows.at("machine/ws-7")[2], "2400");
  EXPECT_EQ(rows.at("machine/ws-10")[4], "1");
}

// The data attributes of the page's <rect> and <tr> elements of `kind`,
// key to minutes, as the browser's document holds them.
std::map<std::string, std::string> figuresInDom(const QString& dom, const QString& kind) {
  std::map<std::string, std::string> figures;
  // The class must be the first attribute and equal `kind` exactly. The rest of the tag is
  // captured, so data-key and data-minutes may stand in either order.
  const QRegularExpression element(QStringLiteral("<(rect|tr) class=\"%1\"([^>]*)>").arg(kind));
  const QRegularExpression key(QStringLiteral("data-key=\"([^\"]*)\""));
  const QRegularExpression minutes(QStringLiteral("data-minutes=\"([^\"]*)\""));
  for (auto it = element.globalMatch(dom); it.hasNext();) {
    const QString attributes = it.next().captured(2);
    // An attribute that isn't there gives an empty string, and a repeated key overwrites the
    // earlier one. Callers therefore check the size of the map as well as its values.
    figures[key.match(attributes).captured(1).toStdString()] =
        minutes.match(attributes).captured(1).toStdString();
  }
  return figures;
}

TEST(UsageReportPage, ChromiumShowsChartsWhoseFiguresAreTheCsvs) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (Debian: chromium)";
  TempHome home;
  const std::string file = home.stdFile("usage.csv");
  writeFile(file, usageFixture());
  const QString page = home.file("report.html");
  // Monday to Sunday, both included. The same period serves the page and the CSV, otherwise their
  // figures couldn't be compared.
  const QStringList common = {
      "--file", QString::fromStdString(file), "--since", "2026-12-14", "--until", "2026-12-20"};
  ASSERT_EQ(report(common + QStringList{"--format", "html", "--output", page}).status, 0);
  const auto rows = csvRows(report(common).out);

  // A profile inside the temporary home keeps the test away from the user's own browser data.
  // Chromium refuses to start as root unless its sandbox is off.
  const QStringList browser = {"--headless", "--no-sandbox", "--disable-gpu",
                               "--user-data-dir=" + home.file("chromium")};
  QProcess dump;
  // Prints the document as Chromium holds it after parsing, so the checks see what the browser
  // made of the page and not just the text written.
  dump.start(chromium, browser + QStringList{"--dump-dom", "file://" + page});
  ASSERT_TRUE(dump.waitForFinished(120000));
  const QString dom = QString::fromUtf8(dump.readAllStandardOutput());
  ASSERT_TRUE(dom.contains(QStringLiteral("Kestrix usage report"))) << dom.toStdString();

  // Every day of the period has its bar, with the CSV's minutes (0 when it has no row).
  const auto days = figuresInDom(dom, QStringLiteral("day"));
  EXPECT_EQ(days.size(), 7u);
  for (const auto& [day, minutes] : days) {
    const auto row = rows.find("day/" + day);
    EXPECT_EQ(minutes, row == rows.end() ? "0.0" : row->second[3]) << day;
  }
  const auto cells = figuresInDom(dom, QStringLiteral("cell"));
  // One cell for each weekday and hour, 168 in all, including those without use.
  EXPECT_EQ(cells.size(), 7u * 24u);
  for (const auto& [key, minutes] : cells) {
    const auto row = rows.find("weekday-hour/" + key);
    EXPECT_EQ(minutes, row == rows.end() ? "0.0" : row->second[3]) << key;
  }
  const auto hours = figuresInDom(dom, QStringLiteral("hour"));
  EXPECT_EQ(hours.size(), 24u);
  // The last 20 minutes before midnight of the run that began at 23:40 fall in this hour.
  EXPECT_EQ(hours.at("23"), rows.at("hour/23")[3]);
  // The tables: the page's text escaped, the browser's DOM shows it as text.
  EXPECT_TRUE(dom.contains(QStringLiteral("Web &lt;b&gt;")));
  EXPECT_FALSE(dom.contains(QStringLiteral("Web <b>")));
  EXPECT_TRUE(dom.contains(QStringLiteral("a line of a newer version: 1")));

  // A picture of the page beside the other screenshots of the build.
  const QString shot = QStringLiteral(KESTRIX_SCREENSHOT_DIR "/usage-report.png");
  QProcess screenshot;
  // Uses the same profile folder as the first call, which has ended by now.
  screenshot.start(chromium, browser + QStringList{"--screenshot=" + shot,
                                                   "--window-size=1000,1400", "file://" + page});
  ASSERT_TRUE(screenshot.waitForFinished(120000));
  // A missing file has size 0, so this catches a picture that wasn't written or is nearly empty;
  // what it shows isn't checked.
  EXPECT_GT(QFileInfo(shot).size(), 10000) << shot.toStdString();
}

}  // namespace
}  // namespace kestrix::test
