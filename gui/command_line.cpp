/*
 * Turns the program's arguments into an exit status and two texts, one for standard output and one
 * for standard error. A parser is filled with the program's own options and the toolkit's, and one
 * chain of checks then picks a single action: help, version, paths, usage report or storing the
 * system credentials. The actions build their answer instead of printing it; the outermost
 * function does the printing and passes the status on. Storing credentials is the one action that
 * may talk to the terminal, since it can ask there for a password.
 */
#include "gui/command_line.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "gui/usage_report_command.h"
#include "model/text.h"
#include "platform/linux/credentials/sodium_credentials.h"
#include "platform/linux/desktop/translation.h"
#include "platform/linux/desktop/xdg_autostart.h"
#include "platform/linux/files/xdg_folders.h"
#include "platform/linux/settings/ini_settings.h"

namespace kestrix::gui {

using linux_platform::translatedText;

namespace {

// The toolkit's options (QGuiApplication and QApplication): accepted, hidden
// from the help, and handled by the toolkit. The desktop's session manager
// starts a program again with "-session ID".
struct ToolkitOption {
  // Written without leading dashes, as the parser wants it.
  const char* name;
  // Whether the next argument belongs to the option. Were it false for "platform", the "xcb" of
  // "-platform xcb" would count as a positional argument and the start would be refused with
  // status 2.
  bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"display", true},
    {"geometry", true},        {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

// Builds the name=path lines of --print-paths. An empty `systemFolder` stands for the built-in
// default. The credentials have to be loaded before their folder is asked for, because loading
// decides which folder that is.
std::string pathsText(const std::string& systemFolder) {
  linux_platform::XdgFolders folders;
  linux_platform::SodiumCredentials credentials(
      folders, common::CredentialFiles::builtInDefaults(),
      systemFolder.empty() ? linux_platform::SodiumCredentials::defaultSystemFolder()
                           : systemFolder);
  // The folder that counts: the system's while its credentials are there.
  credentials.load();
  const auto line = [](const char* name, const std::string& path) {
    return std::string(name) + '=' + path + '\n';
  };
  // "data" and "logs" are separate names for the same folder, so a script can ask for either.
  return line("settings", linux_platform::IniSettingsStore::defaultFilePath().toStdString()) +
         line("system-settings", linux_platform::IniSettingsStore::systemFilePath().toStdString()) +
         line("data", folders.dataDir()) + line("logs", folders.dataDir()) +
         line("credentials", credentials.folder()) +
         line("autostart", linux_platform::XdgAutoStart::entryPath().toStdString()) +
         line("program", folders.executablePath());
}

// One line of `in` without its line break; nothing at the end of input.
std::optional<std::string> readLine(std::FILE* in) {
  // The text is collected byte by byte, so a line has no length limit and bytes outside ASCII pass
  // through unchanged.
  std::string line;
  for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
    if (c == '\n') {
      // Drops a single carriage return before the line break: "abc\r\n" gives "abc". A last line
      // that ends without a line break keeps its carriage return.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line.push_back(static_cast<char>(c));
  }
  // An empty line and the end of input differ: "\n" gives an empty text, while nothing is returned
  // only when not one byte was left. A last line without a line break still counts.
  if (line.empty()) return std::nullopt;
  return line;
}

// The password typed on the controlling terminal with its echo off, asked twice.
std::optional<std::string> passwordFromTerminal(std::string& error) {
  // /dev/tty is the controlling terminal even when standard input or output is redirected, so the
  // questions don't mix with piped data.
  std::FILE* tty = std::fopen("/dev/tty", "r+");
  if (tty == nullptr) {
    error = "there is no terminal to ask for the password on (use --password-stdin)";
    return std::nullopt;
  }
  const int fd = ::fileno(tty);
  termios saved{};
  // Also keeps the present settings in `saved`, which are put back after the questions. If they
  // can't be read, the echo is left as it is and nothing is restored.
  const bool isTerminal = ::tcgetattr(fd, &saved) == 0;
  if (isTerminal) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // With the echo off, the Enter key would not show either; ECHONL still echoes the line break,
    // so the second question starts on its own line.
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  // The prompt ends without a line break, so it is flushed by hand; otherwise it could stay in the
  // buffer while the program already waits for an answer.
  const auto ask = [tty](const char* prompt) {
    std::fputs(prompt, tty);
    std::fflush(tty);
    return readLine(tty);
  };
  const std::optional<std::string> first = ask("New administrator password: ");
  // The second question is skipped when the first one met the end of input; both cases end in the
  // same error below.
  const std::optional<std::string> second = first ? ask("The same password again: ") : std::nullopt;
  // Terminal settings outlast the process, so they are put back before the results are looked at:
  // the error returns below then need no restoring of their own.
  if (isTerminal) ::tcsetattr(fd, TCSAFLUSH, &saved);
  std::fclose(tty);
  if (!first || !second) {
    error = "no password was typed";
    return std::nullopt;
  }
  if (*first != *second) {
    error = "the two passwords differ";
    return std::nullopt;
  }
  return first;
}

// The password, from `input` (one line) or else from the terminal.
std::optional<std::string> readPassword(std::FILE* input, std::string& error) {
  // A null `input` means asking on the terminal, where the password is typed twice. A line from a
  // stream is taken as it is, without a second one to compare.
  if (input == nullptr) return passwordFromTerminal(error);
  std::optional<std::string> line = readLine(input);
  if (!line) error = "standard input holds no password";
  return line;
}

// --set-system-credentials USER: the system's credentials, for root only.
CommandLineAnswer setSystemCredentials(const std::string& program, const std::string& userName,
                                       bool fromStandardInput, const CommandLineSystem& system) {
  // The status starts as failure and becomes 0 only after the credentials are stored, so each
  // early return through `refuse` reports 1.
  CommandLineAnswer answer;
  answer.status = 1;
  const auto refuse = [&](const std::string& why) {
    answer.err = program + ": the system credentials were not set: " + why + ".\n";
    return answer;
  };
  // A value in `system.root` decides by itself; without one, the effective user ID must be 0, as
  // it is under sudo.
  if (!system.root.value_or(::geteuid() == 0)) {
    return refuse("only root may set them (try: sudo " + program +
                  " --set-system-credentials USER)");
  }
  if (userName.empty()) return refuse("the username is empty");
  // The file holds the name on its first line: a line break would store
  // another name than the one given.
  if (userName.find_first_of("\r\n") != std::string::npos) {
    // For example "anna\nbob" would be read back as the name "anna".
    return refuse("the username holds a line break");
  }
  std::string error;
  std::FILE* input = system.input != nullptr ? system.input : stdin;
  // Asked for only after the checks on root and the name, so nobody types a password for a call
  // that is refused anyway.
  const std::optional<std::string> password =
      readPassword(fromStandardInput ? input : nullptr, error);
  if (!password) return refuse(error);
  const std::string folder = system.systemFolder.empty()
                                 ? linux_platform::SodiumCredentials::defaultSystemFolder()
                                 : system.systemFolder;
  // The result is the reason for a failure; nothing means that the credentials were stored.
  if (std::optional<std::string> failed =
          linux_platform::SodiumCredentials::storeSystemCredentials(folder, userName, *password)) {
    return refuse(*failed);
  }
  answer.status = 0;
  answer.out = "The administrator's username and password are set in " +
               linux_platform::SodiumCredentials::systemFilePath(folder) +
               "; they alone count from the next start of Kestrix.\n";
  return answer;
}

}  // namespace

// Parses `arguments`, the first being the program's path, and answers them. Wrong usage gives
// status 2 and a text for standard error. The checks run in a fixed order and the first match
// wins, so "--help --version" prints the help. `system` replaces the real root check, input and
// folder where its fields are set.
CommandLineAnswer readCommandLine(const QStringList& arguments, const CommandLineSystem& system) {
  QCommandLineParser parser;
  // "-platform" is one option, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      translatedText(KX_TR("Kestrix, the usage timer for shared workstations. Without options it "
                           "starts the timer on the desktop.")));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                translatedText(KX_TR("Print these options and exit.")));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   translatedText(KX_TR("Print the version and exit.")));
  const QCommandLineOption paths(
      QStringLiteral("print-paths"),
      translatedText(
          KX_TR("Print where the settings, the system-wide settings, the data, the logs, "
                "the credentials and the autostart entry of the calling user live, and "
                "this program's path, as name=path lines, and exit.")));
  const QCommandLineOption systemCredentials(
      QStringLiteral("set-system-credentials"),
      translatedText(
          KX_TR("As root: set the administrator's username to USER and a password asked "
                "on the terminal, for every user of this machine, in the system's folder "
                "(%1), and exit. They alone count while they are there."))
          .arg(QString::fromStdString(linux_platform::SodiumCredentials::defaultSystemFolder())),
      QStringLiteral("USER"));
  const QCommandLineOption passwordStdin(
      QStringLiteral("password-stdin"),
      translatedText(
          KX_TR("With --set-system-credentials: read the password from the first line of "
                "standard input instead.")));
  const QCommandLineOption usageReport(
      QStringLiteral("usage-report"),
      translatedText(
          KX_TR("Write a report of the time used by timed runs (per day, hour, program and "
                "machine) from the usage file in the data folder, and exit.")));
  const QCommandLineOption journal(
      QStringLiteral("journal"),
      translatedText(KX_TR("With --usage-report: read this machine's journal instead.")));
  const QCommandLineOption journalDir(
      QStringLiteral("journal-dir"),
      translatedText(KX_TR("With --usage-report: read the journal files in DIR (a log collector's) "
                           "instead.")),
      QStringLiteral("DIR"));
  const QCommandLineOption file(
      QStringLiteral("file"),
      translatedText(KX_TR("With --usage-report: read the usage file PATH instead.")),
      QStringLiteral("PATH"));
  const QCommandLineOption since(
      QStringLiteral("since"),
      translatedText(
          KX_TR("With --usage-report: count from DATE on (2026-12-01 or 2026-12-01T08:00, "
                "each machine's local time).")),
      QStringLiteral("DATE"));
  const QCommandLineOption until(
      QStringLiteral("until"),
      translatedText(KX_TR("With --usage-report: count until DATE (a day counts to its end).")),
      QStringLiteral("DATE"));
  const QCommandLineOption format(
      QStringLiteral("format"),
      translatedText(
          KX_TR("With --usage-report: csv (the default) or html (one page with charts).")),
      QStringLiteral("FORMAT"));
  const QCommandLineOption output(
      QStringLiteral("output"),
      translatedText(
          KX_TR("With --usage-report: write the report to FILE instead of standard output.")),
      QStringLiteral("FILE"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(paths);
  parser.addOption(systemCredentials);
  parser.addOption(passwordStdin);
  // This list serves twice: it registers the options here and finds them further down when
  // --usage-report is missing. An option added to it gets both.
  const QCommandLineOption* reportOptions[] = {&journal, &journalDir, &file,  &since,
                                               &until,   &format,     &output};
  parser.addOption(usageReport);
  for (const QCommandLineOption* option : reportOptions) parser.addOption(*option);
  // Registered so that parsing does not fail on them as unknown options; their values are not read
  // here.
  for (const ToolkitOption& toolkit : kToolkitOptions) {
    QCommandLineOption option(QString::fromLatin1(toolkit.name));
    if (toolkit.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  CommandLineAnswer answer;
  const QString program =
      arguments.isEmpty() ? QStringLiteral("kestrix") : QFileInfo(arguments.front()).fileName();
  // parse() only reports a mistake, where process() would print and end the program itself; the
  // caller keeps control of output and status.
  if (!parser.parse(arguments)) {
    answer.status = 2;
    answer.err = program.toStdString() + ": " + parser.errorText().toStdString() + "\nTry '" +
                 program.toStdString() + " --help' for the options.\n";
    return answer;
  }
  if (!parser.positionalArguments().isEmpty()) {
    answer.status = 2;
    answer.err = program.toStdString() + ": unexpected argument '" +
                 parser.positionalArguments().front().toStdString() + "'\nTry '" +
                 program.toStdString() + " --help' for the options.\n";
    return answer;
  }
  if (parser.isSet(help)) {
    answer.status = 0;
    // The toolkit names the running program in the first line; the program
    // is named as it was called.
    QString text = parser.helpText();
    // Replaces the text up to the first line break and keeps the break, so the option list below
    // stays as the parser made it.
    text.replace(0, text.indexOf(u'\n'), translatedText(KX_TR("Usage: %1 [options]")).arg(program));
    answer.out = text.toStdString();
  } else if (parser.isSet(version)) {
    answer.status = 0;
    answer.out = "Kestrix " KESTRIX_VERSION "\n";
  } else if (parser.isSet(paths)) {
    answer.status = 0;
    answer.out = pathsText(system.systemFolder);
  } else if (parser.isSet(usageReport)) {
    // Counts the named sources: "--journal --file x" gives 2 and is refused, while 0 leaves the
    // request's own default source.
    const int sources = (parser.isSet(journal) ? 1 : 0) + (parser.isSet(journalDir) ? 1 : 0) +
                        (parser.isSet(file) ? 1 : 0);
    if (sources > 1) {
      answer.status = 2;
      answer.err = program.toStdString() +
                   ": --journal, --journal-dir and --file each name where to read: give one\n";
      return answer;
    }
    UsageReportRequest request;
    if (parser.isSet(journal)) request.source = UsageReportRequest::Source::Journal;
    if (parser.isSet(journalDir)) {
      request.source = UsageReportRequest::Source::JournalDir;
      request.path = parser.value(journalDir).toStdString();
    }
    if (parser.isSet(file)) request.path = parser.value(file).toStdString();
    // Options not given leave the request's defaults alone. `output` below is assigned either way,
    // since an absent option yields an empty text.
    if (parser.isSet(since)) request.since = parser.value(since).toStdString();
    if (parser.isSet(until)) request.until = parser.value(until).toStdString();
    if (parser.isSet(format)) request.format = parser.value(format).toStdString();
    request.output = parser.value(output).toStdString();
    const UsageReportAnswer report = runUsageReport(program.toStdString(), request);
    answer.status = report.status;
    answer.out = report.out;
    answer.err = report.err;
  } else if (std::any_of(
                 std::begin(reportOptions), std::end(reportOptions),
                 [&parser](const QCommandLineOption* option) { return parser.isSet(*option); })) {
    // Reached only without --usage-report: "--since 2026-12-01" alone is refused rather than
    // silently ignored.
    answer.status = 2;
    answer.err = program.toStdString() + ": " +
                 "--journal, --journal-dir, --file, --since, --until, --format and --output go "
                 "with --usage-report\nTry '" +
                 program.toStdString() + " --help' for the options.\n";
  } else if (parser.isSet(systemCredentials)) {
    return setSystemCredentials(program.toStdString(),
                                parser.value(systemCredentials).toStdString(),
                                parser.isSet(passwordStdin), system);
  } else if (parser.isSet(passwordStdin)) {
    answer.status = 2;
    answer.err = program.toStdString() +
                 ": --password-stdin goes with --set-system-credentials\nTry '" +
                 program.toStdString() + " --help' for the options.\n";
  }
  // Arguments with toolkit options alone, such as "-platform xcb", match no branch and arrive here
  // with status and texts untouched.
  return answer;
}

// Answers the real command line and prints the result. Without arguments it returns nothing at
// once, before any application object is made.
std::optional<int> answerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  // The program's own object comes after; this one only reads the arguments
  // (decoded as the toolkit decodes them) and answers.
  std::unique_ptr<QCoreApplication> reader;
  // Only one application object may exist at a time. One made here is destroyed on return, which
  // leaves room for the program's own; an existing one is used as it is.
  if (QCoreApplication::instance() == nullptr) {
    reader = std::make_unique<QCoreApplication>(argc, argv);
  }
  linux_platform::setLanguage(QString());  // the help in the desktop's language
  // The language must be set before this call, because the option descriptions are translated
  // while the parser is being filled.
  const CommandLineAnswer answer = readCommandLine(QCoreApplication::arguments());
  std::fputs(answer.out.c_str(), stdout);
  std::fputs(answer.err.c_str(), stderr);
  std::fflush(stdout);
  return answer.status;
}

}  // namespace kestrix::gui
