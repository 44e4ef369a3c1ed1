#include "gui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "platform/linux/ini_settings.h"
#include "platform/linux/sodium_credentials.h"
#include "platform/linux/xdg_autostart.h"
#include "platform/linux/xdg_folders.h"

namespace kestrix::gui {

namespace {

// The toolkit's options (QGuiApplication and QApplication): accepted, hidden
// from the help, and handled by the toolkit. The desktop's session manager
// starts a program again with "-session ID".
struct ToolkitOption {
  const char* name;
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

std::string pathsText() {
  linux_platform::XdgFolders folders;
  linux_platform::SodiumCredentials credentials(folders);
  const auto line = [](const char* name, const std::string& path) {
    return std::string(name) + '=' + path + '\n';
  };
  return line("settings", linux_platform::IniSettingsStore::defaultFilePath().toStdString()) +
         line("system-settings", linux_platform::IniSettingsStore::systemFilePath().toStdString()) +
         line("data", folders.dataDir()) + line("logs", folders.dataDir()) +
         line("credentials", credentials.folder()) +
         line("autostart", linux_platform::XdgAutoStart::entryPath().toStdString()) +
         line("program", folders.executablePath());
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform" is one option, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Kestrix, the usage timer for shared workstations. Without options it "
                     "starts the timer on the desktop."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print these options and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  const QCommandLineOption paths(
      QStringLiteral("print-paths"),
      QStringLiteral("Print where the settings, the system-wide settings, the data, the logs, "
                     "the credentials and the autostart entry of the calling user live, and "
                     "this program's path, as name=path lines, and exit."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(paths);
  for (const ToolkitOption& toolkit : kToolkitOptions) {
    QCommandLineOption option(QString::fromLatin1(toolkit.name));
    if (toolkit.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  CommandLineAnswer answer;
  const QString program =
      arguments.isEmpty() ? QStringLiteral("kestrix") : QFileInfo(arguments.front()).fileName();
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
    text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(program));
    answer.out = text.toStdString();
  } else if (parser.isSet(version)) {
    answer.status = 0;
    answer.out = "Kestrix " KESTRIX_VERSION "\n";
  } else if (parser.isSet(paths)) {
    answer.status = 0;
    answer.out = pathsText();
  }
  return answer;
}

std::optional<int> answerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  // The program's own object comes after; this one only reads the arguments
  // (decoded as the toolkit decodes them) and answers.
  std::unique_ptr<QCoreApplication> reader;
  if (QCoreApplication::instance() == nullptr) {
    reader = std::make_unique<QCoreApplication>(argc, argv);
  }
  const CommandLineAnswer answer = readCommandLine(QCoreApplication::arguments());
  std::fputs(answer.out.c_str(), stdout);
  std::fputs(answer.err.c_str(), stderr);
  std::fflush(stdout);
  return answer.status;
}

}  // namespace kestrix::gui
