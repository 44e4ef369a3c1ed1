// The command line: the parser's answers, and the real program answering
// without a display.

#include "gui/command_line.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/credentials/sodium_credentials.h"
#include "platform/linux/files/xdg_folders.h"
#include "tests/linux/support.h"

namespace kestrix::test {
namespace {

using linux_test::TempHome;

// One row of the table below. The two texts are searched for as parts of the output, so "" matches
// whatever was written and leaves the check to the status and the rules at the end of the loop.
struct Case {
  const char* what;
  QStringList arguments;  // after the program's name
  // Empty when the parser has no answer and the program is to start; otherwise the exit status, 0
  // for an answer given and 2 for wrong usage.
  std::optional<int> status;
  const char* outHas;  // in standard output
  const char* errHas;  // in standard error
};

TEST(CommandLine, AnswersEachCaseAsALinuxProgramDoes) {
  TempHome home;
  const std::vector<Case> cases = {
      {"no options: the program starts", {}, std::nullopt, "", ""},
      {"--help", {"--help"}, 0, "--print-paths", ""},
      {"-h", {"-h"}, 0, "Usage: kestrix [options]", ""},
      {"--version", {"--version"}, 0, "Kestrix " KESTRIX_VERSION "\n", ""},
      {"-v", {"-v"}, 0, "Kestrix ", ""},
      {"--print-paths", {"--print-paths"}, 0, "\ndata=", ""},
      {"an unknown option", {"--bogus"}, 2, "", "kestrix: Unknown option 'bogus'."},
      {"an unknown short option", {"-x"}, 2, "", "Unknown option 'x'"},
      {"a value given to a switch", {"--version=2"}, 2, "", "kestrix: "},
      {"a stray argument", {"file.txt"}, 2, "", "unexpected argument 'file.txt'"},
      {"the toolkit's platform option", {"-platform", "offscreen"}, std::nullopt, "", ""},
      {"the session manager's restart", {"-session", "1234abcd"}, std::nullopt, "", ""},
      {"a toolkit option without its value", {"-session"}, 2, "", "Missing value"},
      {"help wins over a toolkit option", {"-platform", "xcb", "--help"}, 0, "Options:", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first element stands for the program's own path, as in argv, and is not read as an
    // option or a stray argument.
    const gui::CommandLineAnswer answer =
        gui::readCommandLine(QStringList{"/usr/bin/kestrix"} + c.arguments);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_NE(answer.out.find(c.outHas), std::string::npos) << answer.out;
    EXPECT_NE(answer.err.find(c.errHas), std::string::npos) << answer.err;
    // An empty status equals no number, so the rows that start the program skip both blocks. A
    // usage error must leave standard output empty, so a script that captures it never takes an
    // error for an answer.
    if (answer.status == 2) {
      EXPECT_TRUE(answer.out.empty());
      EXPECT_NE(answer.err.find("Try 'kestrix --help'"), std::string::npos);
    }
    if (answer.status == 0) {
      EXPECT_TRUE(answer.err.empty()) << answer.err;
    }
  }
}

TEST(CommandLine, PrintsWhereTheFilesOfTheCallingUserLive) {
  TempHome home;
  // A colon-separated list in order of preference: the system-settings line expected below names
  // its first entry, not /etc/xdg.
  home.setEnv("XDG_CONFIG_DIRS", home.file("fleet") + ":/etc/xdg");
  const std::string out = gui::readCommandLine({"kestrix", "--print-paths"}).out;
  const std::string root = home.path().toStdString();
  // The whole text is compared, so the order of the lines and their keys are fixed too. The parser
  // runs inside this test, so "program=" is the test's own path here.
  EXPECT_EQ(out, "settings=" + root + "/config/Kestrix/Kestrix.ini\n" + "system-settings=" + root +
                     "/fleet/Kestrix/Kestrix.ini\n" + "data=" + root + "/data/Kestrix\n" + "logs=" +
                     root + "/data/Kestrix\n" + "credentials=" + root + "/data/Kestrix/security\n" +
                     "autostart=" + root + "/config/autostart/kestrix.desktop\n" +
                     "program=" + QCoreApplication::applicationFilePath().toStdString() + "\n");

  // With system credentials in force, their folder is the one that counts.
  if (::geteuid() != 0) GTEST_SKIP() << "the system's credentials are root's";
  const std::string system = home.stdFile("etc-kestrix");
  // An empty result means success. The credentials must be stored before the next call, because
  // the system folder replaces the user's only once it holds some.
  ASSERT_EQ(linux_platform::SodiumCredentials::storeSystemCredentials(system, "keeper", "moss"),
            std::nullopt);
  const std::string managed =
      gui::readCommandLine({"kestrix", "--print-paths"},
                           {.systemFolder = system, .root = {}, .input = nullptr})
          .out;
  // The line breaks on both sides make this match one whole line, not a longer path that starts
  // with the same folder.
  EXPECT_NE(managed.find("\ncredentials=" + system + "\n"), std::string::npos) << managed;
}

// --set-system-credentials with --password-stdin, in a system folder of the
// temporary home; the caller root or not as each case says.
TEST(CommandLine, SetsTheSystemCredentialsFromStandardInputForRootOnly) {
  TempHome home;
  const std::string folder = home.stdFile("etc-kestrix");
  const std::string file = folder + "/credentials";
  struct Case {
    const char* what;
    QStringList arguments;
    const char* input;
    // Handed to the parser as the caller's standing, so one run covers both answers whatever
    // account the tests use.
    bool root;
    int status;
    const char* errHas;
  };
  // The rows share one folder, and the loop takes the existence of the file as proof of writing.
  // The one row that succeeds must therefore stay last: after it, each refusal would find a file
  // already there.
  const std::vector<Case> cases = {
      {"not root",
       {"--set-system-credentials", "keeper", "--password-stdin"},
       "moss\n",
       false,
       1,
       "only root may set them (try: sudo kestrix --set-system-credentials USER)"},
      {"an empty user name",
       {"--set-system-credentials=", "--password-stdin"},
       "moss\n",
       true,
       1,
       "the username is empty"},
      {"a user name with a line break",
       {"--set-system-credentials", "keeper\nroot", "--password-stdin"},
       "moss\n",
       true,
       1,
       "the username holds a line break"},
      {"a user name ending in a carriage return",
       {"--set-system-credentials", "keeper\r", "--password-stdin"},
       "moss\n",
       true,
       1,
       "the username holds a line break"},
      {"an empty password",
       {"--set-system-credentials", "keeper", "--password-stdin"},
       "\r\n",
       true,
       1,
       "the password is empty"},
      {"no input",
       {"--set-system-credentials", "keeper", "--password-stdin"},
       "",
       true,
       1,
       "standard input holds no password"},
      {"the password option alone",
       {"--password-stdin"},
       "moss\n",
       true,
       2,
       "--password-stdin goes with --set-system-credentials"},
      {"the first line only",
       {"--set-system-credentials", "keeper", "--password-stdin"},
       " moss, 7\r\nrest\n",
       true,
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs(c.input, in);
    // Writing left the position at the end, so without this the parser would find no input in any
    // row. The row with "" does meet the end of the file at once, which is a different refusal
    // from the empty line "\r\n".
    std::rewind(in);
    const gui::CommandLineAnswer answer =
        gui::readCommandLine(QStringList{"/usr/sbin/kestrix"} + c.arguments,
                             {.systemFolder = folder, .root = c.root, .input = in});
    std::fclose(in);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_NE(answer.err.find(c.errHas), std::string::npos) << answer.err;
    struct stat status {};
    // Used as a test for existence; the mode it fills in is read further down, only for the row
    // that writes.
    const bool written = ::stat(file.c_str(), &status) == 0;
    EXPECT_EQ(written, c.status == 0) << "a refusal writes nothing";
    if (c.status != 0) continue;
    EXPECT_TRUE(answer.err.empty()) << answer.err;
    EXPECT_NE(answer.out.find(file), std::string::npos) << answer.out;
    EXPECT_EQ(status.st_mode & 0777, 0600u);  // root's alone
    linux_platform::XdgFolders folders;
    // The pair given here differs from the stored one, so the answer "keeper" and the refusal of
    // "tundra" show that the system file is what counts.
    linux_platform::SodiumCredentials reader(folders, {"wicket", "tundra"}, folder);
    EXPECT_EQ(reader.load(), "keeper");
    EXPECT_TRUE(reader.systemManaged());
    EXPECT_EQ(reader.unreadable(), std::nullopt);
    // From " moss, 7\r\nrest\n" the line end and the second line are dropped, while the leading
    // space, the comma and the inner space remain part of the password.
    EXPECT_TRUE(reader.verify(" moss, 7"));
    EXPECT_FALSE(reader.verify("tundra"));
  }
}

// The password asked on the terminal: this test program again, on a pseudo
// terminal of its own, runs this case (disabled otherwise) and sets the system
// credentials in `KESTRIX_TEST_SYSTEM_FOLDER`.
TEST(CommandLine, DISABLED_TerminalSideOfSettingTheSystemCredentials) {
  const char* folder = std::getenv("KESTRIX_TEST_SYSTEM_FOLDER");
  if (folder == nullptr) GTEST_SKIP() << "run by AsksThePasswordTwiceOnTheTerminalWithoutEcho";
  // No input is passed, so the password is asked for on the terminal. Should the parser give no
  // status, the process ends with 99, which no row of the parent test expects.
  const gui::CommandLineAnswer answer = gui::readCommandLine(
      {"kestrix", "--set-system-credentials", "keeper"}, {.systemFolder = folder, .root = true});
  std::fputs(answer.err.c_str(), stdout);
  // _exit does not flush the stdio buffers, so without this the parent would never see the
  // message.
  std::fflush(stdout);
  ::_exit(answer.status.value_or(99));
}

// What the terminal shows until `expected` is there or the deadline passes.
std::string readTerminalUntil(int master, const std::string& expected, std::string& seen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // `seen` grows over the calls and is searched as a whole: a prompt split between two reads is
  // still found, and one that has already arrived returns at once.
  while (seen.find(expected) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{.fd = master, .events = POLLIN, .revents = 0};
    // A timeout or an interrupted wait goes back to the loop's condition, so a silent child
    // overruns the deadline by about a second at most.
    if (::poll(&ready, 1, 1000) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    // On Linux, reading the master after the other side has closed fails with an error instead of
    // returning 0, so both count as the end.
    if (n <= 0) break;  // the other side closed
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return seen;
}

TEST(CommandLine, AsksThePasswordTwiceOnTheTerminalWithoutEcho) {
  TempHome home;
  const std::string folder = home.stdFile("etc-kestrix");
  struct Case {
    const char* what;
    const char* second;
    int status;
    const char* shown;
  };
  // The refused row comes first and the stored one last, because the checks after the loop read
  // what the last row left in the shared folder.
  const Case cases[] = {
      {"two different passwords", "mass\n", 1, "the two passwords differ"},
      {"the same twice", "moss, 7\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int master = -1;
    // The child gets the new terminal as its standard input, output and error, and the parent
    // talks to it through `master`. The terminal starts with echo on, so the program has to turn
    // it off itself.
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    // The child replaces itself with this same test binary, limited to the one disabled case. If
    // that fails it must leave at once, or it would carry on with the parent's tests.
    if (child == 0) {
      ::setenv("KESTRIX_TEST_SYSTEM_FOLDER", folder.c_str(), 1);
      ::execl("/proc/self/exe", "command_line_tests", "--gtest_also_run_disabled_tests",
              "--gtest_filter=CommandLine.DISABLED_TerminalSideOfSettingTheSystemCredentials",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string seen;
    // The password is sent only after the prompt has shown: typed earlier, it could be echoed
    // before the program turns echo off.
    readTerminalUntil(master, "New administrator password: ", seen);
    ASSERT_NE(seen.find("New administrator password: "), std::string::npos) << seen;
    ASSERT_EQ(::write(master, "moss, 7\n", 8), 8);
    readTerminalUntil(master, "The same password again: ", seen);
    ASSERT_NE(seen.find("The same password again: "), std::string::npos) << seen;
    ASSERT_EQ(::write(master, c.second, std::strlen(c.second)),
              static_cast<ssize_t>(std::strlen(c.second)));
    // This text never comes, so the call reads on until the child closes the terminal. That
    // collects the final message and keeps the child from blocking on a full terminal before it is
    // waited for.
    readTerminalUntil(master, "\x01never\x01", seen);  // to the end of its output
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(master);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << seen;
    EXPECT_NE(seen.find(c.shown), std::string::npos) << seen;
    // The search covers the whole exchange, so an echo of either entry is caught; "mass" is the
    // second entry of the first row.
    EXPECT_EQ(seen.find("moss"), std::string::npos) << "echoed: " << seen;
    EXPECT_EQ(seen.find("mass"), std::string::npos) << "echoed: " << seen;
  }
  linux_platform::XdgFolders folders;
  linux_platform::SodiumCredentials reader(folders, {"wicket", "tundra"}, folder);
  EXPECT_EQ(reader.load(), "keeper");
  EXPECT_TRUE(reader.verify("moss, 7"));
}

// The real program, with no display at all.
struct ProgramRun {
  // Stays -1 when the program could not be prepared, did not finish in time or crashed. No test
  // expects that value, so such a run fails its status check.
  int status = -1;
  QString out;
  QString err;
};

// `asNobody`: with root's rights given up first, when the tests run as root.
// That account may not reach the build folder (a checkout in a home of mode
// 0700), so it runs a copy of the program in a folder of its own reach.
ProgramRun runProgram(const QStringList& arguments, bool asNobody = false) {
  QProcess process;
  QString program = QStringLiteral(KESTRIX_PROGRAM);
  // Declared outside the branch so that the copy still exists while the program runs.
  QTemporaryDir reachable;
  if (asNobody && ::geteuid() == 0) {
    if (!reachable.isValid()) return {};
    const QString copy = reachable.filePath(QStringLiteral("kestrix"));
    // The temporary folder is created for its owner alone, so it has to be opened as well as the
    // copy, or the other account could not reach the program.
    if (!QFile::copy(program, copy) ||
        ::chmod(QFile::encodeName(reachable.path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
      return {};
    }
    program = copy;
    process.setWorkingDirectory(reachable.path());
    // Runs in the child between fork and exec, so the tests keep their own rights. Groups go first
    // and the user last, since after setuid the process may no longer change its groups. A failed
    // step ends the child, so the program never runs with root's rights by mistake.
    process.setChildProcessModifier([] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
        ::_exit(127);
      }
    });
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Qt looks for its display through these three variables; the rest of the tests' environment is
  // passed on.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  // The exit code means something only after a normal exit, so a crash is reported as -1.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
  TempHome home;
  const ProgramRun version = runProgram({"--version"});
  EXPECT_EQ(version.status, 0) << version.err.toStdString();
  EXPECT_EQ(version.out, "Kestrix " KESTRIX_VERSION "\n");
  const ProgramRun paths = runProgram({"--print-paths"});
  EXPECT_EQ(paths.status, 0) << paths.err.toStdString();
  // Here the line names the real program, not the test binary as in the parser's test above.
  EXPECT_TRUE(paths.out.contains("\nprogram=" KESTRIX_PROGRAM "\n")) << paths.out.toStdString();
  const ProgramRun unknown = runProgram({"--bogus"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.out.isEmpty());
  EXPECT_TRUE(unknown.err.startsWith("kestrix: Unknown option 'bogus'."))
      << unknown.err.toStdString();
  // Not root: refused before anything is read or written.
  const ProgramRun notRoot =
      runProgram({"--set-system-credentials", "keeper", "--password-stdin"}, true);
  // Nothing is written to the program's standard input and the pipe stays open, so a program that
  // read the password before checking its caller would wait until the time limit and give -1
  // instead of 1.
  EXPECT_EQ(notRoot.status, 1);
  EXPECT_TRUE(notRoot.out.isEmpty());
  EXPECT_TRUE(notRoot.err.contains("only root may set them")) << notRoot.err.toStdString();
}

}  // namespace
}  // namespace kestrix::test
